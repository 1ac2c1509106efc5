#include <gtest/gtest.h>

#include <fstream>
#include <sys/file.h>
#include <sys/stat.h>

#include "platform/serial/serial_port.h"
#include "tests/io/serial_pty.h"

namespace {

using platform::LineSettings;
using platform::OpenError;
using platform::Parity;
using platform::SerialPort;
using serial_test::PtyPair;

class SerialPortTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(pty.Ok()); }
    PtyPair pty;
};

TEST_F(SerialPortTest, EveryByteValuePassesBothWaysUnchanged)
{
    SerialPort port;
    ASSERT_TRUE(port.Open(pty.Path()));
    const auto all = serial_test::AllByteValues();

    // Out: no newline translation, no flow-control characters swallowed.
    ASSERT_TRUE(port.Write(all.data(), all.size()));
    EXPECT_EQ(pty.PeerRead(all.size()), all);

    // In: no echo back to the peer, nothing stripped or translated; FIONREAD counts.
    pty.PeerWrite(all);
    ASSERT_EQ(serial_test::WaitQueued(port, all.size()), all.size());
    std::vector<std::uint8_t> got(300, 0xEE);
    ASSERT_EQ(port.Read(got.data(), got.size()), all.size());
    got.resize(all.size());
    EXPECT_EQ(got, all);
    EXPECT_EQ(port.BytesQueued(), 0u);
    // A read with nothing waiting returns at once.
    EXPECT_EQ(port.Read(got.data(), got.size()), 0u);
    pollfd p{pty.Peer(), POLLIN, 0};
    EXPECT_EQ(::poll(&p, 1, 0), 0) << "the port echoed what it received";
}

TEST_F(SerialPortTest, ReadTakesNoMoreThanAsked)
{
    SerialPort port;
    ASSERT_TRUE(port.Open(pty.Path()));
    pty.PeerWrite({1, 2, 3, 4, 5});
    ASSERT_EQ(serial_test::WaitQueued(port, 5), 5u);
    std::uint8_t two[2] = {};
    EXPECT_EQ(port.Read(two, 2), 2u);
    EXPECT_EQ(two[1], 2);
    EXPECT_EQ(port.BytesQueued(), 3u);
}

TEST_F(SerialPortTest, PurgeEmptiesTheInput)
{
    SerialPort port;
    ASSERT_TRUE(port.Open(pty.Path()));
    pty.PeerWrite({0x11, 0x13, 0x7F, 0x0D});
    ASSERT_EQ(serial_test::WaitQueued(port, 4), 4u);
    port.Purge();
    EXPECT_EQ(port.BytesQueued(), 0u);
    std::uint8_t b;
    EXPECT_EQ(port.Read(&b, 1), 0u);

    pty.PeerWrite({0x42});
    ASSERT_EQ(serial_test::WaitQueued(port, 1), 1u);
    port.DiscardInput();
    EXPECT_EQ(port.BytesQueued(), 0u);
}

struct SettingsCase {
    unsigned baud;
    int stopBits;
};

class SerialSettingsTest : public SerialPortTest,
                           public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(SerialSettingsTest, AppliedAndReadBack)
{
    SerialPort port;
    ASSERT_TRUE(port.Open(pty.Path()));
    LineSettings want;
    want.baudRate = GetParam().baud;
    want.dataBits = 8;
    want.parity = Parity::None;
    want.stopBits = GetParam().stopBits;
    ASSERT_TRUE(port.SetSettings(want));

    LineSettings got;
    ASSERT_TRUE(port.GetSettings(got));
    EXPECT_EQ(got.baudRate, want.baudRate);
    EXPECT_EQ(got.dataBits, 8);
    EXPECT_EQ(got.parity, Parity::None);
    EXPECT_EQ(got.stopBits, want.stopBits);

    // The terminal itself holds them, not just our object: a fresh port reads them.
    port.Close();
    SerialPort again;
    ASSERT_TRUE(again.Open(pty.Path()));
    LineSettings kept;
    ASSERT_TRUE(again.GetSettings(kept));
    EXPECT_EQ(kept.baudRate, want.baudRate);
    EXPECT_EQ(kept.stopBits, want.stopBits);
}

INSTANTIATE_TEST_SUITE_P(Rates, SerialSettingsTest,
                         ::testing::Values(SettingsCase{300, 1}, SettingsCase{4800, 2},
                                           SettingsCase{19200, 1}, SettingsCase{115200, 2}));

TEST_F(SerialPortTest, ValuesThePortCannotTakeAreRefused)
{
    SerialPort port;
    ASSERT_TRUE(port.Open(pty.Path()));
    LineSettings good{19200, 8, Parity::None, 1};
    ASSERT_TRUE(port.SetSettings(good));

    LineSettings bad = good;
    bad.baudRate = 12345;
    EXPECT_FALSE(port.SetSettings(bad));
    bad = good;
    bad.dataBits = 9;
    EXPECT_FALSE(port.SetSettings(bad));
    bad = good;
    bad.parity = static_cast<Parity>(5);
    EXPECT_FALSE(port.SetSettings(bad));
    bad = good;
    bad.stopBits = 3;
    EXPECT_FALSE(port.SetSettings(bad));

    // A pseudo-terminal always carries 8 data bits without parity: it accepts the
    // request but keeps its own values, and the read-back catches that.
    bad = good;
    bad.parity = Parity::Even;
    EXPECT_FALSE(port.SetSettings(bad));
    bad = good;
    bad.dataBits = 7;
    EXPECT_FALSE(port.SetSettings(bad));
}

