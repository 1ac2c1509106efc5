// The debug monitor CStakeout (template 184, "Debug"): the gateway reports each Modbus
// transaction of its serial subnets as a record; the monitor shows it as a row of the
// list, appends it to the save file when saving is on, and acknowledges it. Send
// answers the next record with a write into the gateway's memory-mapping area
// instead of the acknowledgement.
//
// Two transports: UDP with the gateway at g_strTargetIP (EtherNet/IP family, polled
// with timer 1 every 100 ms, each receive bounded by 1000 ms), or the chosen serial
// port at 115200 8N1 (family 3, or g_bInterfaceVariant set; polled every 200 ms).
// Only datagrams from the target gateway's monitor port are taken; a record is read
// from a zero-filled buffer, so a short one shows 0 where it ended and is
// acknowledged like any other; only a record of an unknown status is dropped
// (gateway/logic/monitor_frames.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gateway/logic/monitor_frames.h"
#include "gateway/logic/serial_exchange.h"
#include "gateway/monitor_log_file.h"
#include "gateway/monitor_settings.h"
#include "gateway/serial_port_link.h"
#include "platform/net/udp_socket.h"
#include "platform/serial/serial_port.h"
#include "platform/ui/dialog.h"
#include "project/project_records.h"

namespace platform::ui {
class Button;
class Edit;
class ReportList;
}  // namespace platform::ui

// Scratch text of the monitor: the save-file block of the last record written.
extern CString g_strTemp;

class CStakeout : public platform::ui::Dialog {
public:
    static constexpr unsigned IDD = 184;
    static constexpr int IDC_PAUSE = 1042;
    static constexpr int IDC_SEND = 1038;
    static constexpr int IDC_SAVE = 1034;
    static constexpr int IDC_DATA = 1020;
    static constexpr int IDC_ADDRESS = 1040;
    static constexpr int IDC_LIST = 2001;
    static constexpr unsigned kTimerId = 1;
    // The list is emptied when a record comes while it holds more rows than this.
    static constexpr int kMaxRowsBeforeClear = 150;

    // For the EtherNet/IP family the device search runs first (its result in
    // m_nSearchResult); then the Serial Connection dialog once per run.
    explicit CStakeout(platform::ui::Window* parent = nullptr);
    ~CStakeout() override;

    void OnSend();
    void OnSave();
    void OnPause();

    // The waits of the monitor (before MonitorStop, before and inside a write) pass
    // on this clock; tests hand in one of their own.
    void SetClock(ExchangeClock& clock) { m_pClock = &clock; }
    bool IsSerialTransport() const { return m_bSerial; }

    platform::ui::Button* m_btnPause = nullptr;     // 1042
    platform::ui::Button* m_btnSend = nullptr;      // 1038
    platform::ui::Button* m_btnSave = nullptr;      // 1034
    platform::ui::Edit* m_editData = nullptr;       // 1020
    platform::ui::Edit* m_editAddress = nullptr;    // 1040
    platform::ui::ReportList* m_list = nullptr;     // 2001
    std::uint32_t m_dwErrors = 0;        // the port reports line faults with the call that meets them
    platform::SerialPort m_hComm;        // serial transport
    std::uint32_t m_dwWritten = 0;       // bytes of the last port write
    std::size_t m_comstat = 0;           // bytes queued at the last port query
    platform::LineSettings m_dcb;
    bool m_bSaving = false;
    std::string m_strFileName;
    int m_nRows = 0;
    StakeoutLogFile m_pFile;
    platform::net::UdpSocket m_socket;   // UDP transport
    platform::net::Endpoint m_remote;    // the gateway's monitor port
    platform::net::Endpoint m_local;     // any address, our monitor port
    bool m_bPaused = false;
    int m_nSearchResult = 0;

protected:
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnCancel() override;
    void OnTimer(unsigned id) override;

private:
    void StartUdp();
    void PollUdp();
    void PollSerial();
    // One record from the target gateway within the receive time-out; nothing when
    // none came, or when what came from it has an unknown status.
    std::optional<MonitorRecord> ReceiveUdpRecord();
    enum class SerialRead { Nothing, Failed, UnknownStatus, Record };
    // Reads what is queued at the port, at most one buffer, as one record into
    // `record`. Nothing: no byte was queued.
    SerialRead ReadSerialRecord(MonitorRecord& record);
    // Shows (unless paused and not `evenWhenPaused`) and saves one record.
    void HandleRecord(const MonitorRecord& record, MonitorBlockForm form, bool evenWhenPaused);
    void ClearRows();
    void WritePort(const std::vector<std::uint8_t>& bytes);
    // The ends of a write: timer 1 runs again and Send is enabled (after `message`,
    // when not 0).
    void EndSend(unsigned period, unsigned message = 0);
    void SendUdp(const MonitorWriteInput& input);
    void SendSerial(const MonitorWriteInput& input);

    bool m_bSerial = false;
    StakeoutSettings m_settings;
    SteadyExchangeClock m_steadyClock;
    ExchangeClock* m_pClock = &m_steadyClock;
};
