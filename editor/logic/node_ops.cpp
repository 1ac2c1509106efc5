#include "editor/logic/node_ops.h"

#include <algorithm>
#include <array>
#include <climits>
#include <string>

#include "editor/logic/tree_rules.h"

namespace {

int NodeCount(const CONFIG& config) { return std::clamp(config.nNodes, 0, kMaxNodes); }
int CommandCount(const CONFIG& config) { return std::clamp(config.nCommands, 0, kMaxCommands); }

bool ValidSubnet(int s) { return s >= 0 && s < kSubnetCount; }

// Function codes of the picker's rows; empty for the rows that cannot be added.
constexpr std::array<const char*, kPickerRowCount> kPickerCodes = {"1", "2", "3", "4", "5", "6", "", "",
                                                                   "",  "",  "",  "",  "15", "16"};

}  // namespace

int AppendNode(CONFIG& config, const CString& name)
{
    const int count = NodeCount(config);
    if (count >= kMaxNodes)
        return 0;
    config.nNodes = count + 1;
    config.nodes[count] = NODE{"-1", name};
    return config.nNodes;
}

std::optional<std::vector<int>> RemoveNode(CONFIG& config, int node)
{
    const int nodes = NodeCount(config);
    if (node < 1 || node > nodes)
        return std::nullopt;
    const int commands = CommandCount(config);
    std::vector<int> renumbered(static_cast<std::size_t>(commands), 0);
    int kept = 0;
    for (int k = 0; k < commands; ++k) {
        INSTRUCTION& command = config.commands[k];
        if (command.nodeIndex == node)
            continue;
        if (command.nodeIndex > node)
            --command.nodeIndex;
        if (kept != k)
            config.commands[kept] = std::move(command);
        renumbered[k] = ++kept;
    }
    for (int k = kept; k < commands; ++k)
        config.commands[k] = INSTRUCTION{};
    config.nCommands = kept;

    for (int i = node; i < nodes; ++i)
        config.nodes[i - 1] = std::move(config.nodes[i]);
    config.nodes[nodes - 1] = NODE{};
    config.nNodes = nodes - 1;
    return renumbered;
}

bool RemoveCommand(CONFIG& config, int command)
{
    const int commands = CommandCount(config);
    if (command < 1 || command > commands)
        return false;
    for (int k = command; k < commands; ++k)
        config.commands[k - 1] = std::move(config.commands[k]);
    config.commands[commands - 1] = INSTRUCTION{};
    config.nCommands = commands - 1;
    return true;
}

std::optional<PickerFunction> PickerRowFunction(int row)
{
    if (row < 0 || row >= kPickerRowCount || *kPickerCodes[row] == '\0')
        return std::nullopt;
    return PickerFunction{kPickerCodes[row], row == 4 || row == 5};
}

CommandAddition AppendModbusCommand(CONFIG& config, int node, const PickerFunction& function, const CString& swap,
                                    const ViewLabels& labels)
{
    if (node < 1 || node > NodeCount(config))
        return {TableEdit::Invalid, 0};
    const int count = CommandCount(config);
    if (count >= kMaxCommands)
        return {TableEdit::Full, 0};
    INSTRUCTION& command = config.commands[count];
    command.nodeIndex = node;
    command.startAddress.clear();
    command.count.clear();
    if (function.singleCount)
        command.count.push_back('1');
    command.mapAddress.clear();
    command.mapBit.clear();
    command.byteCount.clear();
    command.slaveAddress = config.nodes[node - 1].address;
    command.swap = swap;
    command.scanType = labels.m_strFastScan;
    command.functionCode = function.functionCode;
    config.nCommands = count + 1;
    return {TableEdit::Added, config.nCommands};
}

int NodeLabelNumber(const CString& label)
{
    long long number = 0;
    for (char c : label) {
        if (c < '0' || c > '9')
            continue;
        number = std::min<long long>(number * 10 + (c - '0'), INT_MAX);
    }
    return static_cast<int>(number);
}

int PasteCommandLimit(const CONFIG& target, const ViewLabels& labels)
{
    return target.protocol == labels.m_strUserConfig ? kMaxGeneralCommands : kMaxCommands;
}

PasteResult PasteNodeCommands(SubnetConfigs& configs, int source, int sourceAddress, int target, int targetNode,
                              const ViewLabels& labels)
{
    PasteResult result;
    if (!ValidSubnet(source) || !ValidSubnet(target))
        return result;
    CONFIG& to = configs[target];
    if (targetNode < 1 || targetNode > NodeCount(to))
        return result;
    const CONFIG& from = configs[source];
    const CString address = std::to_string(sourceAddress);
    const int limit = PasteCommandLimit(to, labels);
    // The source's count is read at every step: a paste into the same subnet visits
    // the copies it appends too (their slave address is the new node's).
    for (int k = 0; k < CommandCount(from); ++k) {
        if (from.commands[k].slaveAddress != address)
            continue;
        const int count = CommandCount(to);
        if (count >= limit) {
            result.full = true;
            break;
        }
        // A copy, not a reference: in the same subnet the append may grow the table
        // the source entry lives in.
        const INSTRUCTION original = from.commands[k];
        INSTRUCTION& copy = to.commands[count];
        copy.nodeIndex = targetNode;
        copy.slaveAddress = to.nodes[targetNode - 1].address;
        if (FunctionCodeNumber(original.functionCode) > 100) {
            copy.startAddress.clear();
            copy.count.clear();
            copy.mapAddress.clear();
            copy.mapBit.clear();
            copy.byteCount.clear();
            copy.swap = labels.m_strFullWord;
            copy.scanType = labels.m_strFastScan;
            copy.functionCode = original.functionCode;
            copy.frame = original.frame;
        } else {
            copy.startAddress = original.startAddress;
            copy.count = original.count;
            copy.mapAddress = original.mapAddress;
            copy.mapBit = original.mapBit;
            copy.byteCount = original.byteCount;
            copy.swap = original.swap;
            copy.scanType = original.scanType;
            copy.functionCode = original.functionCode;
        }
        to.nCommands = count + 1;
        result.added.push_back(to.nCommands);
    }
    return result;
}
