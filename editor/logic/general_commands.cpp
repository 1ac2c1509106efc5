#include "editor/logic/general_commands.h"

#include <algorithm>
#include <string>

#include "editor/logic/tree_rules.h"
#include "res/string_table.h"

namespace {
constexpr unsigned kIdNodePrefix = 487;     // "Node-"
constexpr unsigned kIdCommandPrefix = 486;  // "Command-"
}  // namespace

GeneralCommandAddition AppendGeneralCommand(CONFIG& config, int node, const ViewLabels& labels)
{
    if (node < 1 || node > std::clamp(config.nNodes, 0, kMaxNodes))
        return {};
    const int count = std::clamp(config.nCommands, 0, kMaxCommands);
    if (count >= kMaxGeneralCommands)
        return {TableEdit::Full, 0, 0};

    long frameNumber = 1;
    for (int k = 0; k < count; ++k) {
        const INSTRUCTION& other = config.commands[static_cast<std::size_t>(k)];
        if (other.nodeIndex == node && FunctionCodeNumber(other.functionCode) > 100)
            ++frameNumber;
    }

    INSTRUCTION& command = config.commands[static_cast<std::size_t>(count)];
    command = INSTRUCTION{};
    command.nodeIndex = node;
    command.slaveAddress = config.nodes[static_cast<std::size_t>(node - 1)].address;
    command.swap = labels.m_strFullWord;
    command.scanType = labels.m_strFastScan;
    command.functionCode = std::to_string(100 + frameNumber);
    config.nCommands = count + 1;
    return {TableEdit::Added, config.nCommands, frameNumber};
}

long FrameNumberOf(const INSTRUCTION& command) { return FunctionCodeNumber(command.functionCode) - 100; }

CString FrameEditorCaption(const CString& nodeAddress, long frameNumber)
{
    return res::LoadString(kIdNodePrefix) + nodeAddress + res::LoadString(kIdCommandPrefix) +
           std::to_string(frameNumber);
}
