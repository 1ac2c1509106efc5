// The grid's drop-down list in the main view: what a click opens, what a choice and
// the list's loss of focus store, and the question before a protocol or
// communication-mode change drops a subnet's nodes.
#include "tests/editor/editing_fixture.h"

namespace editingtest {
namespace {

using Strings = std::vector<std::string>;

TEST_F(EditingTest, ClickOnALabelShowsHelpOnlyAndAValueOpensItsSortedList)
{
    Select(Subnet(0));
    ClickCell(1, 0);
    EXPECT_EQ(Help(), res::LoadString(246));
    EXPECT_FALSE(Combo().IsVisible());
    EXPECT_FALSE(EditBox().IsVisible());

    ClickCell(1);
    EXPECT_EQ(view->m_nPage, 2);
    EXPECT_EQ(view->m_nRow, 1);
    EXPECT_EQ(view->m_nCol, 1);
    EXPECT_EQ(view->m_hCurItem, Subnet(0));
    ASSERT_TRUE(Combo().IsVisible());
    EXPECT_TRUE(Combo().HasFocus());
    EXPECT_TRUE(Combo().GetDroppedState());
    EXPECT_EQ(ListEntries(), (Strings{"115200", "1200", "19200", "2400", "300", "38400", "57600", "600", "9600"}));
    EXPECT_EQ(Combo().GetCurSel(), 0);  // the first entry, whatever the cell holds
    // Laid over the value cell, inside the grid and right of its label column.
    const Rect& grid = Grid().Position();
    const Rect& place = Combo().Position();
    EXPECT_GT(place.x, grid.x + grid.cx / 4);
    EXPECT_GT(place.y, grid.y);
    EXPECT_LT(place.y, grid.y + grid.cy / 4);
    EXPECT_EQ(Cell(1), "19200");

    // Leaving without a choice: the baud rate is shown, not stored; still a change.
    Leave();
    EXPECT_FALSE(Combo().IsVisible());
    EXPECT_EQ(Cell(1), "19200");
    EXPECT_EQ(view->m_config[0].master.baud, "19200");
    EXPECT_TRUE(g_bModified);
}

TEST_F(EditingTest, AChoiceIsStoredAtOnceAndTheLossOfFocusFollows)
{
    Select(Subnet(1));
    ClickCell(1);
    Choose("9600");
    EXPECT_FALSE(Combo().IsVisible());
    EXPECT_EQ(view->m_config[1].master.baud, "9600");
    EXPECT_EQ(Cell(1), "9600");
    EXPECT_TRUE(g_bModified);

    ClickCell(3);
    Choose("Even");
    EXPECT_EQ(view->m_config[1].master.parity, "Even");

    // Output mode: the pulse row follows what is stored.
    view->m_config[1].master.outputMode = view->m_strPulseOutput;
    ClickCell(9);
    Choose("Cycle");
    EXPECT_EQ(view->m_config[1].master.outputMode, "Cycle");
    EXPECT_FALSE(view->m_bPulseOutput);
    EXPECT_EQ(Colour(10), kCellGrey);
}

TEST_F(EditingTest, LeavingAStoreRowStoresTheFirstEntry)
{
    Populate(0, 1, 1);
    Select(Child(Child(Subnet(0), 0), 0));
    ClickCell(9);
    EXPECT_EQ(Help(), res::LoadString(398));
    EXPECT_EQ(ListEntries(), (Strings{"Fast scan", "Slow scan"}));
    view->m_config[0].commands[0].scanType = "Slow scan";
    Leave();
    EXPECT_EQ(view->m_config[0].commands[0].scanType, "Fast scan");
    EXPECT_EQ(Cell(9), "Fast scan");

    UseFamily(0);
    Select(Tree().GetRootItem());  // "Field bus"
    ClickCell(2);
    EXPECT_EQ(ListEntries(), (Strings{"125K", "250K", "500K", "Automatic interception"}));
    Leave();
    EXPECT_EQ(view->m_fieldbus.deviceNetBaud, "125K");
    ClickCell(3);
    Choose("32");
    EXPECT_EQ(view->m_fieldbus.inputBytes, "32");
    ClickCell(5);
    EXPECT_EQ(Help(), " ");
    EXPECT_FALSE(Combo().IsVisible());
    EXPECT_FALSE(EditBox().IsVisible());
}

TEST_F(EditingTest, ListOfAnotherItemThanTheSelectedOneIsLeftAlone)
{
    Select(Subnet(0));
    ClickCell(2);
    ASSERT_TRUE(Combo().IsVisible());
    g_bModified = false;
    Tree().SelectItem(Subnet(1));  // by code: the list keeps the focus
    EXPECT_TRUE(Combo().HasFocus());
    Grid().SetFocus();
    EXPECT_TRUE(Combo().IsVisible());
    EXPECT_FALSE(g_bModified);
    EXPECT_EQ(view->m_config[0].master.dataBits, "8");
}

TEST_F(EditingTest, ProtocolSwitchOnASubnetWithNodesAsksAndOkDropsThem)
{
    Populate(0, 2, 2);
    Select(Subnet(0));
    ClickCell(0);
    EXPECT_EQ(ListEntries(), (Strings{"Halvorne Define", "Modbus Master", "Modbus Slave", "User Config"}));

    // While the question is open the list, reopened over the cell, has lost the focus
    // to it: its loss of focus has run, showing the protocol already stored.
    bool nestedRan = false;
    host.ExpectMessageBox(res::LoadString(484))
        .Caption("Warning")
        .Buttons(MB_OKCANCEL)
        .Icon(MB_ICONEXCLAMATION)
        .While([&] {
            nestedRan = !Combo().IsVisible();
            EXPECT_EQ(view->m_config[0].protocol, "Modbus Slave");
            EXPECT_EQ(Cell(0), "Modbus Slave");
            // Laid out for the stored protocol: a slave shows no nodes, while the
            // record still has them.
            EXPECT_TRUE(Tree().Children(Subnet(0)).empty());
            EXPECT_EQ(view->m_config[0].nNodes, 2);
        })
        .Answer(IDOK);
    Choose("Modbus Slave");
    EXPECT_TRUE(nestedRan);

    const CONFIG& c = view->m_config[0];
    EXPECT_EQ(c.protocol, "Modbus Slave");
    EXPECT_EQ(c.nNodes, 0);
    EXPECT_EQ(c.nCommands, 0);
    EXPECT_TRUE(Tree().Children(Subnet(0)).empty());
    EXPECT_EQ(g_strPrevProtocol[0], "Modbus Slave");
    EXPECT_EQ(Cell(0), "Modbus Slave");
    EXPECT_EQ(Cell(5), c.slave.address);
    EXPECT_EQ(Colour(5), kCellWhite);
    for (long row = 7; row <= 14; ++row) {
        EXPECT_EQ(Cell(row), "") << row;
        EXPECT_EQ(Colour(row), kCellGrey) << row;
    }
    for (unsigned id : {32771u, 32772u, 32773u, 32774u})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_FALSE(Combo().IsVisible());
    EXPECT_TRUE(g_bModified);

    // Back to the master: the previous protocol asks nothing; the nodes stay dropped.
    ClickCell(0);
    Choose("Modbus Master");
    EXPECT_TRUE(Tree().Children(Subnet(0)).empty());
    EXPECT_TRUE(Enabled(32771));
    EXPECT_FALSE(Enabled(32772));
}

TEST_F(EditingTest, ProtocolSwitchCancelledKeepsTheProtocolAndItsNodes)
{
    Populate(0, 2, 2);
    Select(Subnet(0));
    ClickCell(0);
    host.ExpectMessageBox(res::LoadString(484)).Answer(IDCANCEL);
    Choose("Halvorne Define");

    const CONFIG& c = view->m_config[0];
    EXPECT_EQ(c.protocol, "Modbus Master");
    EXPECT_EQ(c.nNodes, 2);
    EXPECT_EQ(c.nCommands, 4);
    EXPECT_EQ(Cell(0), "Modbus Master");
    EXPECT_EQ(Texts(Subnet(0)), (Strings{"Node -1", "Node -2"}));
    EXPECT_EQ(Texts(Child(Subnet(0), 1)), (Strings{"03 Read Holding Register", "16 Preset Multiple Registers"}));
    EXPECT_EQ(Tree().GetItemData(Child(Child(Subnet(0), 1), 1)), 4u);
    EXPECT_EQ(g_strPrevProtocol[0], "Modbus Master");
    EXPECT_TRUE(Enabled(32771));
    EXPECT_EQ(Cell(1), c.master.baud);
    EXPECT_FALSE(Combo().IsVisible());
}

TEST_F(EditingTest, SwitchesThatDropNothingAskNothing)
{
    Select(Subnet(2));  // a master without nodes
    ClickCell(0);
    Choose("Halvorne Define");
    EXPECT_EQ(view->m_config[2].protocol, "Halvorne Define");
    for (long row = 5; row <= 14; ++row)
        EXPECT_EQ(Colour(row), kCellGrey) << row;
    EXPECT_FALSE(Enabled(32771));

    // From a slave or a define protocol nothing is asked, even with nodes in the record.
    view->m_config[2].nNodes = 1;
    ClickCell(0);
    Choose("Modbus Master");
    EXPECT_EQ(Texts(Subnet(2)), (Strings{view->m_config[2].nodes[0].name}));
    EXPECT_TRUE(Enabled(32771));
}

TEST_F(EditingTest, GeneralModeProtocolLaysOutItsCommandsAndCommunicationMode)
{
    CONFIG& c = view->m_config[1];
    c.protocol = view->m_strUserConfig;
    Populate(1, 1, 2);
    g_strPrevProtocol[1] = view->m_strUserConfig;
    Select(Subnet(1));
    ClickCell(0);
    Leave();  // the protocol row is shown again and the subtree rebuilt from the record
    EXPECT_EQ(Texts(Child(Subnet(1), 0)), (Strings{"Command-1", "Command-2"}));
    EXPECT_EQ(Tree().GetItemData(Child(Child(Subnet(1), 0), 1)), 2u);
    EXPECT_FALSE(Tree().IsExpanded(Child(Subnet(1), 0)));

    // Poll mode to receiving only: asked, and OK drops the nodes.
    ClickCell(12);
    EXPECT_EQ(ListEntries(), (Strings{"Poll mode", "Receiving only Mode "}));
    host.ExpectMessageBox(res::LoadString(484)).Answer(IDOK);
    Choose("Receiving only Mode ");
    EXPECT_EQ(c.general.commMode, "Receiving only Mode ");
    EXPECT_EQ(c.nNodes, 0);
    EXPECT_TRUE(Tree().Children(Subnet(1)).empty());
    EXPECT_FALSE(Enabled(32771));
    for (long row : {12, 13, 14})
        EXPECT_EQ(Colour(row), kCellWhite) << row;
    for (long row : {6, 7, 8, 9, 11})
        EXPECT_EQ(Colour(row), kCellGrey) << row;
    EXPECT_EQ(Cell(13), c.general.frameBreakTime);

    // Back to poll mode: nothing to ask.
    ClickCell(12);
    Choose("Poll mode");
    EXPECT_EQ(c.general.commMode, "Poll mode");
    EXPECT_TRUE(Enabled(32771));
    EXPECT_EQ(Colour(13), kCellGrey);
    EXPECT_EQ(Colour(6), kCellWhite);
}

TEST_F(EditingTest, CommunicationModeSwitchCancelledKeepsPollMode)
{
    CONFIG& c = view->m_config[0];
    c.protocol = view->m_strUserConfig;
    g_strPrevProtocol[0] = c.protocol;
    Populate(0, 1, 1);
    Select(Subnet(0));
    ClickCell(12);
    host.ExpectMessageBox(res::LoadString(484)).Answer(IDCANCEL);
    Choose("Receiving only Mode ");
    EXPECT_EQ(c.general.commMode, "Poll mode");
    EXPECT_EQ(Cell(12), "Poll mode");
    EXPECT_EQ(c.nNodes, 1);
    EXPECT_EQ(Tree().Children(Subnet(0)).size(), 1u);
    EXPECT_TRUE(Enabled(32771));
}

TEST_F(EditingTest, Family3InterfaceAndAutomaticTransmission)
{
    UseFamily(3);
    CONFIG& c = view->m_config[0];
    c.protocol = view->m_strUserConfig;
    c.general.autoTransmit = view->m_strTurnOn;
    Select(Subnet(0));
    ClickCell(18);
    Choose("RS232");
    EXPECT_EQ(c.general.interface, "RS232");
    EXPECT_EQ(Cell(19), "RS485");

    ClickCell(15);
    EXPECT_EQ(ListEntries(), (Strings{"Turn down", "Turn on"}));
    Leave();  // a store row: the first entry
    EXPECT_EQ(c.general.autoTransmit, "Turn down");
    EXPECT_EQ(Colour(16), kCellGrey);

    // The control mode on row 12 is stored and greys the frame length when the time
    // interval ends a frame.
    ClickCell(12);
    Choose("Frame that got the Time Interval between Characters");
    EXPECT_EQ(c.general.controlMode, "Frame that got the Time Interval between Characters");
    EXPECT_EQ(Colour(14), kCellGrey);
    EXPECT_EQ(c.general.commMode, "Poll mode");
}

TEST_F(EditingTest, ProfibusValidLengthOfAUserConfigSubnet)
{
    UseFamily(3);
    view->m_config[0].protocol = view->m_strUserConfig;
    Select(Tree().GetRootItem());
    ClickCell(3);
    EXPECT_EQ(Help(), res::LoadString(385));
    Choose("Turn on");
    EXPECT_EQ(view->m_config[0].general.profibusValidLength, "Turn on");
}

}  // namespace
}  // namespace editingtest
