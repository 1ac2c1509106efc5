// Text conversions of the project file. The program holds its texts in UTF-8; a
// project file holds them either narrow, in a Windows code page, or wide, in UTF-16
// little-endian. Every conversion is strict: what cannot be converted is reported,
// never replaced.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "res/string_table.h"

// The code page to read a project file's narrow texts through when no setting names
// one, for the interface language the program runs in (`language`; the file does not
// say which it was saved under): "CP936" (GBK) for Chinese, "CP1252" otherwise.
const char* DefaultCodePage(res::Language language);

// The iconv name of a code page named by its iconv name ("CP1252", "GBK"; returned as
// it is) or by its Windows number ("1252", "936"; blanks around it are allowed).
std::string IconvCodePage(std::string_view codePage);

// True when every byte is below 0x80, so the text reads the same in every code page.
bool IsPlainAscii(std::string_view text);

// UTF-16 little-endian (`units` 16-bit units at `data`) to UTF-8; nothing when the
// units hold an unpaired surrogate.
std::optional<std::string> Utf16LeToUtf8(const std::uint8_t* data, std::size_t units);

// UTF-8 to UTF-16 code units; nothing when the text is not well-formed UTF-8.
std::optional<std::u16string> Utf8ToUtf16(std::string_view text);

// Converts narrow texts of one code page (named as IconvCodePage takes it) to UTF-8
// through iconv. The conversion is opened once, on the first text.
class CodePageDecoder {
public:
    explicit CodePageDecoder(std::string codePage);
    ~CodePageDecoder();
    CodePageDecoder(const CodePageDecoder&) = delete;
    CodePageDecoder& operator=(const CodePageDecoder&) = delete;

    enum class Status { Ok, UnknownCodePage, Undecodable };
    // Writes the UTF-8 form of `bytes` into `out`. The reader hands it only texts
    // that are not plain ASCII (those read the same in every code page).
    Status ToUtf8(std::string_view bytes, std::string& out);
    const std::string& CodePage() const { return m_codePage; }

private:
    std::string m_codePage;
    void* m_handle = nullptr;  // iconv_t, once opened
    bool m_openFailed = false;
};
