// The common start of the workbook-contents tests: the labels of one running language,
// the same texts written out by hand for the expected cells, builders of commands and
// user frames, and a comparison of cell lists that names every differing cell.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "analysis/logic/workbook_contents.h"
#include "res/string_table.h"

namespace workbook_test {

// The label texts that a project stores or a workbook shows, in one language.
struct Words {
    const char* name;
    res::Language language;
    const char* master;
    const char* slave;
    const char* general;
    const char* define;
    const char* pollMode;
    const char* receivingOnly;
    const char* crc;
    const char* lrc;
    const char* sum;
    const char* sheetMasterCommand;
    const char* sheetCommandList;
    const char* sheetGeneralCommand;
    const char* sheetFieldbus;
    const char* subnet;  // a sheet name and a header cell
    const char* ipMode;
    const char* ipAddress;
    const char* subnetMask;
    const char* gateway;
    const char* rotarySwitch;
    const char* adaptive;
};

inline const Words kEnglish{
    .name = "English",
    .language = res::Language::English,
    .master = "Modbus Master",
    .slave = "Modbus Slave",
    .general = "User Config",
    .define = "Halvorne Define",
    .pollMode = "Poll mode",
    .receivingOnly = "Receiving only Mode ",
    .crc = "CRC check",
    .lrc = "LRC check",
    .sum = "Sum check",
    .sheetMasterCommand = "The master command",
    .sheetCommandList = "The command list",
    .sheetGeneralCommand = "General Command",
    .sheetFieldbus = "Field bus",
    .subnet = "Subnet",
    .ipMode = "Assign IP mode",
    .ipAddress = "IP address",
    .subnetMask = "Subnet mask",
    .gateway = "Gateway address",
    .rotarySwitch = "Setting through the rotary code switch ",
    .adaptive = "Adaptive",
};

inline const Words kChinese{
    .name = "Chinese",
    .language = res::Language::Chinese,
    .master = "Modbus主站",
    .slave = "Modbus从站",
    .general = "通用模式",
    .define = "Halvorne自定义",
    .pollMode = "轮询模式",
    .receivingOnly = "只接收模式",
    .crc = "CRC校验",
    .lrc = "LRC校验",
    .sum = "累加和校验",
    .sheetMasterCommand = "主站命令",
    .sheetCommandList = "命令列表",
    .sheetGeneralCommand = "通用命令",
    .sheetFieldbus = "现场总线",
    .subnet = "子网",
    .ipMode = "IP分配方式",
    .ipAddress = "IP地址",
    .subnetMask = "子网掩码",
    .gateway = "网关地址",
    .rotarySwitch = "通过旋转编码开关设置",
    .adaptive = "自适应",
};

inline std::string LanguageName(const ::testing::TestParamInfo<Words>& info)
{
    return info.param.name;
}

// A Modbus command, its texts in the order of the command list's columns 2 to 9.
inline INSTRUCTION Command(CString slave, CString function, CString start, CString count, CString byteCount,
                           CString map, CString bit, CString scan, CString swap = "")
{
    INSTRUCTION c;
    c.slaveAddress = std::move(slave);
    c.functionCode = std::move(function);
    c.startAddress = std::move(start);
    c.count = std::move(count);
    c.byteCount = std::move(byteCount);
    c.mapAddress = std::move(map);
    c.mapBit = std::move(bit);
    c.scanType = std::move(scan);
    c.swap = std::move(swap);
    c.checkType = "not exported";
    return c;
}

// A user-defined command.
inline INSTRUCTION FrameCommand(CString slave, CString function, const USERFRAME& frame)
{
    INSTRUCTION c;
    c.slaveAddress = std::move(slave);
    c.functionCode = std::move(function);
    c.frame = frame;
    return c;
}

// A user frame with the named bytes set and every other byte 0.
inline USERFRAME Frame(std::initializer_list<std::pair<int, int>> bytes)
{
    USERFRAME frame;
    for (const auto& [at, value] : bytes)
        frame[static_cast<std::size_t>(at)] = static_cast<uint8_t>(value);
    return frame;
}

inline std::vector<std::string> Describe(const std::vector<CellText>& cells)
{
    std::vector<std::string> lines;
    lines.reserve(cells.size());
    for (const CellText& c : cells)
        lines.push_back(std::to_string(c.sheet) + " (" + std::to_string(c.row) + "," + std::to_string(c.column) +
                        ") \"" + c.text + "\"");
    return lines;
}

// Compares in order, so a failure prints both lists as "sheet (row,column) "text"".
inline void ExpectCells(const std::vector<CellText>& actual, const std::vector<CellText>& expected)
{
    EXPECT_EQ(Describe(actual), Describe(expected));
}

// The cells of one sheet and row, in writing order.
inline std::vector<CellText> RowOf(const WorkbookPlan& plan, int sheet, int row)
{
    std::vector<CellText> cells;
    for (const CellText& c : plan.cells)
        if (c.sheet == sheet && c.row == row)
            cells.push_back(c);
    return cells;
}

// Records of a project in the running language of the test's parameter.
class WorkbookTest : public ::testing::TestWithParam<Words> {
protected:
    void SetUp() override
    {
        res::SetLanguage(GetParam().language);
        labels.Load();
    }
    void TearDown() override { res::SetLanguage(res::Language::English); }

    const Words& w() const { return GetParam(); }

    WorkbookPlan Plan(int family, int model = 1) const
    {
        return PlanWorkbook(family, model, configs, fieldbus, labels);
    }

    CONFIG& Subnet(int s) { return configs[static_cast<std::size_t>(s)]; }

    INSTRUCTION& Add(int s, INSTRUCTION command)
    {
        CONFIG& c = Subnet(s);
        INSTRUCTION& slot = c.commands[static_cast<std::size_t>(c.nCommands++)];
        slot = std::move(command);
        return slot;
    }

    ViewLabels labels;
    SubnetConfigs configs;
    FIELDBUS fieldbus;
};

}  // namespace workbook_test
