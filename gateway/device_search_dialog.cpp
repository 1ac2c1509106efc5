#include "gateway/device_search_dialog.h"

#include <array>
#include <chrono>
#include <cstdio>

#include "gateway/ethernet_target.h"
#include "platform/ui/button.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/report_list.h"
#include "project/runtime_state.h"
#include "res/string_table.h"

namespace {

constexpr unsigned kDialogId = 188;
constexpr int kIdProgress = 1015;
constexpr int kIdRefresh = 1045;
constexpr int kIdStatus = 1046;
constexpr int kIdList = 2001;
constexpr unsigned kTimerId = 1;
constexpr unsigned kTimerPeriodMs = 300;
constexpr int kMaxQueries = 5;
constexpr int kProgressStep = 20;
constexpr int kProgressFull = 100;
constexpr unsigned kStrFirstHeading = 448;  // 448 to 453: the six column headings
constexpr unsigned kStrAllowed = 454;
constexpr unsigned kStrForbidden = 455;
constexpr unsigned kStrComplete = 456;
constexpr unsigned kStrSearching = 457;
constexpr char kModelName[] = "TGW-418XE";
constexpr int kColumnWidths[] = {43, 85, 125, 155, 75, 105};
// However many datagrams keep arriving, one tick (or the fixed-address query) reads no
// more than these and then lets the program go on.
constexpr int kMaxDatagramsPerSearch = 256;

}  // namespace

CSearch::CSearch(platform::ui::Window* parent) : Dialog(kDialogId, parent), m_settings(EthernetSettings::Load())
{
    MapNotify(kIdList, platform::ui::NM_CLICK, &CSearch::OnClickList);
    MapNotify(kIdRefresh, platform::ui::BN_CLICKED, &CSearch::OnRefresh);
}

CSearch::~CSearch() { m_socket.Close(); }

void CSearch::DoDataExchange(platform::ui::DataExchange& dx)
{
    Dialog::DoDataExchange(dx);
    platform::ui::DDX_Control(dx, kIdRefresh, m_btnRefresh);
    platform::ui::DDX_Control(dx, platform::ui::IDOK, m_btnLogin);
    platform::ui::DDX_Control(dx, kIdProgress, m_progress);
    platform::ui::DDX_Control(dx, kIdList, m_list);
}

bool CSearch::OnInitDialog()
{
    Dialog::OnInitDialog();
    for (int i = 0; i < static_cast<int>(std::size(kColumnWidths)); ++i)
        m_list->InsertColumn(i, res::LoadString(kStrFirstHeading + static_cast<unsigned>(i)),
                             platform::ui::ReportList::Align::Center, kColumnWidths[i]);
    m_list->SetExtendedStyle(m_list->GetExtendedStyle() | platform::ui::ReportList::kGridLines |
                             platform::ui::ReportList::kFullRowSelect);
    if (g_bUseFixedIP)
        SearchFixedAddress();
    else
        StartBroadcastMode();
    return true;
}

void CSearch::StartBroadcastMode()
{
    m_dest = {m_settings.broadcastAddress, m_settings.searchPort};
    m_local = platform::net::Endpoint::Any(m_settings.searchLocalPort);
    // Without a socket the search simply finds nothing.
    if (!m_socket.Create().Ok() || !m_socket.EnableBroadcast().Ok() ||
        !m_socket.SetReceiveTimeout(m_settings.searchTimeoutMs).Ok() || !m_socket.Bind(m_local).Ok())
        m_socket.Close();
    m_progress->SetRange(0, kProgressFull);
    m_progress->SetStep(kProgressStep);
    m_btnLogin->Enable(false);
    m_btnRefresh->Enable(false);
    SetTimer(kTimerId, kTimerPeriodMs);  // the first query goes out at the first tick
}

