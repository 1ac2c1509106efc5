#include "tests/analysis/export_fixture.h"

#include "project/live_project.h"
#include "tests/analysis_logic/workbook_fixture.h"

namespace export_test {

namespace {

using workbook_test::Command;
using workbook_test::Frame;
using workbook_test::FrameCommand;

// A command of the subnet's first node.
void Add(CONFIG& c, INSTRUCTION command)
{
    command.nodeIndex = 1;
    c.commands[static_cast<std::size_t>(c.nCommands++)] = std::move(command);
}

void FillSubnet(CONFIG& c, const CString& protocol, bool receivingOnly, const ViewLabels& l)
{
    c.protocol = protocol;
    c.master = {.baud = "9600",
                .dataBits = "8",
                .parity = l.m_strParityEven,
                .stopBits = "1",
                .transMode = "RTU",
                .respTimeout = "-1",
                .pollDelay = "20",
                .outputMode = "Keep",
                .pulseTime = "-1",
                .scanRate = " 5 "};
    c.slave = {"19200", "7", l.m_strParityOdd, "2", "17", "ASCII"};
    c.define = {"4800", "6", l.m_strParityMark, "1.5"};
    GENERALPARAM& g = c.general;
    g.baud = "115200";
    g.dataBits = "8";
    g.parity = l.m_strParityNone;
    g.stopBits = "1";
    g.transMode = "RTU";
    g.respTimeout = "300";
    g.pollDelay = "-1";
    g.outputMode = "Clear";
    g.controlMode = "ctl";
    g.charTimeout = "12";
    g.frameLength = "64";
    g.autoTransmit = "On";
    g.autoTransmitCycle = "500";
    g.useCrc = "Yes";
    g.profibusValidLength = "32";
    g.commMode = receivingOnly ? l.m_strReceivingOnlyMode : l.m_strPollMode;
    g.frameBreakTime = "9";
    g.checkMode = "chk";
    c.nNodes = 1;
    c.nodes[0] = {"1", "Node -1"};
    c.nCommands = 0;
    if (protocol == l.m_strUserConfig) {
        Add(c, FrameCommand("1", "101",
                            Frame({{4, 2}, {5, 0x01}, {6, 0x03}, {13, 0x00}, {14, 0x20}, {15, 1}, {16, 0x00},
                                   {17, 0x10}, {28, 1}, {33, 2}, {34, 0x01}, {35, 0x03}, {44, 1}, {45, 0x00},
                                   {46, 0x20}, {57, 2}})));
        Add(c, FrameCommand("-1", "102",
                            Frame({{13, 0x12}, {14, 0x34}, {15, 2}, {16, 0x00}, {17, 0x10}, {18, 3}, {19, 1},
                                   {20, 0xAA}, {28, 7}, {29, 2}, {30, 0x0D}, {31, 0x0A}, {57, 3}, {58, 1},
                                   {59, 0x7E}})));
    } else {
        Add(c, Command("1", "3", "0", "10", "20", "0100", "", l.m_strCycle, "sw"));
        Add(c, Command("-1", "1", "-1", "-1", "-1", "-1", "-1", "-1", "-1"));
        Add(c, Command("17", "16", "100", "4", "8", "4000", "0", "a<b & \"c\"", l.m_strTwoByteExchange));
    }
}

}  // namespace

void FillRichProject(LiveProject& project, const CString& protocol0)
{
    const ViewLabels& l = project;
    FillSubnet(project.m_config[0], protocol0, false, l);
    FillSubnet(project.m_config[1], l.m_strModbusMaster, false, l);
    FillSubnet(project.m_config[2], l.m_strDefineProtocol, false, l);
    FillSubnet(project.m_config[3], l.m_strUserConfig, true, l);
    project.m_fieldbus = FIELDBUS("not exported", "-1", "500K", "244", "240", l.m_strManualAssign, "127.0.0.10",
                                  "255.0.0.0", "127.0.0.1", "127.0.0.53", "");
}

}  // namespace export_test
