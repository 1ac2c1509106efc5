// The main view of a new family-2 project (model KT-712) inside a main window, with
// helpers that give subnets nodes and commands and find tree items, for the tests of
// the tree's editing commands.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editor/velmora_view.h"
#include "platform/sys/settings.h"
#include "platform/ui/focus_manager.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/menu.h"
#include "project/runtime_state.h"
#include "res/string_table.h"
#include "tests/support/scripted_host.h"
#include "tests/support/temp_settings.h"

namespace treeops {

using editor::CVelmoraView;
using platform::ui::HTREEITEM;
using platform::ui::TreeCtrl;

class TreeOpsTest : public ::testing::Test {
protected:
    TreeOpsTest()
    {
        ResetRuntimeState();
        platform::ui::FocusManager::Reset();
        res::SetLanguage(res::Language::English);
        frame.LoadFrame(182);
        view = std::make_unique<CVelmoraView>();
        view->Create(frame);
        g_nDeviceModel = 1;
        view->OnInitialUpdate();
        g_bModified = false;
    }
    ~TreeOpsTest() override
    {
        host.VerifyAllUsed();
        view.reset();
        platform::ui::FocusManager::Reset();
        ResetRuntimeState();
    }

    // Node "Node -<address>" in subnet s; returns its number.
    int AddNode(int s, const std::string& address)
    {
        CONFIG& c = view->m_config[s];
        c.nodes[c.nNodes] = {address, "Node -" + address};
        return ++c.nNodes;
    }
    // A command of node `node`; its start address tells it apart.
    void AddCommand(int s, int node, const std::string& code, const std::string& start)
    {
        CONFIG& c = view->m_config[s];
        INSTRUCTION& cmd = c.commands[c.nCommands++];
        cmd.nodeIndex = node;
        cmd.functionCode = code;
        cmd.startAddress = start;
        cmd.slaveAddress = c.nodes[node - 1].address;
        cmd.frame[0] = static_cast<uint8_t>(start.empty() ? 0 : start[0]);
    }
    // The tree rebuilt from the records, as after opening a project.
    void Refill() { view->FillTree(); }

    TreeCtrl& Tree() const { return *view->m_tree; }
    HTREEITEM Subnet(int s) const { return view->m_hSubnetItem[s]; }
    HTREEITEM Child(HTREEITEM parent, std::size_t i) const { return Tree().Children(parent).at(i); }

    // "text=data" of every child of `parent`.
    std::vector<std::string> Items(HTREEITEM parent) const
    {
        std::vector<std::string> items;
        for (HTREEITEM item : Tree().Children(parent))
            items.push_back(Tree().GetItemText(item) + "=" + std::to_string(Tree().GetItemData(item)));
        return items;
    }
    std::vector<std::string> Starts(int s) const
    {
        std::vector<std::string> starts;
        for (int k = 0; k < view->m_config[s].nCommands; ++k)
            starts.push_back(view->m_config[s].commands[k].startAddress);
        return starts;
    }

    // Enabled state of each entry of an open popup, by command.
    static bool EntryEnabled(const platform::ui::MenuEntry& popup, unsigned command)
    {
        for (const platform::ui::MenuEntry& e : popup.entries)
            if (e.command == command)
                return e.enabled;
        ADD_FAILURE() << "no entry " << command;
        return false;
    }

    // A right click on `item` whose popup chooses `command` (0: dismissed).
    void RightClickChoose(HTREEITEM item, unsigned command)
    {
        host.ExpectPopupMenu().Choose(command);
        Tree().PersonRightClick(item);
    }

    bool Enabled(unsigned id) { return frame.QueryCommand(id).enabled; }

    testsupport::TempSettings tempSettings{"velmora-tree-ops"};
    testsupport::ScriptedHost host;
    platform::ui::FrameWindow frame;
    std::unique_ptr<CVelmoraView> view;
};

}  // namespace treeops
