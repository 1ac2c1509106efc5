#include "project/project_copy.h"

#include <algorithm>

std::unique_ptr<ProjectRecords> BuildSaveObjects(const FIELDBUS& fieldbus, const SubnetConfigs& configs)
{
    auto records = std::make_unique<ProjectRecords>();
    records->fieldbus = FIELDBUS(fieldbus.protocolType, fieldbus.deviceNetAddress, fieldbus.deviceNetBaud,
                                 fieldbus.inputBytes, fieldbus.outputBytes, fieldbus.ipMode, fieldbus.ipAddress,
                                 fieldbus.subnetMask, fieldbus.gateway, fieldbus.dns1, fieldbus.dns2);
    for (int s = 0; s < kSubnetCount; ++s) {
        const CONFIG& c = configs[s];
        records->configs[s] = CONFIG(c.protocol, c.master, c.slave, c.define, c.general, c.nNodes, c.nCommands,
                                     c.nodes.data(), c.commands.data());
    }
    return records;
}

void LoadFromDocument(const ProjectRecords& loaded, FIELDBUS& fieldbus, SubnetConfigs& configs)
{
    fieldbus = loaded.fieldbus;
    for (int s = 0; s < kSubnetCount; ++s) {
        const CONFIG& from = loaded.configs[s];
        CONFIG& to = configs[s];
        to.protocol = from.protocol;
        to.master = from.master;
        to.slave = from.slave;
        to.general = from.general;
        to.define = from.define;
        to.nNodes = from.nNodes;
        to.nCommands = from.nCommands;
        std::copy_n(from.nodes.begin(), std::clamp(from.nNodes, 0, kMaxNodes), to.nodes.begin());
        std::copy_n(from.commands.begin(), std::clamp(from.nCommands, 0, kMaxCommands), to.commands.begin());
    }
}
