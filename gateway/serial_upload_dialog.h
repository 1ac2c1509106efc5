// CDUpload, the serial upload (template 162, "Upload Configuration"): Upload reads
// the configuration of a Modbus-only gateway (its type, each subnet's parameters, the
// command list of every Modbus master subnet and the user-defined frames of the
// general-mode subnets) and, once every reply is in, makes it the live project: a new
// document without the question, the defaults, the received values and the tree.
// A failed upload leaves the project as it was.
#pragma once

#include "gateway/logic/serial_upload_apply.h"
#include "gateway/serial_transfer_dialog.h"

class CDUpload : public CSerialTransfer {
public:
    static constexpr unsigned IDD = 162;
    static constexpr int IDC_UPLOAD = 1031;

    // Shows the Serial Connection dialog first when no transfer of this run has.
    explicit CDUpload(platform::ui::Window* parent = nullptr);
    ~CDUpload() override;

    // The Upload button: one whole upload; the dialog stays open.
    void OnUpload();

    // The user-defined frames of the last press, per wire subnet.
    UploadedFrameLists m_frames;

protected:
    bool OnInitDialog() override;

private:
    bool ReadGatewayType();
    bool ReadSubnet(LiveProject& view, int subnet, bool longForm);
    bool ReadUserFrames();
    // The progress display emptied after a refused reply.
    void ClearDisplay(int subnetRows);
    void ReplaceProject(LiveProject& view);
};
