// The layers' table, checked on the sources: every #include "..." of the program's own
// folders must name a folder that the including folder's row allows. A violation
// prints as file:line with the rule it breaks, so a header-only edge, which no link
// would catch, fails the suite too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The program's own folders; tests, benchmarks and fuzz targets may include anything.
const std::vector<std::string> kCheckedRoots = {"res",      "platform", "project", "editor",
                                                 "gateway",  "analysis", "app",     "tools"};

const std::vector<std::string> kSubsystems = {"editor", "gateway", "analysis"};

bool StartsWithFolder(const std::string& folder, const std::string& prefix)
{
    return folder == prefix || folder.rfind(prefix + "/", 0) == 0;
}

bool IsLogic(const std::string& folder)
{
    return std::any_of(kSubsystems.begin(), kSubsystems.end(),
                       [&](const std::string& s) { return StartsWithFolder(folder, s + "/logic"); });
}

bool IsPlatform(const std::string& folder)
{
    return StartsWithFolder(folder, "platform") && !StartsWithFolder(folder, "platform/qt");
}

// Why `from` (the including file, relative to the repository root) may not include
// `path`; nothing when it may. The rows of docs/ARCHITECTURE.md.
std::optional<std::string> Violation(const std::string& from, const std::string& path)
{
    const std::string folder = fs::path(from).parent_path().generic_string();
    const std::size_t slash = path.find('/');
    if (slash == std::string::npos)
        return "includes start at the repository root";
    const std::string target = fs::path(path).parent_path().generic_string();
    const bool res = StartsWithFolder(target, "res");
    const bool project = StartsWithFolder(target, "project");

    if (StartsWithFolder(folder, "res")) {
        if (res)
            return std::nullopt;
        return "res/ includes nothing of ours but res/";
    }
    if (StartsWithFolder(folder, "platform/qt")) {
        if (res || StartsWithFolder(target, "platform"))
            return std::nullopt;
        return "platform/qt/ may include platform/ and res/ only";
    }
    if (StartsWithFolder(folder, "platform/sheet")) {
        if (res || StartsWithFolder(target, "platform/sheet") || StartsWithFolder(target, "platform/sys"))
            return std::nullopt;
        return "platform/sheet/ may include platform/sys/ and res/ only";
    }
    if (StartsWithFolder(folder, "platform")) {
        if (res || IsPlatform(target))
            return std::nullopt;
        return "platform/ may include platform/ (not platform/qt/) and res/ only";
    }
    if (StartsWithFolder(folder, "project")) {
        if (res || project)
            return std::nullopt;
        return "project/ may include project/ and res/ only";
    }
    for (const std::string& subsystem : kSubsystems) {
        const std::string logic = subsystem + "/logic";
        if (StartsWithFolder(folder, logic)) {
            if (res || project || StartsWithFolder(target, logic))
                return std::nullopt;
            return logic + "/ may include its own folder, project/ and res/ only";
        }
        if (StartsWithFolder(folder, subsystem)) {
            if (res || project || IsLogic(target) || IsPlatform(target) || StartsWithFolder(target, subsystem))
                return std::nullopt;
            return subsystem + "/ may include its own folder, any logic/, project/, platform/ (not platform/qt/) "
                               "and res/; never another subsystem's windows nor app/";
        }
    }
    if (StartsWithFolder(folder, "tools")) {
        if (res || project || IsPlatform(target) || StartsWithFolder(target, "tools"))
            return std::nullopt;
        return "tools/ may include tools/, project/, platform/ (not platform/qt/) and res/ only";
    }
    if (StartsWithFolder(folder, "app")) {
        if (!StartsWithFolder(target, "platform/qt") || from == "app/main.cpp")
            return std::nullopt;
        return "only app/main.cpp includes platform/qt/";
    }
    return "the folder " + folder + "/ has no row in the layers' table";
}

struct Found {
    std::string file;
    int line;
    std::string path;
};

// The path of a line `#include "path"` (blanks allowed around '#'); nothing for any
// other line.
std::optional<std::string> QuotedInclude(const std::string& line)
{
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#')
        return std::nullopt;
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0)
        return std::nullopt;
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || line[i] != '"')
        return std::nullopt;
    const std::size_t end = line.find('"', i + 1);
    if (end == std::string::npos)
        return std::nullopt;
    return line.substr(i + 1, end - i - 1);
}

