#include "editor/logic/config_check.h"

#include <algorithm>

#include "res/string_table.h"

namespace {

// Pieces of the messages.
constexpr unsigned kStrDeviceNetBytes = 466;
constexpr unsigned kStrHead = 468;
constexpr unsigned kStrSubnetWord = 462;
constexpr unsigned kStrNodeWord = 483;
constexpr unsigned kStrRespTimeout = 478;
constexpr unsigned kStrPollDelay = 479;
constexpr unsigned kStrPulseTime = 480;
constexpr unsigned kStrScanRate = 481;
constexpr unsigned kStrNodeAddress = 482;
constexpr unsigned kStrSlaveAddress = 490;
constexpr unsigned kStrFirstRespTimeout = 467;
constexpr unsigned kStrFirstPollDelay = 469;
constexpr unsigned kStrFirstPulseTime = 470;
constexpr unsigned kStrFirstScanRate = 471;
constexpr unsigned kStrFirstNodeAddress = 472;
constexpr unsigned kStrFirstNode = 473;
constexpr unsigned kStrStartAddress = 474;
constexpr unsigned kStrCount = 475;
constexpr unsigned kStrMapAddress = 476;
constexpr unsigned kStrMapBit = 477;

const CString kUnset = "-1";

bool UnsetOrEmpty(const CString& value) { return value == kUnset || value.empty(); }

ConfigCheckResult Incomplete(const std::string& detail)
{
    return {false, res::LoadString(kStrHead) + detail};
}

int CommandCount(const CONFIG& config) { return std::clamp(config.nCommands, 0, kMaxCommands); }

// Family 2: every subnet, "-1" and empty values.
ConfigCheckResult CheckModbusFamily(const SubnetConfigs& configs, const ViewLabels& labels)
{
    for (int s = 0; s < kSubnetCount; ++s) {
        const CONFIG& c = configs[static_cast<std::size_t>(s)];
        const std::string subnet = res::LoadString(kStrSubnetWord) + std::to_string(s + 1);
        if (c.protocol == labels.m_strModbusMaster) {
            const MASTERPARAM& m = c.master;
            if (UnsetOrEmpty(m.respTimeout))
                return Incomplete(subnet + res::LoadString(kStrRespTimeout));
            if (UnsetOrEmpty(m.pollDelay))
                return Incomplete(subnet + res::LoadString(kStrPollDelay));
            if (UnsetOrEmpty(m.pulseTime) && m.outputMode == labels.m_strPulseOutput)
                return Incomplete(subnet + res::LoadString(kStrPulseTime));
            if (UnsetOrEmpty(m.scanRate))
                return Incomplete(subnet + res::LoadString(kStrScanRate));
            for (int k = 0; k < CommandCount(c); ++k) {
                const INSTRUCTION& cmd = c.commands[static_cast<std::size_t>(k)];
                if (cmd.slaveAddress.empty())  // a node without an address ("-1") passes here
                    return Incomplete(subnet + res::LoadString(kStrNodeAddress));
                const std::string node = subnet + res::LoadString(kStrNodeWord) + cmd.slaveAddress;
                if (UnsetOrEmpty(cmd.startAddress))
                    return Incomplete(node + res::LoadString(kStrStartAddress));
                if (UnsetOrEmpty(cmd.count))
                    return Incomplete(node + res::LoadString(kStrCount));
                if (UnsetOrEmpty(cmd.mapAddress))
                    return Incomplete(node + res::LoadString(kStrMapAddress));
                if (cmd.mapBit == kUnset)
                    return Incomplete(node + res::LoadString(kStrMapBit));
            }
        } else if (c.protocol == labels.m_strModbusSlave) {
            if (c.slave.address.empty())
                return Incomplete(subnet + res::LoadString(kStrSlaveAddress));
        }
    }
    return {};
}

// Families 0, 1, 3 and 4: the DeviceNet rules, then the first subnet for "-1" only.
ConfigCheckResult CheckFieldbusFamily(const SubnetConfigs& configs, const FIELDBUS& fieldbus,
                                      const ViewLabels& labels, int fieldbusType)
{
    if (fieldbusType == 0) {
        if (fieldbus.deviceNetAddress == kUnset)
            return {false, {}};
        if (fieldbus.inputBytes == "160" && (fieldbus.outputBytes == "112" || fieldbus.outputBytes == "96"))
            return {false, res::LoadString(kStrDeviceNetBytes)};
    }
    const CONFIG& c = configs[0];
    if (c.protocol == labels.m_strModbusMaster) {
        const MASTERPARAM& m = c.master;
        if (m.respTimeout == kUnset)
            return Incomplete(res::LoadString(kStrFirstRespTimeout));
        if (m.pollDelay == kUnset)
            return Incomplete(res::LoadString(kStrFirstPollDelay));
        if (m.pulseTime == kUnset && m.outputMode == labels.m_strPulseOutput)
            return Incomplete(res::LoadString(kStrFirstPulseTime));
        if (m.scanRate == kUnset)
            return Incomplete(res::LoadString(kStrFirstScanRate));
        for (int k = 0; k < CommandCount(c); ++k) {
            const INSTRUCTION& cmd = c.commands[static_cast<std::size_t>(k)];
            if (cmd.slaveAddress == kUnset)
                return Incomplete(res::LoadString(kStrFirstNodeAddress));
            const std::string node = res::LoadString(kStrFirstNode) + cmd.slaveAddress;
            if (cmd.startAddress == kUnset)
                return Incomplete(node + res::LoadString(kStrStartAddress));
            if (cmd.count == kUnset)
                return Incomplete(node + res::LoadString(kStrCount));
            if (cmd.mapAddress == kUnset)
                return Incomplete(node + res::LoadString(kStrMapAddress));
            if (cmd.mapBit == kUnset)
                return Incomplete(node + res::LoadString(kStrMapBit));
        }
    } else if (c.protocol == labels.m_strModbusSlave && c.slave.address.empty()) {
        return {false, {}};
    }
    return {};
}

}  // namespace

ConfigCheckResult CheckConfigComplete(const SubnetConfigs& configs, const FIELDBUS& fieldbus,
                                      const ViewLabels& labels, int fieldbusType)
{
    if (fieldbusType == 2)
        return CheckModbusFamily(configs, labels);
    return CheckFieldbusFamily(configs, fieldbus, labels, fieldbusType);
}
