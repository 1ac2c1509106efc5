// CDownload, the serial download (template 149, "Download Configuration"): the
// project is checked, the port opened, and Download writes the project into the
// gateway: its type is read and compared with the project's family, then every
// subnet's parameters, the command list of every Modbus master subnet and the
// user-defined frames of the general-mode subnets. A tick marks each finished subnet.
#pragma once

#include "gateway/serial_transfer_dialog.h"

class CDownload : public CSerialTransfer {
public:
    static constexpr unsigned IDD = 149;
    static constexpr int IDC_DOWNLOAD = 1026;

    // Shows the Serial Connection dialog first when no transfer of this run has.
    explicit CDownload(platform::ui::Window* parent = nullptr);
    ~CDownload() override;

    platform::ui::Button* m_btnDownload = nullptr;

    // The Download button: one whole download; the dialog stays open.
    void OnDownload();

protected:
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    bool OnInitDialog() override;

private:
    bool NodeAddressesValid(const LiveProject& view) const;
    bool ReadGatewayType();
    bool DownloadSubnet(LiveProject& view, int subnet);
    bool DownloadUserFrames(LiveProject& view);
};
