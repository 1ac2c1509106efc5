// The completeness check before a serial download: which value it names first, with
// which message, and which faults end the download without one.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "editor/logic/config_check.h"
#include "editor/logic/project_defaults.h"
#include "res/string_table.h"
#include "tests/support/project_fixture.h"

namespace {

const std::string kHead = "Configuration is unfinished. Please finish the configuration before downloading.";

struct CheckCase {
    const char* name;
    int family;
    std::function<void(SubnetConfigs&, FIELDBUS&, const ViewLabels&)> edit;
    bool complete;
    std::string message;  // empty with `complete` false: ends without a message
};

// A command whose every value is filled, for slave `slave`.
void AddCommand(CONFIG& c, const std::string& slave)
{
    INSTRUCTION& cmd = c.commands[static_cast<std::size_t>(c.nCommands++)];
    cmd.slaveAddress = slave;
    cmd.functionCode = "3";
    cmd.startAddress = "0";
    cmd.count = "10";
    cmd.mapAddress = "0";
    cmd.mapBit = "0";
}

const CheckCase kCases[] = {
    {"NewProjectFamily2", 2, [](SubnetConfigs&, FIELDBUS&, const ViewLabels&) {}, true, ""},
    {"PollDelayOfSubnet2", 2,
     [](SubnetConfigs& c, FIELDBUS&, const ViewLabels&) { c[1].master.pollDelay = ""; }, false,
     kHead + "Subnet2Polling delay time has not been filled"},
    {"ResponseTimeBeforePollDelay", 2,
     [](SubnetConfigs& c, FIELDBUS&, const ViewLabels&) {
         c[2].master.pollDelay = "-1";
         c[2].master.respTimeout = "-1";
     },
     false, kHead + "Subnet3Waiting for the response time has not been filled"},
    {"PulseTimeOnlyForPulseOutput", 2,
     [](SubnetConfigs& c, FIELDBUS&, const ViewLabels& l) { c[0].master.outputMode = l.m_strCycle; }, true, ""},
    {"PulseTimeWithPulseOutput", 2,
     [](SubnetConfigs& c, FIELDBUS&, const ViewLabels& l) { c[0].master.outputMode = l.m_strPulseOutput; }, false,
     kHead + "Subnet1Pulse output time has not been  filled"},
    {"ScanRate", 2, [](SubnetConfigs& c, FIELDBUS&, const ViewLabels&) { c[3].master.scanRate = ""; }, false,
     kHead + "Subnet4Scanning ratio has not been  filled"},
    {"CountOfTheThirdCommand", 2,
     [](SubnetConfigs& c, FIELDBUS&, const ViewLabels&) {
         AddCommand(c[0], "1");
         AddCommand(c[0], "2");
         AddCommand(c[0], "5");
         c[0].commands[2].count = "-1";
         c[0].commands[2].mapAddress = "";  // later faults are not looked for
     },
     false, kHead + "Subnet1Node5The number of data has not been filled"},
    {"SlaveAddressUnsetPassesEmptyFails", 2,
     [](SubnetConfigs& c, FIELDBUS&, const ViewLabels&) {
         AddCommand(c[1], "-1");
         AddCommand(c[1], "");
     },
     false, kHead + "Subnet2 the node address has not been filled"},
    {"StartAddress", 2,
     [](SubnetConfigs& c, FIELDBUS&, const ViewLabels&) {
         AddCommand(c[0], "7");
         c[0].commands[0].startAddress = "";
     },
     false, kHead + "Subnet1Node7 starting address has not been filled"},
    {"MapAddress", 2,
     [](SubnetConfigs& c, FIELDBUS&, const ViewLabels&) {
         AddCommand(c[0], "7");
         c[0].commands[0].mapAddress = "-1";
     },
     false, kHead + "Subnet1Node7the map starting address has not been filled"},
    {"MapBitEmptyPassesUnsetFails", 2,
     [](SubnetConfigs& c, FIELDBUS&, const ViewLabels&) {
         AddCommand(c[0], "7");
         AddCommand(c[0], "8%d");  // shown literally
         c[0].commands[0].mapBit = "";
         c[0].commands[1].mapBit = "-1";
     },
     false, kHead + "Subnet1Node8%dMapping the bit offset has not been filled"},
    {"ModbusSlaveEmptyAddress", 2,
     [](SubnetConfigs& c, FIELDBUS&, const ViewLabels& l) { c[2].protocol = l.m_strModbusSlave; }, false,
     kHead + "Subnet3 the slave address has not been filled"},
    {"ModbusSlaveUnsetAddressPasses", 2,
     [](SubnetConfigs& c, FIELDBUS&, const ViewLabels& l) {
         c[2].protocol = l.m_strModbusSlave;
         c[2].slave.address = "-1";
     },
     true, ""},
    {"UserConfigAndDefineAreNeverReported", 2,
     [](SubnetConfigs& c, FIELDBUS&, const ViewLabels& l) {
         c[0].protocol = l.m_strUserConfig;
         c[1].protocol = l.m_strDefineProtocol;
         for (CONFIG* s : {&c[0], &c[1]}) {
             s->master.respTimeout = "-1";
             AddCommand(*s, "");
         }
     },
     true, ""},
    {"DeviceNetAddressUnsetIsSilent", 0,
     [](SubnetConfigs&, FIELDBUS& f, const ViewLabels&) { f.deviceNetAddress = "-1"; }, false, ""},
    {"DeviceNetBytes160And96", 0,
     [](SubnetConfigs&, FIELDBUS& f, const ViewLabels&) {
         f.inputBytes = "160";
         f.outputBytes = "96";
     },
     false,
     "LN-84, LN-840 input byte + output byte is not greater than 240 bytes, please select the appropriate "
     "input / output combination"},
    {"DeviceNetBytes128And112Pass", 0,
     [](SubnetConfigs&, FIELDBUS& f, const ViewLabels&) {
         f.inputBytes = "128";
         f.outputBytes = "112";
     },
     true, ""},
    {"DeviceNetBytesAreFamily0Only", 1,
     [](SubnetConfigs&, FIELDBUS& f, const ViewLabels&) {
         f.deviceNetAddress = "-1";
         f.inputBytes = "160";
         f.outputBytes = "112";
     },
     true, ""},
    {"OtherFamiliesPassAnEmptyValue", 1,
     [](SubnetConfigs& c, FIELDBUS&, const ViewLabels&) {
         c[0].master.respTimeout = "";
         c[1].master.respTimeout = "-1";  // only the first subnet is examined
     },
     true, ""},
    {"OtherFamiliesResponseTime", 3,
     [](SubnetConfigs& c, FIELDBUS&, const ViewLabels&) { c[0].master.respTimeout = "-1"; }, false,
     kHead + "Subnet 1 response wait time has not been filled"},
    {"OtherFamiliesPollDelay", 1,
     [](SubnetConfigs& c, FIELDBUS&, const ViewLabels&) { c[0].master.pollDelay = "-1"; }, false,
     kHead + "Subnet 1 polling delay time has not  been filled"},
    {"OtherFamiliesPulseTime", 3,
     [](SubnetConfigs& c, FIELDBUS&, const ViewLabels& l) { c[0].master.outputMode = l.m_strPulseOutput; }, false,
     kHead + "Subnet 1 pulse output time has not  been filled"},
    {"OtherFamiliesScanRate", 0,
     [](SubnetConfigs& c, FIELDBUS&, const ViewLabels&) { c[0].master.scanRate = "-1"; }, false,
     kHead + "Subnet 1 scan ratio has not been  filled"},
    {"OtherFamiliesSlaveAddress", 1,
     [](SubnetConfigs& c, FIELDBUS&, const ViewLabels&) { AddCommand(c[0], "-1"); }, false,
     kHead + "Subnet 1 node address has not been  filled"},
    {"OtherFamiliesCount", 1,
     [](SubnetConfigs& c, FIELDBUS&, const ViewLabels&) {
         AddCommand(c[0], "4");
         c[0].commands[0].count = "";  // empty passes
         c[0].commands[0].mapBit = "-1";
     },
     false, kHead + "Subnet 1 node4Mapping the bit offset has not been filled"},
    {"OtherFamiliesEmptySlaveAddressIsSilent", 3,
     [](SubnetConfigs& c, FIELDBUS&, const ViewLabels& l) { c[0].protocol = l.m_strModbusSlave; }, false, ""},
};

class ConfigCheckProject : public testsupport::ProjectFixture {};
class ConfigCheck : public ConfigCheckProject, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(ConfigCheck, NamesTheFirstUnfilledValue)
{
    const CheckCase& c = GetParam();
    c.edit(configs, fieldbus, labels);
    const SubnetConfigs before = configs;
    const ConfigCheckResult result = CheckConfigComplete(configs, fieldbus, labels, c.family);
    EXPECT_EQ(result.complete, c.complete);
    EXPECT_EQ(result.message, c.message);
    EXPECT_EQ(configs, before);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConfigCheck, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

TEST_F(ConfigCheckProject, ChineseHeadEndsInTwoLineBreaks)
{
    res::SetLanguage(res::Language::Chinese);
    labels.Load();
    ResetConfig(labels, configs, fieldbus);  // a project made under the Chinese interface
    configs[0].master.scanRate = "";
    const ConfigCheckResult result = CheckConfigComplete(configs, fieldbus, labels, 2);
    EXPECT_FALSE(result.complete);
    EXPECT_EQ(result.message, res::LoadString(468) + res::LoadString(462) + "1" + res::LoadString(481));
    EXPECT_NE(result.message.find("\n\n"), std::string::npos);
}

}  // namespace
