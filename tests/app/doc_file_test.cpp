// The document: File > New, Open, Save and Save As on the project file, refused
// files, and the save prompt on closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/save_changes_dialog.h"
#include "app/velmora_app.h"
#include "app/velmora_doc.h"
#include "app/velmora_doc_template.h"
#include "editor/logic/project_defaults.h"
#include "editor/velmora_view.h"
#include "platform/sys/settings.h"
#include "platform/ui/dialog.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/tree_ctrl.h"
#include "platform/ui/ui_constants.h"
#include "platform/ui/window.h"
#include "project/chg_archive_writer.h"
#include "project/project_copy.h"
#include "project/project_view.h"
#include "project/runtime_state.h"
#include "project/view_labels.h"
#include "res/string_table.h"
#include "tests/support/narrow_project_file.h"
#include "tests/support/scripted_host.h"

namespace {
namespace fs = std::filesystem;
namespace ui = platform::ui;
using Bytes = std::vector<std::uint8_t>;
using testsupport::ScriptedHost;

// The main view as the document sees it: the live records and what was asked of it.
class FakeView : public ProjectView {
public:
    FIELDBUS fieldbus;
    SubnetConfigs configs;
    int initialUpdates = 0;
    int loads = 0;
    bool agreesToNew = true;  // its answer before File > New replaces the project
    int newQuestions = 0;

    std::unique_ptr<ProjectRecords> BuildSaveObjects() const override
    {
        return ::BuildSaveObjects(fieldbus, configs);
    }
    void LoadFromDocument(const ProjectRecords& loaded) override
    {
        ::LoadFromDocument(loaded, fieldbus, configs);
        ++loads;
    }
    bool ConfirmNewProject() override
    {
        ++newQuestions;
        return agreesToNew;
    }
    void OnInitialUpdate() override { ++initialUpdates; }

    void ResetToNewProject()
    {
        ViewLabels labels;
        labels.Load();
        g_nFieldbusType = 2;
        ::ResetConfig(labels, configs, fieldbus);
    }
};

Bytes ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const Bytes& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
}

// Length byte and text, for texts shorter than 255.
std::string T(const std::string& text) { return static_cast<char>(text.size()) + text; }

// The file of a new English project of family 2, byte by byte as the format gives
// it: the family, FIELDBUS with its class record, then the four subnets with the
// defaults, the first with the class record of CONFIG.
Bytes NewProjectFile()
{
    std::string f = std::string("\x02\x00\x00\x00\xFF\xFF\x01\x00\x08\x00", 10) + "FIELDBUS" + T("DeviceNet") +
                    T("0") + T("125K") + T("8") + T("8") + T("Manual Asssign") + T("192.168.0.10") +
                    T("255.255.255.0") + T("192.168.0.1") + T("0.0.0.0") + T("0.0.0.0");
    const std::string line = T("19200") + T("8") + T("None") + T("1");
    const std::string modbus = T("RTU") + T("300") + T("0") + T("Change of Value") + T("-1") + T("10");
    const std::string body =
        std::string("\x64\x00\x00\x00", 4) + T("Modbus Master") + line + modbus +  // master
        line + T("") + T("RTU") +                                                   // slave
        line +                                                                      // general: line
        T("Frame that got the Time Interval between Characters") + T("10") + T("111") + T("Turn down") +
        T("1000") + T("Turn down") + T("RS485") + T("RS232") + T("Turn on") + T("Poll mode") + T("3") +
        T("None") +                                       // general: its own settings
        line +                                            // define
        std::string(8, '\0') + std::string(8, '\0') +     // no nodes, no commands; the flag words
        modbus;                                           // general: the Modbus-like settings
    f += std::string("\xFF\xFF\x01\x00\x06\x00", 6) + "CONFIG" + body;
    for (int s = 1; s < 4; ++s)
        f += std::string("\x03\x80", 2) + body;
    return Bytes(f.begin(), f.end());
}

class DocTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetRuntimeState();
        res::SetLanguage(res::Language::English);
        m_dir = fs::temp_directory_path() / ("velmora-doc-test-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "config");
        ::setenv("XDG_CONFIG_HOME", (m_dir / "config").c_str(), 1);
        platform::Settings::ResetInstance();
        m_view.ResetToNewProject();
        m_doc.SetView(&m_view);
        m_doc.SetFrame(&m_frame);
        m_frame.SetCaption("Gateway Configuration Software VQ-550 (KT-712)");
    }
    void TearDown() override
    {
        m_host.VerifyAllUsed();
        platform::Settings::ResetInstance();
        fs::remove_all(m_dir);
        res::SetLanguage(res::Language::English);
    }

    fs::path File(const std::string& name) const { return m_dir / name; }
    std::string Recent(int i) const
    {
        return platform::Settings::Instance().GetString("Recent File List", "File" + std::to_string(i));
    }
    // Saves the view's project into `name` through File > Save As.
    void SaveAs(const std::string& name)
    {
        auto& step = m_host.ExpectSaveFile().DefaultExt("chg").Answer(File(name));
        if (res::CurrentLanguage() == res::Language::English)
            step.Filter("Config File(*.chg)|*.chg||");  // from the document template, string 182
        m_doc.OnFileSaveAs();
    }

    ScriptedHost m_host;
    fs::path m_dir;
    FakeView m_view;
    ui::Window m_frame;
    CVelmoraDoc m_doc;
};

// ---- saving ----

TEST_F(DocTest, SaveOfANewProjectWritesTheFileOfTheFormatAndOpensToTheSameBytes)
{
    g_bModified = true;
    // File > Save of a new document asks for a name; ".chg" is added to a bare one.
    m_host.ExpectSaveFile().Filter("Config File(*.chg)|*.chg||").DefaultExt("chg").Answer(File("plant"));
    m_doc.OnFileSave();

    const fs::path saved = File("plant.chg");
    ASSERT_TRUE(fs::exists(saved));
    EXPECT_EQ(ReadFile(saved), NewProjectFile());
    EXPECT_FALSE(g_bModified);
    EXPECT_EQ(m_frame.Caption(), "plant.chg - Velmora");
    EXPECT_EQ(m_doc.GetPathName(), saved.string());
    EXPECT_EQ(Recent(1), saved.string());
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 2)  // plant.chg, config
        << "no temporary file is left";

    // Open it and save it again under the same name: the same bytes.
    m_view.fieldbus.dns1 = "changed before the open";
    g_nFieldbusType = 4;
    ASSERT_TRUE(m_doc.OpenDocumentFile(saved.string()));
    EXPECT_EQ(m_view.fieldbus.dns1, "0.0.0.0");
    EXPECT_EQ(g_nFieldbusType, 2);
    m_doc.OnFileSave();  // the document's file is known: no dialog
    EXPECT_EQ(ReadFile(saved), NewProjectFile());
}

TEST_F(DocTest, SaveAsKeepsAGivenExtensionAndReplacesAnOldFile)
{
    WriteFile(File("old.cfg"), Bytes(5000, 0x55));
    SaveAs("old.cfg");
    EXPECT_EQ(ReadFile(File("old.cfg")), NewProjectFile());
    EXPECT_EQ(m_frame.Caption(), "old.cfg - Velmora");
}

TEST_F(DocTest, AFailedSaveShowsAMessageAndKeepsTheUnsavedChanges)
{
    SaveAs("kept.chg");
    const Bytes before = ReadFile(File("kept.chg"));
    m_view.configs[0].protocol = "Modbus Slave";
    g_bModified = true;

    WriteFile(File("plain-file"), Bytes{1});
    const std::string path = (File("plain-file") / "x.chg").string();
    m_host.ExpectMessageBox("Cannot save \"" + path + "\".\nNot a directory\nThe file on the disk was left as it was.")
        .Icon(ui::MB_ICONEXCLAMATION);
    EXPECT_FALSE(m_doc.DoSave(path));
    EXPECT_TRUE(g_bModified);
    EXPECT_EQ(m_frame.Caption(), "kept.chg - Velmora");
    EXPECT_EQ(m_doc.GetPathName(), File("kept.chg").string());
    EXPECT_EQ(ReadFile(File("kept.chg")), before);

    // Closing still asks.
    m_host.ExpectDialog(CDSave::IDD).EndWith(ui::IDCANCEL);
    EXPECT_FALSE(m_doc.SaveModifiedOnClose());
}

