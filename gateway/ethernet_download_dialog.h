// The Ethernet download (template 189, "Download Configuration"): Download sends the
// configuration image of the project to the target gateway (command 6) and waits for
// its confirmation; Exit offers to restart the gateway so that a confirmed download
// takes effect. The connection of a confirmed download stays open until Exit.
#pragma once

#include "gateway/ethernet_transfer_dialog.h"

class CEthernetDownload : public CEthernetTransfer {
public:
    explicit CEthernetDownload(platform::ui::Window* parent = nullptr);
    ~CEthernetDownload() override;

    // A download made while this dialog is open was confirmed by the gateway.
    bool m_bDownloaded = false;

protected:
    bool OnInitDialog() override;
    // The Download button (also Enter): one download attempt; the dialog stays open.
    void OnOK() override;
    // The Exit button, Escape and the close box: the restart offer, then the end.
    void OnCancel() override;

private:
    bool NodeAddressesValid() const;
    bool SendRestart();
};
