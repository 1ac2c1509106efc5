// Start-up driven through the scripted host: the model choice, its caption and
// tree, cancelling, the language setting, and a project file on the command line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/main_frame.h"
#include "app/select_device_dialog.h"
#include "app/velmora_app.h"
#include "app/velmora_doc.h"
#include "app/velmora_doc_template.h"
#include "editor/velmora_view.h"
#include "platform/serial/port_list.h"
#include "platform/sys/settings.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/focus_manager.h"
#include "platform/ui/grid_ctrl.h"
#include "platform/ui/message_box.h"
#include "platform/ui/frame_window.h"
#include "project/runtime_state.h"
#include "res/string_table.h"
#include "tests/support/scripted_host.h"
#include "tests/support/temp_settings.h"

namespace {

using namespace platform::ui;
using testsupport::ScriptedHost;
namespace fs = std::filesystem;

class Startup : public ::testing::Test {
protected:
    Startup()
    {
        setenv("LANGUAGE", "en_GB", 1);
        ResetRuntimeState();
        res::SetLanguage(res::Language::English);
    }
    ~Startup() override
    {
        app.reset();
        ResetRuntimeState();
        res::SetLanguage(res::Language::English);
        unsetenv("LANGUAGE");
    }

    void ChooseModel(int index)
    {
        host.ExpectDialog(app::CDDevice::IDD).Then([index](Dialog& d) {
            ASSERT_TRUE(d.ChooseComboItem(app::CDDevice::IDC_DEVICE, index));
            d.Click(IDOK);
        });
    }
    app::VelmoraDocTemplate& Template() { return dynamic_cast<app::VelmoraDocTemplate&>(*app->GetDocTemplate()); }
    std::vector<std::string> TopLevelTreeTexts()
    {
        std::vector<std::string> texts;
        TreeCtrl& tree = *Template().View()->m_tree;
        for (HTREEITEM item = tree.GetRootItem(); item != TVI_NULL; item = tree.GetNextSiblingItem(item))
            texts.push_back(tree.GetItemText(item));
        return texts;
    }

    testsupport::TempSettings tempSettings{"velmora-startup"};
    ScriptedHost host;
    std::unique_ptr<CVelmoraApp> app = std::make_unique<CVelmoraApp>();
};

TEST_F(Startup, ChoosingKt713GivesItsCaptionAndTwoSubnets)
{
    ChooseModel(1);
    ASSERT_TRUE(app->InitInstance());
    EXPECT_EQ(g_nFieldbusType, 2);
    EXPECT_EQ(g_nDeviceModel, 2);
    FrameWindow* frame = app->GetMainWnd();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Caption(), "Gateway Configuration Software VQ-550 (KT-713)");
    EXPECT_EQ(frame->GetShowState(), FrameWindow::ShowState::Normal);
    EXPECT_EQ(host.Frame(), frame);
    EXPECT_EQ(TopLevelTreeTexts(), (std::vector<std::string>{"Subnet 1", "Subnet 2"}));
    EXPECT_EQ(app->GetAppName(), "Velmora");
}

TEST_F(Startup, EnterAcceptsPreselectedKt712)
{
    host.ExpectDialog(app::CDDevice::IDD).Then([](Dialog& d) {
        EXPECT_EQ(d.Caption(), "Select Device");
        const ComboBox& models = d.GetCombo(app::CDDevice::IDC_DEVICE);
        ASSERT_EQ(models.GetCount(), 2);
        EXPECT_EQ(models.GetLBText(0), "KT-712");
        EXPECT_EQ(models.GetLBText(1), "KT-713");
        EXPECT_EQ(models.GetCurSel(), 0);
        EXPECT_TRUE(models.HasFocus());
        d.PressEnter();
    });
    ASSERT_TRUE(app->InitInstance());
    EXPECT_EQ(g_nDeviceModel, 1);
    EXPECT_EQ(app->GetMainWnd()->Caption(), "Gateway Configuration Software VQ-550 (KT-712)");
    EXPECT_EQ(TopLevelTreeTexts().size(), 4u);
}

// Typed text never leaves OK without a model: the list takes no typing.
TEST_F(Startup, ModelListTakesNoTypedText)
{
    host.ExpectDialog(app::CDDevice::IDD).Then([](Dialog& d) {
        EXPECT_FALSE(d.TypeText(app::CDDevice::IDC_DEVICE, "KT-9"));
        EXPECT_FALSE(d.GetCombo(app::CDDevice::IDC_DEVICE).IsEditable());
        d.Click(IDOK);
    });
    ASSERT_TRUE(app->InitInstance());
    EXPECT_EQ(g_nDeviceModel, 1);
}

