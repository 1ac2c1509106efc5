// CHyperLink: a static text drawn like a link in a web page (colours, underline,
// hand cursor, hover, tooltip, visited state) that opens its target when clicked.
// Only web addresses (http, https) are opened, through the desktop's opener with the
// address as one argument; nothing else is ever started.
#pragma once

#include <cstdint>
#include <string>

#include "platform/sys/opener.h"

namespace app {

using COLORREF = std::uint32_t;  // 0x00BBGGRR
constexpr COLORREF RGB(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }

// Launch codes in the shell's numbering: above 32 is success, 0..32 the failures of
// the error table.
inline constexpr int kLaunchStarted = 42;
inline constexpr int kLaunchNoAssociation = 31;

// True for an absolute http or https address with a host, free of blanks and
// control characters.
bool IsWebAddress(const std::string& target);

// The launch code of an opener's answer.
int LaunchCodeOf(platform::OpenResult result);

// The reason shown after "Unable to open hyperlink:\n\n" for a launch code.
std::string LaunchErrorText(int code);

}  // namespace app
