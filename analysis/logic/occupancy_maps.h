// How the project's Modbus commands occupy the gateway's buffers: for every bit of
// every buffer byte, the number of taking-part commands that use it.
//   input area  0x0000..0x3FFF: reading commands (codes 1..4) in the input map; writing
//               commands whose mapping address lies here in the lower half of the output map
//   output area 0x4000..0x7FFF: writing commands (codes 5, 6, 15, 16) in the output map
// Nothing here knows a window: the Conflict Detection dialog calls and paints.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "project/project_records.h"
#include "project/view_labels.h"

constexpr std::size_t kBitPlanes = 8;
constexpr std::size_t kInMapBytes = 0x4000;
constexpr std::size_t kOutMapBytes = 0x8000;
constexpr std::size_t kOutputAreaStart = 0x4000;

using InMap = std::array<std::array<int32_t, kInMapBytes>, kBitPlanes>;    // plane first
using OutMap = std::array<std::array<int32_t, kOutMapBytes>, kBitPlanes>;  // plane first

extern InMap g_arrInMap;
extern OutMap g_arrOutMap;
// The command last passed to UpdateMappingOccupancy.
extern int g_nSelCmdFunc;
extern int g_nSelCmdStart;
extern int g_nSelCmdBit;
extern int g_nSelCmdCount;
// g_bConflict, g_nCmdTotal and g_pCmdFunc live in the run-time state.

// Wording that decides the bytes per register of codes 3 and 4.
struct OccupancyContext {
    bool dataFilterMode = false;
    int fieldbusType = 2;
    static OccupancyContext FromRuntime();  // g_bDataFilterMode, g_nFieldbusType
};

// Function code of every command in project order (subnets 0..3, commands 0..nCommands-1).
std::vector<int> CommandFunctionList(const SubnetConfigs& configs);

// (subnet, command) of flat index `index` under the subnets' current command counts.
struct CommandPlace {
    int subnet;
    int command;
};
std::optional<CommandPlace> LocateCommand(const SubnetConfigs& configs, long long index);

// Adds `delta` to every counter of the command's area. The area is cut to the maps:
// nothing outside them changes, whatever the command's texts say.
void AddCommandArea(InMap& in, OutMap& out, const INSTRUCTION& command, int delta, const ViewLabels& labels,
                    const OccupancyContext& context);

// Zeroes both maps and adds the area of every command whose entry in `functions` is 1 or more.
void BuildOccupancy(InMap& in, OutMap& out, const SubnetConfigs& configs, const std::vector<int>& functions,
                    const ViewLabels& labels, const OccupancyContext& context);

// The three operations of the conflict check, on the process-wide state.
void CollectCommandFunctions(const SubnetConfigs& configs);  // g_nCmdTotal, g_pCmdFunc
void BuildMappingOccupancy(const SubnetConfigs& configs, const ViewLabels& labels);
void UpdateMappingOccupancy(const SubnetConfigs& configs, const ViewLabels& labels, int index, int value);

// Classes the display paints.
enum class OccupancyClass { Free, Input, Output, LocalExchange, Conflict };
OccupancyClass ClassifyInputBit(const InMap& in, const OutMap& out, std::size_t address, std::size_t bit);
OccupancyClass ClassifyOutputBit(const OutMap& out, std::size_t address, std::size_t bit);  // address 0..0x3FFF
OccupancyClass ClassifyInputByte(const InMap& in, const OutMap& out, std::size_t address);
OccupancyClass ClassifyOutputByte(const OutMap& out, std::size_t address);
