#include "project/text_codec.h"

#include <cerrno>
#include <iconv.h>
#include <utility>

const char* DefaultCodePage(res::Language language)
{
    return language == res::Language::Chinese ? "CP936" : "CP1252";
}

std::string IconvCodePage(std::string_view codePage)
{
    const std::size_t first = codePage.find_first_not_of(" \t");
    const std::size_t last = codePage.find_last_not_of(" \t");
    const std::string_view number =
        first == std::string_view::npos ? std::string_view() : codePage.substr(first, last - first + 1);
    if (number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos)
        return std::string(codePage);
    // The Windows numbers of the code pages iconv knows by another name than CPn.
    static constexpr std::pair<std::string_view, const char*> kNamed[] = {
        {"65001", "UTF-8"},       {"54936", "GB18030"},     {"20936", "GB2312"},      {"20127", "ASCII"},
        {"20866", "KOI8-R"},      {"21866", "KOI8-U"},      {"10000", "MACINTOSH"},   {"51932", "EUC-JP"},
        {"51949", "EUC-KR"},      {"28591", "ISO-8859-1"},  {"28592", "ISO-8859-2"},  {"28593", "ISO-8859-3"},
        {"28594", "ISO-8859-4"},  {"28595", "ISO-8859-5"},  {"28596", "ISO-8859-6"},  {"28597", "ISO-8859-7"},
        {"28598", "ISO-8859-8"},  {"28599", "ISO-8859-9"},  {"28603", "ISO-8859-13"}, {"28605", "ISO-8859-15"},
    };
    for (const auto& [windows, iconv] : kNamed)
        if (number == windows)
            return iconv;
    return "CP" + std::string(number);
}

bool IsPlainAscii(std::string_view text)
{
    for (unsigned char c : text)
        if (c >= 0x80)
            return false;
    return true;
}

namespace {
void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool IsHighSurrogate(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }
}  // namespace

std::optional<std::string> Utf16LeToUtf8(const std::uint8_t* data, std::size_t units)
{
    std::string out;
    out.reserve(units);
    for (std::size_t i = 0; i < units; ++i) {
        const char32_t u = data[2 * i] | (data[2 * i + 1] << 8);
        if (IsLowSurrogate(u))
            return std::nullopt;
        if (!IsHighSurrogate(u)) {
            AppendUtf8(out, u);
            continue;
        }
        if (i + 1 >= units)
            return std::nullopt;
        const char32_t low = data[2 * (i + 1)] | (data[2 * (i + 1) + 1] << 8);
        if (!IsLowSurrogate(low))
            return std::nullopt;
        AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
        ++i;
    }
    return out;
}

std::optional<std::u16string> Utf8ToUtf16(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        char32_t min = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, cp = lead & 0x1F, min = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, cp = lead & 0x0F, min = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, cp = lead & 0x07, min = 0x10000;
        } else {
            return std::nullopt;
        }
        if (text.size() - i - 1 < static_cast<std::size_t>(extra))
            return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80)
                return std::nullopt;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return std::nullopt;
        if (cp < 0x10000) {
            out += static_cast<char16_t>(cp);
        } else {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        }
        i += 1 + extra;
    }
    return out;
}

CodePageDecoder::CodePageDecoder(std::string codePage) : m_codePage(std::move(codePage)) {}

CodePageDecoder::~CodePageDecoder()
{
    if (m_handle)
        iconv_close(static_cast<iconv_t>(m_handle));
}

CodePageDecoder::Status CodePageDecoder::ToUtf8(std::string_view bytes, std::string& out)
{
    if (!m_handle && !m_openFailed) {
        iconv_t cd = iconv_open("UTF-8", IconvCodePage(m_codePage).c_str());
        if (cd == reinterpret_cast<iconv_t>(-1))
            m_openFailed = true;
        else
            m_handle = cd;
    }
    if (!m_handle)
        return Status::UnknownCodePage;

    iconv_t cd = static_cast<iconv_t>(m_handle);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);  // initial shift state
    // A code-page character never takes more than four bytes of UTF-8 per input byte.
    std::string buffer(bytes.size() * 4 + 4, '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* outPtr = buffer.data();
    std::size_t outLeft = buffer.size();
    if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0)
        return Status::Undecodable;
    if (iconv(cd, nullptr, nullptr, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
        return Status::Undecodable;
    buffer.resize(buffer.size() - outLeft);
    out = std::move(buffer);
    return Status::Ok;
}
