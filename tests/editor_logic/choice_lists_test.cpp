// What a click on the property grid opens: the help text of each page and row, which
// value cells open an editor, and the list each choice row offers.
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/logic/choice_lists.h"
#include "editor/logic/property_pages.h"
#include "res/string_table.h"
#include "tests/support/project_fixture.h"

namespace {

using Choices = std::vector<CString>;

class ChoiceListsTest : public testsupport::ProjectFixture {
protected:
    CellEditor Editor(int page, int row, int subnet = 0)
    {
        return EditorFor(labels, ctx, page, row, configs[subnet], configs[0], command);
    }
    CellEditorKind Kind(int page, int row) { return Editor(page, row).kind; }
    // The rows of a page that open any editor, from 0 to 23.
    std::vector<int> EditableRows(int page)
    {
        std::vector<int> rows;
        for (int row = 0; row < 24; ++row)
            if (Kind(page, row) != CellEditorKind::None)
                rows.push_back(row);
        return rows;
    }
    HelpPane Help(int page, int row) { return HelpTextFor(labels, ctx, page, row, configs[0], configs[0]); }

    EditorContext ctx;
    INSTRUCTION command;
};

using Rows = std::vector<int>;

TEST_F(ChoiceListsTest, FieldbusPageRowsByFamily)
{
    ctx.family = 0;
    EXPECT_EQ(EditableRows(kPageFieldbus), (Rows{1, 2, 3, 4}));
    EXPECT_EQ(Kind(kPageFieldbus, 1), CellEditorKind::Edit);
    EXPECT_EQ(Editor(kPageFieldbus, 2).choices, (Choices{"125K", "250K", "500K", "Automatic interception"}));
    EXPECT_EQ(Editor(kPageFieldbus, 3).choices, (Choices{"8", "16", "32", "64", "96", "128", "160"}));
    EXPECT_EQ(Editor(kPageFieldbus, 4).choices, (Choices{"8", "16", "32", "64", "96", "112"}));
    ctx.interfaceVariant = true;
    EXPECT_EQ(EditableRows(kPageFieldbus), (Rows{1, 3, 4}));
    ctx.interfaceVariant = false;

    ctx.family = 1;
    EXPECT_EQ(EditableRows(kPageFieldbus), (Rows{1, 2}));
    EXPECT_EQ(Editor(kPageFieldbus, 2).choices, (Choices{"8", "16", "48", "112"}));
    configs[0].protocol = labels.m_strUserConfig;
    EXPECT_EQ(EditableRows(kPageFieldbus), (Rows{1, 2}));
    ctx.family = 3;
    EXPECT_EQ(EditableRows(kPageFieldbus), (Rows{1, 2, 3}));
    EXPECT_EQ(Editor(kPageFieldbus, 3).choices, (Choices{"Turn on", "Turn down"}));

    ctx.family = 4;
    EXPECT_EQ(EditableRows(kPageFieldbus), (Rows{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Editor(kPageFieldbus, 1).choices, (Choices{"Manual Asssign", "BOOTP", "DHCP"}));
    EXPECT_EQ(Kind(kPageFieldbus, 6), CellEditorKind::Edit);
    ctx.family = 2;
    EXPECT_EQ(EditableRows(kPageFieldbus), Rows{});
}

struct SubnetRowsCase {
    const char* name;
    int family;
    const char* protocol;  // a label of the vocabulary, by its English text
    bool interfaceVariant;
    bool pulseOutput;
    const char* commMode;
    Rows editable;
};

class SubnetRowsTest : public ChoiceListsTest, public ::testing::WithParamInterface<SubnetRowsCase> {};

TEST_P(SubnetRowsTest, EditableRowsOfTheProtocol)
{
    const SubnetRowsCase& k = GetParam();
    ctx.family = k.family;
    ctx.interfaceVariant = k.interfaceVariant;
    ctx.pulseOutput = k.pulseOutput;
    configs[0].protocol = k.protocol;
    if (k.commMode)
        configs[0].general.commMode = k.commMode;
    EXPECT_EQ(EditableRows(kPageSubnet), k.editable);
}

// Rows 0 to 23 without `left`.
Rows AllBut(Rows left)
{
    Rows rows;
    for (int r = 0; r < 24; ++r)
        if (std::find(left.begin(), left.end(), r) == left.end())
            rows.push_back(r);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(
    Protocols, SubnetRowsTest,
    ::testing::Values(
        SubnetRowsCase{"Master2", 2, "Modbus Master", false, false, nullptr, {0, 1, 2, 3, 4, 6, 7, 8, 9, 11}},
        SubnetRowsCase{"Master2Pulse", 2, "Modbus Master", false, true, nullptr, {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11}},
        SubnetRowsCase{"Master2Variant", 2, "Modbus Master", true, false, nullptr, {0, 1, 2, 3, 4, 6, 7, 8, 9, 11, 12}},
        SubnetRowsCase{"Master4", 4, "Modbus Master", false, false, nullptr, {1, 3, 4, 7, 8, 9, 11}},
        SubnetRowsCase{"Master3", 3, "Modbus Master", false, false, nullptr, {0, 1, 2, 3, 4, 6, 7, 8, 9, 11, 18}},
        SubnetRowsCase{"Master3Variant", 3, "Modbus Master", true, false, nullptr, AllBut({5, 10})},
        SubnetRowsCase{"Slave1", 1, "Modbus Slave", false, false, nullptr, {1, 2, 3, 4, 5, 6}},
        SubnetRowsCase{"Define2", 2, "Halvorne Define", false, false, nullptr, {0, 1, 2, 3, 4}},
        SubnetRowsCase{"General2Poll", 2, "User Config", false, false, "Poll mode", {0, 1, 2, 3, 4, 6, 7, 8, 9, 12}},
        SubnetRowsCase{"General2PollPulse", 2, "User Config", false, true, "Poll mode",
                       {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 12}},
        SubnetRowsCase{"General2Receiving", 2, "User Config", false, false, "Receiving only Mode ",
                       {0, 1, 2, 3, 4, 12, 13, 14}},
        // The new project's frame by time interval and automatic transmission off.
        SubnetRowsCase{"General3", 3, "User Config", false, false, nullptr, {0, 1, 2, 3, 4, 12, 13, 15, 17, 18}},
        SubnetRowsCase{"Unknown0", 0, "Modbus-Master", false, false, nullptr, AllBut({})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChoiceListsTest, Family3UserConfigRowsFollowControlModeAndAutoTransmit)
{
    ctx.family = 3;
    configs[0].protocol = labels.m_strUserConfig;
    configs[0].general.controlMode = labels.m_strFrameByCharTimeout;
    configs[0].general.autoTransmit = labels.m_strTurnDown;
    EXPECT_EQ(EditableRows(kPageSubnet), (Rows{0, 1, 2, 3, 4, 12, 13, 15, 17, 18}));
    EXPECT_EQ(Editor(kPageSubnet, 12).choices,
              (Choices{"Frame that got the Time Interval between Characters", "Frame that got the length"}));
    EXPECT_EQ(Kind(kPageSubnet, 13), CellEditorKind::Edit);
    EXPECT_EQ(Editor(kPageSubnet, 15).choices, (Choices{"Turn on", "Turn down"}));
    EXPECT_EQ(Editor(kPageSubnet, 18).choices, (Choices{"RS485", "RS232"}));
    configs[0].general.controlMode = labels.m_strFrameByLength;
    EXPECT_EQ(Kind(kPageSubnet, 14), CellEditorKind::Edit);  // the frame length is typed outside general mode
    configs[0].general.autoTransmit = labels.m_strTurnOn;
    EXPECT_EQ(EditableRows(kPageSubnet), (Rows{0, 1, 2, 3, 4, 12, 13, 14, 15, 16, 17, 18}));
}

TEST_F(ChoiceListsTest, SubnetChoiceLists)
{
    configs[0].protocol = labels.m_strUserConfig;  // general mode of family 2
    ctx.family = 2;
    EXPECT_EQ(Editor(kPageSubnet, 0).choices,
              (Choices{"Modbus Master", "Modbus Slave", "Halvorne Define", "User Config"}));
    EXPECT_EQ(Editor(kPageSubnet, 1).choices,
              (Choices{"300", "600", "1200", "2400", "9600", "19200", "38400", "57600", "115200"}));
    EXPECT_EQ(Editor(kPageSubnet, 2).choices, Choices{"8"});
    EXPECT_EQ(Editor(kPageSubnet, 3).choices, (Choices{"None", "Odd", "Even", "Mark", "Space"}));
    EXPECT_EQ(Editor(kPageSubnet, 4).choices, (Choices{"1", "2"}));
    EXPECT_EQ(Editor(kPageSubnet, 6).choices, (Choices{"RTU", "ASCII"}));
    EXPECT_EQ(Editor(kPageSubnet, 9).choices, (Choices{"Cycle", "Forbidden", "Change of Value"}));
    EXPECT_EQ(Editor(kPageSubnet, 12).choices, (Choices{"Poll mode", "Receiving only Mode "}));
    EXPECT_EQ(Kind(kPageSubnet, 7), CellEditorKind::Edit);
    configs[0].general.commMode = labels.m_strReceivingOnlyMode;
    EXPECT_EQ(Editor(kPageSubnet, 14).choices, (Choices{"None", "CRC check", "Sum check"}));
    EXPECT_EQ(Kind(kPageSubnet, 13), CellEditorKind::Edit);

    ctx.family = 0;
    configs[0].protocol = labels.m_strModbusMaster;
    EXPECT_EQ(Editor(kPageSubnet, 0).choices, (Choices{"Modbus Master", "Modbus Slave"}));
    ctx.family = 3;
    EXPECT_EQ(Editor(kPageSubnet, 0).choices, (Choices{"Modbus Master", "Modbus Slave", "User Config"}));
    ctx.family = 4;
    EXPECT_EQ(Editor(kPageSubnet, 1).choices,
              (Choices{"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"}));
    ctx.family = 2;
    ctx.interfaceVariant = true;
    EXPECT_EQ(Editor(kPageSubnet, 12).choices, (Choices{"RS485", "RS232"}));
}

TEST_F(ChoiceListsTest, NodeAndCommandPages)
{
    EXPECT_EQ(EditableRows(kPageNode), Rows{0});
    EXPECT_EQ(Kind(kPageNode, 0), CellEditorKind::Edit);

    command.functionCode = "3";
    EXPECT_EQ(EditableRows(kPageCommand), (Rows{2, 3, 4, 9}));
    EXPECT_EQ(Editor(kPageCommand, 9).choices, (Choices{"Fast scan", "Slow scan"}));
    EXPECT_EQ(Kind(kPageCommand, 4), CellEditorKind::Edit);
    command.functionCode = "6";
    EXPECT_EQ(EditableRows(kPageCommand), (Rows{2, 4, 9}));
    command.functionCode = "1";
    EXPECT_EQ(EditableRows(kPageCommand), (Rows{2, 3, 4, 5, 9}));
    command.functionCode = "5";
    EXPECT_EQ(EditableRows(kPageCommand), (Rows{2, 4, 5, 9}));

    configs[0].protocol = labels.m_strUserConfig;
    EXPECT_EQ(EditableRows(kPageCommand), Rows{0});
    EXPECT_EQ(Kind(kPageCommand, 0), CellEditorKind::Edit);
}

TEST_F(ChoiceListsTest, HelpTexts)
{
    using A = HelpPane::Action;
    ctx.family = 0;
    EXPECT_EQ(Help(kPageFieldbus, 0), (HelpPane{A::Set, "PROFIBUS DP"}));
    EXPECT_EQ(Help(kPageFieldbus, 2), (HelpPane{A::Set, "DeviceNet communication baud rate"}));
    EXPECT_EQ(Help(kPageFieldbus, 4).text, res::LoadString(244));
    EXPECT_EQ(Help(kPageFieldbus, 5), (HelpPane{A::Set, " "}));
    ctx.family = 1;
    EXPECT_EQ(Help(kPageFieldbus, 1), (HelpPane{A::Set, "Profibus input bytes"}));
    EXPECT_EQ(Help(kPageFieldbus, 3).action, A::Unchanged);
    ctx.family = 3;
    configs[0].protocol = labels.m_strUserConfig;
    EXPECT_EQ(Help(kPageFieldbus, 3).text, res::LoadString(385));
    ctx.family = 4;
    EXPECT_EQ(Help(kPageFieldbus, 2), (HelpPane{A::Set, ""}));

    EXPECT_EQ(Help(kPageSubnet, 0).text, res::LoadString(245));
    EXPECT_EQ(Help(kPageSubnet, 7).text, res::LoadString(252));
    EXPECT_EQ(Help(kPageSubnet, 14).text, res::LoadString(259));
    EXPECT_EQ(Help(kPageSubnet, 15), (HelpPane{A::Set, ""}));

    EXPECT_EQ(Help(kPageNode, 0).text, res::LoadString(260));  // "User Config"
    EXPECT_EQ(Help(kPageNode, 1).action, A::Unchanged);
    configs[0].protocol = labels.m_strModbusMaster;
    EXPECT_EQ(Help(kPageNode, 0).text, res::LoadString(261));

    ctx.family = 2;
    const unsigned count[] = {390, 391, 392};
    for (int family = 0; family < 3; ++family) {
        ctx.family = family;
        EXPECT_EQ(Help(kPageCommand, 3).text, res::LoadString(count[family])) << family;
    }
    ctx.family = 3;
    EXPECT_EQ(Help(kPageCommand, 3).action, A::Unchanged);
    EXPECT_EQ(Help(kPageCommand, 7).text, res::LoadString(397));
    ctx.family = 2;
    EXPECT_EQ(Help(kPageCommand, 7).text, res::LoadString(396));
    ctx.dataFilterMode = true;
    EXPECT_EQ(Help(kPageCommand, 7).text, res::LoadString(395));
    EXPECT_EQ(Help(kPageCommand, 6), (HelpPane{A::Set, ""}));
    EXPECT_EQ(Help(kPageCommand, 10).action, A::Unchanged);

    configs[0].protocol = labels.m_strUserConfig;  // general mode: only the command number
    EXPECT_EQ(Help(kPageCommand, 0).text, "Command No.");
    for (int row = 1; row <= 9; ++row)
        EXPECT_EQ(Help(kPageCommand, row).action, A::Stop) << row;
    EXPECT_EQ(Help(kPageCommand, 10).action, A::Unchanged);
}

}  // namespace
