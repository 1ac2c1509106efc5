// Where the template workbooks of the spreadsheet export are found, for each language.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "res/string_table.h"

namespace platform::sheet {

// "en" or "zh": the folder of the language's templates.
const char* LanguageFolder(res::Language language);

// The places looked at for template `name` (without extension) in `language`, in
// order: a user's own copy in workbooks/<lang>/<name>.xlsx of the user's configuration
// folder, beside the settings file ($XDG_CONFIG_HOME/velmora or ~/.config/velmora; see
// platform::UserConfigFolder; left out when no home folder is known), which no install
// writes; the build tree's <executableFolder>/workbooks/<lang>/; and the installed
// <executableFolder>/../share/velmora/workbooks/<lang>/.
std::vector<std::filesystem::path> TemplateCandidates(std::string_view name, res::Language language,
                                                      const std::filesystem::path& executableFolder);

// The first of the candidates where something stands under the template's name, with
// the running program's folder; empty when there is none. What stands there is the
// template, also when it is a folder, a device or a link to nothing: the export then
// says that it cannot be read rather than take another place's template unasked.
std::filesystem::path FindTemplate(std::string_view name, res::Language language);
std::filesystem::path FindTemplate(std::string_view name, res::Language language,
                                   const std::filesystem::path& executableFolder);

}  // namespace platform::sheet
