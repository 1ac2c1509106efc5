#include "gateway/ethernet_download_dialog.h"

#include <algorithm>
#include <array>

#include "gateway/logic/ethernet_image.h"
#include "gateway/logic/ethernet_packet.h"
#include "platform/ui/message_box.h"
#include "project/live_project.h"

namespace {

constexpr unsigned kDialogId = 189;
constexpr int kIdStatus = 1047;
constexpr unsigned kStrNodeAddressInvalid = 205;
constexpr unsigned kStrDownloadFailed = 371;
constexpr unsigned kStrWriteFailure = 372;
constexpr unsigned kStrDownloadCompleted = 373;
constexpr unsigned kStrRestartQuestion = 374;

}  // namespace

CEthernetDownload::CEthernetDownload(platform::ui::Window* parent)
    : CEthernetTransfer(kDialogId, parent, kIdStatus, kStrDownloadCompleted)
{
}

CEthernetDownload::~CEthernetDownload() = default;

bool CEthernetDownload::OnInitDialog()
{
    CEthernetTransfer::OnInitDialog();
    m_bDownloaded = false;
    return true;
}

bool CEthernetDownload::NodeAddressesValid() const
{
    // Port 1 only: the gateway numbers the nodes of port 2 from their commands.
    const CONFIG& port1 = ProjectView()->m_config[0];
    const int count = std::clamp(port1.nNodes, 0, kMaxNodes);
    for (int i = 0; i < count; ++i) {
        const CString& address = port1.nodes[static_cast<std::size_t>(i)].address;
        if (address.empty() || address == "-1")
            return false;
    }
    return true;
}

void CEthernetDownload::OnOK()
{
    LiveProject* view = ProjectView();
    if (!view)
        return;
    if (!NodeAddressesValid()) {
        platform::ui::AfxMessageBox(kStrNodeAddressInvalid);
        return;
    }
    // A new attempt has a new connection; that of an earlier confirmed download ends.
    CloseSocket();
    if (!ConnectToTarget())
        return;

    std::array<uint8_t, kEthernetImageSize> image{};
    const std::size_t size = BuildEthernetImage(image, view->m_fieldbus, view->m_config, *view);
    if (!m_socket.Send(std::span<const uint8_t>(image.data(), size), true).Ok()) {
        platform::ui::AfxMessageBox(kStrDownloadFailed);
        CloseSocket();
        return;
    }

    // The answer's command word is all that is used of it.
    std::array<uint8_t, kWriteReplySize> reply{};
    const platform::net::NetResult received = m_socket.Receive(reply, 4, m_settings.transferTimeoutMs);
    if (received.bytes == 0 && received.error != platform::net::NetError::Closed) {
        platform::ui::AfxMessageBox(kStrDownloadFailed);
        CloseSocket();
        return;
    }
    if (CheckWriteReply(std::span<const uint8_t>(reply.data(), received.bytes)) != ReplyCheck::Accepted) {
        platform::ui::AfxMessageBox(kStrWriteFailure);
        CloseSocket();
        return;
    }
    ShowCompleted();
    m_bDownloaded = true;
}

bool CEthernetDownload::SendRestart()
{
    // The connection of the confirmed download, or, when a later attempt or a failed
    // restart has closed it, a new one.
    if (!IsConnected() && !ConnectToTarget())
        return false;
    const std::array<uint8_t, kRestartPacketSize> packet = MakeRestartPacket();
    if (!m_socket.Send(packet, true).Ok()) {
        CloseSocket();
        return false;
    }
    return true;
}

void CEthernetDownload::OnCancel()
{
    if (m_bDownloaded &&
        platform::ui::AfxMessageBox(kStrRestartQuestion, platform::ui::MB_OKCANCEL) == platform::ui::IDOK &&
        !SendRestart())
        return;  // stays open; a later Exit asks again
    CloseSocket();
    Dialog::OnCancel();
}