TEST_F(DocTest, ChineseLabelsAreStoredWideAndReadBack)
{
    res::SetLanguage(res::Language::Chinese);
    m_view.ResetToNewProject();
    SaveAs("chinese.chg");
    const Bytes bytes = ReadFile(File("chinese.chg"));
    // "无" (parity None) in the wide form: FF FE FF, one unit, 0x65E0.
    const Bytes wideNone{0xFF, 0xFE, 0xFF, 0x01, 0xE0, 0x65};
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), wideNone.begin(), wideNone.end()), bytes.end());

    const SubnetConfigs written = m_view.configs;
    m_view.configs = SubnetConfigs{};
    ASSERT_TRUE(m_doc.OpenDocumentFile(File("chinese.chg").string()));
    EXPECT_EQ(m_view.configs[3].protocol, "Modbus主站");
    EXPECT_EQ(m_view.configs[3].general, written[3].general);
}

// An English file opened under Chinese shows Chinese labels and is saved back in
// English; once the document holds no file, its labels are written as shown.
TEST_F(DocTest, AFileKeepsItsLanguageUntilANewDocument)
{
    WriteFile(File("english.chg"), NewProjectFile());
    res::SetLanguage(res::Language::Chinese);
    ASSERT_TRUE(m_doc.OpenDocumentFile(File("english.chg").string()));
    EXPECT_EQ(m_view.configs[0].protocol, "Modbus主站");
    EXPECT_EQ(m_view.configs[0].master.parity, "无");
    EXPECT_EQ(m_view.configs[0].general.checkMode, "无校验");
    EXPECT_EQ(m_view.fieldbus.ipMode, "手动分配");
    SaveAs("again.chg");
    EXPECT_EQ(ReadFile(File("again.chg")), NewProjectFile());

    m_doc.OnFileNew();  // the view keeps the project, as after a cancelled reset
    SaveAs("new.chg");
    m_view.ResetToNewProject();
    SaveAs("chinese.chg");
    EXPECT_EQ(ReadFile(File("new.chg")), ReadFile(File("chinese.chg")));
    EXPECT_NE(ReadFile(File("new.chg")), NewProjectFile());
}

// ---- opening ----

TEST_F(DocTest, OpenTakesTheProjectTheFamilyAndTheFlagsAndLeavesItUnmodified)
{
    m_view.configs[2].nNodes = 1;
    m_view.configs[2].nodes[0] = {"5", "Node -5"};
    m_view.configs[2].nCommands = 1;
    m_view.configs[2].commands[0].functionCode = "3";
    m_view.configs[2].commands[0].nodeIndex = 1;
    m_view.configs[2].commands[0].frame[62] = 0x99;
    g_nFieldbusType = 3;
    SaveAs("rich.chg");
    const SubnetConfigs saved = m_view.configs;

    m_view.ResetToNewProject();
    g_nFieldbusType = 2;
    g_bModified = true;
    g_bDataFilterMode = true;
    g_bInterfaceVariant = true;
    const int updatesBefore = m_view.initialUpdates;
    ASSERT_TRUE(m_doc.OpenDocumentFile(File("rich.chg").string()));

    EXPECT_EQ(m_view.configs[2].nodes[0], saved[2].nodes[0]);
    EXPECT_EQ(m_view.configs[2].commands[0], saved[2].commands[0]);
    EXPECT_EQ(g_nFieldbusType, 3);
    EXPECT_FALSE(g_bDataFilterMode);  // a file of this program stores both flags as 0
    EXPECT_FALSE(g_bInterfaceVariant);
    EXPECT_TRUE(g_bLoaded);
    EXPECT_FALSE(g_bModified);
    EXPECT_EQ(m_view.initialUpdates, updatesBefore + 1);
    EXPECT_EQ(m_frame.Caption(), "rich.chg - Velmora");
    EXPECT_EQ(Recent(1), File("rich.chg").string());
    EXPECT_TRUE(m_doc.SaveModifiedOnClose());  // no prompt
}

