#include "platform/ui/host.h"

#include <stdexcept>

namespace platform::ui {

namespace {
Host* g_host = nullptr;
}

Host& GetHost()
{
    if (!g_host)
        throw std::logic_error("no user-interface host is set");
    return *g_host;
}

bool HasHost() { return g_host != nullptr; }

Host* SetHost(Host* host)
{
    Host* previous = g_host;
    g_host = host;
    return previous;
}

std::vector<int> MessageBoxRequest::Answers() const
{
    switch (Buttons()) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
    }
}

std::vector<std::pair<std::string, std::string>> FileDialogRequest::Filters() const
{
    std::vector<std::string> parts;
    std::string part;
    for (char c : filter) {
        if (c == '|') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty())
        parts.push_back(part);
    std::vector<std::pair<std::string, std::string>> result;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].empty())
            break;  // "||" ends the filter
        result.emplace_back(parts[i], parts[i + 1]);
    }
    return result;
}

}  // namespace platform::ui
