#include "platform/sheet/template_path.h"

#include <system_error>

#include "platform/sys/program_folder.h"
#include "platform/sys/user_config_folder.h"

namespace platform::sheet {

const char* LanguageFolder(res::Language language) { return language == res::Language::Chinese ? "zh" : "en"; }

std::vector<std::filesystem::path> TemplateCandidates(std::string_view name, res::Language language,
                                                      const std::filesystem::path& executableFolder)
{
    const std::filesystem::path file = std::filesystem::path(LanguageFolder(language)) / (std::string(name) + ".xlsx");
    std::vector<std::filesystem::path> candidates;
    if (const std::filesystem::path own = platform::UserConfigFolder(); !own.empty())
        candidates.push_back(own / "workbooks" / file);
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
