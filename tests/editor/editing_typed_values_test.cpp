// Values typed into the grid's in-place edit of the main view: checked when the edit
// loses the focus, stored or refused, and shown in the cell; node addresses rename
// their nodes, command numbers their commands; the repeated-address message and the
// PLC-address question.
#include "tests/editor/editing_fixture.h"

namespace editingtest {
namespace {

using Strings = std::vector<std::string>;

TEST_F(EditingTest, SubnetRowsStoreTheTypedTextWhenItsNumberIsInRange)
{
    CONFIG& c = view->m_config[0];
    Select(Subnet(0));
    EXPECT_EQ(TypeInto(7, "500ms"), "500ms");
    EXPECT_EQ(c.master.respTimeout, "500ms");
    EXPECT_EQ(TypeInto(7, "299"), "");  // cleared; the record keeps its value
    EXPECT_EQ(c.master.respTimeout, "500ms");
    EXPECT_EQ(TypeInto(8, ""), "");
    EXPECT_EQ(c.master.pollDelay, "");
    EXPECT_EQ(TypeInto(11, "0"), c.master.scanRate);  // restored
    EXPECT_EQ(c.master.scanRate, "10");
    EXPECT_EQ(TypeInto(11, "255"), "255");
    EXPECT_EQ(c.master.scanRate, "255");

    // A general-mode subnet stores into its own block.
    CONFIG& g = view->m_config[1];
    g.protocol = view->m_strUserConfig;
    g.general.outputMode = view->m_strPulseOutput;
    Select(Subnet(1));
    EXPECT_EQ(TypeInto(10, "199"), "");
    EXPECT_EQ(TypeInto(10, "2500"), "2500");
    EXPECT_EQ(g.general.pulseTime, "2500");
    EXPECT_EQ(c.master.pulseTime, "-1");
}

TEST_F(EditingTest, LeavingTheEditUnchangedStillMarksAChange)
{
    Select(Subnet(0));
    ClickCell(7);
    ASSERT_TRUE(EditBox().HasFocus());
    EXPECT_EQ(EditBox().Text(), Cell(7));
    EXPECT_EQ(Help(), res::LoadString(252));
    Leave();
    EXPECT_FALSE(EditBox().IsVisible());
    EXPECT_TRUE(g_bModified);
}

TEST_F(EditingTest, Family3RowsRestoreOrClear)
{
    UseFamily(3);
    CONFIG& c = view->m_config[0];
    c.protocol = view->m_strUserConfig;
    c.general.charTimeout = "20";
    c.general.controlMode = view->m_strFrameByLength;
    c.general.autoTransmit = view->m_strTurnOn;
    Select(Subnet(0));
    EXPECT_EQ(TypeInto(13, "301"), "20");
    EXPECT_EQ(TypeInto(13, "300"), "300");
    EXPECT_EQ(c.general.charTimeout, "300");
    EXPECT_EQ(TypeInto(14, "112"), "");
    EXPECT_EQ(TypeInto(14, "111"), "111");
    EXPECT_EQ(c.general.frameLength, "111");
    EXPECT_EQ(TypeInto(16, "9"), "");
    EXPECT_EQ(TypeInto(16, "60000"), "60000");
    EXPECT_EQ(c.general.autoTransmitCycle, "60000");
}

struct DeviceNetCase {
    const char* typed;
    bool stored;
};

class DeviceNetAddressTest : public EditingTest, public ::testing::WithParamInterface<DeviceNetCase> {};

TEST_P(DeviceNetAddressTest, CanonicalAddressesUpTo63)
{
    UseFamily(0);
    view->m_fieldbus.deviceNetAddress = "5";
    Select(Tree().GetRootItem());
    const std::string shown = TypeInto(1, GetParam().typed);
    const std::string expected = GetParam().stored ? GetParam().typed : "5";
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(view->m_fieldbus.deviceNetAddress, expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, DeviceNetAddressTest,
                         ::testing::Values(DeviceNetCase{"07", false}, DeviceNetCase{"+7", false},
                                           DeviceNetCase{" 7", false}, DeviceNetCase{"64", false},
                                           DeviceNetCase{"", false}, DeviceNetCase{"63", true},
                                           DeviceNetCase{"0", true}));

TEST_F(EditingTest, EthernetAddressesAreDottedAddresses)
{
    UseFamily(4);
    Select(Tree().GetRootItem());  // "Ethernet"
    EXPECT_EQ(TypeInto(2, "192.168.000.010"), "192.168.000.010");
    EXPECT_EQ(view->m_fieldbus.ipAddress, "192.168.000.010");
    EXPECT_EQ(TypeInto(3, "1.2.3.256"), view->m_fieldbus.subnetMask);
    EXPECT_EQ(TypeInto(6, "8.8.4.4"), "8.8.4.4");
    EXPECT_EQ(view->m_fieldbus.dns2, "8.8.4.4");
}

TEST_F(EditingTest, NodeAddressRenamesTheNodeAndItsCommands)
{
    Populate(0, 2, 2);
    CONFIG& c = view->m_config[0];
    const HTREEITEM node1 = Child(Subnet(0), 0);
    Select(node1);
    EXPECT_EQ(TypeInto(0, "17"), "17");
    EXPECT_EQ(c.nodes[0].address, "17");
    EXPECT_EQ(c.nodes[0].name, "Node -17");
    EXPECT_EQ(Tree().GetItemText(node1), "Node -17");
    EXPECT_EQ(c.commands[0].slaveAddress, "17");
    EXPECT_EQ(c.commands[1].slaveAddress, "17");
    EXPECT_EQ(c.commands[2].slaveAddress, "2");

    // The address of the other node: the message, and the old address comes back.
    host.ExpectMessageBox("Node name can not be repeated!").Buttons(MB_OK);
    EXPECT_EQ(TypeInto(0, "2"), "17");
    EXPECT_EQ(c.nodes[0].address, "17");

    // Not canonical: the node and the commands that used its address have none.
    EXPECT_EQ(TypeInto(0, "12a"), "");
    EXPECT_EQ(c.nodes[0].address, "-1");
    EXPECT_EQ(c.commands[0].slaveAddress, "-1");
    EXPECT_EQ(c.commands[2].slaveAddress, "2");
    EXPECT_EQ(Tree().GetItemText(node1), "Node -17");  // the label stays

    // Out of range on an unset address: the cell ends empty.
    EXPECT_EQ(TypeInto(0, "300"), "");
    EXPECT_EQ(c.nodes[0].address, "-1");
}

TEST_F(EditingTest, GeneralModeCommandNumber)
{
    CONFIG& c = view->m_config[0];
    c.protocol = view->m_strUserConfig;
    Populate(0, 1, 1);
    const HTREEITEM command = Child(Child(Subnet(0), 0), 0);
    Select(command);
    EXPECT_EQ(Cell(0), "1");
    for (long row = 1; row <= 9; ++row) {
        ClickCell(row);
        EXPECT_FALSE(EditBox().IsVisible()) << row;
    }
    EXPECT_EQ(TypeInto(0, "0"), "1");
    EXPECT_EQ(c.commands[0].functionCode, "101");
    EXPECT_EQ(TypeInto(0, "5"), "5");
    EXPECT_EQ(c.commands[0].functionCode, "105");
    EXPECT_EQ(Tree().GetItemText(command), "Command-5");
    EXPECT_EQ(TypeInto(0, "105"), "105");  // the stored code itself
    EXPECT_EQ(c.commands[0].functionCode, "105");
}

TEST_F(EditingTest, StartAddressAndThePlcAddressQuestion)
{
    Populate(0, 1, 2);  // codes 3 and 16
    INSTRUCTION& cmd = view->m_config[0].commands[0];
    Select(Child(Child(Subnet(0), 0), 0));
    host.ExpectMessageBox(res::LoadString(415)).Buttons(MB_OKCANCEL).Answer(IDOK);
    EXPECT_EQ(TypeInto(2, "40001"), "0");
    EXPECT_EQ(cmd.startAddress, "0");
    host.ExpectMessageBox(res::LoadString(415)).Answer(IDCANCEL);
    EXPECT_EQ(TypeInto(2, "40001"), "40001");
    EXPECT_EQ(cmd.startAddress, "40001");
    EXPECT_EQ(TypeInto(2, "040"), "40001");  // not canonical
    // Out of range: the stored address comes back, and it is asked about again.
    host.ExpectMessageBox(res::LoadString(415)).Answer(IDCANCEL);
    EXPECT_EQ(TypeInto(2, "65536"), "40001");
    EXPECT_EQ(TypeInto(2, "65535"), "65535");

    cmd.functionCode = "1";
    EXPECT_EQ(TypeInto(2, "5"), "5");  // coils are never converted
    cmd.functionCode = "5";
    host.ExpectMessageBox(res::LoadString(415)).Answer(IDOK);
    EXPECT_EQ(TypeInto(2, "5"), "4");
    EXPECT_EQ(cmd.startAddress, "4");
}

TEST_F(EditingTest, CountLimitsAndByteCounts)
{
    Populate(0, 1, 2);
    CONFIG& c = view->m_config[0];
    INSTRUCTION& cmd = c.commands[0];
    cmd.functionCode = "1";
    Select(Child(Child(Subnet(0), 0), 0));
    EXPECT_EQ(TypeInto(3, "2001"), "1");
    EXPECT_EQ(TypeInto(3, "2000"), "2000");
    EXPECT_EQ(cmd.count, "2000");
    EXPECT_EQ(TypeInto(3, "0"), "2000");
    EXPECT_EQ(Cell(6), cmd.byteCount);

    cmd.functionCode = "15";
    EXPECT_EQ(TypeInto(3, "9"), "9");
    EXPECT_EQ(cmd.byteCount, "2");
    EXPECT_EQ(Cell(6), "2");
    EXPECT_EQ(TypeInto(3, "8"), "8");
    EXPECT_EQ(cmd.byteCount, "1");

    Select(Child(Child(Subnet(0), 0), 1));  // code 16
    EXPECT_EQ(TypeInto(3, "10"), "10");
    EXPECT_EQ(c.commands[1].byteCount, "20");
    EXPECT_EQ(Cell(6), "20");
    EXPECT_EQ(TypeInto(3, "128"), "10");  // registers of family 2: at most 127
    EXPECT_EQ(c.commands[1].byteCount, "20");

}

TEST_F(EditingTest, FamilyFourCountHasNoLimit)
{
    UseFamily(4);
    view->m_config[0].protocol = view->m_strModbusMaster;
    Populate(0, 1, 1);
    Select(Child(Child(Subnet(0), 0), 0));
    EXPECT_EQ(TypeInto(3, "100000"), "100000");
    EXPECT_EQ(view->m_config[0].commands[0].count, "100000");
}

TEST_F(EditingTest, MappingAddressIsLowerCaseHexShownWithH)
{
    Populate(0, 1, 2);
    INSTRUCTION& read = view->m_config[0].commands[0];   // code 3
    INSTRUCTION& write = view->m_config[0].commands[1];  // code 16
    Select(Child(Child(Subnet(0), 0), 0));
    EXPECT_EQ(Cell(4), "4000H");
    ClickCell(4);
    EXPECT_EQ(EditBox().Text(), "4000H");
    Leave();
    EXPECT_EQ(Cell(4), "4000H");  // "4000H" is taken as 4000
    EXPECT_EQ(read.mapAddress, "4000");  // out of a reading command's range: the stored value comes back

    EXPECT_EQ(TypeInto(4, "4aH"), "4aH");
    EXPECT_EQ(read.mapAddress, "4a");
    for (const char* refused : {"4A", "0x4a", "004a", "400"})
        EXPECT_EQ(TypeInto(4, refused), "4aH") << refused;
    EXPECT_EQ(read.mapAddress, "4a");

    read.mapAddress = "-1";  // not set: the cell stays empty rather than "-1H"
    EXPECT_EQ(TypeInto(4, "4A"), "");

    Select(Child(Child(Subnet(0), 0), 1));
    EXPECT_EQ(TypeInto(4, "3fff"), "4000H");
    EXPECT_EQ(TypeInto(4, "43ff"), "43ffH");
    EXPECT_EQ(write.mapAddress, "43ff");
}

TEST_F(EditingTest, MappingBitOfACoilCommand)
{
    Populate(0, 1, 1);
    INSTRUCTION& cmd = view->m_config[0].commands[0];
    cmd.functionCode = "1";
    Select(Child(Child(Subnet(0), 0), 0));
    EXPECT_EQ(TypeInto(5, "8"), "-1");
    EXPECT_EQ(TypeInto(5, "7"), "7");
    EXPECT_EQ(cmd.mapBit, "7");
}

TEST_F(EditingTest, AClickOnAnotherCellWhileTypingStoresFirst)
{
    Select(Subnet(0));
    ClickCell(7);
    ASSERT_TRUE(EditBox().PersonType("1000"));
    ClickCell(8);  // the edit's loss of focus runs before the click
    EXPECT_EQ(view->m_config[0].master.respTimeout, "1000");
    EXPECT_EQ(Cell(7), "1000");
    EXPECT_TRUE(EditBox().IsVisible());
    EXPECT_EQ(EditBox().Text(), Cell(8));
    EXPECT_EQ(view->m_nRow, 8);
}

}  // namespace
}  // namespace editingtest
