// A serial port on a POSIX terminal device (termios): opened for exclusive use,
// raw mode, line settings read and written as a whole, purge, bytes queued for
// reading, and writes that finish.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// The parity codes of a port: 0 none, 1 odd, 2 even, 3 mark, 4 space.
enum class Parity : std::uint8_t { None = 0, Odd = 1, Even = 2, Mark = 3, Space = 4 };

// The line settings of a port as the device reports them.
struct LineSettings {
    unsigned baudRate = 0;  // bits per second; 0 when the device's rate is none of ours
    int dataBits = 8;       // 5 to 8
    Parity parity = Parity::None;
    int stopBits = 1;       // 1 or 2
};

// Why an open failed.
enum class OpenError {
    None,
    NotFound,      // no such device
    AccessDenied,  // the device node's permissions keep this user out
    Busy,          // another program (or another port object) holds the port
    NotATerminal,  // the path names something that is not a terminal device
    Other,
};

class SerialPort {
public:
    SerialPort() = default;
    virtual ~SerialPort();
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // Opens the terminal device at `path` for exclusive use (no other program, and
    // no other port object, can open it until Close) and puts it in raw mode: no
    // flow control, no translation, no echo, every byte value passes; reads return
    // at once. The device's rate, data bits, parity and stop bits stay as they were.
    // False on failure, with LastOpenError() and LastErrno() telling why.
    virtual bool Open(const std::string& path);
    virtual void Close();
    bool IsOpen() const { return m_fd >= 0; }
    const std::string& Path() const { return m_path; }
    // Why the last Open failed, and the system's error number (0 if none).
    OpenError LastOpenError() const { return m_openError; }
    int LastErrno() const { return m_errno; }

    // The line settings the device holds now.
    virtual bool GetSettings(LineSettings& settings) const;
    // Applies the line settings and reads them back: false when a value is not
    // supported or the device did not take it as given.
    virtual bool SetSettings(const LineSettings& settings);

    // Throws away what waits to be read and what waits to be sent.
    virtual void Purge();
    // Throws away only what waits to be read.
    virtual void DiscardInput();
    // Number of bytes waiting to be read (0 on a closed port).
    virtual std::size_t BytesQueued() const;
    // Reads at most `size` bytes that are already waiting; never waits. Returns
    // the number read (0 when nothing waits, on error, or on a closed port).
    virtual std::size_t Read(std::uint8_t* buffer, std::size_t size);
    // Writes every byte and waits until they have left the port. False when the
    // port refuses or the output makes no progress for the write time-out.
    virtual bool Write(const std::uint8_t* data, std::size_t size);
    void SetWriteTimeout(int milliseconds) { m_writeTimeoutMs = milliseconds; }

    // The baud rates a port can be set to (bits per second); true when `rate` is one.
    static bool IsSupportedBaudRate(unsigned rate);

private:
    int m_fd = -1;
    std::string m_path;
    OpenError m_openError = OpenError::None;
    mutable int m_errno = 0;
    int m_writeTimeoutMs = 5000;
};

// The group that owns a device node and whether that group may read and write it;
// for the message when a port is refused to this user. Empty name when the node
// cannot be examined.
struct DeviceAccess {
    std::string owner;
    std::string group;
    bool groupMayUse = false;
};
DeviceAccess DeviceAccessOf(const std::string& path);

}  // namespace platform
