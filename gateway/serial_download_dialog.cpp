#include "gateway/serial_download_dialog.h"

#include <array>
#include <string>

#include "editor/logic/config_check.h"
#include "gateway/chosen_serial_port.h"
#include "gateway/logic/request_frames.h"
#include "gateway/logic/serial_frame.h"
#include "gateway/logic/serial_reply.h"
#include "gateway/logic/text_number.h"
#include "gateway/serial_connection_dialog.h"
#include "platform/ui/button.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/message_box.h"
#include "project/live_project.h"
#include "project/runtime_state.h"
#include "res/string_table.h"

namespace {

using platform::ui::AfxMessageBox;
using res::LoadString;

constexpr unsigned kStrNodeAddressInvalid = 205;
constexpr unsigned kStrConflict = 206;
constexpr unsigned kStrDownloading = 207;
constexpr unsigned kStrTypeTimeout = 209;
constexpr unsigned kStrTypeMismatch = 210;
constexpr unsigned kStrDownloadError = 211;
constexpr unsigned kStrParamsTimeout = 216;
constexpr unsigned kStrClearTimeout = 217;
constexpr unsigned kStrCommandTimeout = 218;
constexpr unsigned kStrEraseFailed = 219;  // subnet 1; the frame message follows, then subnet 2, ...
constexpr unsigned kStrDownloadFinished = 227;
constexpr unsigned kStrSubnet = 238;
constexpr unsigned kStrRowSubnet = 330;
constexpr unsigned kStrParamsFailed = 333;
constexpr unsigned kStrClearSubnet = 334;
constexpr unsigned kStrClearFailed = 335;
constexpr unsigned kStrCommandParams = 336;
constexpr unsigned kStrCommandFailed = 337;
constexpr unsigned kStrFamilyNotSupported = 950;

constexpr uint8_t kModbusGateway = 3;  // d0 of a family-2 gateway
constexpr int kFirstUserFunction = 101;

// Shows the message of the first unfilled value, if any; false when the project is
// incomplete.
bool ProjectComplete(const LiveProject& project)
{
    const ConfigCheckResult check = CheckConfigComplete(project.m_config, project.m_fieldbus, project, g_nFieldbusType);
    if (!check.complete && !check.message.empty())
        AfxMessageBox(check.message);
    return check.complete;
}

}  // namespace

CDownload::CDownload(platform::ui::Window* parent)
    : CSerialTransfer(IDD, parent, {kStrDownloading, kStrDownloadFinished, kStrRowSubnet})
{
    MapNotify(IDC_DOWNLOAD, platform::ui::BN_CLICKED, &CDownload::OnDownload);
    ShowSerialConfigOnce(parent);
}

CDownload::~CDownload() = default;

void CDownload::DoDataExchange(platform::ui::DataExchange& dx)
{
    CSerialTransfer::DoDataExchange(dx);
    platform::ui::DDX_Control(dx, IDC_DOWNLOAD, m_btnDownload);
}

bool CDownload::OnInitDialog()
{
    CSerialTransfer::OnInitDialog();
    LiveProject* view = ProjectView();
    if (!view) {
        EndDialog(platform::ui::IDCANCEL);
        return true;
    }
    BuildFieldbusParamFrame();

    // An incomplete project never reaches the port; the check shows its own message.
    if (!ProjectComplete(*view)) {
        EndDialog(platform::ui::IDCANCEL);
        return true;
    }

    m_btnDownload->Enable(true);
    if (!OpenPort())
        return true;
    CreateProgressDisplay(g_nFieldbusType == 2);
    return true;
}

bool CDownload::NodeAddressesValid(const LiveProject& view) const
{
    for (int s = 0; s < SubnetCount(); ++s) {
        const CONFIG& config = view.m_config[static_cast<std::size_t>(s)];
        for (int i = 0; i < std::min(config.nNodes, kMaxNodes); ++i) {
            const CString& address = config.nodes[static_cast<std::size_t>(i)].address;
            if (address.empty() || address == "-1")
                return false;
        }
    }
    return true;
}

bool CDownload::ReadGatewayType()
{
    // After a type mismatch closed the port, a new press opens it again.
    if (!m_hComm.IsOpen()) {
        const std::string message = OpenChosenSerialPort(m_hComm, m_dcb, SerialLineUse::Transfer);
        if (!message.empty()) {
            AfxMessageBox(message);
            return false;
        }
    }
    BuildFieldbusParamFrame();
    const ExchangeResult result =
        Exchange(ExchangeStep::Download01, g_arrReadInfoFrame, g_arrRxBuffer, ExpectDownloadReply(kCmdReadInfo));
    if (result.status == ExchangeStatus::NoReply) {
        AfxMessageBox(kStrTypeTimeout);
        return false;
    }
    if (result.status != ExchangeStatus::Accepted) {
        AfxMessageBox(kStrDownloadError);
        return false;
    }
    if (g_arrGatewayInfo[0] - 1 != g_nFieldbusType) {
        AfxMessageBox(kStrTypeMismatch);
        ClosePort();
        return false;
    }
    return true;
}

