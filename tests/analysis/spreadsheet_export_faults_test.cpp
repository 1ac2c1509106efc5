// Tool > Export EXCEL when it cannot or need not write: cancel, a protocol without a
// template, a missing, unreadable or damaged template, a template without the running
// language's worksheets, a target folder that is missing or may not be written, a full
// disk and other write failures. Each fault gives one message naming its cause, writes
// no file and keeps a file already there; the project stays as it was. Then the
// opener: called with the saved file, and a message when there is none.
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/sys/atomic_file.h"
#include "platform/ui/ui_constants.h"
#include "tests/analysis/export_fixture.h"
#include "tests/support/workbook_dump.h"

namespace export_test {
namespace {

namespace ui = platform::ui;
using platform::OpenResult;

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteText(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class ExportFaultsTest : public ::testing::Test {
protected:
    ExportFaultsTest() : f(res::Language::English)
    {
        FillRichProject(*f.view, f.view->m_strModbusMaster);
        before = f.view->m_config;
        g_bModified = false;
    }
    ~ExportFaultsTest() override { platform::SetWriteFunctionForTests(nullptr); }

    // After a fault: one exclamation box with OK, no new file, nothing opened, the
    // project unchanged.
    void ExpectFaultTold(const std::vector<std::string>& parts)
    {
        const auto boxes = f.host.MessageBoxes();
        ASSERT_EQ(boxes.size(), ++m_told) << "one message for each fault";
        const ui::MessageBoxRequest& box = boxes.back();
        EXPECT_EQ(box.Buttons(), ui::MB_OK);
        EXPECT_EQ(box.Icon(), ui::MB_ICONEXCLAMATION);
        for (const std::string& part : parts)
            EXPECT_NE(box.text.find(part), std::string::npos) << "\"" << part << "\" is not in:\n" << box.text;
        EXPECT_TRUE(f.opener.calls.empty());
        EXPECT_FALSE(g_bModified);
        EXPECT_TRUE(f.view->m_config == before);
    }

    // Exports to `target` and expects one message holding every one of `parts`.
    void ExportExpectingFault(const fs::path& target, const std::vector<std::string>& parts)
    {
        f.host.ExpectSaveFile().Answer(target.string());
        f.host.ExpectMessageBoxContaining(parts.front()).Answer(ui::IDOK);
        f.Run();
        ExpectFaultTold(parts);
    }

    // The built template `name` as the user's own copy in `language`'s folder.
    fs::path UserCopy(const char* language, const std::string& name, const fs::path& from)
    {
        const fs::path copy = f.UserTemplates(language) / (name + ".xlsx");
        fs::create_directories(copy.parent_path());
        fs::copy_file(from, copy, fs::copy_options::overwrite_existing);
        return copy;
    }

    ExportFixture f;
    SubnetConfigs before;

private:
    std::size_t m_told = 0;
};

TEST_F(ExportFaultsTest, TheSaveDialogAsksForAnyNameAndCancelDoesNothing)
{
    f.host.ExpectSaveFile().Cancel().Inspect([](const ui::FileDialogRequest& r) {
        EXPECT_FALSE(r.open);
        EXPECT_EQ(r.filter, "Excel File(*.xlsx)|*.xlsx||");
        EXPECT_EQ(r.Filters(), (std::vector<std::pair<std::string, std::string>>{{"Excel File(*.xlsx)", "*.xlsx"}}));
        EXPECT_EQ(r.defaultExt, "");
        EXPECT_EQ(r.fileName, "");
        EXPECT_TRUE(r.overwritePrompt);
    });
    f.Run();
    EXPECT_TRUE(f.host.MessageTexts().empty());
    EXPECT_TRUE(f.opener.calls.empty());
    EXPECT_TRUE(f.OutFiles().empty());
    EXPECT_FALSE(g_bModified);
}

TEST_F(ExportFaultsTest, AFamily3ProtocolWithoutTemplateWritesNothingAndSaysNothing)
{
    g_nFieldbusType = 3;
    f.view->m_config[0].protocol = f.view->m_strDefineProtocol;
    before = f.view->m_config;
    f.Export((f.Out() / "none.xlsx").string());
    EXPECT_TRUE(f.host.MessageTexts().empty());
    EXPECT_TRUE(f.opener.calls.empty());
    EXPECT_TRUE(f.OutFiles().empty());
    EXPECT_TRUE(f.view->m_config == before);
}

TEST_F(ExportFaultsTest, AMissingTemplateIsNamedWithEveryPlaceLookedAt)
{
    f.programFolder = f.Temp() / "program" / "bin";
    ExportExpectingFault(f.Out() / "project.xlsx", {"\"KT712.xlsx\" was not found", (f.UserTemplates("en") / "KT712.xlsx").string(),
                     (f.Temp() / "program" / "bin" / "workbooks" / "en" / "KT712.xlsx").string(),
                     (f.Temp() / "program" / "share" / "velmora" / "workbooks" / "en" / "KT712.xlsx").string()});
    EXPECT_TRUE(f.OutFiles().empty());
}

TEST_F(ExportFaultsTest, AUsersOwnTemplateComesFirst)
{
    VELMORA_REQUIRE_WORKBOOK_READER();
    // The user's restyled KT712 is the program's KT713 (the same sheets under other
    // archive bytes): the export is made from it.
    UserCopy("en", "KT712", BuiltTemplate(res::Language::English, "KT713"));
    const fs::path target = f.Out() / "project.xlsx";
    f.Export(target.string());
    EXPECT_TRUE(f.host.MessageTexts().empty());
    testsupport::WorkbookDump out, kt713;
    std::string error;
    ASSERT_TRUE(testsupport::DumpWorkbook(target, out, error)) << error;
    ASSERT_TRUE(testsupport::DumpWorkbook(BuiltTemplate(res::Language::English, "KT713"), kt713, error)) << error;
    EXPECT_EQ(out.EntryHash("xl/styles.xml"), kt713.EntryHash("xl/styles.xml"));
    EXPECT_EQ(out.EntryHash("docProps/core.xml"), kt713.EntryHash("docProps/core.xml"));
    ASSERT_NE(out.Cell("The master command", 2, 7), nullptr);
    EXPECT_EQ(out.Cell("The master command", 2, 7)->value, "0100H");
}

TEST_F(ExportFaultsTest, ADamagedTemplateIsNamedAndNothingIsWritten)
{
    const std::string built = ReadText(BuiltTemplate(res::Language::English, "KT712"));
    for (const std::string& bytes : {std::string("not a workbook"), built.substr(0, built.size() / 2)}) {
        const fs::path copy = f.UserTemplates("en") / "KT712.xlsx";
        WriteText(copy, bytes);
        ExportExpectingFault(f.Out() / "project.xlsx", {"\"" + copy.string() + "\" is damaged"});
        EXPECT_TRUE(f.OutFiles().empty());
    }
}

// Chinese sheet names are looked for in a template whose sheets carry English ones.
TEST(ExportFaults, ATemplateWithoutTheLanguagesWorksheetsNamesTheMissingOne)
{
    ExportFixture f(res::Language::Chinese);
    FillRichProject(*f.view, f.view->m_strUserConfig);
    const fs::path copy = f.UserTemplates("zh") / "KT712.xlsx";
    fs::create_directories(copy.parent_path());
    fs::copy_file(BuiltTemplate(res::Language::English, "KT712"), copy);
    f.host.ExpectSaveFile().Answer((f.Out() / "project.xlsx").string());
    f.host.ExpectMessageBox("模板工作簿“" + copy.string() +
                            "”中没有工作表“主站命令”，未导出任何内容。其工作表为：“The master command”、“General "
                            "Command”、“Subnet”。\n模板的工作表必须使用程序当前运行语言的名称。")
        .Icon(ui::MB_ICONEXCLAMATION)
        .Answer(ui::IDOK);
    f.Run();
    EXPECT_TRUE(f.OutFiles().empty());
    EXPECT_TRUE(f.opener.calls.empty());
}

TEST_F(ExportFaultsTest, AMissingTargetFolderIsNamed)
{
    WriteText(f.Out() / "file", "x");
    for (const fs::path& target : {f.Out() / "none" / "project.xlsx", f.Out() / "file" / "project.xlsx"}) {
        ExportExpectingFault(target, {"The folder of \"" + target.string() + "\" does not exist"});
    }
    EXPECT_EQ(f.OutFiles(), std::vector<std::string>{"file"});
}

// Permission bits do not stop root: the export runs in a child process without
// privileges, which tells by its exit status whether it showed `expected` alone.
int ExportWithoutPrivileges(ExportFixture& f, const fs::path& target, const std::string& expected)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(100);
        const std::size_t shown = f.host.MessageTexts().size();
        f.host.ExpectSaveFile().Answer(target.string());
        f.host.ExpectMessageBoxContaining(expected);
        f.Run();
        const std::vector<std::string> texts = f.host.MessageTexts();
        const bool told = f.host.PendingExpectations() == 0 && texts.size() == shown + 1 &&
                          texts.back().find(expected) != std::string::npos;
        ::_exit(told && f.opener.calls.empty() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

TEST_F(ExportFaultsTest, ATargetThatMayNotBeWrittenIsNamedAndAFileThereStays)
{
    // Everything the child reads lies in the test's folder, open to every user.
    UserCopy("en", "KT712", BuiltTemplate(res::Language::English, "KT712"));
    fs::permissions(f.Temp(), fs::perms::all);
    const fs::path readOnly = f.Out() / "read-only";
    fs::create_directories(readOnly);
    WriteText(readOnly / "old.xlsx", "old");
    ::chmod((readOnly / "old.xlsx").c_str(), 0666);
    ::chmod(readOnly.c_str(), 0555);
    for (const fs::path& target : {readOnly / "project.xlsx", readOnly / "old.xlsx"}) {
        const int status = ExportWithoutPrivileges(
            f, target, "\"" + target.string() + "\" may not be written: its folder or the file there is read-only");
        ASSERT_NE(status, 100) << "cannot drop privileges";
        EXPECT_EQ(status, 0) << target;
    }
    EXPECT_EQ(ReadText(readOnly / "old.xlsx"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(readOnly), fs::directory_iterator()), 1);
    ::chmod(readOnly.c_str(), 0755);
}

TEST_F(ExportFaultsTest, AnUnreadableTemplateIsNamed)
{
    const fs::path copy = UserCopy("en", "KT712", BuiltTemplate(res::Language::English, "KT712"));
    fs::permissions(f.Temp(), fs::perms::all);
    fs::permissions(f.Out(), fs::perms::all);
    ::chmod(copy.c_str(), 0);
    const int status =
        ExportWithoutPrivileges(f, f.Out() / "project.xlsx", "\"" + copy.string() + "\" cannot be read");
    ASSERT_NE(status, 100) << "cannot drop privileges";
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(f.OutFiles().empty());
}

// Something that is not a file under a template's name in the user's own folder is
// that folder's template: the user learns that it cannot be read (and why), and no
// other place's template is taken in its stead.
TEST_F(ExportFaultsTest, AUsersTemplateThatIsNotAFileIsNamedAsUnreadable)
{
    const fs::path copy = f.UserTemplates("en") / "KT712.xlsx";
    const struct {
        const char* what;
        std::function<void()> make;
        const char* reason;
    } cases[] = {
        {"a folder", [&] { fs::create_directories(copy); }, "It is a folder, not a file."},
        {"a link to a device", [&] { fs::create_symlink("/dev/null", copy); },
         "It is not a file but a device, a pipe or a socket."},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(copy.c_str(), 0600), 0); },
         "It is not a file but a device, a pipe or a socket."},
        {"a link to nothing", [&] { fs::create_symlink(f.Temp() / "gone.xlsx", copy); }, "No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::create_directories(copy.parent_path());
        c.make();
        ExportExpectingFault(f.Out() / "project.xlsx",
                             {"The template workbook \"" + copy.string() + "\" cannot be read, so nothing was exported.\n" +
                              c.reason});
        EXPECT_TRUE(f.OutFiles().empty());
        fs::remove(copy);
    }
}

long FailingWrite(int, const void*, unsigned long);
int g_writeError = 0;
long FailingWrite(int, const void*, unsigned long)
{
    errno = g_writeError;
    return -1;
}

TEST_F(ExportFaultsTest, AFullDiskOrAFailedWriteIsToldAndTheOldFileStays)
{
    const fs::path target = f.Out() / "project.xlsx";
    WriteText(target, "old");
    struct Case {
        int error;
        std::string told;
    };
    for (const Case& c : {Case{ENOSPC, "The disk is full: \"" + target.string() + "\" cannot be written."},
                          Case{EDQUOT, "The disk is full"},
                          Case{EIO, "\"" + target.string() + "\" cannot be written.\n" + target.string() + ": " +
                                        std::strerror(EIO)}}) {
        g_writeError = c.error;
        platform::SetWriteFunctionForTests(FailingWrite);
        ExportExpectingFault(target, {c.told, "a file already there was left as it was"});
        platform::SetWriteFunctionForTests(nullptr);
        EXPECT_EQ(ReadText(target), "old");
        EXPECT_EQ(f.OutFiles(), std::vector<std::string>{"project.xlsx"});
    }
}

TEST(ExportFaults, TheMessagesSpeakChineseUnderTheChineseInterface)
{
    ExportFixture f(res::Language::Chinese);
    FillRichProject(*f.view, f.view->m_strUserConfig);
    g_writeError = ENOSPC;
    platform::SetWriteFunctionForTests(FailingWrite);
    const fs::path target = f.Out() / "project.xlsx";
    f.host.ExpectSaveFile().Answer(target.string());
    f.host.ExpectMessageBox("磁盘已满，无法写入“" + target.string() + "”。未导出任何内容；已有的文件保持不变。")
        .Answer(ui::IDOK);
    f.Run();
    platform::SetWriteFunctionForTests(nullptr);
    EXPECT_TRUE(f.OutFiles().empty());
}

// --- The opener -------------------------------------------------------------------

TEST_F(ExportFaultsTest, TheSavedFileGoesToTheOpenerAsTyped)
{
    VELMORA_REQUIRE_WORKBOOK_READER();
    // No extension is added: the file is an .xlsx workbook under the name typed.
    const fs::path target = f.Out() / "report";
    WriteText(target, "an older file, replaced");
    f.Export(target.string());
    EXPECT_TRUE(f.host.MessageTexts().empty());
    EXPECT_EQ(f.opener.calls, std::vector<std::string>{target.string()});
    EXPECT_EQ(f.OutFiles(), std::vector<std::string>{"report"});
    // openpyxl goes by the extension: it reads a copy named .xlsx.
    const fs::path copy = f.Temp() / "report.xlsx";
    fs::copy_file(target, copy);
    testsupport::WorkbookDump dump;
    std::string error;
    ASSERT_TRUE(testsupport::DumpWorkbook(copy, dump, error)) << error;
    EXPECT_EQ(dump.sheets, (std::vector<std::string>{"The master command", "General Command", "Subnet"}));
    EXPECT_FALSE(g_bModified);
}

TEST_F(ExportFaultsTest, WithoutAnOpenerTheUserLearnsTheFileIsSaved)
{
    const fs::path target = f.Out() / "project.xlsx";
    f.opener.result = OpenResult::NoViewer;
    f.host.ExpectSaveFile().Answer(target.string());
    f.host.ExpectMessageBox("The project was exported to \"" + target.string() + "\".\n" +
                            platform::NoOpenerMessage(target.string()))
        .Icon(ui::MB_ICONEXCLAMATION)
        .Answer(ui::IDOK);
    f.Run();
    EXPECT_EQ(f.opener.calls, std::vector<std::string>{target.string()});
    EXPECT_EQ(f.OutFiles(), std::vector<std::string>{"project.xlsx"});

    f.opener.result = OpenResult::NoResources;
    f.host.ExpectSaveFile().Answer(target.string());
    f.host.ExpectMessageBox("The project was exported to \"" + target.string() +
                            "\", but the desktop's opener could not be started to show it.")
        .Answer(ui::IDOK);
    f.Run();
}

}  // namespace
}  // namespace export_test
