// The common part of the Ethernet download and upload dialogs: one TCP connection per
// button press to the configuration port of g_strTargetIP, made by the connect
// thread while the dialog waits a bounded time for it, and the status line that says
// when a transfer has completed.
//
// The connect thread is the program's only worker thread. It connects m_socket to a
// copy of m_remote and stores the outcome in m_connectResult; the dialog writes those
// two before the thread starts and reads the result only after the wait. When the
// wait ends without a connection the dialog cancels the pending connect and joins the
// thread before it closes the socket, so the thread never outlives the attempt nor
// touches a socket that was closed under it.
#pragma once

#include <atomic>
#include <future>
#include <thread>

#include "gateway/ethernet_settings.h"
#include "platform/net/cancel_signal.h"
#include "platform/net/tcp_socket.h"
#include "platform/ui/dialog.h"

class LiveProject;

class CEthernetTransfer : public platform::ui::Dialog {
public:
    ~CEthernetTransfer() override;

    // The project that is transferred, handed down by the shell; without one, the
    // active view of a main window that is the dialog's parent, when it holds the
    // live project.
    void SetProjectView(LiveProject* project) { m_pView = project; }
    LiveProject* ProjectView() const;

    // The connect thread's procedure; `dialog` is the dialog of the attempt. Returns
    // what it stores in m_connectResult: 0 connected, -1 not.
    static int ConnectThreadProc(CEthernetTransfer* dialog);

    bool IsConnected() const { return m_socket.IsOpen(); }

protected:
    // `statusId` is the status line, `completedString` the number of its text once a
    // transfer has completed.
    CEthernetTransfer(unsigned templateId, platform::ui::Window* parent, int statusId, unsigned completedString);

    // The status line keeps room for its text of a completed transfer.
    bool OnInitDialog() override;
    void ShowCompleted();

    // Steps 1 to 5 of every attempt: a new socket with the send and receive time-outs,
    // the target's address, the connect thread and the bounded wait. False when there
    // is no connection; the socket is closed then, and string 370 has been shown
    // unless making the socket failed (which is silent).
    bool ConnectToTarget();
    void CloseSocket() { m_socket.Close(); }

    std::thread m_hThread;
    std::thread::id m_threadId;
    std::atomic<int> m_connectResult{-1};
    platform::net::Endpoint m_remote;
    platform::net::TcpSocket m_socket;

    EthernetSettings m_settings;

private:
    void EndConnectThread();

    int m_statusId;
    unsigned m_completedString;
    LiveProject* m_pView = nullptr;
    platform::net::CancelSignal m_cancel;
    std::promise<void> m_connectDone;
};
