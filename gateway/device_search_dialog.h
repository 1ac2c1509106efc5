// The device search (template 188, "Searching Device"), run before every Ethernet
// download and upload and by the debug monitor: it asks the gateways on the local
// network with a broadcast query every 300 ms (timer 1, at most 5 queries, stopping at
// the first tick that brought replies), or asks the one fixed address once, and lists
// the answers. A click on a row makes its address the target (g_strTargetIP) and
// enables Login (IDOK); Cancel ends the dialog with IDCANCEL.
//
// Every datagram is checked before it is used: it must come from the gateways' search
// port, hold at least 16 bytes and start with command 3; anything else is skipped.
#pragma once

#include <memory>
#include <vector>

#include "gateway/ethernet_settings.h"
#include "gateway/found_device.h"
#include "gateway/logic/search_datagram.h"
#include "platform/net/udp_socket.h"
#include "platform/ui/dialog.h"

namespace platform::ui {
class Button;
class ProgressBar;
class ReportList;
}  // namespace platform::ui

class CSearch : public platform::ui::Dialog {
public:
    explicit CSearch(platform::ui::Window* parent = nullptr);
    ~CSearch() override;

    platform::ui::Button* m_btnRefresh = nullptr;    // 1045
    platform::ui::Button* m_btnLogin = nullptr;      // IDOK
    platform::ui::ProgressBar* m_progress = nullptr; // 1015
    platform::ui::ReportList* m_list = nullptr;      // 2001
    int m_nTick = 0;   // timer ticks of the current broadcast search
    int m_nSel = -1;   // the clicked row
    platform::net::UdpSocket m_socket;
    platform::net::Endpoint m_dest;   // the broadcast address, search port
    platform::net::Endpoint m_local;  // any address, our search port
    std::vector<std::unique_ptr<CEquipment>> m_devices;  // in the order of their rows

    // A click in the list: param is the row (-1 beside the rows).
    void OnClickList(const platform::ui::Notification& notification);
    void OnRefresh();

protected:
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnTimer(unsigned id) override;

private:
    void StartBroadcastMode();
    void SearchFixedAddress();
    // Appends the record of an accepted reply; the reply's state becomes the remote
    // configuration state of the program.
    void AddDevice(const CString& index, const SearchReply& reply);
    // One datagram from the socket: the reply it holds when it is one; `ended` when
    // the receive failed or gave 0 bytes (the end of the answers).
    std::optional<SearchReply> ReceiveReply(int timeoutMs, bool& ended);
    void FillList();
    void Finish();

    EthernetSettings m_settings;
};
