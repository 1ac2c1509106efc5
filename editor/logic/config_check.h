// The check a serial download makes before it uses the port: is every value that the
// gateway needs filled in? It walks the project in a fixed order and stops at the
// first value that is not, naming it in one message. Two faults end the download
// without a message. The check changes nothing.
#pragma once

#include <string>

#include "project/project_records.h"
#include "project/view_labels.h"

struct ConfigCheckResult {
    bool complete = true;
    // The message to show when the project is incomplete; empty for the two faults
    // that end the download silently.
    std::string message;
};

// `fieldbusType` is the gateway family (g_nFieldbusType). Family 2 checks every
// subnet (all four records) for "-1" and empty values; the other families check only
// the first subnet, and only for "-1", after the DeviceNet rules of family 0.
ConfigCheckResult CheckConfigComplete(const SubnetConfigs& configs, const FIELDBUS& fieldbus,
                                      const ViewLabels& labels, int fieldbusType);
