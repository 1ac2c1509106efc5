#include "platform/sheet/zip_archive.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <zip.h>

#include "platform/sys/system_reason.h"

namespace platform::sheet {

namespace {
// libzip's text for the error. Where the system's reason follows it, libzip took that
// from the environment's locale: it is given in the running language instead.
std::string ZipReason(zip_error_t* error)
{
    std::string reason = zip_error_strerror(error);
    if (zip_error_system_type(error) == ZIP_ET_SYS) {
        const int number = zip_error_code_system(error);
        const std::string systems = std::string(": ") + std::strerror(number);
        if (reason.size() >= systems.size() &&
            reason.compare(reason.size() - systems.size(), systems.size(), systems) == 0)
            reason.replace(reason.size() - systems.size(), systems.size(), ": " + platform::SystemReason(number));
    }
    return reason;
}

// The time stamp of every entry written: 1980-01-01 00:00, the earliest a zip entry can
// carry, so the same contents make the same bytes.
time_t FixedEntryTime()
{
    std::tm tm{};
    tm.tm_year = 80;
    tm.tm_mon = 0;
    tm.tm_mday = 1;
    tm.tm_hour = 12;  // noon, so that no time zone moves it before 1980
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}
}  // namespace

ZipReader::~ZipReader()
{
    if (m_zip != nullptr)
        zip_discard(m_zip);
}

bool ZipReader::Open(std::vector<std::uint8_t> bytes, std::string& error)
{
    if (m_zip != nullptr) {
        zip_discard(m_zip);
        m_zip = nullptr;
    }
    m_count = 0;
    m_bytes = std::move(bytes);
    if (m_bytes.size() > kMaxArchiveBytes) {
        error = "the archive has " + std::to_string(m_bytes.size()) + " bytes, more than the " +
                std::to_string(kMaxArchiveBytes) + " a template may have";
        return false;
    }
    if (m_bytes.empty()) {
        error = "not a zip archive: the file is empty";
        return false;
    }
    zip_error_t zerror;
    zip_error_init(&zerror);
    zip_source_t* source = zip_source_buffer_create(m_bytes.data(), m_bytes.size(), 0, &zerror);
    if (source == nullptr) {
        error = ZipReason(&zerror);
        zip_error_fini(&zerror);
        return false;
    }
    m_zip = zip_open_from_source(source, ZIP_RDONLY, &zerror);
    if (m_zip == nullptr) {
        error = "not a zip archive: " + ZipReason(&zerror);
        zip_error_fini(&zerror);
        zip_source_free(source);
        return false;
    }
    zip_error_fini(&zerror);
    const zip_int64_t count = zip_get_num_entries(m_zip, 0);
    if (count < 0 || static_cast<std::uint64_t>(count) > kMaxEntries) {
        error = "the archive has " + std::to_string(count) + " entries, more than the " +
                std::to_string(kMaxEntries) + " a template may have";
        zip_discard(m_zip);
        m_zip = nullptr;
        return false;
    }
    m_count = static_cast<std::size_t>(count);
    return true;
}

std::optional<std::size_t> ZipReader::Find(std::string_view name) const
{
    if (m_zip == nullptr)
        return std::nullopt;
    const std::string key(name);
    zip_int64_t index = zip_name_locate(m_zip, key.c_str(), ZIP_FL_ENC_GUESS);
    if (index < 0)
        index = zip_name_locate(m_zip, key.c_str(), ZIP_FL_NOCASE | ZIP_FL_ENC_GUESS);
    if (index < 0 || static_cast<std::uint64_t>(index) >= m_count)
        return std::nullopt;
    return static_cast<std::size_t>(index);
}

std::string ZipReader::Name(std::size_t index) const
{
    if (m_zip == nullptr || index >= m_count)
        return {};
    const char* name = zip_get_name(m_zip, index, ZIP_FL_ENC_GUESS);
    return name != nullptr ? name : "";
}

bool ZipReader::Read(std::size_t index, std::string& data, std::string& error) const
{
    const std::string name = Name(index);
    zip_stat_t st;
    zip_stat_init(&st);
    if (m_zip == nullptr || index >= m_count || zip_stat_index(m_zip, index, 0, &st) != 0) {
        error = "no entry " + std::to_string(index);
        return false;
    }
    if ((st.valid & ZIP_STAT_SIZE) == 0 || st.size > kMaxEntryBytes) {
        error = name + " would be " + std::to_string(st.size) + " bytes, more than the " +
                std::to_string(kMaxEntryBytes) + " an entry may have";
        return false;
    }
    zip_file_t* file = zip_fopen_index(m_zip, index, 0);
    if (file == nullptr) {
        error = name + ": " + ZipReason(zip_get_error(m_zip));
        return false;
    }
    // One byte more than the archive says, to see that the entry really ends there.
    data.resize(static_cast<std::size_t>(st.size) + 1);
    std::size_t got = 0;
    bool ok = true;
    while (got < data.size()) {
        const zip_int64_t n = zip_fread(file, data.data() + got, data.size() - got);
        if (n < 0) {
            error = name + ": " + ZipReason(zip_file_get_error(file));
            ok = false;
            break;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    zip_fclose(file);
    if (ok && got != st.size) {
        error = name + " holds " + (got > st.size ? "more" : "fewer") + " bytes than the archive says";
        ok = false;
    }
    if (!ok) {
        data.clear();
        return false;
    }
    data.resize(got);
    return true;
}

ZipWriter::ZipWriter() = default;

ZipWriter::~ZipWriter()
{
    if (m_zip != nullptr)
        zip_discard(m_zip);
    if (m_source != nullptr)
        zip_source_free(m_source);
}

bool ZipWriter::Start(std::span<const std::uint8_t> base, std::string& error)
{
    // The source owns a copy it may free: libzip shares the unchanged data of the base
    // with the archive it writes, and frees them with it.
    void* copy = nullptr;
    if (!base.empty()) {
        copy = std::malloc(base.size());
        if (copy == nullptr) {
            error = platform::SystemReason(ENOMEM);
            return false;
        }
        std::memcpy(copy, base.data(), base.size());
    }
    zip_error_t zerror;
    zip_error_init(&zerror);
    m_source = zip_source_buffer_create(copy, base.size(), 1, &zerror);
    if (m_source == nullptr) {
        std::free(copy);
        error = ZipReason(&zerror);
        zip_error_fini(&zerror);
        return false;
    }
    // The writer keeps the source: the written archive is read from it after closing.
    zip_source_keep(m_source);
    m_zip = zip_open_from_source(m_source, base.empty() ? ZIP_TRUNCATE : 0, &zerror);
    if (m_zip == nullptr) {
        error = "not a zip archive: " + ZipReason(&zerror);
        zip_error_fini(&zerror);
        return false;
    }
    zip_error_fini(&zerror);
    return true;
}

bool ZipWriter::Put(std::string_view name, std::string data, std::string& error)
{
    if (m_zip == nullptr) {
        error = "the archive is not open";
        return false;
    }
    m_data.push_back(std::move(data));
    const std::string& kept = m_data.back();
    zip_source_t* source = zip_source_buffer(m_zip, kept.data(), kept.size(), 0);
    if (source == nullptr) {
        error = ZipReason(zip_get_error(m_zip));
        return false;
    }
    const std::string key(name);
    zip_int64_t index = zip_name_locate(m_zip, key.c_str(), ZIP_FL_ENC_GUESS);
    if (index >= 0) {
        if (zip_file_replace(m_zip, static_cast<zip_uint64_t>(index), source, 0) != 0) {
            error = key + ": " + ZipReason(zip_get_error(m_zip));
            zip_source_free(source);
            return false;
        }
    } else {
        index = zip_file_add(m_zip, key.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            error = key + ": " + ZipReason(zip_get_error(m_zip));
            zip_source_free(source);
            return false;
        }
    }
    const auto at = static_cast<zip_uint64_t>(index);
    if (zip_set_file_compression(m_zip, at, ZIP_CM_DEFLATE, 6) != 0 ||
        zip_file_set_mtime(m_zip, at, FixedEntryTime(), 0) != 0) {
        error = key + ": " + ZipReason(zip_get_error(m_zip));
        return false;
    }
    return true;
}

bool ZipWriter::Remove(std::string_view name, std::string& error)
{
    const std::string key(name);
    const zip_int64_t index = m_zip != nullptr ? zip_name_locate(m_zip, key.c_str(), ZIP_FL_ENC_GUESS) : -1;
    if (index < 0 || zip_delete(m_zip, static_cast<zip_uint64_t>(index)) != 0) {
        error = key + ": no such entry";
        return false;
    }
    return true;
}

bool ZipWriter::Finish(std::vector<std::uint8_t>& archive, std::string& error)
{
    if (m_zip == nullptr) {
        error = "the archive is not open";
        return false;
    }
    if (zip_close(m_zip) != 0) {
        error = ZipReason(zip_get_error(m_zip));
        zip_discard(m_zip);
        m_zip = nullptr;
        return false;
    }
    m_zip = nullptr;
    m_data.clear();
    // An archive without a change is not written again: the source still holds it.
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_source_stat(m_source, &st) != 0 || (st.valid & ZIP_STAT_SIZE) == 0 ||
        zip_source_open(m_source) != 0) {
        error = "the written archive cannot be read back";
        return false;
    }
    archive.resize(static_cast<std::size_t>(st.size));
    std::size_t got = 0;
    while (got < archive.size()) {
        const zip_int64_t n = zip_source_read(m_source, archive.data() + got, archive.size() - got);
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    zip_source_close(m_source);
    if (got != archive.size()) {
        error = "the written archive cannot be read back";
        archive.clear();
        return false;
    }
    return true;
}

}  // namespace platform::sheet
