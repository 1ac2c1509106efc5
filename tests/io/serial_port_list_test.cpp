#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/serial/port_list.h"
#include "platform/sys/settings.h"

namespace {

namespace fs = std::filesystem;

// A small /sys: class/tty entries with and without a driver, and legacy UARTs
// without hardware behind them (port type 0).
class FakeSysTree {
public:
    FakeSysTree()
        : root(fs::temp_directory_path() /
               ("velmora-sys-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        fs::remove_all(root);
        fs::create_directories(root / "class" / "tty");
    }
    ~FakeSysTree() { fs::remove_all(root); }

    // A device as sysfs shows it: the class entry is a link into the device tree.
    void Add(const std::string& name, bool driver, const char* type = nullptr)
    {
        const fs::path dev = root / "devices" / "platform" / name;
        fs::create_directories(dev / "device");
        if (driver) {
            fs::create_directories(root / "bus" / "drivers" / "serial");
            fs::create_directory_symlink(root / "bus" / "drivers" / "serial", dev / "device" / "driver");
        }
        if (type)
            std::ofstream(dev / "type") << type << "\n";
        fs::create_directory_symlink(dev, root / "class" / "tty" / name);
    }

    fs::path root;
};

std::vector<std::string> Names(const std::vector<platform::SerialPortEntry>& ports)
{
    std::vector<std::string> names;
    for (const auto& p : ports)
        names.push_back(p.name);
    return names;
}

TEST(SerialPortList, DevicesWithHardwareInNaturalOrder)
{
    FakeSysTree sys;
    sys.Add("ttyS10", true, "4");
    sys.Add("ttyUSB0", true);
    sys.Add("ttyS1", true, "0");  // registered, but no UART answers
    sys.Add("tty0", false);        // a virtual console
    sys.Add("ttyS2", true, "4");
    sys.Add("ttyACM1", true);
    sys.Add("ttyS0", true, "4");
    sys.Add("console", false);

    const auto ports = platform::ListSerialDevices(sys.root);
    EXPECT_EQ(Names(ports), (std::vector<std::string>{"/dev/ttyACM1", "/dev/ttyS0", "/dev/ttyS2",
                                                      "/dev/ttyS10", "/dev/ttyUSB0"}));
    for (const auto& p : ports)
        EXPECT_EQ(p.path, p.name);
}

TEST(SerialPortList, NoTreeMeansNoDevices)
{
    EXPECT_TRUE(platform::ListSerialDevices("/velmora-no-such-sys").empty());
}

TEST(SerialPortList, PortMapFollowsTheDevicesInFileOrder)
{
    FakeSysTree sys;
    sys.Add("ttyUSB0", true);
    const fs::path ini = sys.root / "velmora.ini";
    std::ofstream(ini) << "[SerialPorts]\n"
                          "Bench link=/tmp/vport0\n"
                          "Another=/dev/pts/7\n"
                          "=/dev/pts/8\n"
                          "/dev/ttyUSB0=/dev/pts/9\n"
                          "[Other]\nIgnored=/dev/pts/1\n";
    platform::Settings settings(ini);

    const auto ports = platform::ListSerialPorts(sys.root, settings);
    // An unnamed entry and a name that is already listed are left out.
    ASSERT_EQ(Names(ports),
              (std::vector<std::string>{"/dev/ttyUSB0", "Bench link", "Another"}));
    EXPECT_EQ(ports[0].path, "/dev/ttyUSB0");
    EXPECT_EQ(ports[1].path, "/tmp/vport0");
    EXPECT_EQ(ports[2].path, "/dev/pts/7");
}

}  // namespace
