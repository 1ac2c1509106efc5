// The system's reason for a failure, as messages show it: in the program's running
// language, whatever language the environment's locale gives the C library.
#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sys/atomic_file.h"
#include "platform/sys/system_reason.h"
#include "res/string_table.h"
#include "tests/support/scoped_env.h"

namespace {
using platform::SystemReason;
using res::Language;

struct ReasonCase {
    int errorNumber;
    const char* english;
    const char* chinese;
};

// Files, disks, ports and sockets; then numbers without a text of their own, which
// give the C locale's text (and, in Chinese, the number before it).
const ReasonCase kReasons[] = {
    {ENOENT, "No such file or directory", "没有那个文件或目录"},
    {EACCES, "Permission denied", "权限不够"},
    {EISDIR, "Is a directory", "是一个目录"},
    {ENOSPC, "No space left on device", "设备上没有空间"},
    {EDQUOT, "Disk quota exceeded", "超出磁盘配额"},
    {EROFS, "Read-only file system", "只读文件系统"},
    {EBUSY, "Device or resource busy", "设备或资源忙"},
    {ECONNREFUSED, "Connection refused", "拒绝连接"},
    {EHOSTUNREACH, "No route to host", "没有到主机的路由"},
    {ENOPROTOOPT, "Protocol not available", "系统错误 92：Protocol not available"},
    {4000, "Unknown error 4000", "系统错误 4000：Unknown error 4000"},
};

TEST(SystemReason, GivesTheReasonInEitherLanguage)
{
    for (const ReasonCase& c : kReasons) {
        EXPECT_EQ(SystemReason(c.errorNumber, Language::English), c.english) << c.errorNumber;
        EXPECT_EQ(SystemReason(c.errorNumber, Language::Chinese), c.chinese) << c.errorNumber;
    }
}

TEST(SystemReason, EveryNumberThatFileAndNetworkCallsEndWithHasATextOfItsOwn)
{
    const int numbers[] = {ENOENT,  EACCES,       EPERM,  EISDIR,    ENOTDIR,   ENOSPC,      EDQUOT,
                           EROFS,   EEXIST,       ELOOP,  EBUSY,     EIO,       EMFILE,      ENFILE,
                           ENOMEM,  EFBIG,        ETXTBSY, EXDEV,    ENXIO,     ENODEV,      EAGAIN,
                           EINVAL,  ENAMETOOLONG, EMLINK, ENOTEMPTY, EOVERFLOW, ECONNREFUSED, ETIMEDOUT,
                           EHOSTUNREACH, ENETUNREACH, EADDRINUSE, EADDRNOTAVAIL, ECONNRESET, EPIPE};
    for (const int number : numbers) {
        const std::string english = SystemReason(number, Language::English);
        const std::string chinese = SystemReason(number, Language::Chinese);
        // The English text is the C library's own wording; the Chinese one is a text
        // of the table, not the number with the English text.
        EXPECT_EQ(english, std::strerror(number)) << number;
        EXPECT_EQ(chinese.find("系统错误"), std::string::npos) << number << ": " << chinese;
        EXPECT_NE(chinese, english) << number;
    }
}

// Sets the environment's language variables and the C library's locale from them for
// as long as it lives, then puts both back.
class ScopedLocale {
public:
    ScopedLocale(const char* language, const char* lcAll)
        : m_language("LANGUAGE", language), m_lcAll("LC_ALL", lcAll), m_locale(std::setlocale(LC_ALL, nullptr))
    {
        std::setlocale(LC_ALL, "");
    }
    ~ScopedLocale() { std::setlocale(LC_ALL, m_locale.c_str()); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    testsupport::ScopedEnv m_language;
    testsupport::ScopedEnv m_lcAll;
    std::string m_locale;
};

struct OtherLanguageCase {
    Language program;
    const char* language;  // the environment's LANGUAGE, in the other language
    const char* lcAll;
};

class SystemReasonUnderTheOtherLanguage : public ::testing::TestWithParam<OtherLanguageCase> {
protected:
    void TearDown() override { res::SetLanguage(Language::English); }
};

TEST_P(SystemReasonUnderTheOtherLanguage, FollowsTheProgramsLanguage)
{
    const OtherLanguageCase& c = GetParam();
    const ScopedLocale locale(c.language, c.lcAll);
    res::SetLanguage(c.program);
    const bool chinese = c.program == Language::Chinese;
    EXPECT_EQ(SystemReason(ENOENT), chinese ? "没有那个文件或目录" : "No such file or directory");
    EXPECT_EQ(SystemReason(ENOPROTOOPT), chinese ? "系统错误 92：Protocol not available" : "Protocol not available");
    // Through a call that fails: reading a file that is not there.
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_FALSE(platform::ReadWholeFile(std::filesystem::temp_directory_path() / "velmora-no-such-file", bytes, error));
    EXPECT_EQ(error, SystemReason(ENOENT, c.program));
}

INSTANTIATE_TEST_SUITE_P(Cases, SystemReasonUnderTheOtherLanguage,
                         ::testing::Values(
                             // The C library speaks Chinese here where its messages are installed.
                             OtherLanguageCase{Language::English, "zh_CN", "C.UTF-8"},
                             OtherLanguageCase{Language::Chinese, "en_US", "C.UTF-8"},
                             OtherLanguageCase{Language::Chinese, nullptr, "C"}));

}  // namespace
