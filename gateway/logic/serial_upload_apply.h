// Turning what a serial upload received into project text: the gateway family, each
// subnet's protocol and parameters, its node list and command table, and the
// user-defined frames of the general-mode subnets. It runs right after the defaults of
// a new project were written, so every field it does not decode keeps its default.
// Decoding never fails: a code outside its table leaves the default text.
#pragma once

#include <array>
#include <cstdint>

#include "gateway/logic/serial_frame.h"
#include "gateway/logic/serial_reply.h"
#include "project/project_records.h"
#include "project/view_labels.h"

// The user-defined frames read from each wire subnet (requests 19 and 1A).
struct UploadedFrameLists {
    std::array<std::array<USERFRAME, kMaxUserFrames>, kWireSubnetCount> frames{};
    std::array<int, kWireSubnetCount> counts{};  // 0..30

    void Clear() { *this = UploadedFrameLists{}; }
};

// What the reply tables hold after an upload, and the settings that shape the text.
struct SerialUploadInput {
    uint8_t gatewayType = 0;  // d0 of the reply to 01: family + 1
    const SubnetParamSlots* params = nullptr;
    const std::array<uint32_t, kWireSubnetCount>* commandCounts = nullptr;
    const UploadedCommands* commands = nullptr;
    int deviceModel = 1;          // 1 KT-712 (four subnets), else KT-713 (two)
    bool dataFilterMode = false;  // "Full word" wording of the byte order

    // The reply tables (g_arrGatewayInfo, ...) and g_nDeviceModel, g_bDataFilterMode.
    static SerialUploadInput FromRuntime();
};

// Decodes the parameter blocks, node lists and command tables into the model's
// subnets (subnet 1 of model KT-713 from wire subnet 3). Returns the gateway family,
// d0 - 1.
int DecodeSerialUpload(const SerialUploadInput& input, const ViewLabels& labels, SubnetConfigs& configs);

// DecodeSerialUpload on the reply tables; sets g_nFieldbusType to the gateway's family.
void ApplySerialUpload(const ViewLabels& labels, SubnetConfigs& configs);

// Writes the frames of each wire subnet that has any into its subnet (wire subnet 3 is
// subnet 4 of model KT-712 and subnet 1 of model KT-713): one command per frame,
// function codes 101, 102, ..., all on one node "1".
void ApplyUploadedFrames(const UploadedFrameLists& lists, int deviceModel, SubnetConfigs& configs);
