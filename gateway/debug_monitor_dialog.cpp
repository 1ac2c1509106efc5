#include "gateway/debug_monitor_dialog.h"

#include <array>
#include <chrono>
#include <iterator>

#include "gateway/device_search_dialog.h"
#include "gateway/dialog_port_open.h"
#include "gateway/ethernet_target.h"
#include "gateway/serial_connection_dialog.h"
#include "platform/ui/button.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/edit.h"
#include "platform/ui/host.h"
#include "platform/ui/message_box.h"
#include "platform/ui/report_list.h"
#include "project/runtime_state.h"
#include "res/string_table.h"

CString g_strTemp;

namespace {

const bool kResetRegistered = RegisterRuntimeReset([] { g_strTemp.clear(); });

constexpr unsigned kStrSerialIndex = 304;
constexpr unsigned kStrState = 297;  // 297 to 300: state, slave, start, data
constexpr unsigned kStrSaveQuestion = 323;
constexpr unsigned kStrStopSaving = 324;
constexpr unsigned kStrSaveContent = 325;
constexpr unsigned kStrContinue = 326;
constexpr unsigned kStrPauseDisplay = 327;
constexpr int kNarrowColumn = 80;
constexpr int kDataColumn = 300;
constexpr uint32_t kStopWaitMs = 100;
constexpr char kInitialData[] = "00 01 02 03";
constexpr char kInitialAddress[] = "4000";
// However many foreign datagrams arrive, one receive looks at no more than these.
constexpr int kMaxDatagramsPerReceive = 64;

}  // namespace

CStakeout::CStakeout(platform::ui::Window* parent) : Dialog(IDD, parent), m_settings(StakeoutSettings::Load())
{
    (void)kResetRegistered;
    MapNotify(IDC_SEND, platform::ui::BN_CLICKED, &CStakeout::OnSend);
    MapNotify(IDC_SAVE, platform::ui::BN_CLICKED, &CStakeout::OnSave);
    MapNotify(IDC_PAUSE, platform::ui::BN_CLICKED, &CStakeout::OnPause);
    if (g_nFieldbusType == 4) {
        CSearch search(parent);
        m_nSearchResult = search.DoModal();
    }
    ShowSerialConfigOnce(parent);
}

CStakeout::~CStakeout()
{
    m_socket.Close();
    m_hComm.Close();
    m_pFile.Close();
}

void CStakeout::DoDataExchange(platform::ui::DataExchange& dx)
{
    Dialog::DoDataExchange(dx);
    platform::ui::DDX_Control(dx, IDC_PAUSE, m_btnPause);
    platform::ui::DDX_Control(dx, IDC_SEND, m_btnSend);
    platform::ui::DDX_Control(dx, IDC_SAVE, m_btnSave);
    platform::ui::DDX_Control(dx, IDC_DATA, m_editData);
    platform::ui::DDX_Control(dx, IDC_ADDRESS, m_editAddress);
    platform::ui::DDX_Control(dx, IDC_LIST, m_list);
}

