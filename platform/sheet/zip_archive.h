// Zip archives in memory through libzip, shared by the workbook layer and the template
// generator. ZipReader reads the entries of an archive within fixed bounds, whatever
// the archive claims; ZipWriter writes an archive: a new one, or a copy of another in
// which some entries are replaced, added or removed while every other entry keeps its
// compressed bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

typedef struct zip zip_t;
typedef struct zip_source zip_source_t;

namespace platform::sheet {

// What an archive may make the reader allocate.
constexpr std::size_t kMaxArchiveBytes = 256u << 20;  // the archive itself
constexpr std::size_t kMaxEntryBytes = 64u << 20;     // one entry, uncompressed
constexpr std::size_t kMaxEntries = 10000;

class ZipReader {
public:
    ZipReader() = default;
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    // Takes the archive's bytes. False with the reason when they are no zip archive, or
    // one with more entries or more bytes than the bounds above.
    bool Open(std::vector<std::uint8_t> bytes, std::string& error);
    std::size_t Count() const { return m_count; }
    // The entry of that name (an exact match first, then one that differs in case).
    std::optional<std::size_t> Find(std::string_view name) const;
    std::string Name(std::size_t index) const;
    // The whole uncompressed entry. False with the reason when it is larger than
    // kMaxEntryBytes, its data are damaged, or its size is not what the archive says.
    bool Read(std::size_t index, std::string& data, std::string& error) const;
    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
    zip_t* m_zip = nullptr;
    std::size_t m_count = 0;
};

class ZipWriter {
public:
    // Starts from a copy of `base`, the bytes of an archive (empty: a new archive).
    ZipWriter();
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;
    bool Start(std::span<const std::uint8_t> base, std::string& error);

    // Replaces the entry `name`, or adds it at the end, with `data`, deflated.
    bool Put(std::string_view name, std::string data, std::string& error);
    // Removes the entry `name`; false when there is none.
    bool Remove(std::string_view name, std::string& error);
    // Writes the archive: entries in their order, every entry neither put nor removed
    // with its compressed bytes as they were. The writer is done afterwards.
    bool Finish(std::vector<std::uint8_t>& archive, std::string& error);

private:
    std::deque<std::string> m_data;  // kept until Finish: libzip reads them then
    zip_source_t* m_source = nullptr;
    zip_t* m_zip = nullptr;
};

}  // namespace platform::sheet
