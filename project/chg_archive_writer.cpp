#include "project/chg_archive_writer.h"

#include "project/text_codec.h"

namespace {
constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kClassTag = 0x8000;
constexpr std::uint16_t kBigObjectTag = 0x7FFF;
constexpr std::uint32_t kBigClassTag = 0x80000000u;
constexpr std::uint16_t kWideMark = 0xFFFE;
}  // namespace

void ChgArchiveWriter::WriteWord(std::uint16_t v)
{
    m_bytes.push_back(static_cast<std::uint8_t>(v));
    m_bytes.push_back(static_cast<std::uint8_t>(v >> 8));
}

void ChgArchiveWriter::WriteDword(std::uint32_t v)
{
    WriteWord(static_cast<std::uint16_t>(v));
    WriteWord(static_cast<std::uint16_t>(v >> 16));
}

void ChgArchiveWriter::WriteBytes(const std::uint8_t* data, std::size_t size)
{
    m_bytes.insert(m_bytes.end(), data, data + size);
}

void ChgArchiveWriter::WriteLength(std::uint64_t length)
{
    if (length < 0xFF) {
        WriteByte(static_cast<std::uint8_t>(length));
        return;
    }
    WriteByte(0xFF);
    if (length < 0xFFFE) {
        WriteWord(static_cast<std::uint16_t>(length));
        return;
    }
    WriteWord(0xFFFF);
    if (length < 0xFFFFFFFFu) {
        WriteDword(static_cast<std::uint32_t>(length));
        return;
    }
    WriteDword(0xFFFFFFFFu);
    WriteDword(static_cast<std::uint32_t>(length));
    WriteDword(static_cast<std::uint32_t>(length >> 32));
}

void ChgArchiveWriter::WriteNarrow(std::string_view bytes)
{
    WriteLength(bytes.size());
    WriteBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

bool ChgArchiveWriter::WriteString(std::string_view text)
{
    if (IsPlainAscii(text)) {
        WriteNarrow(text);
        return true;
    }
    const auto wide = Utf8ToUtf16(text);
    if (!wide)
        return false;
    WriteByte(0xFF);
    WriteWord(kWideMark);
    WriteLength(wide->size());
    for (char16_t unit : *wide)
        WriteWord(static_cast<std::uint16_t>(unit));
    return true;
}

void ChgArchiveWriter::WriteNewObject(std::string_view className, std::uint16_t schema)
{
    for (const auto& [name, number] : m_classes) {
        if (name != className)
            continue;
        if (number < kBigObjectTag) {
            WriteWord(static_cast<std::uint16_t>(kClassTag | number));
        } else {
            WriteWord(kBigObjectTag);
            WriteDword(kBigClassTag | number);
        }
        ++m_mapCount;  // the object
        return;
    }
    WriteWord(kNewClassTag);
    WriteWord(schema);
    WriteWord(static_cast<std::uint16_t>(className.size()));
    WriteBytes(reinterpret_cast<const std::uint8_t*>(className.data()), className.size());
    m_classes.emplace_back(std::string(className), m_mapCount++);
    ++m_mapCount;  // the object
}
