#include "platform/sheet/template_path.h"

#include <cstdlib>
#include <system_error>

#include "platform/sys/program_folder.h"

namespace platform::sheet {

namespace {
std::filesystem::path DataHome()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && *xdg != '\0' && std::filesystem::path(xdg).is_absolute())
        return xdg;
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0')
        return {};
    return std::filesystem::path(home) / ".local" / "share";
}
}  // namespace

const char* LanguageFolder(res::Language language) { return language == res::Language::Chinese ? "zh" : "en"; }

std::vector<std::filesystem::path> TemplateCandidates(std::string_view name, res::Language language,
                                                      const std::filesystem::path& executableFolder)
{
    const std::filesystem::path file = std::filesystem::path(LanguageFolder(language)) / (std::string(name) + ".xlsx");
    std::vector<std::filesystem::path> candidates;
    if (const std::filesystem::path data = DataHome(); !data.empty())
        candidates.push_back(data / "velmora" / "workbooks" / file);
    if (!executableFolder.empty()) {
        candidates.push_back(executableFolder / "workbooks" / file);
        candidates.push_back(executableFolder / ".." / "share" / "velmora" / "workbooks" / file);
    }
    return candidates;
}

std::filesystem::path FindTemplate(std::string_view name, res::Language language,
                                   const std::filesystem::path& executableFolder)
{
    for (const auto& candidate : TemplateCandidates(name, language, executableFolder)) {
        std::error_code ec;
        if (std::filesystem::exists(std::filesystem::symlink_status(candidate, ec)))
            return candidate;
    }
    return {};
}

std::filesystem::path FindTemplate(std::string_view name, res::Language language)
{
    return FindTemplate(name, language, platform::ExecutableFolder());
}

}  // namespace platform::sheet
