#include "editor/logic/project_defaults.h"

#include "project/runtime_state.h"

namespace {

void ResetFieldbus(const ViewLabels& l, FIELDBUS& f)
{
    f.protocolType = "DeviceNet";
    f.deviceNetAddress = "0";
    f.deviceNetBaud = g_bInterfaceVariant ? l.m_strAutoInterception : CString("125K");
    f.ipMode = l.m_strManualAssign;
    f.ipAddress = "192.168.0.10";
    f.subnetMask = "255.255.255.0";
    f.gateway = "192.168.0.1";
    f.dns1 = "0.0.0.0";
    f.dns2 = "0.0.0.0";
    // Byte counts by family: DeviceNet 64, Profibus (and RB-275) 112, any other 8.
    const char* bytes = g_nFieldbusType == 0 ? "64" : (g_nFieldbusType == 1 || g_nFieldbusType == 3) ? "112" : "8";
    f.inputBytes = bytes;
    f.outputBytes = bytes;
}

// The serial line settings, the same in all four parameter blocks.
template <class Block>
void ResetLine(const ViewLabels& l, Block& b)
{
    b.baud = "19200";
    b.dataBits = "8";
    b.parity = l.m_strParityNone;
    b.stopBits = "1";
}

// The polling settings that the Modbus master block and the general block share.
template <class Block>
void ResetPolling(const ViewLabels& l, Block& b)
{
    ResetLine(l, b);
    b.transMode = "RTU";
    b.respTimeout = "300";
    b.pollDelay = "0";
    b.outputMode = l.m_strChangeOfValue;
    b.pulseTime = "-1";  // not set
    b.scanRate = "10";
}

void ResetSlave(const ViewLabels& l, SLAVEPARAM& s)
{
    ResetLine(l, s);
    s.transMode = "RTU";
    s.address.clear();  // the gateway's own slave address starts empty, not "-1"
}

void ResetGeneral(const ViewLabels& l, GENERALPARAM& g, CString& prevCommMode)
{
    ResetPolling(l, g);
    g.controlMode = l.m_strFrameByCharTimeout;
    g.charTimeout = "10";
    g.frameLength = "111";
    g.autoTransmit = l.m_strTurnDown;
    g.autoTransmitCycle = "1000";
    g.useCrc = l.m_strTurnDown;
    g.interface = "RS485";
    g.debugInterface = "RS232";
    g.profibusValidLength = l.m_strTurnOn;
    prevCommMode = l.m_strPollMode;
    g.commMode = l.m_strPollMode;
    g.frameBreakTime = "3";
    g.checkMode = l.m_strCheckNone;
}

void ResetCommand(const CString& scanType, const CString& swap, INSTRUCTION& c)
{
    c.slaveAddress.clear();
    c.functionCode.clear();
    c.startAddress.clear();
    c.count.clear();
    c.mapAddress.clear();
    c.mapBit.clear();
    c.byteCount.clear();
    c.checkType.clear();
    c.nodeIndex = 0;
    c.scanType = scanType;
    c.swap = swap;
    c.frame = USERFRAME{};
}

}  // namespace

void ResetConfig(const ViewLabels& labels, SubnetConfigs& configs, FIELDBUS& fieldbus)
{
    ResetFieldbus(labels, fieldbus);

    // The data-filter wording replaces the byte-swap wording on RB-275 and in data-filter mode.
    const CString& swap = (g_bDataFilterMode || g_nFieldbusType == 3) ? labels.m_strFullWord : labels.m_strNonExchange;

    for (int s = 0; s < kSubnetCount; ++s) {
        CONFIG& config = configs[s];
        g_strPrevProtocol[s] = labels.m_strModbusMaster;
        config.protocol = labels.m_strModbusMaster;
        config.nNodes = 0;
        config.nCommands = 0;
        ResetPolling(labels, config.master);
        ResetSlave(labels, config.slave);
        ResetGeneral(labels, config.general, g_strPrevCommMode[s]);
        ResetLine(labels, config.define);
        for (NODE& node : config.nodes) {
            node.address = "-1";
            node.name = labels.m_strNewNode;
        }
        for (INSTRUCTION& command : config.commands)
            ResetCommand(labels.m_strFastScan, swap, command);
    }
}