TEST_F(DocTest, OpenReadsWideTextsOldRecordsAndTheCodePageOfTheSettings)
{
    ChgArchiveWriter w;
    w.WriteDword(1);
    w.WriteNewObject("FIELDBUS", 1);
    w.WriteString("Profibus网关");  // wide
    for (int i = 1; i < 11; ++i)
        w.WriteString("f");
    for (int s = 0; s < 4; ++s) {
        w.WriteNewObject("CONFIG", 1);
        w.WriteDword(99);
        const std::uint8_t gbk[] = {0x06, 'M', 'M', 0xD6, 0xF7, 0xD5, 0xBE};  // "MM主站", narrow GBK
        w.WriteBytes(gbk, sizeof gbk);
        for (int i = 1; i < 37; ++i)
            w.WriteString("p");
        w.WriteDword(1);
        w.WriteDword(1);
        w.WriteString("1");
        w.WriteString("节点");
        for (int t = 0; t < 10; ++t)
            w.WriteString("c");
        w.WriteDword(1);  // no frame, no flags, no last six texts: version 99
    }
    WriteFile(File("old.chg"), w.Take());

    platform::Settings::Instance().SetString("Settings", "CodePage", "CP936");
    g_bDataFilterMode = true;
    ASSERT_TRUE(m_doc.OpenDocumentFile(File("old.chg").string()));
    EXPECT_EQ(m_view.fieldbus.protocolType, "Profibus网关");
    EXPECT_EQ(m_view.configs[1].protocol, "MM主站");
    EXPECT_EQ(m_view.configs[1].nodes[0].name, "节点");
    EXPECT_EQ(m_view.configs[1].commands[0].frame, USERFRAME{});
    EXPECT_EQ(m_view.configs[1].general.transMode, "");
    EXPECT_TRUE(g_bDataFilterMode);  // no record of version 100: the flags stay
    EXPECT_EQ(g_nFieldbusType, 1);

    // Under the default code page of an English interface the same bytes are Latin letters.
    platform::Settings::Instance().Remove("Settings", "CodePage");
    ASSERT_TRUE(m_doc.OpenDocumentFile(File("old.chg").string()));
    EXPECT_EQ(m_view.configs[1].protocol, "MMÖ÷Õ¾");
}

// A name written narrow in CP1252 and opened under the Chinese interface reads as
// CP936 there; saving gives the file its bytes back, so that the CP1252 reading,
// which the setting chooses by the code page's number, finds the name again.
TEST_F(DocTest, ANarrowNameReadThroughTheWrongCodePageIsSavedAsItsBytes)
{
    m_view.configs[0].nNodes = 1;
    m_view.configs[0].nodes[0] = {"1", "Pumpe Süd"};
    SaveAs("wide.chg");
    const Bytes narrow = testsupport::NarrowTexts(ReadFile(File("wide.chg")), "CP1252");
    WriteFile(File("narrow.chg"), narrow);

    res::SetLanguage(res::Language::Chinese);
    ASSERT_TRUE(m_doc.OpenDocumentFile(File("narrow.chg").string()));
    EXPECT_EQ(m_view.configs[0].nodes[0].name, "Pumpe S黡");
    m_doc.OnFileSave();
    EXPECT_EQ(ReadFile(File("narrow.chg")), narrow);

    m_view.configs[1].master.baud = "9600";
    m_doc.OnFileSave();
    platform::Settings::Instance().SetString("Settings", "CodePage", "1252");
    ASSERT_TRUE(m_doc.OpenDocumentFile(File("narrow.chg").string()));
    EXPECT_EQ(m_view.configs[0].nodes[0].name, "Pumpe Süd");
    EXPECT_EQ(m_view.configs[1].master.baud, "9600");
}

// An empty file holds a new project, so it is opened as File > New makes one: the
// view is asked first, and refused, the document stays as it was.
TEST_F(DocTest, AnEmptyFileIsTakenLikeANewDocument)
{
    WriteFile(File("empty.chg"), {});
    SaveAs("kept.chg");
    g_bLoaded = true;  // as after an earlier open
    g_bModified = true;
    m_view.agreesToNew = false;
    EXPECT_FALSE(m_doc.OpenDocumentFile(File("empty.chg").string()));
    EXPECT_EQ(m_view.newQuestions, 1);
    EXPECT_EQ(m_view.initialUpdates, 0);
    EXPECT_EQ(m_frame.Caption(), "kept.chg - Velmora");
    EXPECT_TRUE(g_bModified);

    m_view.agreesToNew = true;
    const FIELDBUS before = m_view.fieldbus;
    ASSERT_TRUE(m_doc.OpenDocumentFile(File("empty.chg").string()));
    EXPECT_EQ(m_view.loads, 0);
    EXPECT_EQ(m_view.initialUpdates, 1);
    EXPECT_FALSE(g_bLoaded);  // so the initial update resets the project
    EXPECT_FALSE(g_bModified);
    EXPECT_EQ(m_view.fieldbus, before);
    EXPECT_EQ(m_frame.Caption(), "empty.chg - Velmora");
}

