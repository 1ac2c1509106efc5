// Build tool: makes the template workbooks of the spreadsheet export from their
// description, each in English and in Chinese:
//   make_workbooks <templates.txt> <output folder>
// writes <output folder>/en/<name>.xlsx and <output folder>/zh/<name>.xlsx.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sys/atomic_file.h"
#include "tools/workbooks/template_workbooks.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s templates.txt output-folder\n", argv[0]);
        return 2;
    }
    std::vector<std::uint8_t> text;
    std::string error;
    if (!platform::ReadWholeFile(argv[1], text, error)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 1;
    }
    std::vector<workbooks::TemplateWorkbook> templates;
    if (!workbooks::ParseTemplateDescription(std::string(text.begin(), text.end()), templates, error)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 1;
    }
    const std::filesystem::path output = argv[2];
    for (const auto& [language, folder] : {std::pair{res::Language::English, "en"}, std::pair{res::Language::Chinese, "zh"}}) {
        std::error_code ec;
        std::filesystem::create_directories(output / folder, ec);
        if (ec) {
            std::fprintf(stderr, "%s: %s\n", (output / folder).c_str(), ec.message().c_str());
            return 1;
        }
        for (const workbooks::TemplateWorkbook& workbook : templates) {
            const std::filesystem::path path = output / folder / (workbook.fileName + ".xlsx");
            std::vector<std::uint8_t> bytes;
            if (!workbooks::BuildTemplateWorkbook(workbook, language, bytes, error) ||
                !platform::WriteFileAtomically(path, bytes, error)) {
                std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
                return 1;
            }
        }
    }
    return 0;
}
