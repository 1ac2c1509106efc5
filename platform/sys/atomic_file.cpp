#include "platform/sys/atomic_file.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/sys/system_reason.h"
#include "res/string_table.h"

namespace platform {

namespace {
constexpr unsigned kIdsSpecialFile = 907;  // a device, a pipe or a socket
constexpr unsigned kIdsFolder = 908;

// Why something that is not a file cannot be read as one, in the running language.
std::string NotAFileReason(mode_t mode) { return res::LoadString(S_ISDIR(mode) ? kIdsFolder : kIdsSpecialFile); }

long SystemWrite(int fd, const void* data, unsigned long size) { return ::write(fd, data, size); }
std::atomic<WriteFunction> g_write{&SystemWrite};

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size, int& err)
{
    while (size > 0) {
        const long n = g_write.load()(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            err = errno;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The file the name stands for: a symbolic link is followed to its target, so the
// link stays and the target is replaced.
std::filesystem::path Target(const std::filesystem::path& path)
{
    std::error_code ec;
    if (std::filesystem::is_symlink(path, ec)) {
        const auto resolved = std::filesystem::weakly_canonical(path, ec);
        if (!ec)
            return resolved;
    }
    return path;
}
}  // namespace

bool ReadWholeFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes, std::string& error)
{
    // Only a file is opened: opening a pipe would wait for a writer, and a serial
    // device would change its lines. Not blocking covers a file swapped in between.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        error = SystemReason(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        error = NotAFileReason(st.st_mode);
        return false;
    }
    // Nor may a terminal swapped in between become the program's controlling terminal.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        error = SystemReason(errno);
        return false;
    }
    if (::fstat(fd, &st) != 0) {
        error = SystemReason(errno);
        ::close(fd);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        error = NotAFileReason(st.st_mode);
        ::close(fd);
        return false;
    }
    bytes.clear();
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = SystemReason(errno);
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    return true;
}

WriteFunction SetWriteFunctionForTests(WriteFunction write)
{
    return g_write.exchange(write != nullptr ? write : &SystemWrite);
}

bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string& error)
{
    int errorNumber = 0;
    return WriteFileAtomically(path, bytes, error, errorNumber);
}

bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string& error,
                         int& errorNumber)
{
    errorNumber = 0;
    static std::atomic<unsigned> counter{0};
    const std::filesystem::path target = Target(path);
    // A file that may not be written stays as it is, as a plain write would leave it:
    // the rename below would otherwise replace it whenever the folder is writable.
    if (::faccessat(AT_FDCWD, target.c_str(), F_OK, AT_EACCESS) == 0 &&
        ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        errorNumber = errno;
        error = SystemReason(errorNumber);
        return false;
    }
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    const std::filesystem::path temp =
        folder / ("." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                  std::to_string(counter++));

    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        errorNumber = errno;
        error = SystemReason(errorNumber);
        return false;
    }
    int err = 0;
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd, old.st_mode & 07777);
    bool ok = WriteAll(fd, bytes.data(), bytes.size(), err);
    if (ok && ::fsync(fd) != 0)
        ok = false, err = errno;
    if (::close(fd) != 0 && ok)
        ok = false, err = errno;
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0)
        ok = false, err = errno;
    if (!ok) {
        ::unlink(temp.c_str());
        errorNumber = err;
        error = SystemReason(err);
        return false;
    }
    // Make the rename itself durable.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view text, std::string& error)
{
    return WriteFileAtomically(
        path, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), error);
}

}  // namespace platform
