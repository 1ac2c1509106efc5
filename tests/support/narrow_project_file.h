// A project file as a program on a Windows interface of another code page writes it:
// every text narrow, in that code page. Made from the file this program writes, whose
// texts that are not plain ASCII are wide: each wide text (FF FE FF, a length byte,
// UTF-16) becomes a length byte and the text in the code page. The records' frames
// must not hold the bytes FF FE FF.
#pragma once

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdint>
#include <string>
#include <vector>

#include "project/text_codec.h"

namespace testsupport {

inline std::string EncodeIn(const std::string& utf8, const char* codePage)
{
    iconv_t cd = iconv_open(codePage, "UTF-8");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1)) << codePage;
    std::string out(utf8.size() * 2 + 4, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* to = out.data();
    std::size_t toLeft = out.size();
    EXPECT_NE(iconv(cd, &in, &inLeft, &to, &toLeft), static_cast<std::size_t>(-1)) << utf8;
    iconv_close(cd);
    out.resize(out.size() - toLeft);
    return out;
}

inline std::vector<std::uint8_t> NarrowTexts(const std::vector<std::uint8_t>& wide, const char* codePage)
{
    std::vector<std::uint8_t> narrow;
    for (std::size_t i = 0; i < wide.size();) {
        if (i + 4 <= wide.size() && wide[i] == 0xFF && wide[i + 1] == 0xFE && wide[i + 2] == 0xFF &&
            wide[i + 3] < 0xFF && i + 4 + 2 * std::size_t{wide[i + 3]} <= wide.size()) {
            const std::size_t units = wide[i + 3];
            const std::string text = EncodeIn(Utf16LeToUtf8(wide.data() + i + 4, units).value_or(""), codePage);
            EXPECT_LT(text.size(), 255u);
            narrow.push_back(static_cast<std::uint8_t>(text.size()));
            narrow.insert(narrow.end(), text.begin(), text.end());
            i += 4 + 2 * units;
        } else {
            narrow.push_back(wide[i++]);
        }
    }
    return narrow;
}

}  // namespace testsupport
