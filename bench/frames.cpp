// Building every serial request of the largest project (4 subnets of 48 nodes and 48
// commands) and its Ethernet configuration image, beside a plain copy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "bench/largest_project.h"
#include "gateway/logic/ethernet_image.h"
#include "gateway/logic/request_frames.h"

namespace {

// The largest project with 48 nodes and 48 commands of 125 registers in every subnet.
struct LargestProject : bench::LargestProject {
    LargestProject()
    {
        for (CONFIG& c : configs) {
            c.nNodes = kMaxNodes;
            c.nCommands = kMaxCommands;
            for (int n = 0; n < kMaxNodes; ++n)
                c.nodes[static_cast<std::size_t>(n)].address = std::to_string(n + 1);
            for (int k = 0; k < kMaxCommands; ++k) {
                INSTRUCTION& cmd = c.commands[static_cast<std::size_t>(k)];
                cmd.slaveAddress = std::to_string(k + 1);
                cmd.functionCode = k % 2 ? "3" : "16";
                cmd.startAddress = std::to_string(k * 100);
                cmd.count = "125";
                cmd.mapAddress = std::to_string(4000 + k * 100);
                cmd.mapBit = "0";
                cmd.nodeIndex = k + 1;
            }
        }
    }
};

// Bytes of every request of a download: 4 parameter frames (short form), 4 x 14 and
// 15 and 04, and 4 x 48 command frames.
constexpr std::size_t kRequestBytes = 4 * (17 + 6 + 4 + 4) + 4 * 48 * 16;

void BM_BuildAllRequestFrames(benchmark::State& state)
{
    const LargestProject project;
    const FrameContext context{2, 1, false};
    std::vector<uint8_t> out(kRequestBytes);
    for (auto _ : state) {
        uint8_t* at = out.data();
        for (int s = 0; s < kSubnetCount; ++s) {
            const SubnetRequestFrames f = MakeSubnetFrames(project.configs, s, project.labels, context);
            at = std::copy_n(f.params.data(), f.paramsSize, at);
            at = std::copy(f.clearCmds.begin(), f.clearCmds.end(), at);
            at = std::copy(f.readParams.begin(), f.readParams.end(), at);
            at = std::copy(f.readCmdCount.begin(), f.readCmdCount.end(), at);
            for (int k = 0; k < kMaxCommands; ++k) {
                const auto frame = MakeCommandFrame(project.configs, s, k, project.labels, context);
                at = std::copy(frame.begin(), frame.end(), at);
            }
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kRequestBytes);
}
BENCHMARK(BM_BuildAllRequestFrames);

void BM_CopyRequestBytes(benchmark::State& state)
{
    std::vector<uint8_t> from(kRequestBytes, 0x5A), to(kRequestBytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kRequestBytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kRequestBytes);
}
BENCHMARK(BM_CopyRequestBytes);

void BM_BuildEthernetImage(benchmark::State& state)
{
    const LargestProject project;
    std::vector<uint8_t> image(kEthernetImageSize);
    for (auto _ : state) {
        benchmark::DoNotOptimize(BuildEthernetImage(image, project.fieldbus, project.configs, project.labels));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BuildEthernetImage);

void BM_CopyImageBytes(benchmark::State& state)
{
    std::vector<uint8_t> from(kEthernetImageSize, 0x5A), to(kEthernetImageSize);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kEthernetImageSize);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CopyImageBytes);

}  // namespace

BENCHMARK_MAIN();