bool CStakeout::OnInitDialog()
{
    Dialog::OnInitDialog();
    m_bSaving = false;
    m_nRows = 0;
    m_bPaused = false;
    m_strFileName.clear();
    m_pFile.Close();
    m_editData->SetText(kInitialData);
    m_editAddress->SetText(kInitialAddress);
    // The buttons say what their next press does: room for each of their texts.
    m_btnPause->SetTextsToFit({res::LoadString(kStrContinue), res::LoadString(kStrPauseDisplay)});
    m_btnSave->SetTextsToFit({res::LoadString(kStrStopSaving), res::LoadString(kStrSaveContent)});
    m_list->SetExtendedStyle(m_list->GetExtendedStyle() | platform::ui::ReportList::kGridLines |
                             platform::ui::ReportList::kFullRowSelect);
    m_bSerial = g_nFieldbusType == 3 || g_bInterfaceVariant;
    const auto center = platform::ui::ReportList::Align::Center;
    if (m_bSerial) {
        for (int c = 0; c < 4; ++c)
            m_list->InsertColumn(c, res::LoadString(kStrState + static_cast<unsigned>(c)), center,
                                 c == 3 ? kDataColumn : kNarrowColumn);
        if (!OpenSerialPort(*this, m_hComm, m_dcb, SerialLineUse::Monitor))
            return true;
        SetTimer(kTimerId, m_settings.serialPeriodMs);
        return true;
    }
    if (m_nSearchResult == platform::ui::IDCANCEL) {
        EndDialog(platform::ui::IDCANCEL);
        return true;
    }
    m_list->InsertColumn(0, res::LoadString(kStrSerialIndex), center, kNarrowColumn);
    for (int c = 0; c < 4; ++c)
        m_list->InsertColumn(c + 1, res::LoadString(kStrState + static_cast<unsigned>(c)), center,
                             c == 3 ? kDataColumn : kNarrowColumn);
    StartUdp();
    SetTimer(kTimerId, m_settings.udpPeriodMs);
    return true;
}

void CStakeout::StartUdp()
{
    const std::optional<platform::net::Endpoint> remote = TargetEndpoint(m_settings.port);
    m_local = platform::net::Endpoint::Any(m_settings.localPort);
    // Without a socket (or without a target) the monitor silently shows nothing.
    if (!remote || !m_socket.Create().Ok() || !m_socket.SetReceiveTimeout(m_settings.receiveTimeoutMs).Ok() ||
        !m_socket.Bind(m_local).Ok()) {
        m_socket.Close();
        return;
    }
    m_remote = *remote;
    if (!m_socket.SendTo(MakeMonitorStart(), m_remote).Ok())
        m_socket.Close();
}

void CStakeout::OnTimer(unsigned id)
{
    if (id != kTimerId)
        return;
    if (m_bSerial)
        PollSerial();
    else
        PollUdp();
}

std::optional<MonitorRecord> CStakeout::ReceiveUdpRecord()
{
    if (!m_socket.IsOpen())
        return std::nullopt;
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::milliseconds(m_settings.receiveTimeoutMs);
    for (int n = 0; n < kMaxDatagramsPerReceive; ++n) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0)
            break;
        std::array<uint8_t, kMonitorUdpBufferSize> buffer{};
        const platform::net::Datagram datagram = m_socket.ReceiveFrom(buffer, static_cast<int>(left));
        if (!datagram.result.Ok() || datagram.result.bytes == 0)
            break;  // nothing arrived
        if (!(datagram.from == m_remote))
            continue;  // not the target gateway's monitor: not ours to read
        // A short datagram reads 0 where it ended; one of an unknown status is
        // dropped: no row, no file block, no acknowledgement.
        return ParseUdpMonitorRecord(std::span<const uint8_t>(buffer.data(), datagram.result.bytes));
    }
    return std::nullopt;
}

void CStakeout::PollUdp()
{
    const std::optional<MonitorRecord> record = ReceiveUdpRecord();
    if (!record)
        return;
    if (m_nRows > kMaxRowsBeforeClear)
        ClearRows();
    HandleRecord(*record, MonitorBlockForm::Udp, false);
    (void)m_socket.SendTo(MakeMonitorAck(), m_remote);  // a lost acknowledgement is the gateway's to repeat
}

CStakeout::SerialRead CStakeout::ReadSerialRecord(MonitorRecord& record)
{
    m_comstat = m_hComm.BytesQueued();
    if (m_comstat == 0)
        return SerialRead::Nothing;
    // What is queued is one record, read at once; more than the buffer holds stays
    // queued for the next look.
    std::array<uint8_t, kMonitorSerialBufferSize> buffer{};
    const std::size_t read = m_hComm.Read(buffer.data(), std::min(m_comstat, buffer.size()));
    if (read == 0)
        return SerialRead::Failed;
    std::optional<MonitorRecord> parsed = ParseSerialMonitorRecord(std::span<const uint8_t>(buffer.data(), read));
    if (!parsed)
        return SerialRead::UnknownStatus;
    record = std::move(*parsed);
    return SerialRead::Record;
}

