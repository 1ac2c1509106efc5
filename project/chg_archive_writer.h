// Writes the framework object archive of a project file: little-endian numbers,
// length-prefixed texts, and objects introduced by tags and class records.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <utility>

class ChgArchiveWriter {
public:
    void WriteByte(std::uint8_t v) { m_bytes.push_back(v); }
    void WriteWord(std::uint16_t v);
    void WriteDword(std::uint32_t v);
    void WriteBytes(const std::uint8_t* data, std::size_t size);

    // A UTF-8 text: plain ASCII in the narrow form (length prefix, then the bytes),
    // any other text in the wide form (FF FE FF, length prefix counting 16-bit
    // units, UTF-16 little-endian). False, with nothing written, when the text is
    // not valid UTF-8.
    bool WriteString(std::string_view text);
    // A text in the narrow form as the bytes given, in whatever code page they are.
    void WriteNarrow(std::string_view bytes);

    // The tag of a new object of class `className`: FF FF and the class record the
    // first time the class is written, 0x8000 + the class number after that. Classes
    // and objects share one counter that starts at 1.
    void WriteNewObject(std::string_view className, std::uint16_t schema);

    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }
    std::vector<std::uint8_t> Take() { return std::move(m_bytes); }
    void Reserve(std::size_t size) { m_bytes.reserve(size); }

private:
    void WriteLength(std::uint64_t length);

    std::vector<std::uint8_t> m_bytes;
    std::vector<std::pair<std::string, std::uint32_t>> m_classes;  // name, number
    std::uint32_t m_mapCount = 1;  // 0 stands for no object
};
