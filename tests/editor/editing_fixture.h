// The main view with a new project, driven like a person: select a tree item, click
// a grid cell, choose in the list or type into the edit, move the focus on. The
// scripted host answers the questions.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/logic/runtime_state.h"
#include "editor/velmora_view.h"
#include "platform/sys/settings.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/focus_manager.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/grid_ctrl.h"
#include "res/accelerator_table.h"
#include "res/string_table.h"
#include "tests/support/scripted_host.h"

namespace editingtest {

using editor::CVelmoraView;
using namespace platform::ui;

class EditingTest : public ::testing::Test {
protected:
    EditingTest()
    {
        configHome = std::filesystem::temp_directory_path() / "velmora-editing-test";
        std::filesystem::create_directories(configHome);
        setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
        platform::Settings::ResetInstance();
        ResetRuntimeState();
        FocusManager::Reset();
        res::SetLanguage(res::Language::English);
        frame.LoadFrame(182);
        view = std::make_unique<CVelmoraView>();
        view->Create(frame);
        g_nDeviceModel = 1;
        g_nFieldbusType = 2;
        view->OnInitialUpdate();  // the first start: a new family-2 project
        g_bModified = false;
    }
    ~EditingTest() override
    {
        host.VerifyAllUsed();
        view.reset();
        FocusManager::Reset();
        ResetRuntimeState();
    }

    // The project made anew for `family` (its defaults, the tree of its records).
    void UseFamily(int family)
    {
        g_nFieldbusType = family;
        view->ResetConfig();
        view->FillTree();
        g_bModified = false;
    }

    // `nodes` nodes with addresses 1.. and `commands` commands each (codes 3 and 16 in
    // turn, or 101.. in general mode) in subnet s; the tree shows them.
    void Populate(int s, int nodes, int commands)
    {
        CONFIG& c = view->m_config[s];
        const bool general = c.protocol == view->m_strUserConfig;
        for (int n = 0; n < nodes; ++n) {
            c.nodes[n] = {std::to_string(n + 1), "Node -" + std::to_string(n + 1)};
            for (int k = 0; k < commands; ++k) {
                INSTRUCTION& cmd = c.commands[c.nCommands++];
                cmd.nodeIndex = n + 1;
                cmd.slaveAddress = std::to_string(n + 1);
                cmd.functionCode = general ? std::to_string(101 + k) : (k % 2 ? "16" : "3");
                cmd.mapAddress = "4000";
                cmd.startAddress = "0";
                cmd.count = "1";
                cmd.byteCount = "2";
                cmd.mapBit = "-1";
            }
        }
        c.nNodes = nodes;
        view->FillTree();
    }

    TreeCtrl& Tree() const { return *view->m_tree; }
    CMSFlexGrid& Grid() const { return *view->m_grid; }
    ComboBox& Combo() const { return *view->m_combo; }
    Edit& EditBox() const { return *view->m_edit; }

    HTREEITEM Subnet(int s) const { return view->m_hSubnetItem[s]; }
    HTREEITEM Child(HTREEITEM parent, std::size_t i) const { return Tree().Children(parent).at(i); }
    std::vector<std::string> Texts(HTREEITEM parent) const
    {
        std::vector<std::string> texts;
        for (HTREEITEM item : Tree().Children(parent))
            texts.push_back(Tree().GetItemText(item));
        return texts;
    }

    void Select(HTREEITEM item) { ASSERT_TRUE(Tree().PersonClick(item)); }
    void ClickCell(long row, long col = 1) { ASSERT_TRUE(Grid().PersonClick(row, col)); }
    std::string Cell(long row) const { return Grid().GetTextMatrix(row, 1); }
    std::uint32_t Colour(long row) const { return Grid().CellBackColor(row, 1); }
    std::string Help() const { return view->GetItemText(editor::IDC_HELP_TEXT); }

    std::vector<std::string> ListEntries() const
    {
        std::vector<std::string> entries;
        for (const auto& item : Combo().Items())
            entries.push_back(item.text);
        return entries;
    }
    // A person picks the entry with this text in the open list.
    void Choose(const std::string& text)
    {
        const int index = Combo().FindStringExact(-1, text);
        ASSERT_GE(index, 0) << text;
        ASSERT_TRUE(Combo().PersonChoose(index));
    }
    // The focus goes on to the tree (a click on the item already selected).
    void Leave() { ASSERT_TRUE(Tree().PersonClick(Tree().GetSelectedItem())); }

    // Types into the edit opened on `row` and presses Enter; returns what the cell
    // shows afterwards.
    std::string TypeInto(long row, const std::string& text)
    {
        ClickCell(row);
        EXPECT_TRUE(EditBox().IsVisible()) << "row " << row;
        EXPECT_TRUE(EditBox().PersonType(text));
        view->PressKey(res::key::Return);
        EXPECT_FALSE(EditBox().IsVisible());
        return Cell(row);
    }

    bool Enabled(unsigned id) { return frame.QueryCommand(id).enabled; }

    std::filesystem::path configHome;
    testsupport::ScriptedHost host;
    FrameWindow frame;
    std::unique_ptr<CVelmoraView> view;
};

}  // namespace editingtest
