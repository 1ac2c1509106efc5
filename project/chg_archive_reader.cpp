#include "project/chg_archive_reader.h"

#include <algorithm>

namespace {
constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kClassTag = 0x8000;
constexpr std::uint16_t kBigObjectTag = 0x7FFF;
constexpr std::uint16_t kWideMark = 0xFFFE;
constexpr std::uint16_t kSchema = 1;
constexpr std::uint64_t kMaxTextLength = 2147483647;
}  // namespace

ChgArchiveReader::ChgArchiveReader(std::span<const std::uint8_t> bytes, CodePageDecoder& decoder,
                                   std::vector<std::string> classes)
    : m_bytes(bytes), m_decoder(decoder), m_classes(std::move(classes))
{
}

bool ChgArchiveReader::Fail(ChgError error)
{
    if (!m_error)
        m_error = std::move(error);
    return false;
}

bool ChgArchiveReader::Fail(ChgFault fault, std::size_t offset)
{
    ChgError error;
    error.fault = fault;
    error.offset = offset;
    return Fail(std::move(error));
}

bool ChgArchiveReader::ReadBytes(std::uint8_t* out, std::size_t size)
{
    if (m_error)
        return false;
    if (m_bytes.size() - m_pos < size)
        return Fail(ChgFault::EndsEarly, m_bytes.size());
    std::copy_n(m_bytes.data() + m_pos, size, out);
    m_pos += size;
    return true;
}

bool ChgArchiveReader::ReadByte(std::uint8_t& v) { return ReadBytes(&v, 1); }

bool ChgArchiveReader::ReadWord(std::uint16_t& v)
{
    std::uint8_t b[2] = {};
    if (!ReadBytes(b, 2))
        return false;
    v = static_cast<std::uint16_t>(b[0] | (b[1] << 8));
    return true;
}

bool ChgArchiveReader::ReadDword(std::uint32_t& v)
{
    std::uint8_t b[4] = {};
    if (!ReadBytes(b, 4))
        return false;
    v = static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
        (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
    return true;
}

// The rest of a length prefix whose first byte was FF and whose next word is `w`:
// the word itself, else a double word, else a 64-bit length, each taken when the one
// before holds all ones.
bool ChgArchiveReader::ReadLongLength(std::uint16_t w, std::uint64_t& length, std::size_t start)
{
    if (w < 0xFFFF) {
        length = w;
        return true;
    }
    std::uint32_t d = 0;
    if (!ReadDword(d))
        return false;
    if (d < 0xFFFFFFFFu) {
        length = d;
    } else {
        std::uint32_t low = 0, high = 0;
        if (!ReadDword(low) || !ReadDword(high))
            return false;
        length = (static_cast<std::uint64_t>(high) << 32) | low;
    }
    if (length > kMaxTextLength)
        return Fail(ChgFault::TextTooLong, start);
    return true;
}

bool ChgArchiveReader::ReadString(std::string& text, std::string* narrow)
{
    const std::size_t start = m_pos;
    bool wide = false;
    std::uint64_t length = 0;
    std::uint8_t b = 0;
    std::uint16_t w = 0;
    if (!ReadByte(b))
        return false;
    if (b < 0xFF) {
        length = b;
    } else {
        if (!ReadWord(w))
            return false;
        if (w == kWideMark) {
            wide = true;
            if (!ReadByte(b))
                return false;
            if (b < 0xFF)
                length = b;
            else if (!ReadWord(w) || !ReadLongLength(w, length, start))
                return false;
        } else if (!ReadLongLength(w, length, start)) {
            return false;
        }
    }
    const std::uint64_t size = wide ? length * 2 : length;
    if (m_bytes.size() - m_pos < size)
        return Fail(ChgFault::TextPastEnd, start);
    const std::uint8_t* data = m_bytes.data() + m_pos;
    m_pos += static_cast<std::size_t>(size);
    if (wide) {
        auto utf8 = Utf16LeToUtf8(data, static_cast<std::size_t>(length));
        if (!utf8)
            return Fail(ChgFault::BadWideText, start);
        text = std::move(*utf8);
        return true;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data), static_cast<std::size_t>(size));
    if (IsPlainAscii(bytes)) {  // the same in every code page
        text.assign(bytes);
        return true;
    }
    const auto status = m_decoder.ToUtf8(bytes, text);
    if (status == CodePageDecoder::Status::Ok) {
        if (narrow)
            narrow->assign(bytes);
        return true;
    }
    ChgError error;
    error.fault = status == CodePageDecoder::Status::UnknownCodePage ? ChgFault::UnknownCodePage
                                                                     : ChgFault::UndecodableText;
    error.offset = start;
    error.found = m_decoder.CodePage();
    return Fail(std::move(error));
}

bool ChgArchiveReader::ReadNewObject(const std::string& className)
{
    const std::size_t start = m_pos;
    ChgError error;
    error.offset = start;
    error.expected = className;
    std::uint16_t tag = 0;
    if (!ReadWord(tag))
        return false;

    std::string found;
    if (tag == kNewClassTag) {
        std::uint16_t schema = 0, nameLength = 0;
        if (!ReadWord(schema) || !ReadWord(nameLength))
            return false;
        found.resize(nameLength);
        if (!ReadBytes(reinterpret_cast<std::uint8_t*>(found.data()), nameLength))
            return false;
        if (std::find(m_classes.begin(), m_classes.end(), found) == m_classes.end()) {
            error.fault = ChgFault::UnknownClass;
            error.found = found;
            return Fail(std::move(error));
        }
        if (schema != kSchema) {
            error.fault = ChgFault::BadSchema;
            error.found = found;
            error.value = schema;
            return Fail(std::move(error));
        }
        m_map.push_back(MapEntry{true, found});
    } else if (tag & kClassTag) {
        const std::size_t number = tag & ~kClassTag;
        if (number == 0 || number >= m_map.size() || !m_map[number].isClass) {
            error.fault = ChgFault::UndefinedClass;
            error.value = static_cast<std::int64_t>(number);
            return Fail(std::move(error));
        }
        found = m_map[number].className;
    } else if (tag == 0) {
        error.fault = ChgFault::NoObject;
        return Fail(std::move(error));
    } else if (tag == kBigObjectTag) {
        error.fault = ChgFault::BigObjectTag;
        return Fail(std::move(error));
    } else {
        error.fault = ChgFault::ObjectReference;
        error.value = tag;
        return Fail(std::move(error));
    }

    if (found != className) {
        error.fault = ChgFault::WrongClass;
        error.found = found;
        return Fail(std::move(error));
    }
    m_map.push_back(MapEntry{false, found});
    return true;
}
