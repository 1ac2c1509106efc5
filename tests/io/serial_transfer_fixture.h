// The common start of the serial download and upload tests: a main window with its
// document and view (a new project of the chosen model), the scripted host, and a
// simulated gateway on the far side of a pseudo-terminal that the run's port list
// holds as its chosen port. The dialogs run with the protocol's real waits.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/velmora_doc_template.h"
#include "editor/velmora_view.h"
#include "gateway/logic/serial_frame.h"
#include "platform/sys/settings.h"
#include "platform/ui/focus_manager.h"
#include "platform/ui/frame_window.h"
#include "project/runtime_state.h"
#include "res/string_table.h"
#include "tests/io/serial_pty.h"
#include "tests/support/scripted_host.h"
#include "tests/support/simulated_gateway.h"
#include "tests/support/temp_settings.h"

namespace serial_test {

using Bytes = std::vector<std::uint8_t>;

class SerialTransferTest : public ::testing::Test {
protected:
    SerialTransferTest()
    {
        ResetRuntimeState();
        platform::ui::FocusManager::Reset();
        res::SetLanguage(res::Language::English);
    }
    ~SerialTransferTest() override
    {
        host.VerifyAllUsed();
        gateway.Stop();
        docTemplate.CloseAll();
        platform::ui::FocusManager::Reset();
        ResetRuntimeState();
    }

    // The program after its start with model `model` (1 KT-712, 2 KT-713) and family
    // `family`; the pseudo-terminal is the chosen port, already confirmed.
    void Start(int model, int family = 2)
    {
        ASSERT_TRUE(pty.Ok());
        g_nDeviceModel = model;
        ASSERT_TRUE(docTemplate.OpenNewDocument());
        view = docTemplate.View();
        frame = docTemplate.MainWindow();
        ASSERT_NE(view, nullptr);
        g_nFieldbusType = family;
        view->ResetConfig();
        view->FillTree();
        g_arrPortNames = {pty.Path()};
        g_nPortIndex = 0;
        g_bSerialConfigured = true;
    }

    // The reply to 01 of a gateway whose type byte is `type` (family + 1).
    static Bytes GatewayInfo(std::uint8_t type) { return MakeSerialFrame(kCmdReadInfo, Bytes{type, 1, 0, 0, 0, 0, 0, 0}); }

    // Adds node `address` with `commands` Modbus commands (function code 3) to subnet s.
    void AddNode(int s, const std::string& address, int commands)
    {
        CONFIG& c = view->m_config[static_cast<std::size_t>(s)];
        c.nodes[static_cast<std::size_t>(c.nNodes)] = {address, view->m_strNodePrefix + address};
        ++c.nNodes;
        for (int k = 0; k < commands; ++k) {
            INSTRUCTION& cmd = c.commands[static_cast<std::size_t>(c.nCommands++)];
            cmd.nodeIndex = c.nNodes;
            cmd.slaveAddress = address;
            cmd.functionCode = "3";
            cmd.startAddress = std::to_string(k);
            cmd.count = "1";
            cmd.mapAddress = "40" + std::to_string(10 + k);
            cmd.mapBit = "0";
        }
    }

    // Puts subnet s into general mode with `frames` user-defined commands 101, 102, ...
    void MakeGeneral(int s, const CString& commMode, int frames)
    {
        CONFIG& c = view->m_config[static_cast<std::size_t>(s)];
        c.protocol = view->m_strUserConfig;
        c.general.commMode = commMode;
        c.nodes[0] = {"1", view->m_strNodePrefix + "1"};
        c.nNodes = 1;
        for (int k = 0; k < frames; ++k) {
            INSTRUCTION& cmd = c.commands[static_cast<std::size_t>(c.nCommands++)];
            cmd.nodeIndex = 1;
            cmd.slaveAddress = "1";
            cmd.functionCode = std::to_string(101 + k);
            for (int b = 4; b < 62; ++b)
                cmd.frame[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(b + 16 * k);
        }
    }

    testsupport::TempSettings tempSettings{"velmora-transfer"};
    const std::filesystem::path& dir = tempSettings.Dir();
    PtyPair pty;
    testsupport::ScriptedHost host;
    testsupport::SimulatedGateway gateway{pty.Peer()};
    app::VelmoraDocTemplate docTemplate;
    editor::CVelmoraView* view = nullptr;
    platform::ui::FrameWindow* frame = nullptr;
};

}  // namespace serial_test
