#include "gateway/ethernet_upload_dialog.h"

#include <array>

#include "gateway/logic/ethernet_image.h"
#include "gateway/logic/ethernet_packet.h"
#include "platform/ui/message_box.h"
#include "project/live_project.h"

namespace {

constexpr unsigned kDialogId = 190;
constexpr int kIdUpload = 1031;
constexpr int kIdStatus = 1048;
constexpr unsigned kStrReadFailedAddress = 375;
constexpr unsigned kStrReadFailed = 376;
constexpr unsigned kStrUploadCompleted = 377;

}  // namespace

CEthernetUpload::CEthernetUpload(platform::ui::Window* parent)
    : CEthernetTransfer(kDialogId, parent, kIdStatus, kStrUploadCompleted)
{
    MapNotify(kIdUpload, platform::ui::BN_CLICKED, &CEthernetUpload::OnUpload);
}

CEthernetUpload::~CEthernetUpload() = default;

void CEthernetUpload::OnUpload()
{
    if (!ProjectView())
        return;
    if (!ConnectToTarget())
        return;
    ReadConfiguration();
    CloseSocket();
}

void CEthernetUpload::ReadConfiguration()
{
    const std::array<uint8_t, kPacketHeadSize> request = MakeReadConfigRequest();
    if (!m_socket.Send(request, true).Ok())
        return;

    // The head first, so that a wrong answer is refused without waiting for an image;
    // then the rest of the image. A reply is taken only when the whole image is there.
    std::array<uint8_t, kReadReplyBufferSize> reply{};
    using platform::net::NetError;
    platform::net::NetResult received = m_socket.Receive(reply, kPacketHeadSize, m_settings.transferTimeoutMs);
    std::size_t size = received.bytes;
    if (size == 0 && received.error != NetError::Closed) {
        platform::ui::AfxMessageBox(kStrReadFailedAddress);
        return;
    }
    if (received.Ok() && CheckReadReply(std::span<const uint8_t>(reply.data(), size)) == ReplyCheck::Short) {
        received = m_socket.Receive(std::span<uint8_t>(reply).subspan(size), kEthernetImageSize - size,
                                    m_settings.transferTimeoutMs);
        size += received.bytes;
    }
    LiveProject* view = ProjectView();
    if (CheckReadReply(std::span<const uint8_t>(reply.data(), size)) != ReplyCheck::Accepted ||
        !ApplyEthernetUpload(std::span<const uint8_t>(reply.data(), size), view->m_fieldbus, view->m_config, *view)) {
        platform::ui::AfxMessageBox(kStrReadFailed);
        return;
    }
    CloseSocket();
    ShowCompleted();
    view->ShowReplacedProject();
}
