// The running program for the tests of its commands: started through the
// application object (model KT-712) under the scripted host, with a simulated
// EtherNet/IP gateway on loopback and a pseudo-terminal as the confirmed serial port.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/select_device_dialog.h"
#include "app/velmora_app.h"
#include "editor/velmora_view.h"
#include "platform/sys/settings.h"
#include "platform/ui/dialog.h"
#include "platform/ui/focus_manager.h"
#include "platform/ui/frame_window.h"
#include "project/runtime_state.h"
#include "res/string_table.h"
#include "tests/io/serial_pty.h"
#include "tests/support/scripted_host.h"
#include "tests/support/simulated_ethernet_gateway.h"
#include "tests/support/temp_settings.h"

namespace programtest {

namespace ui = platform::ui;

// Templates of the dialogs the commands open.
constexpr unsigned kSerialConnection = 151;
constexpr unsigned kSerialUpload = 162;
constexpr unsigned kSerialDownload = 149;
constexpr unsigned kSearch = 188;
constexpr unsigned kEthernetDownload = 189;
constexpr unsigned kEthernetUpload = 190;
constexpr unsigned kConflictDetection = 145;
constexpr unsigned kCommandPicker = 143;
constexpr unsigned kFrameEditor = 191;
constexpr unsigned kDebugMonitor = 184;

const std::string kNoRemote = "Remote configuration is forbidden; Please check the local dial switch state!";

// Public, so that the scripts of a table of cases can reach the host and the view.
class ToolCommandsTest : public ::testing::Test {
public:
    ToolCommandsTest()
    {
        ::setenv("LANGUAGE", "en_GB", 1);
        ResetRuntimeState();
        ui::FocusManager::Reset();
        res::SetLanguage(res::Language::English);
        platform::Settings& settings = platform::Settings::Instance();
        gateway.PointSettingsHere(settings);
        settings.SetInt("Ethernet", "SearchTimeoutMs", 150);
    }
    ~ToolCommandsTest() override
    {
        host.VerifyAllUsed();
        theApp.ExitInstance();
        ui::FocusManager::Reset();
        ResetRuntimeState();
        ::unsetenv("LANGUAGE");
    }

    // The program after its start (model KT-712), with a new project of `family`; the
    // pseudo-terminal is the chosen and confirmed serial port.
    void Start(int family)
    {
        StartWith({});
        SetFamily(family);
    }
    // The program started with this command line; its project stays as it opened.
    void StartWith(std::vector<std::string> arguments)
    {
        theApp.SetCommandLine(std::move(arguments));
        host.ExpectDialog(app::CDDevice::IDD).Then([](ui::Dialog& d) { d.Click(ui::IDOK); });
        ASSERT_TRUE(theApp.InitInstance());
        frame = theApp.GetMainWnd();
        ASSERT_NE(frame, nullptr);
        view = dynamic_cast<editor::CVelmoraView*>(frame->GetActiveView());
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(pty.Ok());
        g_arrPortNames = {pty.Path()};
        g_nPortIndex = 0;
        g_bSerialConfigured = true;
    }
    void SetFamily(int family)
    {
        g_nFieldbusType = family;
        view->ResetConfig();
        view->FillTree();
    }
    void Route(unsigned command) { ASSERT_TRUE(frame->RouteCommand(command)); }
    void ExpectCancelled(unsigned dialog) { host.ExpectDialog(dialog).EndWith(ui::IDCANCEL); }
    // The device search ends with Login without searching.
    void ExpectSearchLogin() { host.ExpectDialog(kSearch).EndWith(ui::IDOK); }

    std::vector<unsigned> DialogsShown() const
    {
        std::vector<unsigned> ids;
        for (const auto& e : host.Events())
            if (e.kind == testsupport::ScriptedHost::Event::Kind::Dialog && e.type != app::CDDevice::IDD)
                ids.push_back(e.type);
        return ids;
    }

    testsupport::TempSettings tempSettings{"velmora-tools"};
    testsupport::SimulatedEthernetGateway gateway;
    testsupport::ScriptedHost host;
    serial_test::PtyPair pty;
    ui::FrameWindow* frame = nullptr;
    editor::CVelmoraView* view = nullptr;
};

}  // namespace programtest
