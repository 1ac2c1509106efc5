#include "app/help.h"

#include <filesystem>
#include <system_error>

#include "platform/sys/opener.h"
#include "platform/sys/program_folder.h"
#include "res/string_table.h"

namespace app {

namespace {
constexpr unsigned IDS_HELP_FILE = 488;
constexpr unsigned IDS_HELP_FILE_SEPARATED = 489;
}  // namespace

std::string ExecutableFolder() { return platform::ExecutableFolder(); }

std::string HelpFilePath(const std::string& folder)
{
    if (!folder.empty() && folder.back() == '/')
        return folder + res::LoadString(IDS_HELP_FILE);
    // String 489 puts a backslash in front of the name; a path here takes a slash.
    std::string name = res::LoadString(IDS_HELP_FILE_SEPARATED);
    if (!name.empty() && name.front() == '\\')
        name.front() = '/';
    return folder + name;
}

void ShowHelpFile(const std::string& folder)
{
    if (folder.empty())
        return;
    const std::string path = HelpFilePath(folder);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return;
    (void)platform::CurrentOpener().Open(path);
}

}  // namespace app
