#include "tests/support/workbook_dump.h"

#include <cstdio>
#include <sys/wait.h>

namespace testsupport {

namespace {
#ifndef VELMORA_OPENPYXL_PYTHON
#define VELMORA_OPENPYXL_PYTHON ""
#endif
#ifndef VELMORA_DUMP_WORKBOOK_SCRIPT
#define VELMORA_DUMP_WORKBOOK_SCRIPT ""
#endif

std::string Quoted(const std::string& text)
{
    std::string out = "'";
    for (const char c : text) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

std::string Unescape(const std::string& field)
{
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\' || i + 1 == field.size()) {
            out += field[i];
            continue;
        }
        const char c = field[++i];
        out += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
    }
    return out;
}

std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(Unescape(line.substr(start, tab - start)));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}
}  // namespace

const DumpedCell* WorkbookDump::Cell(const std::string& sheet, int row, int column) const
{
    for (const DumpedCell& cell : cells) {
        if (cell.sheet == sheet && cell.row == row && cell.column == column)
            return &cell;
    }
    return nullptr;
}

const DumpedXmlCell* WorkbookDump::XmlCell(const std::string& sheet, const std::string& reference) const
{
    for (const DumpedXmlCell& cell : xmlCells) {
        if (cell.sheet == sheet && cell.reference == reference)
            return &cell;
    }
    return nullptr;
}

std::vector<std::string> WorkbookDump::XmlCellOrder(const std::string& sheet) const
{
    std::vector<std::string> order;
    for (const DumpedXmlCell& cell : xmlCells) {
        if (cell.sheet == sheet)
            order.push_back(cell.reference);
    }
    return order;
}

std::string WorkbookDump::EntryHash(const std::string& name) const
{
    for (const auto& [entry, hash] : entries) {
        if (entry == name)
            return hash;
    }
    return {};
}

bool HaveWorkbookReader() { return std::string(VELMORA_OPENPYXL_PYTHON) != ""; }

bool DumpWorkbook(const std::filesystem::path& path, WorkbookDump& dump, std::string& error)
{
    dump = WorkbookDump{};
    const std::string command = Quoted(VELMORA_OPENPYXL_PYTHON) + " " + Quoted(VELMORA_DUMP_WORKBOOK_SCRIPT) + " " +
                                Quoted(path.string()) + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        error = "cannot run " + command;
        return false;
    }
    std::string output;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, n);
    const int status = ::pclose(pipe);
    if (status != 0) {
        error = output;
        return false;
    }
    std::size_t start = 0;
    while (start < output.size()) {
        const std::size_t end = std::min(output.find('\n', start), output.size());
        const std::vector<std::string> f = Fields(output.substr(start, end - start));
        start = end + 1;
        const std::string& tag = f[0];
        if (tag == "sheet" && f.size() == 2) {
            dump.sheets.push_back(f[1]);
        } else if (tag == "xmldim" && f.size() == 3) {
            dump.dimension[f[1]] = f[2];
        } else if (tag == "frozen" && f.size() == 3) {
            dump.frozen[f[1]] = f[2];
        } else if (tag == "width" && f.size() == 4) {
            dump.widths[f[1]][f[2]] = f[3];
        } else if (tag == "cell" && f.size() == 10) {
            dump.cells.push_back({f[1], std::stoi(f[2]), std::stoi(f[3]), f[4], std::stoi(f[5]), f[6] == "1", f[7], f[8],
                                  f[9]});
        } else if (tag == "xmlcell" && f.size() == 8) {
            dump.xmlCells.push_back({f[1], f[2], f[3], f[4], f[5] == "1", f[6] == "1", f[7] == "1"});
        } else if (tag == "entry" && f.size() == 3) {
            dump.entries.emplace_back(f[1], f[2]);
        }
    }
    return true;
}

}  // namespace testsupport
