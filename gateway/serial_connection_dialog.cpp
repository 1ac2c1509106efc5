#include "gateway/serial_connection_dialog.h"

#include <string>

#include "gateway/chosen_serial_port.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/data_exchange.h"
#include "project/runtime_state.h"
#include "res/string_table.h"

bool g_bBaudDefaultPending = true;

namespace {

constexpr unsigned kDialogId = 151;
constexpr int kIdBaud = 1018;
constexpr int kIdParity = 1019;
constexpr int kIdDataBits = 1020;
constexpr int kIdStopBits = 1021;
constexpr int kIdPort = 1022;
constexpr unsigned kStrParityNone = 183;  // 183 to 187: None, Odd, Even, Mark, Space
constexpr int kParityCount = 5;

const bool kResetRegistered = RegisterRuntimeReset([] { g_bBaudDefaultPending = true; });

}  // namespace

CDConfig::CDConfig(platform::ui::Window* parent) : Dialog(kDialogId, parent)
{
    (void)kResetRegistered;
    // The first dialog of a run starts from the family's usual rate: 115200 for the
    // Modbus-only gateways, 19200 for the other serial families; the EtherNet/IP
    // family keeps what it had.
    if (g_bBaudDefaultPending) {
        if (g_nFieldbusType == 0 || g_nFieldbusType == 1 || g_nFieldbusType == 3)
            g_nBaudIndex = 6;
        else if (g_nFieldbusType == 2)
            g_nBaudIndex = 7;
        g_bBaudDefaultPending = false;
    }
}

CDConfig::~CDConfig() = default;

void CDConfig::DoDataExchange(platform::ui::DataExchange& dx)
{
    Dialog::DoDataExchange(dx);
    platform::ui::DDX_Control(dx, kIdStopBits, m_cbStopBits);
    platform::ui::DDX_Control(dx, kIdPort, m_cbPort);
    platform::ui::DDX_Control(dx, kIdDataBits, m_cbDataBits);
    platform::ui::DDX_Control(dx, kIdParity, m_cbParity);
    platform::ui::DDX_Control(dx, kIdBaud, m_cbBaud);
}

bool CDConfig::OnInitDialog()
{
    Dialog::OnInitDialog();
    for (const CString& name : g_arrPortNames)
        m_cbPort->AddString(name);
    for (unsigned rate : kSerialBaudRates)
        m_cbBaud->AddString(std::to_string(rate));
    for (int i = 0; i < kParityCount; ++i)
        m_cbParity->AddString(res::LoadString(kStrParityNone + static_cast<unsigned>(i)));
    for (int bits : kSerialDataBits)
        m_cbDataBits->AddString(std::to_string(bits));
    m_cbStopBits->AddString("1");
    m_cbStopBits->AddString("2");

    // An index outside a list selects nothing.
    m_cbPort->SetCurSel(g_nPortIndex);
    m_cbBaud->SetCurSel(g_nBaudIndex);
    m_cbParity->SetCurSel(g_nParityIndex);
    m_cbDataBits->SetCurSel(g_nDataBitsIndex);
    m_cbStopBits->SetCurSel(g_nStopBitsIndex);
    return true;
}

void CDConfig::OnOK()
{
    g_nPortIndex = m_cbPort->GetCurSel();
    g_nBaudIndex = m_cbBaud->GetCurSel();
    g_nParityIndex = m_cbParity->GetCurSel();
    g_nDataBitsIndex = m_cbDataBits->GetCurSel();
    g_nStopBitsIndex = m_cbStopBits->GetCurSel();
    g_bSerialConfigured = true;
    Dialog::OnOK();
}

void ShowSerialConfigOnce(platform::ui::Window* parent)
{
    if (g_bSerialConfigured)
        return;
    CDConfig dialog(parent);
    dialog.DoModal();
    g_bSerialConfigured = true;
}
