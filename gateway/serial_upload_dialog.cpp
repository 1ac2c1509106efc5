#include "gateway/serial_upload_dialog.h"

#include <array>
#include <string>

#include "gateway/logic/request_frames.h"
#include "gateway/logic/serial_frame.h"
#include "gateway/logic/serial_reply.h"
#include "gateway/serial_connection_dialog.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/message_box.h"
#include "project/live_project.h"
#include "project/runtime_state.h"
#include "res/string_table.h"

namespace {

using platform::ui::AfxMessageBox;
using res::LoadString;

constexpr unsigned kStrUploading = 338;
constexpr unsigned kStrTypeTimeout = 339;
constexpr unsigned kStrUploadError = 340;
constexpr unsigned kStrRowSubnet = 341;
constexpr unsigned kStrParamsTimeout = 342;
constexpr unsigned kStrReadingSubnet = 343;
constexpr unsigned kStrParamsFailed = 345;
constexpr unsigned kStrCountTimeout = 346;
constexpr unsigned kStrCountFailed = 347;
constexpr unsigned kStrBlockTimeout = 349;
constexpr unsigned kStrBlockList = 350;
constexpr unsigned kStrBlockFailed = 352;
constexpr unsigned kStrUploadFinished = 361;
constexpr unsigned kStrFamilyNotSupported = 950;

// The messages of the user-defined-frame steps, by wire subnet.
constexpr unsigned kStrFrameCountFailed[kWireSubnetCount] = {354, 355, 357, 359};
constexpr unsigned kStrFrameFailed[kWireSubnetCount] = {353, 356, 358, 360};

constexpr uint8_t kModbusGateway = 3;  // d0 of a family-2 gateway
constexpr int kModbusFamily = 2;

// Protocol codes P0 of the general mode that polls or transmits: their frames are read.
bool SendsUserFrames(uint8_t protocolCode) { return protocolCode == 3 || protocolCode == 4; }

}  // namespace

CDUpload::CDUpload(platform::ui::Window* parent)
    : CSerialTransfer(IDD, parent, {kStrUploading, kStrUploadFinished, kStrRowSubnet})
{
    MapNotify(IDC_UPLOAD, platform::ui::BN_CLICKED, &CDUpload::OnUpload);
    ShowSerialConfigOnce(parent);
}

CDUpload::~CDUpload() = default;

bool CDUpload::OnInitDialog()
{
    CSerialTransfer::OnInitDialog();
    if (!OpenPort())
        return true;
    // The subnet rows are made whatever the project's family: the upload adopts the
    // gateway's.
    CreateProgressDisplay(true);
    return true;
}

void CDUpload::ClearDisplay(int subnetRows)
{
    SetStatus({}, {});
    ShowSubnetRows(subnetRows, false);
    ShowSubnetIcons(subnetRows, false);
    Repaint();
}

bool CDUpload::ReadGatewayType()
{
    BuildFieldbusParamFrame();
    const ExchangeResult result = Exchange(ExchangeStep::Upload01, g_arrReadInfoFrame, g_arrRxBuffer,
                                           ExpectUploadReply(kCmdReadInfo, 0, false));
    if (result.status == ExchangeStatus::NoReply) {
        AfxMessageBox(kStrTypeTimeout);
        return false;
    }
    if (result.status != ExchangeStatus::Accepted) {
        AfxMessageBox(kStrUploadError);
        return false;
    }
    const uint8_t type = g_arrGatewayInfo[0];
    if (type == kModbusGateway)
        return true;
    // DeviceNet, Profibus and RB-275 gateways keep their configuration to themselves
    // here; a type byte of no family is a reply this program cannot use.
    AfxMessageBox(type >= 1 && type <= 4 ? kStrFamilyNotSupported : kStrUploadError);
    SetStatus({}, {});
    return false;
}

