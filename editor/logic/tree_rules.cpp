#include "editor/logic/tree_rules.h"

#include <algorithm>
#include <cstdlib>

#include "res/string_table.h"

namespace {

constexpr unsigned kIdCommandPrefix = 486;  // "Command-", tree text of a user-defined command

bool AnyEquals(const CString& label, const CString& t0, const CString& t1, const CString& t2)
{
    return t0 == label || t1 == label || t2 == label;
}

bool IsSubnetLabel(const ViewLabels& l, const CString& text)
{
    return text == l.m_strSubnet || text == l.m_strSubnet1 || text == l.m_strSubnet2 || text == l.m_strSubnet3 ||
           text == l.m_strSubnet4 || text == l.m_strSubnet_1 || text == l.m_strSubnet_2;
}

int SubnetOf(const ViewLabels& l, const CString& t0, const CString& t1, const CString& t2)
{
    auto any = [&](const CString& label) { return AnyEquals(label, t0, t1, t2); };
    if (any(l.m_strSubnet) || any(l.m_strSubnet1) || any(l.m_strSubnet_1))
        return 0;
    if (any(l.m_strSubnet2) || any(l.m_strSubnet_2))
        return 1;
    if (any(l.m_strSubnet3))
        return 2;
    if (any(l.m_strSubnet4))
        return 3;
    return -1;
}

int Clamp(int count, int limit)
{
    return std::clamp(count, 0, limit);
}

}  // namespace

TreeItemClass ClassifyTreeItem(const ViewLabels& l, const CString& t0, const CString& t1, const CString& t2)
{
    TreeItemClass c;
    c.subnet = SubnetOf(l, t0, t1, t2);
    c.busSide = AnyEquals(l.m_strFieldBus, t0, t1, t2) || AnyEquals(l.m_strEthernet, t0, t1, t2);
    if (t0 == l.m_strFieldBus || t0 == l.m_strEthernet)
        c.kind = TreeItemKind::Fieldbus;
    else if (IsSubnetLabel(l, t0))
        c.kind = TreeItemKind::Subnet;
    else if (IsSubnetLabel(l, t1))
        c.kind = TreeItemKind::Node;
    else if (IsSubnetLabel(l, t2))
        c.kind = TreeItemKind::Command;
    return c;
}

std::optional<TreeRoots> TreeRootsFor(int family, int model, const ViewLabels& l)
{
    TreeRoots roots;
    switch (family) {
    case 0:
    case 1:
    case 3:
        roots.texts = {l.m_strFieldBusAlt, l.m_strSubnetAlt};
        roots.fieldbus = 0;
        roots.subnet[0] = 1;
        break;
    case 2:
        if (model == 2) {
            roots.texts = {l.m_strSubnet1, l.m_strSubnet2};
            roots.subnet = {0, 1, -1, -1};
        } else {
            roots.texts = {l.m_strSubnet1, l.m_strSubnet2, l.m_strSubnet3, l.m_strSubnet4};
            roots.subnet = {0, 1, 2, 3};
        }
        break;
    case 4:
        roots.texts = {l.m_strEthernet, l.m_strSubnet_1, l.m_strSubnet_2};
        roots.fieldbus = 0;
        roots.subnet = {1, 2, -1, -1};
        break;
    default:
        return std::nullopt;
    }
    return roots;
}

long FunctionCodeNumber(const CString& functionCode)
{
    return std::strtol(functionCode.c_str(), nullptr, 10);
}

std::optional<CString> CommandItemText(const ViewLabels& l, const CString& functionCode, bool generalMode)
{
    const long code = FunctionCodeNumber(functionCode);
    if (generalMode) {
        if (code > 100)
            return res::LoadString(kIdCommandPrefix) + std::to_string(code - 100);
        return std::nullopt;
    }
    switch (code) {
    case 1: return l.m_strFunc01;
    case 2: return l.m_strFunc02;
    case 3: return l.m_strFunc03;
    case 4: return l.m_strFunc04;
    case 5: return l.m_strFunc05;
    case 6: return l.m_strFunc06;
    case 15: return l.m_strFunc15;
    case 16: return l.m_strFunc16;
    default: return std::nullopt;
    }
}

namespace {

// The nodes of one subnet with their commands under them.
std::vector<TreeNodeEntry> SubnetEntries(const CONFIG& config, const ViewLabels& l, bool generalMode)
{
    std::vector<TreeNodeEntry> nodes;
    const int nNodes = Clamp(config.nNodes, kMaxNodes);
    for (int i = 0; i < nNodes; ++i)
        nodes.push_back({config.nodes[i].name, static_cast<uint32_t>(i + 1), false, {}});
    const int nCommands = Clamp(config.nCommands, kMaxCommands);
    for (int k = 0; k < nCommands; ++k) {
        const INSTRUCTION& cmd = config.commands[k];
        // Node items stand in table order with data = position + 1, so the node a
        // command names is found by its number.
        if (cmd.nodeIndex < 1 || cmd.nodeIndex > nNodes)
            continue;
        const auto text = CommandItemText(l, cmd.functionCode, generalMode);
        if (!text)
            continue;
        TreeNodeEntry& node = nodes[cmd.nodeIndex - 1];
        node.commands.push_back({*text, static_cast<uint32_t>(k + 1)});
        if (generalMode)
            node.expanded = true;
    }
    return nodes;
}

}  // namespace

SubnetChildren ProjectTreeChildren(int family, int model, const SubnetConfigs& config, const ViewLabels& l)
{
    SubnetChildren children;
    switch (family) {
    case 0:
    case 1:
    case 3:
        if (config[0].protocol == l.m_strModbusMaster)
            children[0] = SubnetEntries(config[0], l, false);
        break;
    case 2: {
        const int subnets = model == 2 ? 2 : 4;
        for (int s = 0; s < subnets; ++s) {
            if (config[s].protocol == l.m_strModbusMaster)
                children[s] = SubnetEntries(config[s], l, false);
            else if (config[s].protocol == l.m_strUserConfig)
                children[s] = SubnetEntries(config[s], l, true);
        }
        break;
    }
    case 4:
        // Both subnets follow subnet 0's protocol; subnet 1's own is not looked at.
        if (config[0].protocol == l.m_strModbusMaster) {
            children[0] = SubnetEntries(config[0], l, false);
            children[1] = SubnetEntries(config[1], l, false);
        }
        break;
    default:
        break;
    }
    return children;
}