TEST_F(DocTest, FileNewClearsTheChangesAndRunsTheInitialUpdate)
{
    SaveAs("a.chg");
    g_bModified = true;
    g_bUploaded = true;
    m_doc.OnFileNew();
    EXPECT_FALSE(g_bModified);
    EXPECT_TRUE(g_bLoaded);
    EXPECT_EQ(m_view.initialUpdates, 1);
    EXPECT_EQ(m_doc.GetPathName(), "");
    EXPECT_EQ(m_frame.Caption(), "Untitled - Velmora");
    // Cancelling Save As saves nothing.
    m_host.ExpectSaveFile().Cancel();
    m_doc.OnFileSaveAs();
    EXPECT_FALSE(g_bModified);
}

// The view is asked before anything of the document changes: refused, File > New
// leaves the file, its title, its labels' language and the unsaved changes, so the
// next save writes the file back with the edit alone.
TEST_F(DocTest, FileNewRefusedByTheViewChangesNothingOfTheDocument)
{
    WriteFile(File("english.chg"), NewProjectFile());
    res::SetLanguage(res::Language::Chinese);
    ASSERT_TRUE(m_doc.OpenDocumentFile(File("english.chg").string()));
    m_view.configs[0].master.respTimeout = "777";
    g_bModified = true;

    m_view.agreesToNew = false;
    m_doc.OnFileNew();
    EXPECT_EQ(m_view.newQuestions, 1);
    EXPECT_EQ(m_view.initialUpdates, 1);  // the open's alone
    EXPECT_TRUE(g_bModified);
    EXPECT_TRUE(g_bLoaded);
    EXPECT_EQ(m_doc.GetPathName(), File("english.chg").string());
    EXPECT_EQ(m_frame.Caption(), "english.chg - Velmora");

    m_doc.OnFileSave();  // the file is known: no dialog
    // Subnet 1's Response Timeout is the file's first "300".
    Bytes expected = NewProjectFile();
    const Bytes before{3, '3', '0', '0'};
    const auto at = std::search(expected.begin(), expected.end(), before.begin(), before.end());
    ASSERT_NE(at, expected.end());
    std::copy_n("777", 3, at + 1);
    EXPECT_EQ(ReadFile(File("english.chg")), expected);
    EXPECT_FALSE(g_bModified);
}

TEST_F(DocTest, TheRecentFileListHoldsTheLastFourFilesNewestFirst)
{
    for (const char* name : {"1.chg", "2.chg", "3.chg", "4.chg", "5.chg"})
        SaveAs(name);
    ASSERT_TRUE(m_doc.OpenDocumentFile(File("3.chg").string()));
    EXPECT_EQ(Recent(1), File("3.chg").string());
    EXPECT_EQ(Recent(2), File("5.chg").string());
    EXPECT_EQ(Recent(3), File("4.chg").string());
    EXPECT_EQ(Recent(4), File("2.chg").string());
    EXPECT_EQ(Recent(5), "");
    // The list is in the settings file.
    platform::Settings::ResetInstance();
    EXPECT_EQ(Recent(1), File("3.chg").string());
}

TEST_F(DocTest, FileOpenAsksForAFileAndAFileThatCannotBeReadIsReported)
{
    SaveAs("x.chg");
    m_host.ExpectOpenFile().Filter("Config File(*.chg)|*.chg||").Answer(File("x.chg"));
    m_doc.OnFileOpen();
    EXPECT_TRUE(g_bLoaded);

    g_bLoaded = false;
    m_host.ExpectOpenFile().Cancel();
    m_doc.OnFileOpen();
    EXPECT_FALSE(g_bLoaded);

    m_host.ExpectMessageBox("Cannot open \"" + File("missing.chg").string() + "\".\nNo such file or directory");
    EXPECT_FALSE(m_doc.OpenDocumentFile(File("missing.chg").string()));
    m_host.ExpectMessageBox("Cannot open \"" + m_dir.string() + "\".\nIt is a folder, not a file.");
    EXPECT_FALSE(m_doc.OpenDocumentFile(m_dir.string()));
}

// ---- refused files ----

struct Refusal {
    const char* name;
    std::function<Bytes(Bytes)> spoil;  // makes the bad file from the new project's file
    const char* message;                // the second line of the message
};

// Where the second subnet's tag stands.
std::size_t SecondTag(const Bytes& b)
{
    const Bytes marker{0x03, 0x80, 0x64, 0x00, 0x00, 0x00};
    return static_cast<std::size_t>(std::search(b.begin(), b.end(), marker.begin(), marker.end()) - b.begin());
}

