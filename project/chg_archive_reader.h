// Reads the framework object archive of a project file. Every read is checked against
// the end of the bytes; the first fault stops the reader and is kept in Error().
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "project/chg_error.h"
#include "project/text_codec.h"

class ChgArchiveReader {
public:
    // `classes`: the class names this program can read, each with schema 1.
    ChgArchiveReader(std::span<const std::uint8_t> bytes, CodePageDecoder& decoder,
                     std::vector<std::string> classes);

    bool ReadByte(std::uint8_t& v);
    bool ReadWord(std::uint16_t& v);
    bool ReadDword(std::uint32_t& v);
    bool ReadBytes(std::uint8_t* out, std::size_t size);

    // A text in the narrow form (decoded through the code page) or the wide form
    // (UTF-16), as UTF-8. `narrow`, where given, gets the bytes of a narrow text that
    // is not plain ASCII; for any other it is left as it was.
    bool ReadString(std::string& text, std::string* narrow = nullptr);

    // An object tag that must introduce a new object of class `className`: FF FF with
    // a class record of that class, or 0x8000 + the number of that class, defined
    // earlier. Anything else is refused.
    bool ReadNewObject(const std::string& className);

    std::size_t Position() const { return m_pos; }
    bool Failed() const { return static_cast<bool>(m_error); }
    const ChgError& Error() const { return m_error; }
    // Stops the reader with a fault found by the caller.
    bool Fail(ChgError error);

private:
    bool Fail(ChgFault fault, std::size_t offset);
    bool ReadLongLength(std::uint16_t w, std::uint64_t& length, std::size_t start);

    struct MapEntry {
        bool isClass = false;
        std::string className;  // of the class, or of the object
    };

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_pos = 0;
    CodePageDecoder& m_decoder;
    std::vector<std::string> m_classes;
    std::vector<MapEntry> m_map{MapEntry{}};  // entry 0: no object
    ChgError m_error;
};