std::vector<Found> ReadIncludes(const fs::path& root)
{
    std::vector<Found> found;
    for (const std::string& top : kCheckedRoots) {
        if (!fs::exists(root / top))
            continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
                continue;
            const std::string file = fs::relative(entry.path(), root).generic_string();
            std::ifstream in(entry.path());
            std::string text;
            for (int line = 1; std::getline(in, text); ++line)
                if (const auto path = QuotedInclude(text))
                    found.push_back({file, line, *path});
        }
    }
    return found;
}

fs::path SourceRoot()
{
    // VELMORA_LAYERS_ROOT checks another tree, for example an older checkout.
    if (const char* other = std::getenv("VELMORA_LAYERS_ROOT"))
        return other;
    return VELMORA_SOURCE_DIR;
}

TEST(IncludeRules, EveryIncludeOfOurFoldersFollowsTheLayersTable)
{
    const std::vector<Found> includes = ReadIncludes(SourceRoot());
    ASSERT_GT(includes.size(), 500u) << "the sources were not found under " << SourceRoot();
    std::string report;
    int count = 0;
    for (const Found& f : includes) {
        if (const auto why = Violation(f.file, f.path)) {
            report += f.file + ":" + std::to_string(f.line) + ": \"" + f.path + "\": " + *why + "\n";
            ++count;
        }
    }
    EXPECT_EQ(count, 0) << report;
}

struct RuleCase {
    const char* from;
    const char* path;
    bool allowed;
};

class IncludeRuleTable : public ::testing::TestWithParam<RuleCase> {};

TEST_P(IncludeRuleTable, NamesEachEdgeTheTableForbids)
{
    const RuleCase c = GetParam();
    EXPECT_EQ(!Violation(c.from, c.path).has_value(), c.allowed) << c.from << " -> " << c.path;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, IncludeRuleTable,
    ::testing::Values(
        RuleCase{"res/dialogs/145_conflict_detection.cpp", "res/dialog_template.h", true},
        RuleCase{"res/string_table.cpp", "platform/sys/settings.h", false},
        RuleCase{"platform/serial/port_list.cpp", "platform/sys/settings.h", true},
        RuleCase{"platform/ui/dialog.cpp", "platform/qt/dialog_window.h", false},
        RuleCase{"platform/ui/dialog.cpp", "project/runtime_state.h", false},
        RuleCase{"platform/sheet/workbook.cpp", "platform/sys/atomic_file.h", true},
        RuleCase{"platform/sheet/workbook.cpp", "platform/ui/host.h", false},
        RuleCase{"platform/qt/grid_view.cpp", "platform/ui/grid_ctrl.h", true},
        RuleCase{"platform/qt/grid_view.cpp", "editor/velmora_view.h", false},
        RuleCase{"project/project_file.cpp", "res/string_table.h", true},
        RuleCase{"project/project_file.cpp", "platform/sys/atomic_file.h", false},
        RuleCase{"gateway/logic/request_frames.h", "project/view_labels.h", true},
        RuleCase{"gateway/logic/request_frames.h", "editor/logic/view_labels.h", false},
        RuleCase{"gateway/logic/monitor_frames.cpp", "platform/net/udp_socket.h", false},
        RuleCase{"analysis/logic/occupancy_maps.h", "gateway/logic/big_endian.h", false},
        RuleCase{"gateway/serial_download_dialog.cpp", "editor/logic/config_check.h", true},
        RuleCase{"gateway/serial_download_dialog.cpp", "editor/velmora_view.h", false},
        RuleCase{"gateway/serial_transfer_dialog.cpp", "app/velmora_app.h", false},
        RuleCase{"analysis/conflict_detection_dialog.cpp", "platform/ui/grid_ctrl.h", true},
        RuleCase{"analysis/conflict_detection_dialog.cpp", "platform/qt/application.h", false},
        RuleCase{"editor/velmora_view.cpp", "gateway/debug_monitor_dialog.h", false},
        RuleCase{"app/main_frame.cpp", "gateway/serial_download_dialog.h", true},
        RuleCase{"app/main_frame.cpp", "platform/qt/application.h", false},
        RuleCase{"app/main.cpp", "platform/qt/application.h", true},
        RuleCase{"app/main.cpp", "velmora_app.h", false},
        RuleCase{"tools/workbooks/make_workbooks.cpp", "platform/sheet/workbook.h", true},
        RuleCase{"tools/workbooks/make_workbooks.cpp", "editor/velmora_view.h", false},
        RuleCase{"misc/new_folder.cpp", "res/string_table.h", false}));

}  // namespace
