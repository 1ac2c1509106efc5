// Tool > Export EXCEL of the largest project through the code the command runs after
// its save dialog (the plan of every cell, the template found and opened, its sheets
// found, every cell set, the workbook saved beside a temporary file and renamed),
// beside its floor: the template's archive copied with the same cell XML put into its
// worksheets by plain string concatenation, without parsing, lookup or cleaning, and
// saved the same way.
//
// The largest project: KT-712, four subnets of 48 nodes and 48 commands; subnets 0 and
// 1 Modbus masters (96 rows of "The master command"), subnets 2 and 3 in general mode
// with every frame field at its largest (96 rows of "General Command").
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "analysis/logic/workbook_contents.h"
#include "analysis/workbook_export.h"
#include "bench/largest_project.h"
#include "platform/sheet/template_path.h"
#include "platform/sheet/zip_archive.h"
#include "platform/sys/atomic_file.h"
#include "res/string_table.h"

namespace {

namespace fs = std::filesystem;

struct ExportProject : bench::LargestProject {
    ExportProject()
    {
        bench::FillLargestCommands(configs);
        for (int s = 0; s < kSubnetCount; ++s) {
            CONFIG& c = configs[static_cast<std::size_t>(s)];
            c.nNodes = kMaxNodes;
            for (int n = 0; n < kMaxNodes; ++n)
                c.nodes[static_cast<std::size_t>(n)] = {std::to_string(n + 1),
                                                        labels.m_strNodePrefix + std::to_string(n + 1)};
            const bool general = s >= 2;
            c.protocol = general ? labels.m_strUserConfig : labels.m_strModbusMaster;
            for (int k = 0; k < kMaxCommands; ++k) {
                INSTRUCTION& cmd = c.commands[static_cast<std::size_t>(k)];
                cmd.nodeIndex = k + 1;
                cmd.slaveAddress = std::to_string(k + 1);
                cmd.startAddress = std::to_string(40001 + k);
                cmd.byteCount = "250";
                cmd.scanType = labels.m_strCycle;
                if (!general)
                    continue;
                cmd.functionCode = std::to_string(101 + k);
                for (int b = 0; b < kUserFrameSize; ++b)
                    cmd.frame[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(0x11 * (b % 15 + 1));
                // Every length at its largest (cut to its field), both units in bits,
                // every check code named.
                for (int length : {4, 19, 29, 33, 48, 58})
                    cmd.frame[static_cast<std::size_t>(length)] = 0xFF;
                cmd.frame[15] = 2;
                cmd.frame[44] = 2;
                cmd.frame[28] = 1;
                cmd.frame[57] = 3;
            }
        }
    }
};

fs::path Template()
{
    return platform::sheet::FindTemplate("KT712", res::Language::English, fs::path(VELMORA_WORKBOOKS_DIR).parent_path());
}

fs::path Target(const char* name) { return fs::temp_directory_path() / (std::string("velmora-bench-") + name); }

void BM_ExportLargestProject(benchmark::State& state)
{
    res::SetLanguage(res::Language::English);
    const ExportProject project;
    const fs::path target = Target("export.xlsx");
    std::size_t cells = 0;
    for (auto _ : state) {
        const WorkbookPlan plan =
            PlanWorkbook(g_nFieldbusType, g_nDeviceModel, project.configs, project.fieldbus, project.labels);
        const fs::path templ = platform::sheet::FindTemplate(plan.templateName, res::Language::English,
                                                             fs::path(VELMORA_WORKBOOKS_DIR).parent_path());
        if (analysis::WriteWorkbook(plan, templ, target)) {
            state.SkipWithError("the export failed");
            return;
        }
        cells = plan.cells.size();
    }
    state.counters["cells"] = static_cast<double>(cells);
    state.counters["bytes"] = static_cast<double>(fs::file_size(target));
    fs::remove(target);
}
BENCHMARK(BM_ExportLargestProject)->Unit(benchmark::kMillisecond);

// --- The floor -------------------------------------------------------------------

std::string ColumnName(int column)
{
    std::string name;
    for (; column > 0; column = (column - 1) / 26)
        name.insert(name.begin(), static_cast<char>('A' + (column - 1) % 26));
    return name;
}

void AppendEscaped(std::string& out, const std::string& text)
{
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
}

// A worksheet's XML split where the rows below the header go.
struct SheetFrame {
    std::string part;
    std::string head;  // up to and with the header row
    std::string tail;  // from </sheetData> on
};

void BM_ExportFloor(benchmark::State& state)
{
    res::SetLanguage(res::Language::English);
    const ExportProject project;
    // Worked out once, outside the measurement: the cells and where they go.
    const WorkbookPlan plan =
        PlanWorkbook(g_nFieldbusType, g_nDeviceModel, project.configs, project.fieldbus, project.labels);
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!platform::ReadWholeFile(Template(), bytes, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::vector<SheetFrame> frames;
    {
        platform::sheet::ZipReader reader;
        if (!reader.Open(bytes, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        for (std::size_t i = 0; i < plan.sheetNames.size(); ++i) {
            SheetFrame frame;
            frame.part = "xl/worksheets/sheet" + std::to_string(i + 1) + ".xml";
            std::string xml;
            if (!reader.Read(*reader.Find(frame.part), xml, error)) {
                state.SkipWithError(error.c_str());
                return;
            }
            const std::size_t split = xml.find("</sheetData>");
            frame.head = xml.substr(0, split);
            frame.tail = xml.substr(split);
            frames.push_back(std::move(frame));
        }
    }
    const fs::path target = Target("floor.xlsx");
    for (auto _ : state) {
        std::vector<std::uint8_t> archive;
        if (!platform::ReadWholeFile(Template(), archive, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        platform::sheet::ZipWriter writer;
        writer.Start(archive, error);
        std::size_t next = 0;
        for (std::size_t s = 0; s < frames.size(); ++s) {
            std::string xml = frames[s].head;
            int row = 0;
            for (; next < plan.cells.size() && plan.cells[next].sheet == static_cast<int>(s); ++next) {
                const CellText& cell = plan.cells[next];
                if (cell.row == 1)
                    continue;  // the header row is the template's
                if (cell.row != row) {
                    if (row != 0)
                        xml += "</row>";
                    row = cell.row;
                    xml += "<row r=\"" + std::to_string(row) + "\">";
                }
                xml += "<c r=\"" + ColumnName(cell.column) + std::to_string(row) +
                       "\" s=\"2\" t=\"inlineStr\"><is><t xml:space=\"preserve\">";
                AppendEscaped(xml, cell.text);
                xml += "</t></is></c>";
            }
            if (row != 0)
                xml += "</row>";
            xml += frames[s].tail;
            writer.Put(frames[s].part, std::move(xml), error);
        }
        std::vector<std::uint8_t> out;
        if (!writer.Finish(out, error) || !platform::WriteFileAtomically(target, out, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    state.counters["cells"] = static_cast<double>(plan.cells.size());
    state.counters["bytes"] = static_cast<double>(fs::file_size(target));
    fs::remove(target);
}
BENCHMARK(BM_ExportFloor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