bool CDownload::DownloadSubnet(LiveProject& view, int s)
{
    const std::string number = std::to_string(s + 1);
    BuildSubnetFrames(view.m_config, s, view);
    ExchangeResult result = Exchange(ExchangeStep::Download03,
                                     std::span<const uint8_t>(g_arrSubnetParamsFrame.data(), SubnetParamsFrameSize()),
                                     g_arrRxBuffer, ExpectDownloadReply(kCmdWriteSubnetParams));
    if (result.status != ExchangeStatus::Accepted) {
        AfxMessageBox(result.status == ExchangeStatus::NoReply
                          ? LoadString(kStrParamsTimeout)
                          : LoadString(kStrSubnet) + number + LoadString(kStrParamsFailed));
        return false;
    }

    // Only a Modbus master has a command list: it is cleared, then written anew.
    if (g_arrSubnetParamsFrame[3] != 0)
        return true;
    result = Exchange(ExchangeStep::Download14, g_arrClearCmdsFrame, g_arrRxBuffer,
                      ExpectDownloadReply(kCmdClearCommands));
    if (result.status != ExchangeStatus::Accepted) {
        AfxMessageBox(result.status == ExchangeStatus::NoReply
                          ? LoadString(kStrClearTimeout)
                          : LoadString(kStrClearSubnet) + number + LoadString(kStrClearFailed));
        return false;
    }
    const int commands = static_cast<int>(g_arrDownCmdCount[static_cast<std::size_t>(s)]);
    for (int k = 0; k < commands; ++k) {
        BuildCommandFrame(view.m_config, s, k, view);
        result = Exchange(ExchangeStep::Download10, g_arrCommandFrame, g_arrRxBuffer,
                          ExpectDownloadReply(kCmdWriteCommand));
        if (result.status != ExchangeStatus::Accepted) {
            AfxMessageBox(result.status == ExchangeStatus::NoReply
                              ? LoadString(kStrCommandTimeout)
                              : LoadString(kStrSubnet) + number + "Modbus" + LoadString(kStrCommandParams) +
                                    std::to_string(k) + LoadString(kStrCommandFailed));
            return false;
        }
    }
    return true;
}

bool CDownload::DownloadUserFrames(LiveProject& view)
{
    std::array<uint8_t, kRxFrameBufferSize> reply{};
    for (int w = 0; w < kWireSubnetCount; ++w) {
        // Wire subnet 3 takes the first subnet's frames on the KT-713.
        const int record = (w == 3 && g_nDeviceModel != 1) ? 0 : w;
        CONFIG& config = view.m_config[static_cast<std::size_t>(record)];
        if (config.protocol != view.m_strUserConfig || config.general.commMode == view.m_strReceivingOnlyMode)
            continue;
        const unsigned eraseFailed = kStrEraseFailed + 2 * static_cast<unsigned>(w);
        const unsigned frameFailed = eraseFailed + 1;

        const auto erase = MakeEraseUserFramesFrame(w);
        if (Exchange(ExchangeStep::Download17, erase, reply, ExpectAcknowledgement(kCmdEraseUserFrames)).status !=
            ExchangeStatus::Accepted) {
            AfxMessageBox(eraseFailed);
            return false;
        }
        int sequence = 0;
        for (int k = 0; k < std::min(config.nCommands, kMaxCommands); ++k) {
            INSTRUCTION& cmd = config.commands[static_cast<std::size_t>(k)];
            if (LeadingNumber(cmd.functionCode, 10) < kFirstUserFunction)
                continue;
            // The frame goes out as it stands in the project, with its head and sum.
            StampUserFrame(cmd.frame, w, sequence++);
            if (Exchange(ExchangeStep::Download18, cmd.frame.bytes, reply, ExpectAcknowledgement(kCmdWriteUserFrame))
                    .status != ExchangeStatus::Accepted) {
                AfxMessageBox(frameFailed);
                return false;
            }
        }
    }
    return true;
}

void CDownload::OnDownload()
{
    LiveProject* view = ProjectView();
    if (!view)
        return;
    const int n = SubnetCount();

    if (!NodeAddressesValid(*view)) {
        AfxMessageBox(kStrNodeAddressInvalid);
        return;
    }
    if (g_bConflict && AfxMessageBox(kStrConflict, platform::ui::MB_YESNO) != platform::ui::IDYES)
        return;

    ShowWorking();
    ShowSubnetIcons(n, false);
    ShowFieldbusIcons(false);
    Repaint();

    if (!ReadGatewayType())
        return;
    if (g_arrGatewayInfo[0] != kModbusGateway) {
        // Only the Modbus-only gateways take their configuration over this line; for
        // the others nothing is sent, and the user is told so.
        SetStatus({}, {});
        AfxMessageBox(kStrFamilyNotSupported);
        return;
    }

    FillSubnetRows(n);
    ShowSubnetIcons(n, true);
    ShowFieldbusIcons(false);
    Repaint();
    for (int s = 0; s < n; ++s) {
        if (!DownloadSubnet(*view, s))
            return;
        Tick(s);
    }
    if (!DownloadUserFrames(*view))
        return;
    ShowFinished();
    Repaint();
}
