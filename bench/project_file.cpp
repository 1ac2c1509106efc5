// Loading and saving the largest project (four subnets, 48 nodes and 48 commands
// each, every frame filled), beside reading and writing the same number of bytes
// plainly. Load and save take the document's steps: an English file opened and saved
// under the Chinese interface, its labels worded both ways.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "editor/logic/project_defaults.h"
#include "platform/sys/atomic_file.h"
#include "project/file_as_read.h"
#include "project/project_copy.h"
#include "project/project_file.h"
#include "project/project_file_code_page.h"
#include "project/runtime_state.h"
#include "project/view_labels.h"
#include "res/string_table.h"

namespace {
struct LiveProject {
    FIELDBUS fieldbus;
    SubnetConfigs configs;
};

std::unique_ptr<LiveProject> LargestProject(res::Language language)
{
    res::SetLanguage(language);
    ViewLabels labels;
    labels.Load();
    auto p = std::make_unique<LiveProject>();
    g_nFieldbusType = 2;
    ResetConfig(labels, p->configs, p->fieldbus);
    for (CONFIG& c : p->configs) {
        c.nNodes = kMaxNodes;
        c.nCommands = kMaxCommands;
        for (int n = 0; n < kMaxNodes; ++n)
            c.nodes[n] = {std::to_string(n + 1), labels.m_strNodePrefix + std::to_string(n + 1)};
        for (int k = 0; k < kMaxCommands; ++k) {
            INSTRUCTION& cmd = c.commands[k];
            cmd.slaveAddress = std::to_string(k + 1);
            cmd.functionCode = "3";
            cmd.startAddress = std::to_string(40001 + k);
            cmd.count = "10";
            cmd.mapAddress = "1f" + std::to_string(k);
            cmd.mapBit = "0";
            cmd.byteCount = "20";
            cmd.checkType = "CRC";
            cmd.nodeIndex = k + 1;
            for (int b = 0; b < kUserFrameSize; ++b)
                cmd.frame[b] = static_cast<std::uint8_t>(b * 3 + k);
        }
    }
    return p;
}

std::vector<std::uint8_t> Encode(const LiveProject& p)
{
    std::vector<std::uint8_t> bytes;
    ChgError error;
    WriteProjectFile(2, *BuildSaveObjects(p.fieldbus, p.configs), bytes, error);
    return bytes;
}

std::string BenchFile(const char* name)
{
    return (std::filesystem::temp_directory_path() / (std::string("velmora-bench-") + name)).string();
}

// The same steps as a save, without the temporary file and the rename.
void PlainWrite(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        std::abort();
    ::fsync(fd);
    ::close(fd);
}

void LanguageArgs(benchmark::internal::Benchmark* b) { b->Arg(0)->Arg(1)->ArgNames({"chinese"}); }
res::Language LanguageOf(const benchmark::State& state)
{
    return state.range(0) ? res::Language::Chinese : res::Language::English;
}

// ---- in memory ----

void BM_EncodeProject(benchmark::State& state)
{
    const auto p = LargestProject(LanguageOf(state));
    std::size_t size = 0;
    for (auto _ : state) {
        auto bytes = Encode(*p);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
    state.counters["file_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_EncodeProject)->Apply(LanguageArgs);

void BM_DecodeProject(benchmark::State& state)
{
    const auto bytes = Encode(*LargestProject(LanguageOf(state)));
    auto content = std::make_unique<ProjectFileContent>();
    for (auto _ : state) {
        ChgError error;
        if (!ReadProjectFile(bytes, "CP936", *content, error))
            state.SkipWithError("the project did not read back");
        benchmark::DoNotOptimize(content.get());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeProject)->Apply(LanguageArgs);

void BM_CopyBytes(benchmark::State& state)
{
    const auto bytes = Encode(*LargestProject(LanguageOf(state)));
    for (auto _ : state) {
        std::vector<std::uint8_t> copy(bytes);
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_CopyBytes)->Apply(LanguageArgs);

// ---- with the file ----

void BM_SaveProject(benchmark::State& state)
{
    const auto english = LargestProject(res::Language::English);
    FileAsRead labels;  // the document's file is English
    labels.Opened(*BuildSaveObjects(english->fieldbus, english->configs), {}, res::Language::Chinese);
    const auto p = LargestProject(res::Language::Chinese);
    const std::string path = BenchFile("save.chg");
    for (auto _ : state) {
        auto records = BuildSaveObjects(p->fieldbus, p->configs);
        const NarrowTextBytes narrow = labels.ForSaving(*records, res::Language::Chinese);
        std::vector<std::uint8_t> bytes;
        ChgError error;
        WriteProjectFile(2, *records, bytes, error, narrow);
        std::string reason;
        if (!platform::WriteFileAtomically(path, bytes, reason))
            state.SkipWithError(reason.c_str());
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMicrosecond);

void BM_PlainWrite(benchmark::State& state)
{
    const auto bytes = Encode(*LargestProject(res::Language::English));
    const std::string path = BenchFile("plain-write");
    for (auto _ : state)
        PlainWrite(path, bytes);
    std::filesystem::remove(path);
}
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMicrosecond);

void BM_LoadProject(benchmark::State& state)
{
    const std::string path = BenchFile("load.chg");
    PlainWrite(path, Encode(*LargestProject(res::Language::English)));
    auto content = std::make_unique<ProjectFileContent>();
    FileAsRead labels;
    for (auto _ : state) {
        std::vector<std::uint8_t> bytes;
        std::string reason;
        ChgError error;
        if (!platform::ReadWholeFile(path, bytes, reason) ||
            !ReadProjectFileAnyCodePage(bytes, "CP936", *content, error))
            state.SkipWithError("the project did not load");
        labels.Opened(content->records, std::move(content->narrowTexts), res::Language::Chinese);
        benchmark::DoNotOptimize(content.get());
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_LoadProject)->Unit(benchmark::kMicrosecond);

void BM_PlainRead(benchmark::State& state)
{
    const auto bytes = Encode(*LargestProject(res::Language::English));
    const std::string path = BenchFile("plain-read");
    PlainWrite(path, bytes);
    std::vector<std::uint8_t> buffer(bytes.size());
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_RDONLY);
        benchmark::DoNotOptimize(::read(fd, buffer.data(), buffer.size()));
        ::close(fd);
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
