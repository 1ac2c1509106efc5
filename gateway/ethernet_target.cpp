#include "gateway/ethernet_target.h"

#include "gateway/logic/ipv4_text.h"
#include "project/runtime_state.h"

CString g_strTargetIP;
bool g_bUseFixedIP = false;

namespace {
const bool kResetRegistered = RegisterRuntimeReset([] {
    g_strTargetIP.clear();
    g_bUseFixedIP = false;
});
}  // namespace

std::optional<platform::net::Endpoint> TargetEndpoint(std::uint16_t port)
{
    (void)kResetRegistered;
    const std::optional<IPv4Bytes> address = ParseDottedIPv4(g_strTargetIP);
    if (!address)
        return std::nullopt;
    return platform::net::Endpoint{*address, port};
}
