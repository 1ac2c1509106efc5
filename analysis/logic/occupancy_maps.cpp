#include "analysis/logic/occupancy_maps.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "project/runtime_state.h"

InMap g_arrInMap{};
OutMap g_arrOutMap{};
int g_nSelCmdFunc = 0;
int g_nSelCmdStart = 0;
int g_nSelCmdBit = 0;
int g_nSelCmdCount = 0;

namespace {

const bool registered = RegisterRuntimeReset([] {
    for (auto& plane : g_arrInMap)
        plane.fill(0);
    for (auto& plane : g_arrOutMap)
        plane.fill(0);
    g_nSelCmdFunc = g_nSelCmdStart = g_nSelCmdBit = g_nSelCmdCount = 0;
});

// Far beyond either map, and small enough that no product or sum below overflows.
constexpr long long kReach = 1LL << 40;

long long Number(const CString& text, int base)
{
    return std::strtoll(text.c_str(), nullptr, base);
}

int ToInt(long long value)
{
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int CommandCount(const CONFIG& config)
{
    return std::clamp(config.nCommands, 0, kMaxCommands);
}

enum class Area { None, InBits, OutBits, InBytes, OutBytes };

Area AreaOf(const CString& functionCode)
{
    if (functionCode == "1" || functionCode == "2")
        return Area::InBits;
    if (functionCode == "5" || functionCode == "15")
        return Area::OutBits;
    if (functionCode == "3" || functionCode == "4")
        return Area::InBytes;
    if (functionCode == "6" || functionCode == "16")
        return Area::OutBytes;
    return Area::None;
}

// Adds `delta` to all bits of the bytes [first, first + count), cut to the map.
template <std::size_t Bytes>
void AddBytes(std::array<std::array<int32_t, Bytes>, kBitPlanes>& map, long long first, long long count, int delta)
{
    const long long lo = std::max(first, 0LL);
    const long long hi = std::min(first + count, static_cast<long long>(Bytes));
    if (lo >= hi)
        return;
    for (auto& plane : map)
        for (long long a = lo; a < hi; ++a)
            plane[static_cast<std::size_t>(a)] += delta;
}

// Adds `delta` to the bit positions [first, first + count) of a map (position = byte
// address x 8 + plane), cut to the map: the partial bytes at both ends bit by bit, the
// whole bytes between them plane by plane.
template <std::size_t Bytes>
void AddBits(std::array<std::array<int32_t, Bytes>, kBitPlanes>& map, long long first, long long count, int delta)
{
    long long lo = std::max(first, 0LL);
    const long long hi = std::min(first + count, static_cast<long long>(Bytes * kBitPlanes));
    auto addBit = [&](long long p) { map[static_cast<std::size_t>(p % 8)][static_cast<std::size_t>(p / 8)] += delta; };
    for (; lo < hi && lo % 8 != 0; ++lo)
        addBit(lo);
    const long long wholeEnd = lo + (hi - lo) / 8 * 8;
    if (wholeEnd > lo)
        AddBytes(map, lo / 8, (wholeEnd - lo) / 8, delta);
    for (long long p = std::max(lo, wholeEnd); p < hi; ++p)
        addBit(p);
}

}  // namespace

OccupancyContext OccupancyContext::FromRuntime()
{
    return {g_bDataFilterMode, g_nFieldbusType};
}

std::vector<int> CommandFunctionList(const SubnetConfigs& configs)
{
    std::vector<int> functions;
    for (const CONFIG& config : configs)
        for (int k = 0; k < CommandCount(config); ++k)
            functions.push_back(ToInt(Number(config.commands[static_cast<std::size_t>(k)].functionCode, 10)));
    return functions;
}

std::optional<CommandPlace> LocateCommand(const SubnetConfigs& configs, long long index)
{
    if (index < 0)
        return std::nullopt;
    for (int s = 0; s < kSubnetCount; ++s) {
        const int count = CommandCount(configs[static_cast<std::size_t>(s)]);
        if (index < count)
            return CommandPlace{s, static_cast<int>(index)};
        index -= count;
    }
    return std::nullopt;
}

void AddCommandArea(InMap& in, OutMap& out, const INSTRUCTION& command, int delta, const ViewLabels& labels,
                    const OccupancyContext& context)
{
    const Area area = AreaOf(command.functionCode);
    if (area == Area::None || delta == 0)
        return;
    const long long n = std::clamp(Number(command.count, 10), 0LL, kReach);
    const long long address = std::clamp(Number(command.mapAddress, 16), -kReach, kReach);
    if (n == 0)
        return;
    switch (area) {
    case Area::InBits:
    case Area::OutBits: {
        // Bits b..7 of the first byte, then on through the following bytes.
        const long long bit = ((Number(command.mapBit, 10) % 8) + 8) % 8;
        const long long first = address * 8 + bit;
        if (area == Area::InBits)
            AddBits(in, first, n, delta);
        else
            AddBits(out, first, n, delta);
        break;
    }
    case Area::InBytes: {
        const bool oneByte = command.swap == labels.m_strLowByte ||
                             (command.swap == labels.m_strHighByte &&
                              (context.dataFilterMode || context.fieldbusType == 3));
        AddBytes(in, address, n * (oneByte ? 1 : 2), delta);
        break;
    }
    case Area::OutBytes:
        AddBytes(out, address, n * 2, delta);
        break;
    case Area::None:
        break;
    }
}

void BuildOccupancy(InMap& in, OutMap& out, const SubnetConfigs& configs, const std::vector<int>& functions,
                    const ViewLabels& labels, const OccupancyContext& context)
{
    for (auto& plane : in)
        plane.fill(0);
    for (auto& plane : out)
        plane.fill(0);
    for (std::size_t i = 0; i < functions.size(); ++i) {
        if (functions[i] < 1)
            continue;
        if (const auto place = LocateCommand(configs, static_cast<long long>(i)))
            AddCommandArea(in, out,
                           configs[static_cast<std::size_t>(place->subnet)]
                               .commands[static_cast<std::size_t>(place->command)],
                           1, labels, context);
    }
}

void CollectCommandFunctions(const SubnetConfigs& configs)
{
    g_pCmdFunc = CommandFunctionList(configs);
    g_nCmdTotal = static_cast<int>(g_pCmdFunc.size());
}

void BuildMappingOccupancy(const SubnetConfigs& configs, const ViewLabels& labels)
{
    // The list never holds more entries than g_nCmdTotal says.
    std::vector<int> functions = g_pCmdFunc;
    functions.resize(std::min(functions.size(), static_cast<std::size_t>(std::max(g_nCmdTotal, 0))));
    BuildOccupancy(g_arrInMap, g_arrOutMap, configs, functions, labels, OccupancyContext::FromRuntime());
}

void UpdateMappingOccupancy(const SubnetConfigs& configs, const ViewLabels& labels, int index, int value)
{
    const auto place = LocateCommand(configs, index);
    if (!place)
        return;
    const INSTRUCTION& command =
        configs[static_cast<std::size_t>(place->subnet)].commands[static_cast<std::size_t>(place->command)];
    g_nSelCmdFunc = ToInt(Number(command.functionCode, 10));
    g_nSelCmdCount = ToInt(Number(command.count, 10));
    g_nSelCmdStart = ToInt(Number(command.mapAddress, 16));
    g_nSelCmdBit = ToInt(Number(command.mapBit, 10));
    const int delta = value > 0 ? 1 : value < 0 ? -1 : 0;
    AddCommandArea(g_arrInMap, g_arrOutMap, command, delta, labels, OccupancyContext::FromRuntime());
}

OccupancyClass ClassifyInputBit(const InMap& in, const OutMap& out, std::size_t address, std::size_t bit)
{
    if (address >= kInMapBytes || bit >= kBitPlanes)
        return OccupancyClass::Free;
    const int32_t i = in[bit][address];
    const int32_t o = out[bit][address];
    if (i >= 2 || o >= 2)
        return OccupancyClass::Conflict;
    if (o == 1)
        return OccupancyClass::LocalExchange;
    if (i == 1)
        return OccupancyClass::Input;
    return OccupancyClass::Free;
}

OccupancyClass ClassifyOutputBit(const OutMap& out, std::size_t address, std::size_t bit)
{
    if (address >= kOutMapBytes - kOutputAreaStart || bit >= kBitPlanes)
        return OccupancyClass::Free;
    const int32_t o = out[bit][kOutputAreaStart + address];
    if (o >= 2)
        return OccupancyClass::Conflict;
    if (o == 1)
        return OccupancyClass::Output;
    return OccupancyClass::Free;
}

namespace {
template <typename BitClass>
OccupancyClass ClassifyByte(BitClass bitClass, std::initializer_list<OccupancyClass> order)
{
    std::array<bool, 5> seen{};
    for (std::size_t b = 0; b < kBitPlanes; ++b)
        seen[static_cast<std::size_t>(bitClass(b))] = true;
    for (OccupancyClass c : order)
        if (seen[static_cast<std::size_t>(c)])
            return c;
    return OccupancyClass::Free;
}
}  // namespace

OccupancyClass ClassifyInputByte(const InMap& in, const OutMap& out, std::size_t address)
{
    return ClassifyByte([&](std::size_t b) { return ClassifyInputBit(in, out, address, b); },
                        {OccupancyClass::Conflict, OccupancyClass::LocalExchange, OccupancyClass::Input});
}

OccupancyClass ClassifyOutputByte(const OutMap& out, std::size_t address)
{
    return ClassifyByte([&](std::size_t b) { return ClassifyOutputBit(out, address, b); },
                        {OccupancyClass::Conflict, OccupancyClass::Output});
}
