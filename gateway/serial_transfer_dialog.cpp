#include "gateway/serial_transfer_dialog.h"

#include "gateway/dialog_port_open.h"
#include "platform/ui/control.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/host.h"
#include "platform/ui/picture.h"
#include "project/live_project.h"
#include "project/runtime_state.h"
#include "res/string_table.h"

namespace {

constexpr int kFieldbusRows = 3;
constexpr unsigned kStrPleaseWait = 208;
constexpr unsigned kStrRowModbus = 331;

// The display inside the group box, in dialog units: the status lines at the top,
// then one row per subnet (the fieldbus rows in the places of the first three), each
// a line of text with the cell of its tick in front.
constexpr int kInset = 9;        // from the group box's edges
constexpr int kLineHeight = 8;   // one line of text
constexpr int kStatusPitch = 11;
constexpr int kFirstRow = 38;    // from the group box's top
constexpr int kRowPitch = 15;
constexpr int kIconWidth = 14;
constexpr int kIconHeight = 12;
constexpr int kTextLeft = kInset + kIconWidth + 4;

}  // namespace

CSerialTransfer::CSerialTransfer(unsigned templateId, platform::ui::Window* parent, const ProgressTexts& texts)
    : Dialog(templateId, parent), m_texts(texts)
{
}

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

void CSerialTransfer::AddDisplayControl(res::ControlKind kind, int id, int x, int y, int cx, int cy,
                                        std::vector<std::string> textsToFit)
{
    if (FindControl(id))
        return;
    res::ControlTemplate tmpl;
    tmpl.kind = kind;
    tmpl.id = id;
    tmpl.x = x;
    tmpl.y = y;
    tmpl.cx = cx;
    tmpl.cy = cy;
    std::unique_ptr<platform::ui::Control> control = CreateControl(tmpl);
    if (!control)
        return;
    control->SetTextsToFit(std::move(textsToFit));
    AddControl(std::move(control));
}

std::string CSerialTransfer::SubnetRowText(int subnet) const
{
    return res::LoadString(m_texts.subnetRow) + std::to_string(subnet + 1) + res::LoadString(kStrRowModbus);
}

void CSerialTransfer::CreateProgressDisplay(bool subnetRows)
{
    using res::ControlKind;
    platform::ui::Rect box{7, 7, 213, 104};  // where both templates have their group box
    for (const auto& control : Controls())
        if (control->Kind() == ControlKind::GroupBox) {
            box = control->Position();
            break;
        }
    const int textX = box.x + kTextLeft;
    const int textWidth = box.cx - kTextLeft - kInset;
    const int statusY = box.y + kInset + 1;
    AddDisplayControl(ControlKind::Static, kIdStatusLine1, textX, statusY, textWidth, kLineHeight,
                      {res::LoadString(m_texts.working)});
    AddDisplayControl(ControlKind::Static, kIdStatusLine2, textX, statusY + kStatusPitch, textWidth, kLineHeight,
                      {res::LoadString(kStrPleaseWait), res::LoadString(m_texts.finished)});
    auto rowY = [&box](int row) { return box.y + kFirstRow + kRowPitch * row; };
    const int textDown = (kIconHeight - kLineHeight) / 2;  // a row's text is centred on its icon
    for (int r = 0; r < kFieldbusRows; ++r)
        AddDisplayControl(ControlKind::Static, kIdFieldbusRow + r, textX, rowY(r) + textDown, textWidth, kLineHeight);
    if (subnetRows)
        for (int s = 0; s < kSubnetCount; ++s)
            AddDisplayControl(ControlKind::Static, kIdSubnetRow + s, textX, rowY(s) + textDown, textWidth, kLineHeight,
                              s < SubnetCount() ? std::vector<std::string>{SubnetRowText(s)}
                                                : std::vector<std::string>{});
    for (int r = 0; r < kFieldbusRows; ++r)
        AddDisplayControl(ControlKind::Picture, kIdFieldbusIcon + r, box.x + kInset, rowY(r), kIconWidth, kIconHeight);
    for (int s = 0; s < kSubnetCount; ++s)
        AddDisplayControl(ControlKind::Picture, kIdSubnetIcon + s, box.x + kInset, rowY(s), kIconWidth, kIconHeight);
}

void CSerialTransfer::SetStatus(const std::string& line1, const std::string& line2)
{
    SetItemText(kIdStatusLine1, line1);
    SetItemText(kIdStatusLine2, line2);
}

void CSerialTransfer::ShowWorking() { SetStatus(res::LoadString(m_texts.working), res::LoadString(kStrPleaseWait)); }

void CSerialTransfer::ShowFinished() { SetStatus({}, res::LoadString(m_texts.finished)); }

void CSerialTransfer::FillSubnetRows(int count)
{
    for (int s = 0; s < count; ++s)
        if (platform::ui::Control* row = FindControl(kIdSubnetRow + s))
            row->SetText(SubnetRowText(s));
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