class StartupCancel : public Startup, public ::testing::WithParamInterface<int> {};

TEST_P(StartupCancel, EndsWithExitCodeMinusOneAndNoWindow)
{
    host.ExpectDialog(app::CDDevice::IDD).Then([](Dialog& d) {
        d.ChooseComboItem(app::CDDevice::IDC_DEVICE, 1);
        switch (GetParam()) {
        case 0: d.Click(app::CDDevice::IDC_CANCEL_BUTTON); break;
        case 1: d.PressEscape(); break;
        default: d.CloseBox(); break;
        }
    });
    EXPECT_FALSE(app->InitInstance());
    EXPECT_EQ(app->GetExitCode(), -1);
    EXPECT_EQ(app->ExitInstance(), -1);
    EXPECT_EQ(app->GetMainWnd(), nullptr);
    EXPECT_EQ(host.Frame(), nullptr);
    EXPECT_EQ(g_nDeviceModel, 0);
    EXPECT_EQ(g_nFieldbusType, 0);
    EXPECT_TRUE(host.MessageBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(CancelButtonEscapeCloseBox, StartupCancel, ::testing::Values(0, 1, 2));

TEST_F(Startup, LanguageSettingOverridesEnvironment)
{
    platform::Settings::Instance().SetString("Settings", "Language", "zh");
    host.ExpectDialog(app::CDDevice::IDD).Then([](Dialog& d) {
        EXPECT_EQ(d.Caption(), "选择设备");
        d.PressEnter();
    });
    ASSERT_TRUE(app->InitInstance());
    EXPECT_EQ(res::CurrentLanguage(), res::Language::Chinese);
    EXPECT_EQ(app->GetMainWnd()->Caption(), "网关配置软件 VQ-550 (KT-712)");
}

TEST_F(Startup, EnvironmentChoosesLanguageWithoutSetting)
{
    setenv("LANGUAGE", "zh_CN", 1);
    host.ExpectDialog(app::CDDevice::IDD).EndWith(IDCANCEL);
    app->InitInstance();
    EXPECT_EQ(res::CurrentLanguage(), res::Language::Chinese);
}

TEST_F(Startup, RecentFileListIsReadFromProfile)
{
    platform::Settings& settings = platform::Settings::Instance();
    settings.SetString("Recent File List", "File1", "/tmp/a.chg");
    settings.SetString("Recent File List", "File3", "/tmp/c.chg");
    settings.SetString("Recent File List", "File5", "/tmp/e.chg");
    host.ExpectDialog(app::CDDevice::IDD).EndWith(IDCANCEL);
    app->InitInstance();
    EXPECT_EQ(app->GetRecentFiles(), (std::vector<std::string>{"/tmp/a.chg", "/tmp/c.chg"}));
}

// The model is asked first; the named project is opened after the choice, its
// family is the file's, and the serial ports are listed for it.
TEST_F(Startup, ProjectFileOnCommandLineIsOpenedAfterModelChoice)
{
    const std::string path = (tempSettings.Dir() / "project.chg").string();
    ChooseModel(0);
    ASSERT_TRUE(app->InitInstance());
    g_nFieldbusType = 4;  // a project of another family than the model choice sets
    ASSERT_TRUE(Template().Document()->DoSave(path));
    app.reset();
    ResetRuntimeState();
    platform::Settings::Instance().SetString(platform::kPortMapSection, "Bench gateway", "/dev/null");

    app = std::make_unique<CVelmoraApp>();
    app->SetCommandLine({"-nologo", path});
    ChooseModel(1);
    ASSERT_TRUE(app->InitInstance());
    EXPECT_EQ(app->GetCommandLineFile(), path);
    EXPECT_EQ(Template().Document()->GetPathName(), path);
    EXPECT_TRUE(g_bLoaded);
    EXPECT_EQ(g_nFieldbusType, 4);
    EXPECT_EQ(g_nDeviceModel, 2);
    EXPECT_EQ(app->GetMainWnd()->Caption(), "Gateway Configuration Software VQ-550 (KT-713)");
    // The serial ports are offered for the named project as for a new one.
    ASSERT_FALSE(g_arrPortNames.empty());
    EXPECT_EQ(g_arrPortNames.back(), "Bench gateway");
    // The choice came before anything else was shown.
    ASSERT_FALSE(host.Events().empty());
    const auto dialogs = std::count_if(host.Events().begin(), host.Events().end(), [](const auto& e) {
        return e.kind == ScriptedHost::Event::Kind::Dialog;
    });
    EXPECT_EQ(dialogs, 2);
}

// The question before a subnet's nodes are dropped compares with the opened
// project's own protocol, after a start with the file and after File > Open.
TEST_F(Startup, AnOpenedSubnetAsksBeforeItsNodesAreDropped)
{
    const std::string path = (tempSettings.Dir() / "general.chg").string();
    ChooseModel(0);
    ASSERT_TRUE(app->InitInstance());
    {
        editor::CVelmoraView& view = *Template().View();
        CONFIG& c = view.m_config[1];
        c.protocol = view.m_strUserConfig;
        c.nodes[0] = {"3", "Node -3"};
        c.nNodes = 1;
        for (int k = 0; k < 2; ++k) {
            c.commands[k].nodeIndex = 1;
            c.commands[k].functionCode = std::to_string(101 + k);
        }
        c.nCommands = 2;
        ASSERT_TRUE(Template().Document()->DoSave(path));
    }
    app.reset();
    ResetRuntimeState();

    app = std::make_unique<CVelmoraApp>();
    app->SetCommandLine({path});
    ChooseModel(0);
    ASSERT_TRUE(app->InitInstance());
    editor::CVelmoraView& view = *Template().View();
    const CONFIG opened = view.m_config[1];
    auto chooseOnSubnet2 = [&](const std::string& protocol, int answer) {
        ASSERT_TRUE(view.m_tree->PersonClick(view.m_hSubnetItem[1]));
        ASSERT_TRUE(view.m_grid->PersonClick(0, 1));
        host.ExpectMessageBox(res::LoadString(484)).Answer(answer);
        ASSERT_TRUE(view.m_combo->PersonChoose(view.m_combo->FindStringExact(-1, protocol)));
    };
    for (const char* other : {"Halvorne Define", "Modbus Master"}) {
        chooseOnSubnet2(other, IDCANCEL);
        EXPECT_EQ(view.m_config[1], opened) << other;
        EXPECT_EQ(view.m_tree->Children(view.m_hSubnetItem[1]).size(), 1u);
    }
    // Dropped with OK, then the file opened again from the menu: the same question.
    chooseOnSubnet2("Modbus Slave", IDOK);
    host.ExpectOpenFile().Answer(path);
    ASSERT_TRUE(app->GetMainWnd()->ChooseMenuCommand(ID_FILE_OPEN));
    chooseOnSubnet2("Halvorne Define", IDCANCEL);
    EXPECT_EQ(view.m_config[1], opened);
}

TEST_F(Startup, RefusedProjectFileEndsStartWithMessageAndExitCodeOne)
{
    const std::string path = (tempSettings.Dir() / "broken.chg").string();
    std::ofstream(path) << "not a project";
    app->SetCommandLine({"--", path});
    ChooseModel(0);
    host.ExpectMessageBox("Cannot open \"" + path + "\".\nThe file is not a project file of Velmora.\n"
                          "Its first four bytes name gateway family 544501614; a project file names 0 to 4.");
    EXPECT_FALSE(app->InitInstance());
    EXPECT_EQ(app->GetExitCode(), 1);
    EXPECT_EQ(app->GetMainWnd(), nullptr);
}

// The system's reason speaks the language the settings chose, not the environment's
// (English here, where the C library would give its reason in English).
TEST_F(Startup, AMissingProjectFileIsRefusedWhollyInTheLanguageOfTheSettings)
{
    platform::Settings::Instance().SetString("Settings", "Language", "zh");
    const std::string path = (tempSettings.Dir() / "missing.chg").string();
    app->SetCommandLine({path});
    ChooseModel(0);
    host.ExpectMessageBox("无法打开“" + path + "”。\n没有那个文件或目录");
    EXPECT_FALSE(app->InitInstance());
    EXPECT_EQ(app->GetExitCode(), 1);
}

TEST_F(Startup, ApplicationCommandsAreReachedThroughMainWindow)
{
    ChooseModel(0);
    ASSERT_TRUE(app->InitInstance());
    FrameWindow& frame = *app->GetMainWnd();
    host.ExpectDialog(100).EndWith(IDOK);  // Help > About
    EXPECT_TRUE(frame.RouteCommand(ID_APP_ABOUT));
    host.ExpectPrintDialog().Answer(false);
    EXPECT_TRUE(frame.RouteCommand(ID_FILE_PRINT_SETUP));
    // File > New goes to the document: a second reset asks first.
    host.ExpectMessageBox("To re create a project?").Answer(IDCANCEL);
    EXPECT_TRUE(frame.RouteCommand(ID_FILE_NEW));
    EXPECT_EQ(app->ExitInstance(), 0);
    EXPECT_EQ(GetApplicationTarget(), nullptr);
}

}  // namespace
