#include "platform/serial/serial_port.h"

#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

struct BaudCode {
    unsigned rate;
    speed_t code;
};

constexpr BaudCode kBaudCodes[] = {
    {50, B50},         {75, B75},           {110, B110},         {134, B134},
    {150, B150},       {200, B200},         {300, B300},         {600, B600},
    {1200, B1200},     {1800, B1800},       {2400, B2400},       {4800, B4800},
    {9600, B9600},     {19200, B19200},     {38400, B38400},     {57600, B57600},
    {115200, B115200}, {230400, B230400},   {460800, B460800},   {500000, B500000},
    {576000, B576000}, {921600, B921600},   {1000000, B1000000}, {1152000, B1152000},
    {1500000, B1500000}, {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000},
    {3500000, B3500000}, {4000000, B4000000},
};

bool CodeForRate(unsigned rate, speed_t& code)
{
    for (const BaudCode& b : kBaudCodes) {
        if (b.rate == rate) {
            code = b.code;
            return true;
        }
    }
    return false;
}

unsigned RateForCode(speed_t code)
{
    for (const BaudCode& b : kBaudCodes) {
        if (b.code == code)
            return b.rate;
    }
    return 0;
}

tcflag_t SizeFlag(int dataBits)
{
    switch (dataBits) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    default: return CS8;
    }
}

int DataBitsOf(tcflag_t cflag)
{
    switch (cflag & CSIZE) {
    case CS5: return 5;
    case CS6: return 6;
    case CS7: return 7;
    default: return 8;
    }
}

constexpr tcflag_t kParityFlags = PARENB | PARODD | CMSPAR;

tcflag_t ParityFlags(Parity parity)
{
    switch (parity) {
    case Parity::Odd: return PARENB | PARODD;
    case Parity::Even: return PARENB;
    case Parity::Mark: return PARENB | CMSPAR | PARODD;
    case Parity::Space: return PARENB | CMSPAR;
    default: return 0;
    }
}

Parity ParityOf(tcflag_t cflag)
{
    if (!(cflag & PARENB))
        return Parity::None;
    if (cflag & CMSPAR)
        return (cflag & PARODD) ? Parity::Mark : Parity::Space;
    return (cflag & PARODD) ? Parity::Odd : Parity::Even;
}

OpenError ErrorKind(int err)
{
    switch (err) {
    case ENOENT:
    case ENXIO:
    case ENODEV:
    case ENOTDIR:
        return OpenError::NotFound;
    case EACCES:
    case EPERM:
        return OpenError::AccessDenied;
    case EBUSY:
    case EWOULDBLOCK:
        return OpenError::Busy;
    default:
        return OpenError::Other;
    }
}

// Raw mode: every byte value passes both ways unchanged; no flow control of either
// kind; the line ignores the modem's carrier; reads return what waits at once.
void MakeRaw(termios& t)
{
    t.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR |
                                        ICRNL | IXON | IXOFF | IXANY | IMAXBEL | INPCK |
                                        IUCLC);
    t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHOE | ECHOK | ECHONL | ECHOCTL | ECHOKE |
                                        ICANON | ISIG | IEXTEN);
    t.c_cflag &= ~static_cast<tcflag_t>(CRTSCTS);
    t.c_cflag |= CLOCAL | CREAD;
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
}

}  // namespace

SerialPort::~SerialPort() { Close(); }

bool SerialPort::IsSupportedBaudRate(unsigned rate)
{
    speed_t code;
    return CodeForRate(rate, code);
}

bool SerialPort::Open(const std::string& path)
{
    Close();
    m_openError = OpenError::None;
    m_errno = 0;
    auto fail = [this](int fd, int err, OpenError kind) {
        if (fd >= 0)
            ::close(fd);
        m_errno = err;
        m_openError = kind;
        return false;
    };

    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(-1, errno, ErrorKind(errno));
    if (!::isatty(fd))
        return fail(fd, ENOTTY, OpenError::NotATerminal);
    // Exclusive use: the lock keeps out every program that locks the port as we do
    // (another instance of this one included), TIOCEXCL every other opener.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return fail(fd, errno, errno == EWOULDBLOCK ? OpenError::Busy : OpenError::Other);
    if (::ioctl(fd, TIOCEXCL) != 0)
        return fail(fd, errno, OpenError::Other);

    termios t{};
    if (::tcgetattr(fd, &t) != 0) {
        const int err = errno;
        ::ioctl(fd, TIOCNXCL);
        return fail(fd, err, OpenError::Other);
    }
    MakeRaw(t);
    if (::tcsetattr(fd, TCSANOW, &t) != 0) {
        const int err = errno;
        ::ioctl(fd, TIOCNXCL);
        return fail(fd, err, OpenError::Other);
    }
    m_fd = fd;
    m_path = path;
    return true;
}

void SerialPort::Close()
{
    if (m_fd < 0)
        return;
    // The exclusive flag belongs to the terminal, not to our descriptor: give it up,
    // or a pseudo-terminal whose other side stays open would refuse the next opener.
    ::ioctl(m_fd, TIOCNXCL);
    ::close(m_fd);
    m_fd = -1;
    m_path.clear();
}

