// The main view with a new project, driven like a person: select a tree item, click
// a grid cell, choose in the list or type into the edit, move the focus on. The
// scripted host answers the questions.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/grid_ctrl.h"
#include "res/accelerator_table.h"
#include "tests/editor/tree_ops_fixture.h"

namespace editingtest {

using editor::CVelmoraView;
using namespace platform::ui;

// The view, its main window and the scripted host are those of the tree's tests.
class EditingTest : public treeops::TreeOpsTest {
protected:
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

    CMSFlexGrid& Grid() const { return *view->m_grid; }
    ComboBox& Combo() const { return *view->m_combo; }
    Edit& EditBox() const { return *view->m_edit; }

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
};

}  // namespace editingtest
