// The view after its project was replaced: File > New, an opened file, a serial or
// an Ethernet upload. No page is shown, so a click, Space or Return on the grid opens
// no editor and changes nothing, whatever page an earlier click showed; the question
// before a change of protocol or communication mode compares with the subnet's own
// values, not with those of the project that was replaced.
#include "platform/ui/message_box.h"
#include "project/project_copy.h"
#include "project/runtime_state.h"
#include "tests/editor/editing_fixture.h"

namespace editingtest {
namespace {

using Strings = std::vector<std::string>;

enum class Replace { New, Open, SerialUpload, EthernetUpload };

const char* Name(Replace how)
{
    switch (how) {
    case Replace::New: return "New";
    case Replace::Open: return "Open";
    case Replace::SerialUpload: return "SerialUpload";
    case Replace::EthernetUpload: return "EthernetUpload";
    }
    return "";
}

class ReplacedProjectTest : public EditingTest {
protected:
    // Replaces the view's project by `records` as each way of replacing it does.
    void ReplaceBy(Replace how, const ProjectRecords& records)
    {
        switch (how) {
        case Replace::New:  // File > New, answered OK: a new project of defaults
            host.ExpectMessageBox("To re create a project?").Answer(IDOK);
            ASSERT_TRUE(view->ConfirmNewProject());
            g_bLoaded = false;
            view->OnInitialUpdate();
            break;
        case Replace::Open:  // the document reads the file, then the initial update
            view->LoadFromDocument(records);
            g_bLoaded = true;
            view->OnInitialUpdate();
            break;
        case Replace::SerialUpload:  // File > New without a reset, then the replies
            g_bUploaded = true;
            g_bLoaded = true;
            view->OnInitialUpdate();
            view->ResetConfig();
            ::LoadFromDocument(records, view->m_fieldbus, view->m_config);
            view->ShowReplacedProject();
            break;
        case Replace::EthernetUpload:  // the image goes into the records in place
            ::LoadFromDocument(records, view->m_fieldbus, view->m_config);
            view->ShowReplacedProject();
            break;
        }
        g_bModified = false;
    }

    // The records of the view now, with subnet 2 (index 1) in general mode holding a
    // node and two frame commands.
    std::unique_ptr<ProjectRecords> GeneralModeProject()
    {
        view->m_config[1].protocol = view->m_strUserConfig;
        Populate(1, 1, 2);
        auto records = view->BuildSaveObjects();
        view->ResetConfig();  // the view goes back to the project it had before
        view->FillTree();
        return records;
    }
};

class AfterReplacement : public ReplacedProjectTest, public ::testing::WithParamInterface<Replace> {};

TEST_P(AfterReplacement, NoCellOfTheEmptyGridOpensAnEditorWhateverPageWasShownBefore)
{
    // A subnet, a node and a command page, each with a cell that has an editor.
    struct Shown {
        int depth;
        long row;
    };
    for (const Shown shown : {Shown{0, 0}, Shown{1, 0}, Shown{2, 2}}) {
        SCOPED_TRACE(shown.depth);
        CONFIG& c = view->m_config[0];
        c.nNodes = 0;
        c.nCommands = 0;
        Populate(0, 1, 1);
        HTREEITEM item = Subnet(0);
        for (int d = 0; d < shown.depth; ++d) {
            Tree().Expand(item, TreeExpand::Expand);
            item = Child(item, 0);
        }
        Select(item);
        ClickCell(shown.row);
        EXPECT_TRUE(Combo().IsVisible() || EditBox().IsVisible());
        Leave();

        const auto records = view->BuildSaveObjects();
        ReplaceBy(GetParam(), *records);
        ASSERT_EQ(Tree().GetSelectedItem(), TVI_NULL);
        const SubnetConfigs configs = view->m_config;
        const FIELDBUS fieldbus = view->m_fieldbus;
        // A click on every cell (Space and Return on a cell are the same click).
        for (long row = 0; row < Grid().GetRows(); ++row) {
            for (long col : {0L, 1L}) {
                ClickCell(row, col);
                EXPECT_FALSE(Combo().IsVisible()) << row;
                EXPECT_FALSE(EditBox().IsVisible()) << row;
            }
        }
        EXPECT_EQ(view->m_config, configs);
        EXPECT_EQ(view->m_fieldbus, fieldbus);
        EXPECT_FALSE(g_bModified);
        EXPECT_EQ(Cell(0), "");  // still no page
    }
}

TEST_P(AfterReplacement, TheProtocolQuestionComparesWithTheSubnetsOwnProtocol)
{
    if (GetParam() == Replace::New) {
        // A new project's own way there: its subnet put in general mode, a node added.
        Select(Subnet(1));
        ClickCell(0);
        Choose("User Config");
        ASSERT_TRUE(Tree().PersonClick(Subnet(1)));
        view->OnMenuAddNode();
    } else {
        const auto records = GeneralModeProject();
        // The project before had chosen another protocol on that subnet.
        Select(Subnet(1));
        ClickCell(0);
        Choose("Modbus Slave");
        ReplaceBy(GetParam(), *records);
    }
    const CONFIG before = view->m_config[1];
    ASSERT_EQ(before.protocol, "User Config");
    ASSERT_FALSE(Tree().Children(Subnet(1)).empty());

    // Each other protocol asks, and Cancel gives the subnet its own values back.
    for (const char* other : {"Halvorne Define", "Modbus Master", "Modbus Slave"}) {
        SCOPED_TRACE(other);
        Select(Subnet(1));
        ClickCell(0);
        host.ExpectMessageBox(res::LoadString(484)).Answer(IDCANCEL);
        Choose(other);
        EXPECT_EQ(view->m_config[1], before);
        EXPECT_EQ(Cell(0), "User Config");
        EXPECT_EQ(Tree().Children(Subnet(1)).size(), static_cast<std::size_t>(before.nNodes));
        Leave();
    }
    // OK drops the nodes and commands with the protocol.
    ClickCell(0);
    host.ExpectMessageBox(res::LoadString(484)).Answer(IDOK);
    Choose("Modbus Master");
    EXPECT_EQ(view->m_config[1].protocol, "Modbus Master");
    EXPECT_EQ(view->m_config[1].nNodes, 0);
    EXPECT_EQ(view->m_config[1].nCommands, 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, AfterReplacement,
                         ::testing::Values(Replace::New, Replace::Open, Replace::SerialUpload, Replace::EthernetUpload),
                         [](const auto& info) { return std::string(Name(info.param)); });

TEST_F(ReplacedProjectTest, TheCommunicationModeQuestionComparesWithTheOpenedMode)
{
    // The project before left its subnet in "Receiving only Mode "; the opened one is
    // in "Poll mode" with a node.
    const auto records = GeneralModeProject();
    view->m_config[1].protocol = view->m_strUserConfig;
    view->FillTree();
    Select(Subnet(1));
    ClickCell(12);
    Choose("Receiving only Mode ");
    ASSERT_EQ(g_strPrevCommMode[1], "Receiving only Mode ");
    ReplaceBy(Replace::Open, *records);

    Select(Subnet(1));
    ClickCell(12);
    host.ExpectMessageBox(res::LoadString(484)).Answer(IDCANCEL);
    Choose("Receiving only Mode ");
    EXPECT_EQ(view->m_config[1].general.commMode, "Poll mode");
    EXPECT_EQ(view->m_config[1].nNodes, 1);
    EXPECT_EQ(Cell(12), "Poll mode");
}

}  // namespace
}  // namespace editingtest