Bytes WithTag(Bytes b, std::uint8_t low, std::uint8_t high)
{
    const std::size_t at = SecondTag(b);
    b[at] = low;
    b[at + 1] = high;
    return b;
}

// The last subnet ends with its two counts, the two flag words and six texts of 32 bytes.
Bytes WithLastCount(Bytes b, int which, std::uint8_t value)
{
    b[b.size() - 48 + static_cast<std::size_t>(4 * which)] = value;
    return b;
}

const Refusal kRefusals[] = {
    // Files that do not begin as a project file does: another kind of file.
    {"TextFile", [](Bytes) { return Bytes{'h', 'e', 'l', 'l', 'o', '\n'}; },
     "The file is not a project file of Velmora.\n"
     "Its first four bytes name gateway family 1819043176; a project file names 0 to 4."},
    {"Family5", [](Bytes b) { b[0] = 5; return b; },
     "The file is not a project file of Velmora.\nIts first four bytes name gateway family 5; a project file names 0 to 4."},
    {"Family256", [](Bytes b) { b[0] = 0; b[1] = 1; return b; },
     "The file is not a project file of Velmora.\nIts first four bytes name gateway family 256; a project file names 0 to 4."},
    {"Nodes49", [](Bytes b) { return WithLastCount(b, 0, 49); },
     "Subnet 4 of the file has 49 nodes; a subnet holds 0 to 48."},
    {"Commands49", [](Bytes b) { return WithLastCount(b, 1, 49); },
     "Subnet 4 of the file has 49 commands; a subnet holds 0 to 48."},
    {"CommandOfNoNode", [](Bytes b) { return WithLastCount(b, 1, 1); },
     "Command 1 of subnet 4 belongs to node 1125068801, but the subnet has 0 nodes."},
    {"TagNoObject", [](Bytes b) { return WithTag(b, 0x00, 0x00); },
     "The file holds no object where the CONFIG record should be (byte 405)."},
    {"TagReference", [](Bytes b) { return WithTag(b, 0x02, 0x00); },
     "The file refers back to object 2 where a new CONFIG record should be (byte 405)."},
    {"Tag7FFF", [](Bytes b) { return WithTag(b, 0xFF, 0x7F); },
     "The file holds the object tag 0x7FFF where the CONFIG record should be (byte 405)."},
    {"ClassNeverDefined", [](Bytes b) { return WithTag(b, 0x05, 0x80); },
     "The file names class number 5, which it never defined (byte 405)."},
    {"AnotherClass", [](Bytes b) { return WithTag(b, 0x01, 0x80); },
     "The file holds a FIELDBUS record where the CONFIG record should be (byte 405)."},
    {"UnknownClassName", [](Bytes b) { b[10] = 'X'; return b; },
     "The file is not a project file of Velmora.\nThe file names the unknown class \"XIELDBUS\" (byte 4)."},
    {"NoFieldbusRecord", [](Bytes b) { b[4] = 0; b[5] = 0; return b; },
     "The file is not a project file of Velmora.\nThe file holds no object where the FIELDBUS record should be (byte 4)."},
    // A project file damaged after its beginning, or cut short within it.
    {"Schema2", [](Bytes b) { b[6] = 2; return b; },
     "The file holds the class FIELDBUS with schema 2; only schema 1 can be read (byte 4)."},
    {"TextPastTheEnd", [](Bytes b) { b.resize(21); return b; },
     "A text of the file runs past the end of the file (byte 18)."},
    {"TextTooLong",
     [](Bytes b) {
         b.resize(18);
         b.insert(b.end(), {0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x80});
         return b;
     },
     "A text of the file is longer than 2147483647 characters (byte 18)."},
    // 0x81 is no character of CP1252, and at the end of a text no whole one of CP936.
    {"Undecodable", [](Bytes b) { b[27] = 0x81; return b; },
     "A text of the file cannot be read in the code page CP1252 (byte 18)."},
    {"EndsEarly", [](Bytes b) { b.pop_back(); b.pop_back(); b.pop_back(); return b; },
     "The file ends before the project is complete (byte 1260)."},
    {"EndsInTheFirstRecordsClass", [](Bytes b) { b.resize(12); return b; },
     "The file ends before the project is complete (byte 12)."},
};

