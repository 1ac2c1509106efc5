// The largest project the benchmarks measure: a Modbus RTU gateway of the largest model
// with all 4 serial subnets, each filled to 48 commands.
#pragma once

#include <cstddef>

#include "editor/logic/project_defaults.h"
#include "project/project_records.h"
#include "project/runtime_state.h"
#include "project/view_labels.h"

namespace bench {

// Selects the fieldbus and model the largest project is made for.
inline void SelectLargestModel()
{
    g_nFieldbusType = 2;
    g_nDeviceModel = 1;
}

// 4 x 48 commands of the largest counts Modbus allows: 2000 coils or inputs, 125
// registers read, 1968 coils and 123 registers written.
inline void FillLargestCommands(SubnetConfigs& configs)
{
    static const char* const kKinds[][2] = {{"1", "2000"}, {"3", "125"}, {"15", "1968"}, {"16", "123"}};
    for (CONFIG& c : configs) {
        c.nCommands = kMaxCommands;
        for (int k = 0; k < kMaxCommands; ++k) {
            INSTRUCTION& cmd = c.commands[static_cast<std::size_t>(k)];
            const auto& kind = kKinds[k % 4];
            cmd.functionCode = kind[0];
            cmd.count = kind[1];
            cmd.mapAddress = k % 4 < 2 ? "0100" : "4100";
            cmd.mapBit = "3";
        }
    }
}

// The defaults of a new project of the largest model, without a view.
struct LargestProject {
    ViewLabels labels;
    SubnetConfigs configs;
    FIELDBUS fieldbus;

    LargestProject()
    {
        SelectLargestModel();
        labels.Load();
        ResetConfig(labels, configs, fieldbus);
    }
};

}  // namespace bench
