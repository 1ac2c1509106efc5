// File > New in the running program while a project is shown, after an edit: it asks
// "To re create a project?" however the project came (a file named on the command
// line, File > Open, the start-up's new project). OK gives a new, untitled project;
// Cancel leaves the document as it was, so Ctrl+S writes the same file at once, byte
// for byte but for the edit. The serial upload's own new document asks nothing.
// The interface speaks Chinese and the file is an English one whose narrow texts are
// in CP1252, so a save that forgot the file would change its labels and its bytes.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "editor/logic/project_defaults.h"
#include "gateway/logic/serial_frame.h"
#include "gateway/serial_upload_dialog.h"
#include "platform/ui/edit.h"
#include "platform/ui/grid_ctrl.h"
#include "platform/ui/message_box.h"
#include "platform/ui/tree_ctrl.h"
#include "project/project_copy.h"
#include "project/project_file.h"
#include "res/accelerator_table.h"
#include "res/menu_182.h"
#include "tests/app/program_fixture.h"
#include "tests/support/narrow_project_file.h"
#include "tests/support/simulated_gateway.h"

namespace {

using namespace programtest;
namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr unsigned kRecreateQuestion = 239;  // "To re create a project?"
constexpr unsigned kUntitled = 940;
constexpr unsigned kModelCaption = 284;  // the caption set at start-up for the KT-712

enum class Shown { StartedWithFile, OpenedWithFileOpen, StartedEmpty };

struct NewCase {
    const char* name;
    Shown shown;
    std::optional<int> answer;  // none: the serial upload makes the new document
};

void PrintTo(const NewCase& c, std::ostream* os) { *os << c.name; }

Bytes ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Length byte and text.
Bytes T(const std::string& text)
{
    Bytes bytes{static_cast<std::uint8_t>(text.size())};
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

// `bytes` with the one occurrence of `from` replaced by `to`.
Bytes ReplaceOnce(Bytes bytes, const Bytes& from, const Bytes& to)
{
    const auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
    EXPECT_NE(at, bytes.end());
    EXPECT_EQ(std::search(at + 1, bytes.end(), from.begin(), from.end()), bytes.end());
    const auto offset = at - bytes.begin();
    bytes.erase(bytes.begin() + offset, bytes.begin() + offset + static_cast<std::ptrdiff_t>(from.size()));
    bytes.insert(bytes.begin() + offset, to.begin(), to.end());
    return bytes;
}

// The records' texts in file order, for a readable difference.
std::vector<std::string> Texts(const ProjectRecords& records)
{
    std::vector<std::string> texts;
    for (const CString* text : TextPlaces(records))
        texts.push_back(*text);
    return texts;
}

class FileNewAfterAnEdit : public ToolCommandsTest, public ::testing::WithParamInterface<NewCase> {
public:
    ~FileNewAfterAnEdit() override { res::SetLanguage(res::Language::English); }

    // An English project of family 2 as a Windows program writes it: every text
    // narrow in CP1252. Subnet 1's Response Timeout is 4321; subnet 2 has a node whose
    // name is not plain ASCII.
    Bytes WriteEnglishFile()
    {
        ViewLabels labels;
        labels.Load();
        SubnetConfigs configs;
        FIELDBUS fieldbus;
        ::ResetConfig(labels, configs, fieldbus);
        configs[0].master.respTimeout = "4321";
        configs[1].nodes[0] = {"5", "Pumpe Süd"};
        configs[1].nNodes = 1;
        Bytes wide;
        ChgError error;
        EXPECT_TRUE(WriteProjectFile(2, *::BuildSaveObjects(fieldbus, configs), wide, error));
        const Bytes narrow = testsupport::NarrowTexts(wide, "CP1252");
        std::ofstream(Path(), std::ios::binary)
            .write(reinterpret_cast<const char*>(narrow.data()), static_cast<std::streamsize>(narrow.size()));
        return narrow;
    }

    // Types into subnet 1's Response Timeout and clicks elsewhere.
    void TypeResponseTimeout(const std::string& text)
    {
        ui::TreeCtrl& tree = *view->m_tree;
        ASSERT_TRUE(tree.PersonClick(view->m_hSubnetItem[0]));
        ASSERT_TRUE(view->m_grid->PersonClick(7, 1));
        ASSERT_TRUE(view->m_edit->PersonType(text));
        ASSERT_TRUE(tree.PersonClick(view->m_hSubnetItem[1]));
        ASSERT_EQ(view->m_config[0].master.respTimeout, text);
        ASSERT_TRUE(g_bModified);
    }

    // A KT-712 whose four subnets are Modbus slaves answers the upload.
    void UploadFromTheSerialGateway()
    {
        using testsupport::SimulatedGateway;
        const Bytes info{3, 1, 0, 0, 0, 0, 0, 0};  // gateway type 3: family 2
        serialGateway.Answer(kCmdReadInfo, SimulatedGateway::Now(MakeSerialFrame(kCmdReadInfo, info)));
        for (std::uint8_t wire = 0; wire < 4; ++wire) {
            Bytes params{wire, 1, 4, 0, 2, 0, 17, 1};
            params.resize(1 + kShortParamCount);
            serialGateway.AnswerOnce(kCmdReadSubnetParams,
                                     SimulatedGateway::Now(MakeSerialFrame(kCmdReadSubnetParams, params)));
        }
        host.ExpectDialog(kSerialUpload).Then([](ui::Dialog& d) {
            d.Click(CDUpload::IDC_UPLOAD);
            d.PressEscape();
        });
        Route(res::cmd::Upload);
    }

    fs::path Path() const { return tempSettings.Dir() / "plant.chg"; }
    fs::path Other() const { return tempSettings.Dir() / "other.chg"; }

    testsupport::SimulatedGateway serialGateway{pty.Peer()};
};

TEST_P(FileNewAfterAnEdit, AsksWhileAProjectIsShownAndCancelKeepsTheDocument)
{
    const NewCase& c = GetParam();
    const Bytes original = WriteEnglishFile();
    platform::Settings::Instance().SetString("Settings", "Language", "zh");

    switch (c.shown) {
    case Shown::StartedWithFile: StartWith({Path().string()}); break;
    case Shown::OpenedWithFileOpen:
        StartWith({});
        host.ExpectOpenFile().Answer(Path().string());
        ASSERT_TRUE(frame->PressKey('O', res::mod::Ctrl));
        break;
    case Shown::StartedEmpty: StartWith({}); break;
    }
    ASSERT_EQ(res::CurrentLanguage(), res::Language::Chinese);
    const std::string untitled = res::LoadString(kUntitled);
    const bool hasFile = c.shown != Shown::StartedEmpty;
    const std::string title = frame->Caption();
    EXPECT_EQ(title, c.shown == Shown::OpenedWithFileOpen ? "plant.chg - Velmora" : res::LoadString(kModelCaption));
    ASSERT_NO_FATAL_FAILURE(TypeResponseTimeout("777"));

    if (c.answer) {
        host.ExpectMessageBox(res::LoadString(kRecreateQuestion)).Buttons(ui::MB_OKCANCEL).Answer(*c.answer);
        ASSERT_TRUE(frame->PressKey('N', res::mod::Ctrl));
    } else {
        ASSERT_NO_FATAL_FAILURE(UploadFromTheSerialGateway());
        ASSERT_EQ(view->m_config[3].protocol, view->m_strModbusSlave);
    }
    const bool kept = c.answer == ui::IDCANCEL;
    EXPECT_EQ(frame->Caption(), kept ? title : untitled + " - Velmora");
    EXPECT_EQ(g_bModified, kept);
    EXPECT_EQ(view->m_config[0].master.respTimeout == "777", kept);

    // Ctrl+S: into the same file at once, or Save As for a document without one.
    const bool savesInPlace = kept && hasFile;
    if (!savesInPlace) {
        host.ExpectSaveFile()
            .Inspect([&](const ui::FileDialogRequest& r) { EXPECT_EQ(r.fileName, untitled + ".chg"); })
            .Answer(Other().string());
    }
    ASSERT_TRUE(frame->PressKey('S', res::mod::Ctrl));
    EXPECT_FALSE(g_bModified);
    if (savesInPlace) {
        EXPECT_EQ(ReadFile(Path()), ReplaceOnce(original, T("4321"), T("777")));
    } else {
        EXPECT_EQ(ReadFile(Path()), original);
        // What is shown, worded in the running language.
        const Bytes saved = ReadFile(Other());
        ProjectFileContent content;
        ChgError error;
        ASSERT_TRUE(ReadProjectFile(saved, "CP936", content, error));
        const auto shown = view->BuildSaveObjects();
        EXPECT_EQ(Texts(content.records), Texts(*shown));
        for (std::size_t s = 0; s < kSubnetCount; ++s) {
            EXPECT_EQ(content.records.configs[s].nNodes, shown->configs[s].nNodes) << s;
            EXPECT_EQ(content.records.configs[s].nCommands, shown->configs[s].nCommands) << s;
        }
        EXPECT_EQ(content.records.configs[0].protocol, c.answer ? "Modbus主站" : "Modbus从站");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, FileNewAfterAnEdit,
    ::testing::Values(NewCase{"StartedWithFileOk", Shown::StartedWithFile, ui::IDOK},
                      NewCase{"StartedWithFileCancel", Shown::StartedWithFile, ui::IDCANCEL},
                      NewCase{"OpenedOk", Shown::OpenedWithFileOpen, ui::IDOK},
                      NewCase{"OpenedCancel", Shown::OpenedWithFileOpen, ui::IDCANCEL},
                      NewCase{"StartedEmptyOk", Shown::StartedEmpty, ui::IDOK},
                      NewCase{"StartedEmptyCancel", Shown::StartedEmpty, ui::IDCANCEL},
                      NewCase{"SerialUploadAfterAFile", Shown::StartedWithFile, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