class RefusedOpen : public DocTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedOpen, ChangesNothing)
{
    SaveAs("current.chg");
    m_view.configs[1].protocol = "Modbus Slave";
    g_bModified = true;
    g_bLoaded = false;
    g_bDataFilterMode = true;
    const SubnetConfigs configs = m_view.configs;
    const FIELDBUS fieldbus = m_view.fieldbus;
    const int updates = m_view.initialUpdates;

    const fs::path bad = File("bad.chg");
    WriteFile(bad, GetParam().spoil(NewProjectFile()));
    m_host.ExpectMessageBox("Cannot open \"" + bad.string() + "\".\n" + GetParam().message)
        .Icon(ui::MB_ICONEXCLAMATION);
    EXPECT_FALSE(m_doc.OpenDocumentFile(bad.string()));

    EXPECT_EQ(m_view.configs, configs);
    EXPECT_EQ(m_view.fieldbus, fieldbus);
    EXPECT_EQ(m_view.initialUpdates, updates);
    EXPECT_EQ(g_nFieldbusType, 2);
    EXPECT_TRUE(g_bDataFilterMode);
    EXPECT_FALSE(g_bLoaded);
    EXPECT_TRUE(g_bModified);
    EXPECT_EQ(m_frame.Caption(), "current.chg - Velmora");
    EXPECT_EQ(m_doc.GetPathName(), File("current.chg").string());
    EXPECT_EQ(Recent(1), File("current.chg").string());
    m_host.ExpectDialog(CDSave::IDD).EndWith(ui::IDCANCEL);
    EXPECT_FALSE(m_doc.SaveModifiedOnClose());
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedOpen, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the save prompt on closing ----

TEST_F(DocTest, ClosingWithoutChangesAsksNothing)
{
    EXPECT_TRUE(m_doc.SaveModifiedOnClose());
}

TEST_F(DocTest, ThePromptShowsItsTemplate)
{
    g_bModified = true;
    m_host.ExpectDialog(CDSave::IDD).Then([](ui::Dialog& d) {
        EXPECT_EQ(d.Caption(), "Save Configuration");
        EXPECT_EQ(d.GetItemText(1034), "YES(&Y)");
        EXPECT_EQ(d.GetItemText(ui::IDOK), "NO(&N)");
        EXPECT_EQ(d.GetItemText(ui::IDCANCEL), "CANCEL");
        EXPECT_EQ(d.GetDefID(), ui::IDOK);
        d.Click(ui::IDCANCEL);
    });
    EXPECT_FALSE(m_doc.SaveModifiedOnClose());
    const auto& events = m_host.Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().text, "Save Configuration");
}

TEST_F(DocTest, YesWritesTheFileAndCloses)
{
    g_bModified = true;
    m_host.ExpectDialog(CDSave::IDD).Then([](ui::Dialog& d) { d.Click(CDSave::kYesButton); });
    m_host.ExpectSaveFile().Filter("Config File(*.chg)| *.chg||").DefaultExt("chg").Answer(File("closing"));
    EXPECT_TRUE(m_doc.SaveModifiedOnClose());
    EXPECT_EQ(ReadFile(File("closing.chg")), NewProjectFile());
    EXPECT_FALSE(g_bModified);
    // The prompt writes the file by itself: the document's file, its title and the
    // recent-file list stay as they were.
    EXPECT_EQ(Recent(1), "");
    EXPECT_EQ(m_doc.GetPathName(), "");
    EXPECT_EQ(m_frame.Caption(), "Gateway Configuration Software VQ-550 (KT-712)");
}

TEST_F(DocTest, NoAndEnterCloseWithoutSaving)
{
    g_bModified = true;
    m_host.ExpectDialog(CDSave::IDD).Then([](ui::Dialog& d) { d.Click(ui::IDOK); });
    EXPECT_TRUE(m_doc.SaveModifiedOnClose());
    m_host.ExpectDialog(CDSave::IDD).Then([](ui::Dialog& d) { d.PressEnter(); });
    EXPECT_TRUE(m_doc.SaveModifiedOnClose());
    EXPECT_TRUE(g_bModified);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);  // config only
}