bool SerialPort::GetSettings(LineSettings& settings) const
{
    termios t{};
    if (m_fd < 0 || ::tcgetattr(m_fd, &t) != 0) {
        m_errno = m_fd < 0 ? EBADF : errno;
        return false;
    }
    settings.baudRate = RateForCode(::cfgetospeed(&t));
    settings.dataBits = DataBitsOf(t.c_cflag);
    settings.parity = ParityOf(t.c_cflag);
    settings.stopBits = (t.c_cflag & CSTOPB) ? 2 : 1;
    return true;
}

bool SerialPort::SetSettings(const LineSettings& settings)
{
    speed_t code;
    if (m_fd < 0) {
        m_errno = EBADF;
        return false;
    }
    if (!CodeForRate(settings.baudRate, code) || settings.dataBits < 5 || settings.dataBits > 8 ||
        static_cast<unsigned>(settings.parity) > static_cast<unsigned>(Parity::Space) ||
        (settings.stopBits != 1 && settings.stopBits != 2)) {
        m_errno = EINVAL;
        return false;
    }
    termios t{};
    if (::tcgetattr(m_fd, &t) != 0) {
        m_errno = errno;
        return false;
    }
    ::cfsetispeed(&t, code);
    ::cfsetospeed(&t, code);
    t.c_cflag = (t.c_cflag & ~static_cast<tcflag_t>(CSIZE | kParityFlags | CSTOPB)) |
                SizeFlag(settings.dataBits) | ParityFlags(settings.parity) |
                (settings.stopBits == 2 ? CSTOPB : 0);
    // Parity errors are checked whenever the line carries parity.
    if (settings.parity == Parity::None)
        t.c_iflag &= ~static_cast<tcflag_t>(INPCK);
    else
        t.c_iflag |= INPCK;
    if (::tcsetattr(m_fd, TCSANOW, &t) != 0) {
        m_errno = errno;
        return false;
    }
    // tcsetattr succeeds when the device took any part of the request: read the
    // settings back and accept them only when every value holds.
    LineSettings now;
    if (!GetSettings(now))
        return false;
    if (now.baudRate != settings.baudRate || now.dataBits != settings.dataBits ||
        now.parity != settings.parity || now.stopBits != settings.stopBits) {
        m_errno = EINVAL;
        return false;
    }
    return true;
}

void SerialPort::Purge()
{
    if (m_fd >= 0)
        ::tcflush(m_fd, TCIOFLUSH);
}

void SerialPort::DiscardInput()
{
    if (m_fd >= 0)
        ::tcflush(m_fd, TCIFLUSH);
}

std::size_t SerialPort::BytesQueued() const
{
    int count = 0;
    if (m_fd < 0 || ::ioctl(m_fd, FIONREAD, &count) != 0 || count < 0)
        return 0;
    return static_cast<std::size_t>(count);
}

std::size_t SerialPort::Read(std::uint8_t* buffer, std::size_t size)
{
    if (m_fd < 0 || size == 0)
        return 0;
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, size);
        if (n >= 0)
            return static_cast<std::size_t>(n);
        if (errno == EINTR)
            continue;
        m_errno = errno;
        return 0;
    }
}

bool SerialPort::Write(const std::uint8_t* data, std::size_t size)
{
    if (m_fd < 0) {
        m_errno = EBADF;
        return false;
    }
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(m_fd, data + done, size - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            m_errno = errno;
            return false;
        }
        // The output queue is full: wait until it takes more, but not for ever.
        pollfd p{m_fd, POLLOUT, 0};
        int ready;
        do {
            ready = ::poll(&p, 1, m_writeTimeoutMs);
        } while (ready < 0 && errno == EINTR);
        if (ready <= 0 || (p.revents & (POLLERR | POLLHUP | POLLNVAL))) {
            m_errno = ready == 0 ? ETIMEDOUT : (ready < 0 ? errno : EIO);
            return false;
        }
    }
    while (::tcdrain(m_fd) != 0) {
        if (errno != EINTR) {
            m_errno = errno;
            return false;
        }
    }
    return true;
}

DeviceAccess DeviceAccessOf(const std::string& path)
{
    DeviceAccess access;
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0)
        return access;
    std::vector<char> buffer(16384);
    group gr{};
    group* grp = nullptr;
    if (::getgrgid_r(st.st_gid, &gr, buffer.data(), buffer.size(), &grp) == 0 && grp)
        access.group = grp->gr_name;
    else
        access.group = std::to_string(st.st_gid);
    passwd pw{};
    passwd* pwp = nullptr;
    if (::getpwuid_r(st.st_uid, &pw, buffer.data(), buffer.size(), &pwp) == 0 && pwp)
        access.owner = pwp->pw_name;
    else
        access.owner = std::to_string(st.st_uid);
    access.groupMayUse = (st.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP);
    return access;
}

}  // namespace platform
