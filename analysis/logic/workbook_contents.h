// What Tool > Export EXCEL writes: the template workbook of the gateway family, the
// worksheets it fills and the text of every cell, worked out from the project alone.
#pragma once

#include <string>
#include <vector>

#include "project/project_records.h"
#include "project/view_labels.h"

// One written cell. `sheet` is the place of the worksheet in WorkbookPlan::sheetNames
// (0, 1, 2); rows and columns count from 1, and row 1 is the template's header row.
struct CellText {
    int sheet = 0;
    int row = 0;
    int column = 0;
    std::string text;

    bool operator==(const CellText&) const = default;
};

struct WorkbookPlan {
    // File name of the template beside the executable, without extension ("KT712",
    // "PZ", ...). Empty when the project has nothing to export: no workbook and no
    // message (a family-3 protocol without a template, an unknown family).
    std::string templateName;
    // The worksheets to fill, looked up in the template by these names (the running
    // language's labels). Two or three.
    std::vector<std::string> sheetNames;
    // Every cell to write, each once, ordered by sheet, then row, then column.
    std::vector<CellText> cells;

    bool Exports() const { return !templateName.empty(); }
    bool operator==(const WorkbookPlan&) const = default;
};

// The workbook of the project of gateway family `family` (0 DeviceNet, 1 Profibus,
// 2 Modbus-only, 3 RB-275, 4 EtherNet/IP) and model `deviceModel` (1 KT-712, else
// KT-713). Protocols and modes are recognised by comparison with `labels`, and the
// sheet names and the label cells come from them. Counts and frame lengths beyond
// their limits are cut to them; nothing outside the records is read.
WorkbookPlan PlanWorkbook(int family, int deviceModel, const SubnetConfigs& configs, const FIELDBUS& fieldbus,
                          const ViewLabels& labels);
