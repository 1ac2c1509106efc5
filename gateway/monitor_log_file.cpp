#include "gateway/monitor_log_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

StakeoutLogFile::~StakeoutLogFile() { Close(); }

bool StakeoutLogFile::Open(const std::string& path)
{
    Close();
    if (path.empty())
        return false;
    // Non-blocking only for the open itself: a pipe without a reader must not hold
    // the program up; it is refused below anyway.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
    if (fd < 0)
        return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return false;
    }
    m_file = ::fdopen(fd, "w");
    if (!m_file) {
        ::close(fd);
        return false;
    }
    return true;
}

bool StakeoutLogFile::Append(const std::string& text)
{
    if (!m_file)
        return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), m_file) == text.size();
    return std::fflush(m_file) == 0 && written;
}

void StakeoutLogFile::Close()
{
    if (m_file) {
        std::fclose(m_file);
        m_file = nullptr;
    }
}
