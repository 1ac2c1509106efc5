#include "gateway/ethernet_connection_dialog.h"

#include <cstdint>

#include "gateway/ethernet_target.h"
#include "gateway/logic/ipv4_text.h"
#include "platform/ui/button.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/ip_address.h"

namespace {
constexpr unsigned kDialogId = 187;
constexpr int kIdEnableSearch = 1043;
constexpr int kIdTarget = 2044;
constexpr char kNoAddress[] = "0.0.0.0";
}  // namespace

CEthernetConfig::CEthernetConfig(platform::ui::Window* parent) : Dialog(kDialogId, parent)
{
    MapNotify(kIdEnableSearch, platform::ui::BN_CLICKED, &CEthernetConfig::OnEnableSearch);
}

CEthernetConfig::~CEthernetConfig() = default;

void CEthernetConfig::DoDataExchange(platform::ui::DataExchange& dx)
{
    Dialog::DoDataExchange(dx);
    platform::ui::DDX_Control(dx, kIdTarget, m_ipTarget);
    platform::ui::DDX_Control(dx, kIdEnableSearch, m_btnEnableSearch);
}

bool CEthernetConfig::OnInitDialog()
{
    Dialog::OnInitDialog();
    m_btnEnableSearch->SetCheck(1);
    m_ipTarget->Enable(false);
    return true;
}

void CEthernetConfig::OnEnableSearch() { m_ipTarget->Enable(m_btnEnableSearch->GetCheck() == 0); }

void CEthernetConfig::OnOK()
{
    if (m_btnEnableSearch->GetCheck() == 0) {
        // The address control reads a blank field as 0, so a blank control gives 0.0.0.0.
        IPv4Bytes bytes{};
        m_ipTarget->GetAddress(bytes[0], bytes[1], bytes[2], bytes[3]);
        g_strTargetIP = FormatDottedIPv4(bytes);
        g_bUseFixedIP = !g_strTargetIP.empty() && g_strTargetIP != kNoAddress;
    } else {
        g_strTargetIP.clear();
        g_bUseFixedIP = false;
    }
    Dialog::OnOK();
}

void CEthernetConfig::OnCancel()
{
    g_strTargetIP.clear();
    g_bUseFixedIP = false;
    Dialog::OnCancel();
}
