#include "gateway/ethernet_transfer_dialog.h"

#include <chrono>
#include <system_error>

#include "gateway/ethernet_target.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/message_box.h"
#include "platform/ui/static_text.h"
#include "project/live_project.h"
#include "res/string_table.h"

namespace {
constexpr unsigned kStrConnectFailed = 370;
}  // namespace

CEthernetTransfer::CEthernetTransfer(unsigned templateId, platform::ui::Window* parent, int statusId,
                                     unsigned completedString)
    : Dialog(templateId, parent), m_settings(EthernetSettings::Load()), m_statusId(statusId),
      m_completedString(completedString)
{
}

bool CEthernetTransfer::OnInitDialog()
{
    Dialog::OnInitDialog();
    if (auto* status = Find<platform::ui::StaticText>(m_statusId))
        status->SetTextsToFit({res::LoadString(m_completedString)});
    return true;
}

void CEthernetTransfer::ShowCompleted() { SetItemText(m_statusId, res::LoadString(m_completedString)); }

CEthernetTransfer::~CEthernetTransfer()
{
    EndConnectThread();
    m_socket.Close();
}

LiveProject* CEthernetTransfer::ProjectView() const
{
    if (m_pView)
        return m_pView;
    auto* frame = dynamic_cast<platform::ui::FrameWindow*>(Parent());
    return frame ? dynamic_cast<LiveProject*>(frame->GetActiveView()) : nullptr;
}

int CEthernetTransfer::ConnectThreadProc(CEthernetTransfer* dialog)
{
    const platform::net::Endpoint remote = dialog->m_remote;
    const platform::net::NetResult connected =
        dialog->m_socket.Connect(remote, dialog->m_settings.connectWaitMs, &dialog->m_cancel);
    const int result = connected.Ok() ? 0 : -1;
    dialog->m_connectResult = result;
    dialog->m_connectDone.set_value();
    return result;
}

void CEthernetTransfer::EndConnectThread()
{
    if (!m_hThread.joinable())
        return;
    m_cancel.Raise();
    m_hThread.join();
    m_cancel.Reset();
}

bool CEthernetTransfer::ConnectToTarget()
{
    // 1, 2: the socket and its time-outs; a failure here ends the attempt silently.
    if (!m_socket.Create().Ok())
        return false;
    if (!m_socket.SetReceiveTimeout(m_settings.transferTimeoutMs).Ok() ||
        !m_socket.SetSendTimeout(m_settings.transferTimeoutMs).Ok()) {
        m_socket.Close();
        return false;
    }

    // 3: the target. A text that is no address can reach nobody: no connect is tried.
    const std::optional<platform::net::Endpoint> target = TargetEndpoint(m_settings.configPort);
    m_remote = target.value_or(platform::net::Endpoint{});
    m_connectResult = -1;

    // 4, 5: the connect thread and the bounded wait for it.
    if (target) {
        m_cancel.Reset();
        m_connectDone = std::promise<void>();
        std::future<void> done = m_connectDone.get_future();
        try {
            m_hThread = std::thread(&CEthernetTransfer::ConnectThreadProc, this);
            m_threadId = m_hThread.get_id();
        } catch (const std::system_error&) {
            // No thread: m_connectResult stays -1.
        }
        if (m_hThread.joinable())
            done.wait_for(std::chrono::milliseconds(m_settings.connectWaitMs));
        EndConnectThread();
    }
    if (m_connectResult != 0) {
        platform::ui::AfxMessageBox(kStrConnectFailed);
        m_socket.Close();
        return false;
    }
    return true;
}