void CSearch::SearchFixedAddress()
{
    m_local = platform::net::Endpoint::Any(m_settings.searchLocalPort);
    if (!m_socket.Create().Ok() || !m_socket.SetReceiveTimeout(m_settings.fixedSearchTimeoutMs).Ok() ||
        !m_socket.Bind(m_local).Ok())
        m_socket.Close();
    const std::optional<platform::net::Endpoint> target = TargetEndpoint(m_settings.searchPort);
    if (m_socket.IsOpen() && target && m_socket.SendTo(MakeSearchQuery(), *target).Ok()) {
        // The first reply within the time-out; what is no reply is passed over.
        using Clock = std::chrono::steady_clock;
        const auto end = Clock::now() + std::chrono::milliseconds(m_settings.fixedSearchTimeoutMs);
        bool ended = false;
        for (int n = 0; n < kMaxDatagramsPerSearch && !ended; ++n) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()).count();
            if (left <= 0)
                break;
            if (std::optional<SearchReply> reply = ReceiveReply(static_cast<int>(left), ended)) {
                AddDevice("1", *reply);
                FillList();
                break;
            }
        }
    }
    SetItemText(kIdStatus, res::LoadString(kStrComplete));
    m_progress->SetPos(kProgressFull);
    m_btnLogin->Enable(false);
}

std::optional<SearchReply> CSearch::ReceiveReply(int timeoutMs, bool& ended)
{
    std::array<uint8_t, kSearchReplySize> buffer{};
    const platform::net::Datagram datagram = m_socket.ReceiveFrom(buffer, timeoutMs);
    if (!datagram.result.Ok() || datagram.size == 0) {
        ended = true;
        return std::nullopt;
    }
    if (datagram.from.port != m_settings.searchPort)
        return std::nullopt;
    return ParseSearchReply(std::span<const uint8_t>(buffer.data(), datagram.result.bytes));
}

void CSearch::AddDevice(const CString& index, const SearchReply& reply)
{
    const bool allowed = reply.RemoteConfigAllowed();
    g_bRemoteCfgAllowed = allowed;
    m_devices.push_back(std::make_unique<CEquipment>(index, kModelName, reply.IpText(), reply.MacText(),
                                                     reply.FirmwareText(),
                                                     res::LoadString(allowed ? kStrAllowed : kStrForbidden)));
}

void CSearch::FillList()
{
    m_list->DeleteAllItems();
    for (const auto& device : m_devices) {
        const int row = m_list->InsertItem(m_list->GetItemCount(), device->index);
        m_list->SetItemText(row, 1, device->model);
        m_list->SetItemText(row, 2, device->ip);
        m_list->SetItemText(row, 3, device->mac);
        m_list->SetItemText(row, 4, device->firmware);
        m_list->SetItemText(row, 5, device->state);
    }
}

void CSearch::Finish()
{
    KillTimer(kTimerId);
    SetItemText(kIdStatus, res::LoadString(kStrComplete));
    m_btnRefresh->Enable(true);
}

void CSearch::OnTimer(unsigned id)
{
    if (id != kTimerId)
        return;
    if (++m_nTick > kMaxQueries) {
        Finish();  // Login stays disabled
        return;
    }
    m_progress->StepIt();
    if (!m_socket.SendTo(MakeSearchQuery(), m_dest).Ok())
        return;

    int accepted = 0;
    bool ended = false;
    for (int n = 0; n < kMaxDatagramsPerSearch && !ended; ++n) {
        if (std::optional<SearchReply> reply = ReceiveReply(-1, ended)) {
            char index[16];
            std::snprintf(index, sizeof index, "%2d", ++accepted);
            AddDevice(index, *reply);
        }
    }
    if (!m_devices.empty()) {
        Finish();
        m_nTick = kMaxQueries;
        m_progress->SetPos(kProgressFull);
        FillList();  // Login stays disabled until a row is clicked
    }
}

void CSearch::OnClickList(const platform::ui::Notification& notification)
{
    const long long row = notification.param;
    if (row < 0 || row >= static_cast<long long>(m_devices.size()))
        return;
    m_nSel = static_cast<int>(row);
    m_btnLogin->Enable(true);
    g_strTargetIP = m_devices[static_cast<std::size_t>(row)]->ip;
}

void CSearch::OnRefresh()
{
    if (g_bUseFixedIP) {
        if (!m_devices.empty())
            FillList();
        return;
    }
    m_nTick = 0;
    SetItemText(kIdStatus, res::LoadString(kStrSearching));
    m_list->DeleteAllItems();
    m_devices.clear();
    m_progress->SetPos(0);
    m_btnRefresh->Enable(false);
    m_btnLogin->Enable(false);
    m_nSel = -1;
    SetTimer(kTimerId, kTimerPeriodMs);
}
