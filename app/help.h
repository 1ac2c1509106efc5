// Help > Context: the help file lies in the executable's folder under the name of
// string 488 in the running language, and is shown by the desktop's default viewer.
#pragma once

#include <string>

namespace app {

// The folder of the running executable, without a closing '/' (except for "/").
// Empty when it cannot be read.
std::string ExecutableFolder();

// The help file's full name in `folder`: string 488 appended to a folder that ends in
// '/', else string 489 (the same name behind the folder separator).
std::string HelpFilePath(const std::string& folder);

// Hands the help file of `folder` to the desktop's viewer (platform::CurrentOpener).
// A missing file or viewer shows nothing; the viewer's result is not looked at.
void ShowHelpFile(const std::string& folder);

}  // namespace app
