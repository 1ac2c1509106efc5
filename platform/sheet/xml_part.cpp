#include "platform/sheet/xml_part.h"

#include <cstdint>

namespace platform::sheet::xml {

namespace {
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_comments |
                                   pugi::parse_pi;

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The character at `text[i]`, and its length in bytes; U+FFFD of length 1 for a byte
// that starts no valid sequence (overlong forms and surrogates are invalid).
char32_t DecodeUtf8(std::string_view text, std::size_t i, std::size_t& length)
{
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    const std::uint8_t b0 = byte(i);
    length = 1;
    if (b0 < 0x80)
        return b0;
    std::size_t need = 0;
    char32_t c = 0;
    char32_t min = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF)
        need = 1, c = b0 & 0x1F, min = 0x80;
    else if (b0 >= 0xE0 && b0 <= 0xEF)
        need = 2, c = b0 & 0x0F, min = 0x800;
    else if (b0 >= 0xF0 && b0 <= 0xF4)
        need = 3, c = b0 & 0x07, min = 0x10000;
    else
        return U'\uFFFD';
    if (i + need >= text.size())
        return U'\uFFFD';
    for (std::size_t k = 1; k <= need; ++k) {
        const std::uint8_t b = byte(i + k);
        if ((b & 0xC0) != 0x80)
            return U'\uFFFD';
        c = (c << 6) | (b & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return U'\uFFFD';
    length = need + 1;
    return c;
}

bool AllowedInXml(char32_t c)
{
    if (c < 0x20)
        return c == 0x09 || c == 0x0A || c == 0x0D;
    return c != 0xFFFE && c != 0xFFFF;
}

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Whether `text` holds "_xHHHH_" from position i (which holds '_').
bool StartsEscape(std::string_view text, std::size_t i)
{
    if (i + 7 > text.size() || text[i + 1] != 'x' || text[i + 6] != '_')
        return false;
    for (std::size_t k = 2; k < 6; ++k) {
        if (!IsHex(text[i + k]))
            return false;
    }
    return true;
}

struct StringWriter : pugi::xml_writer {
    std::string out;
    void write(const void* data, std::size_t size) override { out.append(static_cast<const char*>(data), size); }
};
}  // namespace

bool Parse(std::string_view bytes, pugi::xml_document& doc, std::string& error)
{
    const pugi::xml_parse_result result = doc.load_buffer(bytes.data(), bytes.size(), kParseOptions);
    if (!result) {
        error = std::string(result.description()) + " at byte " + std::to_string(result.offset);
        return false;
    }
    if (!doc.document_element()) {
        error = "no root element";
        return false;
    }
    return true;
}

std::string Serialize(const pugi::xml_document& doc)
{
    StringWriter writer;
    writer.out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";
    doc.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return std::move(writer.out);
}

std::string CellText(std::string_view text)
{
    std::string clean;
    clean.reserve(text.size());
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        const char32_t c = DecodeUtf8(text, i, length);
        i += length;
        if (!AllowedInXml(c))
            continue;
        const std::size_t width = c >= 0x10000 ? 2 : 1;
        if (units + width > kMaxCellText)
            break;
        units += width;
        AppendUtf8(clean, c);
    }
    if (clean.find("_x") == std::string::npos)
        return clean;
    std::string out;
    out.reserve(clean.size() + 16);
    for (std::size_t i = 0; i < clean.size(); ++i) {
        if (clean[i] == '_' && StartsEscape(clean, i))
            out += "_x005F_";
        else
            out += clean[i];
    }
    return out;
}

std::string_view LocalName(std::string_view name)
{
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

std::string_view Prefix(std::string_view name)
{
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? std::string_view{} : name.substr(0, colon);
}

std::string SameNamespaceName(pugi::xml_node like, std::string_view local)
{
    const std::string_view prefix = Prefix(like.name());
    if (prefix.empty())
        return std::string(local);
    std::string name(prefix);
    name += ':';
    name += local;
    return name;
}

pugi::xml_node Child(pugi::xml_node parent, std::string_view local)
{
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element && LocalName(child.name()) == local)
            return child;
    }
    return {};
}

std::string_view NamespaceOf(pugi::xml_node element, std::string_view prefix)
{
    const std::string attribute = prefix.empty() ? std::string("xmlns") : "xmlns:" + std::string(prefix);
    for (pugi::xml_node node = element; node && node.type() == pugi::node_element; node = node.parent()) {
        if (const pugi::xml_attribute a = node.attribute(attribute.c_str()))
            return a.value();
    }
    return {};
}

pugi::xml_attribute NamespacedAttribute(pugi::xml_node element, std::string_view local, std::string_view ns1,
                                        std::string_view ns2)
{
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
        const std::string_view name = a.name();
        const std::string_view prefix = Prefix(name);
        if (prefix.empty() || prefix == "xmlns" || LocalName(name) != local)
            continue;
        const std::string_view ns = NamespaceOf(element, prefix);
        if (ns == ns1 || ns == ns2)
            return a;
    }
    return {};
}

std::string ColumnName(int column)
{
    std::string name;
    while (column > 0) {
        const int digit = (column - 1) % 26;
        name.insert(name.begin(), static_cast<char>('A' + digit));
        column = (column - 1) / 26;
    }
    return name;
}

std::string CellReference(int row, int column) { return ColumnName(column) + std::to_string(row); }

bool ParsePositive(std::string_view text, int max, int& value)
{
    if (text.empty() || text.size() > 9)
        return false;
    long v = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    if (v < 1 || v > max)
        return false;
    value = static_cast<int>(v);
    return true;
}

bool ParseCellReference(std::string_view reference, int& row, int& column)
{
    std::size_t i = 0;
    if (i < reference.size() && reference[i] == '$')
        ++i;
    long col = 0;
    const std::size_t lettersStart = i;
    while (i < reference.size() && reference[i] >= 'A' && reference[i] <= 'Z' && i - lettersStart < 3) {
        col = col * 26 + (reference[i] - 'A' + 1);
        ++i;
    }
    if (i == lettersStart || col > kMaxColumn)
        return false;
    if (i < reference.size() && reference[i] == '$')
        ++i;
    int r = 0;
    if (!ParsePositive(reference.substr(i), kMaxRow, r))
        return false;
    row = r;
    column = static_cast<int>(col);
    return true;
}

}  // namespace platform::sheet::xml