TEST_F(SerialPortTest, ASecondOpenOfAHeldPortIsBusyUntilClosed)
{
    SerialPort first;
    ASSERT_TRUE(first.Open(pty.Path()));
    SerialPort second;
    EXPECT_FALSE(second.Open(pty.Path()));
    EXPECT_EQ(second.LastOpenError(), OpenError::Busy);
    EXPECT_FALSE(second.IsOpen());

    first.Close();
    EXPECT_TRUE(second.Open(pty.Path()));
}

TEST_F(SerialPortTest, AnotherProgramCannotOpenAHeldPort)
{
    const std::string path = pty.Path();
    // Root passes the terminal's exclusive flag: as root, try from a child that is
    // "nobody" and may open the terminal, so only the exclusive use keeps it out.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    }
    auto tryOpen = [path, root] {
        auto attempt = [path] {
            const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
            if (fd >= 0) {
                ::close(fd);
                return 0;
            }
            return errno == EBUSY ? 1 : 2;
        };
        return root ? serial_test::RunAsNobody(attempt) : attempt();
    };
    {
        SerialPort port;
        ASSERT_TRUE(port.Open(path));
        EXPECT_EQ(tryOpen(), 1) << "another program opened a held port";
    }
    // Closing gives the terminal up: it is not left exclusive behind us.
    EXPECT_EQ(tryOpen(), 0);

    // A program that locks the port as we do keeps us out as well, root or not.
    const int other = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    SerialPort port;
    EXPECT_FALSE(port.Open(path));
    EXPECT_EQ(port.LastOpenError(), OpenError::Busy);
    ::close(other);
}

TEST_F(SerialPortTest, AccessDeniedIsToldApartAndNamesTheGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to play another user";
    ASSERT_EQ(::chown(pty.Path().c_str(), 0, 5), 0);
    ASSERT_EQ(::chmod(pty.Path().c_str(), 0660), 0);
    const std::string path = pty.Path();
    EXPECT_EQ(serial_test::RunAsNobody([path] {
                  SerialPort port;
                  return !port.Open(path) && port.LastOpenError() == OpenError::AccessDenied ? 0 : 1;
              }),
              0);
    const platform::DeviceAccess access = platform::DeviceAccessOf(path);
    EXPECT_EQ(access.group, "tty");
    EXPECT_TRUE(access.groupMayUse);
    EXPECT_EQ(access.owner, "root");
    ASSERT_EQ(::chmod(pty.Path().c_str(), 0600), 0);
    EXPECT_FALSE(platform::DeviceAccessOf(path).groupMayUse);
}

TEST(SerialPortOpen, RefusesWhatIsNotATerminalAndLeavesNothingOpen)
{
    const auto before = serial_test::OpenDescriptorTargets().size();
    SerialPort port;
    EXPECT_FALSE(port.Open("/dev/null"));
    EXPECT_EQ(port.LastOpenError(), OpenError::NotATerminal);

    const auto file = std::filesystem::temp_directory_path() /
                      ("velmora-serial-" + std::to_string(::getpid()));
    std::ofstream(file) << "x";
    EXPECT_FALSE(port.Open(file.string()));
    EXPECT_EQ(port.LastOpenError(), OpenError::NotATerminal);
    std::filesystem::remove(file);

    EXPECT_FALSE(port.Open("/dev/velmora-no-such-port"));
    EXPECT_EQ(port.LastOpenError(), OpenError::NotFound);
    EXPECT_FALSE(port.IsOpen());
    EXPECT_EQ(serial_test::OpenDescriptorTargets().size(), before);
}

TEST_F(SerialPortTest, ClosedPortDoesNothing)
{
    SerialPort port;
    std::uint8_t b = 1;
    EXPECT_FALSE(port.Write(&b, 1));
    EXPECT_EQ(port.Read(&b, 1), 0u);
    EXPECT_EQ(port.BytesQueued(), 0u);
    LineSettings s;
    EXPECT_FALSE(port.GetSettings(s));
    EXPECT_FALSE(port.SetSettings(s));
    port.Purge();
    port.Close();

    ASSERT_TRUE(port.Open(pty.Path()));
    EXPECT_TRUE(serial_test::HoldsDescriptorOf(pty.Path()));
    port.Close();
    EXPECT_FALSE(serial_test::HoldsDescriptorOf(pty.Path()));
}

TEST_F(SerialPortTest, AWriteThePeerNeverTakesFailsInsteadOfHanging)
{
    SerialPort port;
    ASSERT_TRUE(port.Open(pty.Path()));
    port.SetWriteTimeout(20);
    std::vector<std::uint8_t> big(1 << 20, 0x55);  // far more than the terminal buffers
    EXPECT_FALSE(port.Write(big.data(), big.size()));
    EXPECT_TRUE(port.IsOpen());
}

}  // namespace