void CStakeout::PollSerial()
{
    if (!m_hComm.IsOpen())
        return;
    MonitorRecord record;
    if (ReadSerialRecord(record) != SerialRead::Record)
        return;  // nothing queued, a failed read, or a record of an unknown status: no acknowledgement
    if (m_nRows > kMaxRowsBeforeClear)
        ClearRows();
    HandleRecord(record, MonitorBlockForm::SerialPolled, false);
    m_comstat = m_hComm.BytesQueued();
    WritePort({kMonitorSerialAck});
}

void CStakeout::HandleRecord(const MonitorRecord& record, MonitorBlockForm form, bool evenWhenPaused)
{
    if (record.status == MonitorStatus::AckOnly)
        return;
    const MonitorRecordTexts texts =
        FormatMonitorRecord(record, m_bSerial ? MonitorTransport::Serial : MonitorTransport::Udp);
    if (!m_bPaused || evenWhenPaused) {
        const int row = m_list->InsertItem(m_nRows, m_bSerial ? texts.state : texts.index);
        if (row >= 0) {
            if (m_bSerial) {
                m_list->SetItemText(row, 1, texts.slave);
                m_list->SetItemText(row, 2, texts.start);
                m_list->SetItemText(row, 3, texts.data);
            } else {
                m_list->SetItemText(row, 1, texts.state);
                if (!texts.timeout) {
                    m_list->SetItemText(row, 2, texts.slave);
                    m_list->SetItemText(row, 3, texts.start);
                    m_list->SetItemText(row, 4, texts.data);
                }
            }
            m_list->EnsureVisible(row);
            ++m_nRows;
        }
    }
    if (m_bSaving && !m_strFileName.empty() && m_pFile.IsOpen()) {
        g_strTemp = FormatMonitorBlock(texts, form);
        m_pFile.Append(g_strTemp);
    }
}

void CStakeout::ClearRows()
{
    m_list->DeleteAllItems();
    m_nRows = 0;
}

void CStakeout::WritePort(const std::vector<std::uint8_t>& bytes)
{
    m_dwWritten = m_hComm.Write(bytes.data(), bytes.size()) ? static_cast<std::uint32_t>(bytes.size()) : 0;
}

void CStakeout::OnPause()
{
    if (!m_bPaused) {
        m_bPaused = true;
        m_btnPause->SetText(res::LoadString(kStrContinue));
    } else {
        m_bPaused = false;
        m_btnPause->SetText(res::LoadString(kStrPauseDisplay));
        ClearRows();
    }
}

void CStakeout::OnSave()
{
    if (m_bSaving) {
        m_pFile.Close();
        m_btnSave->SetText(res::LoadString(kStrSaveContent));
        m_bSaving = false;
        return;
    }
    if (platform::ui::AfxMessageBox(kStrSaveQuestion, platform::ui::MB_OKCANCEL) != platform::ui::IDOK) {
        m_bSaving = false;
        m_pFile.Close();
        m_btnSave->SetText(res::LoadString(kStrSaveContent));
        return;
    }
    m_bSaving = true;
    platform::ui::FileDialogRequest request;
    request.open = false;
    request.filter = ".txt";
    request.defaultExt = "txt";
    request.overwritePrompt = true;
    request.owner = this;
    const std::optional<std::string> path = platform::ui::GetHost().FileDialog(request);
    if (!path || path->empty())
        return;  // saving stays on, with no file: the next press switches it off
    m_strFileName = *path;
    m_pFile.Open(m_strFileName);
    m_btnSave->SetText(res::LoadString(kStrStopSaving));
}

void CStakeout::OnCancel()
{
    if (!m_bSerial && m_socket.IsOpen()) {
        m_pClock->SleepMs(kStopWaitMs);
        (void)m_socket.SendTo(MakeMonitorStop(), m_remote);
        m_socket.Close();
    }
    EndDialog(platform::ui::IDCANCEL);
}
