// The common part of the serial download and upload dialogs: the serial port they own
// from their initialisation to their end, the exchanges of the serial configuration
// protocol on it, the live project and main window they work on, and the progress
// display (two status lines, three fieldbus rows, four subnet rows, each row with an
// icon cell for its tick) that both show at the same places.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "gateway/logic/serial_exchange.h"
#include "gateway/serial_port_link.h"
#include "platform/serial/serial_port.h"
#include "platform/ui/dialog.h"

class LiveProject;
namespace platform::ui {
class FrameWindow;
}

class CSerialTransfer : public platform::ui::Dialog {
public:
    // Controls of the progress display, made at initialisation.
    static constexpr int kIdStatusLine1 = 3001;
    static constexpr int kIdStatusLine2 = 3002;
    static constexpr int kIdFieldbusRow = 3010;    // + row 0..2
    static constexpr int kIdSubnetRow = 3020;      // + subnet 0..3
    static constexpr int kIdFieldbusIcon = 3030;   // + row 0..2
    static constexpr int kIdSubnetIcon = 3040;     // + subnet 0..3
    static constexpr const char* kTickIcon = "tick";  // icon 159

    ~CSerialTransfer() override;

    // Handed down by the shell, which opens the dialog without a parent: the main
    // window and the live project.
    void SetMainWindow(platform::ui::FrameWindow* frame) { m_mainWindow = frame; }
    void SetProjectView(LiveProject* project) { m_pView = project; }

    // The main window: the parent when it is one, else the one handed down.
    platform::ui::FrameWindow* MainFrame() const;
    // The project that is transferred: the one handed down, else the main window's
    // active view when it holds the live project.
    LiveProject* ProjectView() const;

    platform::SerialPort m_hComm;   // the open serial port; closed when none is
    platform::LineSettings m_dcb;   // its line settings

protected:
    CSerialTransfer(unsigned templateId, platform::ui::Window* parent);

    // Exit, Escape and the close box: the port is closed, then the dialog ends.
    void OnCancel() override;
    void OnOK() override;

    // Opens the chosen port with the transfer settings; on failure the dialog has
    // shown why and ended, and no port is open.
    bool OpenPort();
    void ClosePort();

    // One exchange on the port, with the protocol's real waits.
    ExchangeResult Exchange(ExchangeStep step, std::span<const uint8_t> request, std::span<uint8_t> buffer,
                            const ReplyJudge& judge, std::size_t fixedReplySize = 0);

    // The subnets of the model: 4 on the KT-712, 2 on the KT-713.
    static int SubnetCount();

    // --- The progress display ---
    // Makes the status lines, the fieldbus rows and all icon cells, and the subnet
    // rows when `subnetRows` is set: empty and visible.
    void CreateProgressDisplay(bool subnetRows);
    void SetStatus(const std::string& line1, const std::string& line2);
    void SetSubnetRow(int subnet, const std::string& text);
    void ShowSubnetRows(int count, bool show);
    // Icon cells: shown or hidden; a hidden cell loses its tick, so that a new press
    // starts with no subnet marked done.
    void ShowSubnetIcons(int count, bool show);
    void ShowFieldbusIcons(bool show);
    void Tick(int subnet);
    // Shows the display's changes while the handler still runs.
    void Repaint();

private:
    void AddDisplayControl(res::ControlKind kind, int id, int left, int top, int right, int bottom);
    void ShowControl(int id, bool show);

    platform::ui::FrameWindow* m_mainWindow = nullptr;
    LiveProject* m_pView = nullptr;
    SerialPortLink m_link{m_hComm};
    SteadyExchangeClock m_clock;
};
