// Building the occupancy maps of 4 x 48 commands with the largest counts, beside
// clearing the maps with memset.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "analysis/logic/occupancy_maps.h"
#include "app/logic/runtime_state.h"
#include "editor/logic/project_defaults.h"
#include "editor/logic/view_labels.h"

namespace {

struct LargestCommands {
    ViewLabels labels;
    SubnetConfigs configs;
    FIELDBUS fieldbus;

    LargestCommands()
    {
        g_nFieldbusType = 2;
        g_nDeviceModel = 1;
        labels.Load();
        ResetConfig(labels, configs, fieldbus);
        // The largest counts Modbus allows: 2000 coils or inputs, 125 registers read,
        // 1968 coils and 123 registers written.
        static const char* const kKinds[][2] = {{"1", "2000"}, {"3", "125"}, {"15", "1968"}, {"16", "123"}};
        for (CONFIG& c : configs) {
            c.nCommands = kMaxCommands;
            for (int k = 0; k < kMaxCommands; ++k) {
                INSTRUCTION& cmd = c.commands[static_cast<std::size_t>(k)];
                const auto& kind = kKinds[k % 4];
                cmd.functionCode = kind[0];
                cmd.count = kind[1];
                cmd.mapAddress = k % 4 < 2 ? "0100" : "4100";
                cmd.mapBit = "3";
            }
        }
    }
};

void BM_BuildOccupancy(benchmark::State& state)
{
    const LargestCommands project;
    const std::vector<int> functions = CommandFunctionList(project.configs);
    auto in = std::make_unique<InMap>();
    auto out = std::make_unique<OutMap>();
    for (auto _ : state) {
        BuildOccupancy(*in, *out, project.configs, functions, project.labels, OccupancyContext{});
        benchmark::DoNotOptimize(in->data());
        benchmark::DoNotOptimize(out->data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BuildOccupancy);

void BM_ClearMaps(benchmark::State& state)
{
    auto in = std::make_unique<InMap>();
    auto out = std::make_unique<OutMap>();
    for (auto _ : state) {
        std::memset(in->data(), 0, sizeof(InMap));
        std::memset(out->data(), 0, sizeof(OutMap));
        benchmark::DoNotOptimize(in->data());
        benchmark::DoNotOptimize(out->data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ClearMaps);

}  // namespace

BENCHMARK_MAIN();