TEST_F(DocTest, YesThenCancelInTheFileDialogKeepsThePromptOpen)
{
    g_bModified = true;
    m_host.ExpectDialog(CDSave::IDD).Then([](ui::Dialog& d) {
        d.Click(CDSave::kYesButton);
        EXPECT_FALSE(d.IsEnded());
        // A save that fails keeps it open too.
        d.Click(CDSave::kYesButton);
        EXPECT_FALSE(d.IsEnded());
        d.Click(ui::IDCANCEL);
    });
    m_host.ExpectSaveFile().Cancel();
    m_host.ExpectSaveFile().Answer((File("missing-folder") / "x.chg").string());
    m_host.ExpectMessageBox("Cannot save \"" + (File("missing-folder") / "x.chg").string() +
                            "\".\nNo such file or directory\nThe file on the disk was left as it was.");
    EXPECT_FALSE(m_doc.SaveModifiedOnClose());
    EXPECT_TRUE(g_bModified);
}
// ---- the same through the running program ----

class DocInProgram : public DocTest {
protected:
    void SetUp() override
    {
        DocTest::SetUp();
        ::setenv("LANGUAGE", "en_GB", 1);
        m_host.ExpectDialog(161).Then([](ui::Dialog& d) { d.PressEnter(); });  // KT-712
        ASSERT_TRUE(m_app->InitInstance());
        m_window = m_app->GetMainWnd();
    }
    void TearDown() override
    {
        m_app.reset();
        ::unsetenv("LANGUAGE");
        DocTest::TearDown();
        ResetRuntimeState();
    }
    std::vector<std::string> TreeTexts() const
    {
        auto& tmpl = dynamic_cast<app::VelmoraDocTemplate&>(*m_app->GetDocTemplate());
        ui::TreeCtrl& tree = *tmpl.View()->m_tree;
        std::vector<std::string> texts;
        for (auto item = tree.GetRootItem(); item != ui::TVI_NULL; item = tree.GetNextSiblingItem(item))
            texts.push_back(tree.GetItemText(item));
        return texts;
    }

    std::unique_ptr<CVelmoraApp> m_app = std::make_unique<CVelmoraApp>();
    ui::FrameWindow* m_window = nullptr;
};

TEST_F(DocInProgram, SaveRefusedOpenAndClosing)
{
    // File > Save of the new project writes the file of the format.
    m_host.ExpectSaveFile().Answer(File("plant"));
    ASSERT_TRUE(m_window->ChooseMenuCommand(ui::ID_FILE_SAVE));
    EXPECT_EQ(ReadFile(File("plant.chg")), NewProjectFile());
    EXPECT_EQ(m_window->Caption(), "plant.chg - Velmora");

    // An edit, then a file that is not a project: refused, and nothing changes.
    g_bModified = true;
    const std::vector<std::string> tree = TreeTexts();
    WriteFile(File("bad.chg"), kRefusals[0].spoil(NewProjectFile()));
    m_host.ExpectOpenFile().Answer(File("bad.chg"));
    m_host.ExpectMessageBoxContaining("The file is not a project file of Velmora.");
    ASSERT_TRUE(m_window->ChooseMenuCommand(ui::ID_FILE_OPEN));
    EXPECT_EQ(m_window->Caption(), "plant.chg - Velmora");
    EXPECT_EQ(g_nFieldbusType, 2);
    EXPECT_EQ(TreeTexts(), tree);
    EXPECT_TRUE(g_bModified);

    // Closing asks; YES into a folder that does not exist shows a message and keeps
    // the prompt; CANCEL keeps the window.
    const std::string unwritable = (File("gone") / "x.chg").string();
    m_host.ExpectDialog(CDSave::IDD).Then([](ui::Dialog& d) {
        d.Click(CDSave::kYesButton);
        d.Click(ui::IDCANCEL);
    });
    m_host.ExpectSaveFile().Answer(unwritable);
    m_host.ExpectMessageBoxContaining("Cannot save \"" + unwritable + "\"");
    m_window->CloseBox();
    EXPECT_FALSE(m_host.FrameWasClosed());
    EXPECT_EQ(ReadFile(File("plant.chg")), NewProjectFile());

    // Asked again; YES writes the file and the window closes.
    m_host.ExpectDialog(CDSave::IDD).Then([](ui::Dialog& d) { d.Click(CDSave::kYesButton); });
    m_host.ExpectSaveFile().Answer(File("closing.chg"));
    m_window->CloseBox();
    EXPECT_TRUE(m_host.FrameWasClosed());
    EXPECT_EQ(ReadFile(File("closing.chg")), NewProjectFile());
}
}  // namespace
