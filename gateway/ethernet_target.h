// The gateway every Ethernet operation (download, upload, restart, debug monitor)
// talks to, chosen by the device search or typed in the target address dialog.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/net/net_types.h"
#include "project/project_records.h"

// Dotted IPv4 address of the target gateway; empty when none is chosen.
extern CString g_strTargetIP;
// The search asks g_strTargetIP alone instead of broadcasting.
extern bool g_bUseFixedIP;

// g_strTargetIP with `port`; nothing when the text is no dotted IPv4 address.
std::optional<platform::net::Endpoint> TargetEndpoint(std::uint16_t port);
