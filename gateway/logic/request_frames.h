// Request frames of the serial configuration protocol built from the live project:
// the gateway-information request 01, each subnet's requests 03, 04, 14 and 15, and
// one Modbus command's request 10. Stored choices are recognised by comparing their
// texts with the view's labels. The builders never fail: a text that matches nothing
// gives 0 for its field.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "gateway/logic/serial_frame.h"
#include "project/project_records.h"
#include "project/view_labels.h"

// The gateway settings that shape the frames.
struct FrameContext {
    int fieldbusType = 2;
    int deviceModel = 1;
    bool interfaceVariant = false;

    static FrameContext FromRuntime();  // g_nFieldbusType, g_nDeviceModel, g_bInterfaceVariant
};

struct SubnetRequestFrames {
    std::array<uint8_t, kLongSubnetFrameSize> params{};  // request 03; 17 bytes used in the short form
    std::size_t paramsSize = 0;
    std::array<uint8_t, 4> readParams{};     // request 04
    std::array<uint8_t, 4> readCmdCount{};   // request 15
    std::array<uint8_t, 6> clearCmds{};      // request 14
    std::array<uint32_t, kSubnetCount> cmdCounts{};  // command count of every subnet, 0..48
};

std::array<uint8_t, 3> MakeReadInfoFrame();

// The parameter block P0..P21 of subnet `subnet` (0..3).
SubnetParams MakeSubnetParams(const SubnetConfigs& configs, int subnet, const ViewLabels& labels,
                              const FrameContext& context);
SubnetRequestFrames MakeSubnetFrames(const SubnetConfigs& configs, int subnet, const ViewLabels& labels,
                                     const FrameContext& context);
// Command `index` (0-based) of subnet `subnet` as request 10.
CommandRecord MakeCommandRecord(const SubnetConfigs& configs, int subnet, int index, const ViewLabels& labels);
std::array<uint8_t, kCommandFrameSize> MakeCommandFrame(const SubnetConfigs& configs, int subnet, int index,
                                                        const ViewLabels& labels, const FrameContext& context);

// The short requests the transfer dialogs build themselves, for wire subnet `wire`:
// [16 02 w b sum] block b of the command list, [17 01 w sum] erase the user-defined
// frames, [19 01 w sum] their number, [1A 02 w k sum] frame k.
std::array<uint8_t, 5> MakeReadCommandBlockFrame(int wire, int block);
std::array<uint8_t, 4> MakeEraseUserFramesFrame(int wire);
std::array<uint8_t, 4> MakeReadUserFrameCountFrame(int wire);
std::array<uint8_t, 5> MakeReadUserFrameFrame(int wire, int index);

// The process-wide frame buffers the serial download and upload send from. Each is
// rebuilt right before the requests that use it.
extern std::array<uint8_t, 3> g_arrReadInfoFrame;
extern std::array<uint8_t, kLongSubnetFrameSize> g_arrSubnetParamsFrame;
extern std::array<uint8_t, 4> g_arrReadParamsFrame;
extern std::array<uint8_t, 4> g_arrReadCmdCountFrame;
extern std::array<uint8_t, 6> g_arrClearCmdsFrame;
extern std::array<uint32_t, kSubnetCount> g_arrDownCmdCount;
extern std::array<uint8_t, kCommandFrameSize> g_arrCommandFrame;

// Fill the buffers above, with the gateway settings of the run-time state.
void BuildFieldbusParamFrame();
void BuildSubnetFrames(const SubnetConfigs& configs, int subnet, const ViewLabels& labels);
void BuildCommandFrame(const SubnetConfigs& configs, int subnet, int index, const ViewLabels& labels);
// Bytes of g_arrSubnetParamsFrame in use: 17 or 26.
std::size_t SubnetParamsFrameSize();
