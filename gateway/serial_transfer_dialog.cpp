#include "gateway/serial_transfer_dialog.h"

#include "gateway/dialog_port_open.h"
#include "platform/ui/control.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/host.h"
#include "platform/ui/picture.h"
#include "project/live_project.h"
#include "project/runtime_state.h"

namespace {

constexpr int kFieldbusRows = 3;

// The display is laid out in client pixels; the dialog's controls sit in dialog
// units of its 8-point font, 6 by 13 pixels per 4 by 8 units.
int UnitsX(int pixels) { return (pixels * 4 + 3) / 6; }
int UnitsY(int pixels) { return (pixels * 8 + 6) / 13; }

}  // namespace

CSerialTransfer::CSerialTransfer(unsigned templateId, platform::ui::Window* parent) : Dialog(templateId, parent) {}

CSerialTransfer::~CSerialTransfer() { ClosePort(); }

platform::ui::FrameWindow* CSerialTransfer::MainFrame() const
{
    if (auto* frame = dynamic_cast<platform::ui::FrameWindow*>(Parent()))
        return frame;
    return m_mainWindow;
}

LiveProject* CSerialTransfer::ProjectView() const
{
    if (m_pView)
        return m_pView;
    platform::ui::FrameWindow* frame = MainFrame();
    return frame ? dynamic_cast<LiveProject*>(frame->GetActiveView()) : nullptr;
}

void CSerialTransfer::OnCancel()
{
    ClosePort();
    Dialog::OnCancel();
}

void CSerialTransfer::OnOK()
{
    ClosePort();
    Dialog::OnOK();
}

bool CSerialTransfer::OpenPort()
{
    return OpenSerialPort(*this, m_hComm, m_dcb, SerialLineUse::Transfer);
}

void CSerialTransfer::ClosePort()
{
    if (m_hComm.IsOpen())
        m_hComm.Close();
}

ExchangeResult CSerialTransfer::Exchange(ExchangeStep step, std::span<const uint8_t> request,
                                         std::span<uint8_t> buffer, const ReplyJudge& judge,
                                         std::size_t fixedReplySize)
{
    return RunExchange(m_link, m_clock, step, request, buffer, judge, fixedReplySize);
}

int CSerialTransfer::SubnetCount() { return g_nDeviceModel == 1 ? kSubnetCount : 2; }

void CSerialTransfer::AddDisplayControl(res::ControlKind kind, int id, int left, int top, int right, int bottom)
{
    if (FindControl(id))
        return;
    res::ControlTemplate tmpl;
    tmpl.kind = kind;
    tmpl.id = id;
    tmpl.x = UnitsX(left);
    tmpl.y = UnitsY(top);
    tmpl.cx = UnitsX(right) - tmpl.x;
    tmpl.cy = UnitsY(bottom) - tmpl.y;
    if (std::unique_ptr<platform::ui::Control> control = CreateControl(tmpl))
        AddControl(std::move(control));
}

void CSerialTransfer::CreateProgressDisplay(bool subnetRows)
{
    using res::ControlKind;
    AddDisplayControl(ControlKind::Static, kIdStatusLine1, 155, 25, 300, 45);
    AddDisplayControl(ControlKind::Static, kIdStatusLine2, 185, 45, 300, 65);
    for (int r = 0; r < kFieldbusRows; ++r)
        AddDisplayControl(ControlKind::Static, kIdFieldbusRow + r, 140, 85 + 30 * r, 350, 114 + 30 * r);
    if (subnetRows)
        for (int s = 0; s < kSubnetCount; ++s)
            AddDisplayControl(ControlKind::Static, kIdSubnetRow + s, 140, 75 + 30 * s, 400, 105 + 30 * s);
    for (int r = 0; r < kFieldbusRows; ++r)
        AddDisplayControl(ControlKind::Picture, kIdFieldbusIcon + r, 90, 75 + 30 * r, 115, 105 + 30 * r);
    for (int s = 0; s < kSubnetCount; ++s)
        AddDisplayControl(ControlKind::Picture, kIdSubnetIcon + s, 90, 65 + 30 * s, 115, 95 + 30 * s);
}

void CSerialTransfer::SetStatus(const std::string& line1, const std::string& line2)
{
    SetItemText(kIdStatusLine1, line1);
    SetItemText(kIdStatusLine2, line2);
}

void CSerialTransfer::SetSubnetRow(int subnet, const std::string& text)
{
    if (platform::ui::Control* row = FindControl(kIdSubnetRow + subnet))
        row->SetText(text);
}

void CSerialTransfer::ShowControl(int id, bool show)
{
    if (platform::ui::Control* control = FindControl(id))
        control->Show(show);
}

void CSerialTransfer::ShowSubnetRows(int count, bool show)
{
    for (int s = 0; s < count; ++s)
        ShowControl(kIdSubnetRow + s, show);
}

void CSerialTransfer::ShowSubnetIcons(int count, bool show)
{
    for (int s = 0; s < count; ++s) {
        if (!show)
            if (auto* cell = Find<platform::ui::Picture>(kIdSubnetIcon + s))
                cell->SetIcon({});
        ShowControl(kIdSubnetIcon + s, show);
    }
}

void CSerialTransfer::ShowFieldbusIcons(bool show)
{
    for (int r = 0; r < kFieldbusRows; ++r)
        ShowControl(kIdFieldbusIcon + r, show);
}

void CSerialTransfer::Tick(int subnet)
{
    if (auto* cell = Find<platform::ui::Picture>(kIdSubnetIcon + subnet))
        cell->SetIcon(kTickIcon);
    Repaint();
}

void CSerialTransfer::Repaint()
{
    if (platform::ui::HasHost())
        platform::ui::GetHost().PumpPaint();
}