bool CDUpload::ReadSubnet(LiveProject& view, int s, bool longForm)
{
    const int n = SubnetCount();
    const int w = WireSubnet(s, g_nDeviceModel);
    const std::string number = std::to_string(s + 1);

    BuildSubnetFrames(view.m_config, w, view);
    ExchangeResult result =
        Exchange(ExchangeStep::Upload04, g_arrReadParamsFrame, g_arrRxBuffer,
                 ExpectUploadReply(kCmdReadSubnetParams, w, longForm), longForm ? kLongSubnetFrameSize : 0);
    if (result.status == ExchangeStatus::NoReply) {
        AfxMessageBox(kStrParamsTimeout);
        return false;
    }
    if (result.status != ExchangeStatus::Accepted) {
        ClearDisplay(n);
        AfxMessageBox(LoadString(kStrReadingSubnet) + number + LoadString(kStrParamsFailed));
        return false;
    }

    const auto wire = static_cast<std::size_t>(w);
    if (g_arrUpSubnetParams[wire][0] == 0) {
        result = Exchange(ExchangeStep::Upload15, g_arrReadCmdCountFrame, g_arrRxBuffer,
                          ExpectUploadReply(kCmdReadCommandCount, w, longForm));
        if (result.status == ExchangeStatus::NoReply) {
            AfxMessageBox(kStrCountTimeout);
            return false;
        }
        if (result.status != ExchangeStatus::Accepted) {
            AfxMessageBox(LoadString(kStrReadingSubnet) + number + LoadString(kStrCountFailed));
            ClearDisplay(n);
            return false;
        }
    }

    const uint32_t count = g_arrUpCmdCount[wire];
    const int blocks = count == 0 ? 0 : static_cast<int>((count - 1) / kCommandsPerBlock) + 1;
    for (int b = 0; b < blocks; ++b) {
        const auto request = MakeReadCommandBlockFrame(w, b);
        result = Exchange(ExchangeStep::Upload16, request, g_arrRxBlockBuffer,
                          ExpectUploadReply(kCmdReadCommandBlock, w, longForm));
        if (result.status == ExchangeStatus::NoReply) {
            AfxMessageBox(kStrBlockTimeout);
            return false;
        }
        if (result.status != ExchangeStatus::Accepted) {
            AfxMessageBox(LoadString(kStrReadingSubnet) + number + LoadString(kStrBlockList) + std::to_string(b) +
                          LoadString(kStrBlockFailed));
            ClearDisplay(kSubnetCount);
            return false;
        }
    }
    return true;
}

bool CDUpload::ReadUserFrames()
{
    std::array<uint8_t, kRxFrameBufferSize> reply{};
    for (int w = 0; w < kWireSubnetCount; ++w) {
        const auto wire = static_cast<std::size_t>(w);
        if (!SendsUserFrames(g_arrUpSubnetParams[wire][0]))
            continue;
        const auto countRequest = MakeReadUserFrameCountFrame(w);
        const ReplyJudge countJudge = [w](const uint8_t* bytes, std::size_t size) {
            return ParseUserFrameCountReply(bytes, size, w) >= 0;
        };
        if (Exchange(ExchangeStep::Upload19, countRequest, reply, countJudge).status != ExchangeStatus::Accepted) {
            AfxMessageBox(kStrFrameCountFailed[wire]);
            return false;
        }
        const int count = ParseUserFrameCountReply(reply.data(), reply.size(), w);
        for (int k = 0; k < count; ++k) {
            USERFRAME& frame = m_frames.frames[wire][static_cast<std::size_t>(k)];
            const ReplyJudge frameJudge = [w, &frame](const uint8_t* bytes, std::size_t size) {
                return ParseUserFrameReply(bytes, size, w, frame);
            };
            const auto request = MakeReadUserFrameFrame(w, k);
            if (Exchange(ExchangeStep::Upload1A, request, reply, frameJudge).status != ExchangeStatus::Accepted) {
                AfxMessageBox(kStrFrameFailed[wire]);
                return false;
            }
        }
        m_frames.counts[wire] = count;
    }
    return true;
}

void CDUpload::ReplaceProject(LiveProject& view)
{
    // The new document keeps the project that follows: no question, no reset.
    g_bUploaded = true;
    if (platform::ui::FrameWindow* frame = MainFrame())
        frame->RouteCommand(platform::ui::ID_FILE_NEW);
    g_bUploaded = false;
    view.ResetConfig();
    ApplySerialUpload(view, view.m_config);
    ApplyUploadedFrames(m_frames, g_nDeviceModel, view.m_config);
    view.ShowReplacedProject();
    ShowFinished();
    Repaint();
}

void CDUpload::OnUpload()
{
    LiveProject* view = ProjectView();
    if (!view)
        return;
    const int n = SubnetCount();
    m_frames.Clear();
    ClearUploadTables();

    ShowWorking();
    ShowSubnetIcons(n, false);
    Repaint();

    if (!ReadGatewayType())
        return;

    FillSubnetRows(n);
    ShowSubnetRows(n, true);
    ShowSubnetIcons(n, true);
    ShowFieldbusIcons(false);
    Repaint();

    // The reply to 04 comes in the form the gateway's family uses.
    const bool longForm = UseLongSubnetForm(kModbusFamily, g_bInterfaceVariant);
    for (int s = 0; s < n; ++s) {
        if (!ReadSubnet(*view, s, longForm))
            return;
        Tick(s);
    }
    if (!ReadUserFrames())
        return;
    ReplaceProject(*view);
}
