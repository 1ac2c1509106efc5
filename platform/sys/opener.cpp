#include "platform/sys/opener.h"

#include <cerrno>
#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "res/string_table.h"

namespace platform {

namespace {

OpenResult ResultOfErrno(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return OpenResult::NoViewer;
    case EACCES:
    case EPERM:
        return OpenResult::Denied;
    case ENOMEM:
    case EAGAIN:
        return OpenResult::NoResources;
    default:
        return OpenResult::Failed;
    }
}

// Only async-signal-safe calls between fork and exec.
[[noreturn]] void ReportAndExit(int fd, int error)
{
    (void)!::write(fd, &error, sizeof error);
    ::_exit(127);
}

Opener* g_opener = nullptr;

}  // namespace

std::string NoOpenerMessage(const std::string& target) { return res::FormatString(kIdsNoOpener, {target}); }

DesktopOpener::DesktopOpener(std::string program) : m_program(std::move(program)) {}

OpenResult DesktopOpener::Open(const std::string& target)
{
    if (target.empty() || target.front() == '-' || target.find('\0') != std::string::npos)
        return OpenResult::Refused;

    // Everything the child needs is made before the fork.
    std::string program = m_program;
    std::string argument = target;
    char* const argv[] = {program.data(), argument.data(), nullptr};

    // The grandchild reports a failed exec through this pipe; a successful exec
    // closes it (close-on-exec) and the parent reads end of file.
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return OpenResult::NoResources;

    const pid_t child = ::fork();
    if (child < 0) {
        const int error = errno;
        ::close(fds[0]);
        ::close(fds[1]);
        return ResultOfErrno(error);
    }
    if (child == 0) {
        // The child only starts the viewer's process and ends at once, so the viewer
        // belongs to init and never stays behind as a zombie of this program.
        ::close(fds[0]);
        const pid_t grandchild = ::fork();
        if (grandchild < 0)
            ReportAndExit(fds[1], errno);
        if (grandchild > 0)
            ::_exit(0);
        ::setsid();
        ::syscall(SYS_close_range, 3u, ~0u, CLOSE_RANGE_CLOEXEC);
        ::execvp(argv[0], argv);
        ReportAndExit(fds[1], errno);
    }

    ::close(fds[1]);
    int error = 0;
    ssize_t got;
    do
        got = ::read(fds[0], &error, sizeof error);
    while (got < 0 && errno == EINTR);
    ::close(fds[0]);
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    if (got == static_cast<ssize_t>(sizeof error))
        return ResultOfErrno(error);
    return OpenResult::Started;
}

Opener& CurrentOpener()
{
    static DesktopOpener desktop;
    return g_opener ? *g_opener : desktop;
}

Opener* SetOpener(Opener* opener)
{
    Opener* previous = g_opener;
    g_opener = opener;
    return previous;
}

}  // namespace platform
