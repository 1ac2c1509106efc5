// The Send button of the debug monitor: a write into the gateway's memory-mapping
// area, sent as the answer to the next record in place of its acknowledgement.
// Timer 1 is stopped while the write runs, and every way out starts it again.
#include "gateway/debug_monitor_dialog.h"
#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/message_box.h"
#include "project/runtime_state.h"

namespace {

constexpr uint32_t kBeforeWriteMs = 100;
constexpr int kSerialQueries = 5;
constexpr unsigned kStrSerialFailed = 301;  // "Open the serial failed!"
constexpr unsigned kStrBadRecord = 313;     // "The received data is not in the correct format"

}  // namespace

void CStakeout::OnSend()
{
    KillTimer(kTimerId);
    m_pClock->SleepMs(kBeforeWriteMs);
    const std::string address = m_editAddress->Text();
    const std::string data = m_editData->Text();
    m_btnSend->Enable(false);
    const MonitorWriteInput input = ParseMonitorWriteInput(
        address, data, m_bSerial ? kMonitorSerialMaxWriteBytes : kMonitorUdpMaxWriteBytes);
    if (input.message != 0) {
        EndSend(g_nFieldbusType == 4 ? m_settings.udpPeriodMs : m_settings.serialPeriodMs, input.message);
        return;
    }
    if (m_bSerial)
        SendSerial(input);
    else
        SendUdp(input);
}

void CStakeout::SendUdp(const MonitorWriteInput& input)
{
    if (const std::optional<MonitorRecord> record = ReceiveUdpRecord()) {
        if (m_nRows > kMaxRowsBeforeClear)
            ClearRows();
        HandleRecord(*record, MonitorBlockForm::Udp, true);
        (void)m_socket.SendTo(MakeMonitorWriteUdp(input.address, input.data), m_remote);
    }
    EndSend(m_settings.udpPeriodMs);
}

void CStakeout::SendSerial(const MonitorWriteInput& input)
{
    // Up to five looks at the port, a period apart while nothing is queued; the
    // bytes found are the record this write answers.
    MonitorRecord record;
    SerialRead read = SerialRead::Nothing;
    for (int query = 0; query < kSerialQueries && read == SerialRead::Nothing; ++query) {
        read = m_hComm.IsOpen() ? ReadSerialRecord(record) : SerialRead::Nothing;
        if (read == SerialRead::Nothing)
            m_pClock->SleepMs(m_settings.serialPeriodMs);
    }
    if (read == SerialRead::Nothing || read == SerialRead::Failed) {
        EndSend(m_settings.serialPeriodMs, kStrSerialFailed);
        return;
    }
    if (read == SerialRead::UnknownStatus) {
        EndSend(m_settings.serialPeriodMs, kStrBadRecord);
        return;
    }
    // Shown also while paused; the list is not emptied here.
    HandleRecord(record, MonitorBlockForm::SerialWrite, true);
    WritePort(MakeMonitorWriteSerial(input.address, input.data));
    EndSend(m_settings.serialPeriodMs);
}

void CStakeout::EndSend(unsigned period, unsigned message)
{
    SetTimer(kTimerId, period);
    if (message != 0)
        platform::ui::AfxMessageBox(message);
    m_btnSend->Enable(true);
}
