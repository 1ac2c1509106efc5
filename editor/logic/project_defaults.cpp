#include "editor/logic/project_defaults.h"

#include "app/logic/runtime_state.h"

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

void ResetMaster(const ViewLabels& l, MASTERPARAM& m)
{
    m.baud = "19200";
    m.dataBits = "8";
    m.parity = l.m_strParityNone;
    m.stopBits = "1";
    m.transMode = "RTU";
    m.respTimeout = "300";
    m.pollDelay = "0";
    m.outputMode = l.m_strChangeOfValue;
    m.pulseTime = "-1";
    m.scanRate = "10";
}

void ResetSlave(const ViewLabels& l, SLAVEPARAM& s)
{
    s.baud = "19200";
    s.dataBits = "8";
    s.parity = l.m_strParityNone;
    s.stopBits = "1";
    s.transMode = "RTU";
    s.address.clear();  // the gateway's own slave address starts empty, not "-1"
}

void ResetGeneral(const ViewLabels& l, GENERALPARAM& g, CString& prevCommMode)
{
    g.baud = "19200";
    g.dataBits = "8";
    g.parity = l.m_strParityNone;
    g.stopBits = "1";
    g.transMode = "RTU";
    g.respTimeout = "300";
    g.pollDelay = "0";
    g.outputMode = l.m_strChangeOfValue;
    g.pulseTime = "-1";
    g.scanRate = "10";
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

void ResetDefine(const ViewLabels& l, DEFINEPARAM& d)
{
    d.baud = "19200";
    d.dataBits = "8";
    d.parity = l.m_strParityNone;
    d.stopBits = "1";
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
        ResetMaster(labels, config.master);
        ResetSlave(labels, config.slave);
        ResetGeneral(labels, config.general, g_strPrevCommMode[s]);
        ResetDefine(labels, config.define);
        for (NODE& node : config.nodes) {
            node.address = "-1";
            node.name = labels.m_strNewNode;
        }
        for (INSTRUCTION& command : config.commands)
            ResetCommand(labels.m_strFastScan, swap, command);
    }
}
