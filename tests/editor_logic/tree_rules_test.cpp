// The shape of the project tree and the rule by which an item is recognised.
#include <gtest/gtest.h>

#include "editor/logic/project_defaults.h"
#include "editor/logic/tree_rules.h"
#include "project/runtime_state.h"
#include "res/string_table.h"
#include "tests/support/project_fixture.h"

namespace {

class TreeRulesTest : public testsupport::ProjectFixture {
protected:

    void AddNode(int s, const char* name)
    {
        CONFIG& c = config[s];
        c.nodes[c.nNodes] = {"1", name};
        ++c.nNodes;
    }
    void AddCommand(int s, int node, const char* code)
    {
        CONFIG& c = config[s];
        c.commands[c.nCommands].nodeIndex = node;
        c.commands[c.nCommands].functionCode = code;
        ++c.nCommands;
    }

    SubnetConfigs& config = configs;
    FIELDBUS& bus = fieldbus;
};

struct RootsCase {
    int family;
    int model;
    std::vector<std::string> texts;
    int fieldbus;
    std::array<int, 4> subnet;
};

class TreeRootsTest : public TreeRulesTest, public ::testing::WithParamInterface<RootsCase> {};

TEST_P(TreeRootsTest, RootsByFamilyAndModel)
{
    const RootsCase& k = GetParam();
    const auto roots = TreeRootsFor(k.family, k.model, labels);
    ASSERT_TRUE(roots.has_value());
    EXPECT_EQ(roots->texts, k.texts);
    EXPECT_EQ(roots->fieldbus, k.fieldbus);
    EXPECT_EQ(roots->subnet, k.subnet);
}

INSTANTIATE_TEST_SUITE_P(
    Families, TreeRootsTest,
    ::testing::Values(RootsCase{0, 1, {"Field bus", "Subnet"}, 0, {1, -1, -1, -1}},
                      RootsCase{1, 2, {"Field bus", "Subnet"}, 0, {1, -1, -1, -1}},
                      RootsCase{3, 1, {"Field bus", "Subnet"}, 0, {1, -1, -1, -1}},
                      RootsCase{2, 1, {"Subnet 1", "Subnet 2", "Subnet 3", "Subnet 4"}, -1, {0, 1, 2, 3}},
                      RootsCase{2, 2, {"Subnet 1", "Subnet 2"}, -1, {0, 1, -1, -1}},
                      RootsCase{4, 1, {"Ethernet", "Subnet_1", "Subnet_2"}, 0, {1, 2, -1, -1}}));

TEST_F(TreeRulesTest, FamilyOutsideTheKnownOnesHasNoRoots)
{
    EXPECT_FALSE(TreeRootsFor(5, 1, labels).has_value());
    EXPECT_FALSE(TreeRootsFor(-1, 1, labels).has_value());
}

TEST_F(TreeRulesTest, ClassifiesByTheTextsOfItemParentAndGrandparent)
{
    struct Case {
        const char *t0, *t1, *t2;
        TreeItemKind kind;
        int subnet;
        bool bus;
    };
    const Case cases[] = {
        {"Field bus", "", "", TreeItemKind::Fieldbus, -1, true},
        {"Ethernet", "", "", TreeItemKind::Fieldbus, -1, true},
        {"Subnet", "", "", TreeItemKind::Subnet, 0, false},
        {"Subnet_2", "", "", TreeItemKind::Subnet, 1, false},
        {"Subnet 3", "", "", TreeItemKind::Subnet, 2, false},
        {"New Node", "Subnet 4", "", TreeItemKind::Node, 3, false},
        {"03 Read Holding Register", "Node -5", "Subnet 2", TreeItemKind::Command, 1, false},
        // A node named like a subnet counts as a subnet item, and subnet 0's labels
        // are tried first.
        {"Subnet 1", "Subnet 3", "", TreeItemKind::Subnet, 0, false},
        {"Command-1", "Subnet 1", "Subnet 3", TreeItemKind::Node, 0, false},
        {"Item", "", "", TreeItemKind::None, -1, false},
        {"subnet 1", "", "", TreeItemKind::None, -1, false},
    };
    for (const Case& c : cases) {
        const TreeItemClass got = ClassifyTreeItem(labels, c.t0, c.t1, c.t2);
        EXPECT_EQ(got.kind, c.kind) << c.t0;
        EXPECT_EQ(got.subnet, c.subnet) << c.t0;
        EXPECT_EQ(got.busSide, c.bus) << c.t0;
    }
}

TEST_F(TreeRulesTest, CommandItemTexts)
{
    EXPECT_EQ(CommandItemText(labels, "3", false), std::optional<CString>("03 Read Holding Register"));
    EXPECT_EQ(CommandItemText(labels, "16", false), std::optional<CString>("16 Preset Multiple Registers"));
    EXPECT_EQ(CommandItemText(labels, "7", false), std::nullopt);
    EXPECT_EQ(CommandItemText(labels, "101", false), std::nullopt);
    EXPECT_EQ(CommandItemText(labels, "103", true), std::optional<CString>("Command-3"));
    EXPECT_EQ(CommandItemText(labels, "100", true), std::nullopt);
    EXPECT_EQ(CommandItemText(labels, "3", true), std::nullopt);
}

TEST_F(TreeRulesTest, FunctionCodeReadsLikeTheCLibrary)
{
    EXPECT_EQ(FunctionCodeNumber("102"), 102);
    EXPECT_EQ(FunctionCodeNumber(" 7abc"), 7);
    EXPECT_EQ(FunctionCodeNumber("-1"), -1);
    EXPECT_EQ(FunctionCodeNumber("abc"), 0);
    EXPECT_EQ(FunctionCodeNumber(""), 0);
    EXPECT_GT(FunctionCodeNumber("99999999999999999999999"), 0);
}

TEST_F(TreeRulesTest, GeneralModeSubnetShowsFrameNumbersUnderExpandedNodes)
{
    config[1].protocol = labels.m_strUserConfig;
    AddNode(1, "Node -1");
    AddNode(1, "Node -2");
    AddNode(1, "Node -3");
    AddCommand(1, 1, "101");
    AddCommand(1, 2, "101");
    AddCommand(1, 1, "3");  // a Modbus code in general mode gets no item
    AddCommand(1, 1, "102");
    const SubnetChildren children = ProjectTreeChildren(2, 1, config, labels);
    ASSERT_EQ(children[1].size(), 3u);
    const TreeNodeEntry& n1 = children[1][0];
    EXPECT_EQ(n1.text, "Node -1");
    EXPECT_EQ(n1.data, 1u);
    EXPECT_TRUE(n1.expanded);
    ASSERT_EQ(n1.commands.size(), 2u);
    EXPECT_EQ(n1.commands[0].text, "Command-1");
    EXPECT_EQ(n1.commands[0].data, 1u);
    EXPECT_EQ(n1.commands[1].text, "Command-2");
    EXPECT_EQ(n1.commands[1].data, 4u);
    ASSERT_EQ(children[1][1].commands.size(), 1u);
    EXPECT_EQ(children[1][1].commands[0].data, 2u);
    EXPECT_TRUE(children[1][1].expanded);
    EXPECT_FALSE(children[1][2].expanded);
    EXPECT_TRUE(children[0].empty());  // Modbus Master without nodes
}

TEST_F(TreeRulesTest, ModbusMasterCommandsKeepTheirTablePositions)
{
    AddNode(0, "Node -1");
    AddNode(0, "Node -2");
    AddCommand(0, 2, "3");
    AddCommand(0, 1, "7");
    AddCommand(0, 1, "16");
    const SubnetChildren children = ProjectTreeChildren(2, 1, config, labels);
    ASSERT_EQ(children[0].size(), 2u);
    EXPECT_FALSE(children[0][0].expanded);
    ASSERT_EQ(children[0][0].commands.size(), 1u);
    EXPECT_EQ(children[0][0].commands[0].text, "16 Preset Multiple Registers");
    EXPECT_EQ(children[0][0].commands[0].data, 3u);
    EXPECT_EQ(children[0][1].commands[0].data, 1u);
}

TEST_F(TreeRulesTest, OnlyShownSubnetsWithNodeProtocolsGetChildren)
{
    for (int s = 0; s < 4; ++s)
        AddNode(s, "N");
    config[1].protocol = labels.m_strModbusSlave;
    config[2].protocol = labels.m_strDefineProtocol;

    SubnetChildren children = ProjectTreeChildren(2, 1, config, labels);
    EXPECT_EQ(children[0].size(), 1u);
    EXPECT_TRUE(children[1].empty());
    EXPECT_TRUE(children[2].empty());
    EXPECT_EQ(children[3].size(), 1u);

    children = ProjectTreeChildren(2, 2, config, labels);  // KT-713 shows two subnets
    EXPECT_TRUE(children[3].empty());

    for (int family : {0, 1, 3}) {
        children = ProjectTreeChildren(family, 2, config, labels);
        EXPECT_EQ(children[0].size(), 1u);
        EXPECT_TRUE(children[3].empty());
    }
    config[0].protocol = labels.m_strUserConfig;  // general mode shows children in family 2 only
    EXPECT_TRUE(ProjectTreeChildren(3, 1, config, labels)[0].empty());
    config[0].protocol = labels.m_strModbusSlave;
    EXPECT_TRUE(ProjectTreeChildren(0, 1, config, labels)[0].empty());
}

TEST_F(TreeRulesTest, EthernetSubnetsFollowTheFirstSubnetsProtocol)
{
    AddNode(0, "A");
    AddNode(1, "B");
    config[1].protocol = labels.m_strModbusSlave;
    SubnetChildren children = ProjectTreeChildren(4, 1, config, labels);
    EXPECT_EQ(children[0].size(), 1u);
    EXPECT_EQ(children[1].size(), 1u);
    config[0].protocol = labels.m_strModbusSlave;
    config[1].protocol = labels.m_strModbusMaster;
    children = ProjectTreeChildren(4, 1, config, labels);
    EXPECT_TRUE(children[0].empty());
    EXPECT_TRUE(children[1].empty());
}

TEST_F(TreeRulesTest, MalformedCountsAndNodeNumbersDoNotBreakTheTree)
{
    AddNode(0, "A");
    AddCommand(0, 2, "3");   // names no node in use
    AddCommand(0, 0, "3");
    AddCommand(0, -4, "3");
    AddCommand(0, 1, "4");
    SubnetChildren children = ProjectTreeChildren(2, 1, config, labels);
    ASSERT_EQ(children[0].size(), 1u);
    ASSERT_EQ(children[0][0].commands.size(), 1u);
    EXPECT_EQ(children[0][0].commands[0].data, 4u);

    config[0].nNodes = 1000;
    config[0].nCommands = -3;
    children = ProjectTreeChildren(2, 1, config, labels);
    EXPECT_EQ(children[0].size(), static_cast<std::size_t>(kMaxNodes));
    EXPECT_TRUE(children[0][0].commands.empty());
}

TEST_F(TreeRulesTest, ProjectOfAnotherLanguageShowsNoChildren)
{
    AddNode(0, "A");
    config[0].protocol = "Modbus主站";
    const SubnetChildren children = ProjectTreeChildren(2, 1, config, labels);
    for (const auto& nodes : children)
        EXPECT_TRUE(nodes.empty());
}

}  // namespace
