// The Ethernet upload (template 190, "Upload Configuration"): Upload reads the target
// gateway's configuration image (command 5) and puts it into the project: the
// Ethernet settings, the line settings and the commands of both ports. Every attempt
// opens and closes its own connection.
#pragma once

#include "gateway/ethernet_transfer_dialog.h"

class CEthernetUpload : public CEthernetTransfer {
public:
    explicit CEthernetUpload(platform::ui::Window* parent = nullptr);
    ~CEthernetUpload() override;

    // The Upload button (1031): one upload attempt; the dialog stays open.
    void OnUpload();

private:
    void ReadConfiguration();
};
