// Filling a template workbook as the export of the largest project does: the template
// opened, its command worksheet found, 2000 cells set (about 220 rows of 9 columns)
// and the workbook saved into memory; beside the plain read of the template's bytes.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/sheet/workbook.h"
#include "platform/sys/atomic_file.h"

namespace {
const char* kTemplate = VELMORA_WORKBOOKS_DIR "/en/PZ.xlsx";

void BM_FillWorkbook(benchmark::State& state)
{
    std::vector<std::string> texts;
    for (int i = 0; i < 2000; ++i)
        texts.push_back(std::to_string(4000 + i) + "H");
    std::size_t bytes = 0;
    for (auto _ : state) {
        platform::sheet::Workbook book;
        if (book.OpenFile(kTemplate)) {
            state.SkipWithError("no template");
            return;
        }
        platform::sheet::SheetId sheet;
        if (book.FindSheet("The command list", sheet)) {
            state.SkipWithError("no sheet");
            return;
        }
        for (int i = 0; i < 2000; ++i)
            (void)book.SetCell(sheet, 2 + i / 9, 1 + i % 9, texts[static_cast<std::size_t>(i)]);
        std::vector<std::uint8_t> out;
        (void)book.SaveToBytes(out);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_FillWorkbook)->Unit(benchmark::kMillisecond);

void BM_ReadTemplate(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<std::uint8_t> bytes;
        std::string error;
        platform::ReadWholeFile(kTemplate, bytes, error);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_ReadTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
