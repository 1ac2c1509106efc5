#include "app/hyperlink.h"

#include <cctype>
#include <cstdio>

namespace app {

namespace {
bool StartsWithNoCase(const std::string& text, const char* prefix)
{
    std::size_t i = 0;
    for (; prefix[i]; ++i)
        if (i >= text.size() ||
            std::tolower(static_cast<unsigned char>(text[i])) != static_cast<unsigned char>(prefix[i]))
            return false;
    return true;
}
}  // namespace

bool IsWebAddress(const std::string& target)
{
    std::size_t rest;
    if (StartsWithNoCase(target, "http://"))
        rest = 7;
    else if (StartsWithNoCase(target, "https://"))
        rest = 8;
    else
        return false;
    for (unsigned char c : target)
        if (c <= 0x20 || c == 0x7F)
            return false;
    const std::size_t hostEnd = target.find_first_of("/?#", rest);
    return (hostEnd == std::string::npos ? target.size() : hostEnd) > rest;
}

int LaunchCodeOf(platform::OpenResult result)
{
    switch (result) {
    case platform::OpenResult::Started:
        return kLaunchStarted;
    case platform::OpenResult::NoViewer:
    case platform::OpenResult::Refused:
        return kLaunchNoAssociation;
    case platform::OpenResult::Denied:
        return 5;
    case platform::OpenResult::NoResources:
        return 0;
    case platform::OpenResult::Failed:
        break;
    }
    return 27;
}

std::string LaunchErrorText(int code)
{
    switch (code) {
    case 0: return "The operating system is out\nof memory or resources.";
    case 2: return "The specified file was not found.";
    case 3: return "The specified path was not found.";
    case 5: return "The operating system denied\naccess to the specified file.";
    case 8: return "There was not enough memory to complete the operation.";
    case 11: return "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).";
    case 26: return "A sharing violation occurred. ";
    case 27: return "The filename association is\nincomplete or invalid.";
    case 28: return "The DDE transaction could not\nbe completed because the request timed out.";
    case 29: return "The DDE transaction failed.";
    case 30:
        return "The DDE transaction could not\nbe completed because other DDE transactions\n"
               "were being processed.";
    case 31: return "There is no application associated\nwith the given filename extension.";
    case 32: return "The specified dynamic-link library was not found.";
    default: break;
    }
    char text[64];
    std::snprintf(text, sizeof text, "Unknown Error (%d) occurred.", code);
    return text;
}

}  // namespace app
