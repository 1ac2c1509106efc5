// Building the occupancy maps of 4 x 48 commands with the largest counts, beside
// clearing the maps with memset.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "analysis/logic/occupancy_maps.h"
#include "bench/largest_project.h"

namespace {

// The largest project with 4 x 48 commands of the largest counts.
struct LargestCommands : bench::LargestProject {
    LargestCommands() { bench::FillLargestCommands(configs); }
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
