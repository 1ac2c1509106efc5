// Whole files: reading one, and replacing one so that a failed write leaves the old
// file whole.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/sys/atomic_file.h"

namespace {
namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() /
                ("velmora-atomic-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path File(const std::string& name) const { return m_dir / name; }
    std::size_t EntriesInFolder() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()));
    }
    static Bytes Read(const fs::path& path)
    {
        Bytes bytes;
        std::string error;
        EXPECT_TRUE(platform::ReadWholeFile(path, bytes, error)) << error;
        return bytes;
    }
    static void Write(const fs::path& path, const Bytes& bytes)
    {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    fs::path m_dir;
};

TEST_F(AtomicFileTest, ANewFileGetsTheUsualPermissionsAndNoTemporaryFileStays)
{
    const mode_t mask = ::umask(022);
    Bytes big(200000);
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<std::uint8_t>(i * 31);
    std::string error;
    ASSERT_TRUE(platform::WriteFileAtomically(File("new.bin"), big, error)) << error;
    ::umask(mask);

    EXPECT_EQ(Read(File("new.bin")), big);  // more than one read buffer
    EXPECT_EQ(fs::status(File("new.bin")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(EntriesInFolder(), 1u);
}

TEST_F(AtomicFileTest, AReplacedFileKeepsItsPermissions)
{
    Write(File("old.txt"), Bytes(5000, 0x55));
    fs::permissions(File("old.txt"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    std::string error;
    ASSERT_TRUE(platform::WriteFileAtomically(File("old.txt"), std::string_view("short"), error)) << error;
    EXPECT_EQ(Read(File("old.txt")), Bytes({'s', 'h', 'o', 'r', 't'}));
    EXPECT_EQ(fs::status(File("old.txt")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(EntriesInFolder(), 1u);
}

TEST_F(AtomicFileTest, AFileThatMayNotBeWrittenIsRefused)
{
    Write(File("read-only.txt"), Bytes{7});
    fs::permissions(File("read-only.txt"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The folder may be written, so only the file's own permissions stop the write.
    fs::permissions(m_dir, fs::perms::all);
    // Root may write any file: the write is tried as the user "nobody".
    const bool asRoot = ::geteuid() == 0;
    if (asRoot) {
        ASSERT_EQ(::seteuid(65534), 0);
    }
    std::string error;
    const bool written = platform::WriteFileAtomically(File("read-only.txt"), std::string_view("x"), error);
    if (asRoot) {
        ASSERT_EQ(::seteuid(0), 0);
    }

    EXPECT_FALSE(written);
    EXPECT_EQ(error, "Permission denied");
    EXPECT_EQ(Read(File("read-only.txt")), Bytes{7});
    EXPECT_EQ(EntriesInFolder(), 1u);
}

TEST_F(AtomicFileTest, ASymbolicLinkStaysAndItsTargetIsReplaced)
{
    fs::create_directories(File("real"));
    Write(File("real") / "target.txt", Bytes{1, 2, 3});
    fs::create_symlink(File("real") / "target.txt", File("link.txt"));
    std::string error;
    ASSERT_TRUE(platform::WriteFileAtomically(File("link.txt"), std::string_view("new"), error)) << error;
    EXPECT_TRUE(fs::is_symlink(File("link.txt")));
    EXPECT_EQ(Read(File("real") / "target.txt"), Bytes({'n', 'e', 'w'}));
    EXPECT_EQ(std::distance(fs::directory_iterator(File("real")), fs::directory_iterator()), 1);
}

TEST_F(AtomicFileTest, AWriteThatFailsHalfwayLeavesTheOldFileWhole)
{
    const Bytes before(5000, 0x55);
    Write(File("kept.bin"), before);

    // The disk refuses more than 100 bytes (a full disk looks the same to a writer).
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 100;
    ::setrlimit(RLIMIT_FSIZE, &small);
    std::string error;
    const bool written = platform::WriteFileAtomically(File("kept.bin"), Bytes(1000, 0xAA), error);
    ::setrlimit(RLIMIT_FSIZE, &old);

    EXPECT_FALSE(written);
    EXPECT_EQ(error, "File too large");
    EXPECT_EQ(Read(File("kept.bin")), before);
    EXPECT_EQ(EntriesInFolder(), 1u);
}

TEST_F(AtomicFileTest, FailuresGiveTheSystemsReason)
{
    Write(File("plain-file"), Bytes{1});
    std::string error;
    EXPECT_FALSE(platform::WriteFileAtomically(File("plain-file") / "x", std::string_view("x"), error));
    EXPECT_EQ(error, "Not a directory");
    EXPECT_FALSE(platform::WriteFileAtomically(File("missing") / "x", std::string_view("x"), error));
    EXPECT_EQ(error, "No such file or directory");

    Bytes bytes;
    EXPECT_FALSE(platform::ReadWholeFile(File("missing.bin"), bytes, error));
    EXPECT_EQ(error, "No such file or directory");
    EXPECT_FALSE(platform::ReadWholeFile(m_dir, bytes, error));
    EXPECT_EQ(error, "It is a folder, not a file.");
    // A device or a pipe is refused without being opened: a pipe's open would wait
    // for a writer that never comes.
    ASSERT_EQ(::mkfifo(File("pipe").c_str(), 0600), 0);
    for (const fs::path& special : {fs::path("/dev/null"), File("pipe")}) {
        EXPECT_FALSE(platform::ReadWholeFile(special, bytes, error)) << special;
        EXPECT_EQ(error, "It is not a file but a device, a pipe or a socket.") << special;
    }

    Write(File("empty"), {});
    bytes = {9};
    EXPECT_TRUE(platform::ReadWholeFile(File("empty"), bytes, error));
    EXPECT_TRUE(bytes.empty());
}
}  // namespace
