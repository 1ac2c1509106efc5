// The defaults of a new project.
#pragma once

#include "project/project_records.h"
#include "project/view_labels.h"

// Writes the defaults of a new project into the view's live records: the fieldbus
// record and all four subnets (also for a model with fewer), every node and command
// entry of the tables, and g_strPrevProtocol / g_strPrevCommMode of each subnet.
// Worded choices are the labels' texts, so they come in the language the labels were
// loaded in; the other defaults are the same in every language. Reads
// g_nFieldbusType, g_bDataFilterMode and g_bInterfaceVariant as they stand; leaves
// each subnet's nVersion alone. The view's member of the same name calls it as
// ::ResetConfig(...).
void ResetConfig(const ViewLabels& labels, SubnetConfigs& configs, FIELDBUS& fieldbus);
