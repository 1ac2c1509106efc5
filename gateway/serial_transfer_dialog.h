// The common part of the serial download and upload dialogs: the serial port they own
// from their initialisation to their end, the exchanges of the serial configuration
// protocol on it, the live project and main window they work on, and the progress
// display (two status lines, three fieldbus rows, four subnet rows, each row with an
// icon cell for its tick) that both lay out alike inside their group box.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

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
    // The display's texts, by string number: status line 1 while a transfer runs,
    // status line 2 once it has finished, and the start of a subnet row, which the
    // subnet's number and " Modbus configuration and the command list" follow.
    struct ProgressTexts {
        unsigned working;
        unsigned finished;
        unsigned subnetRow;
    };

    CSerialTransfer(unsigned templateId, platform::ui::Window* parent, const ProgressTexts& texts);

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
    // rows when `subnetRows` is set: empty and visible, one line each, inside the
    // template's group box. The window keeps room for the texts they are given later.
    void CreateProgressDisplay(bool subnetRows);
    void SetStatus(const std::string& line1, const std::string& line2);
    // "Downloading " (or "Uploading ") over "Please wait...".
    void ShowWorking();
    // Line 1 emptied, "Download finished!" (or "Upload finished!") below.
    void ShowFinished();
    // The texts of subnet rows 0..count-1.
    void FillSubnetRows(int count);
    void ShowSubnetRows(int count, bool show);
    // Icon cells: shown or hidden; a hidden cell loses its tick, so that a new press
    // starts with no subnet marked done.
    void ShowSubnetIcons(int count, bool show);
    void ShowFieldbusIcons(bool show);
    void Tick(int subnet);
    // Shows the display's changes while the handler still runs.
    void Repaint();

private:
    std::string SubnetRowText(int subnet) const;
    void AddDisplayControl(res::ControlKind kind, int id, int x, int y, int cx, int cy,
                           std::vector<std::string> textsToFit = {});
    void ShowControl(int id, bool show);

    ProgressTexts m_texts;

    platform::ui::FrameWindow* m_mainWindow = nullptr;
    LiveProject* m_pView = nullptr;
    SerialPortLink m_link{m_hComm};
    SteadyExchangeClock m_clock;
};
