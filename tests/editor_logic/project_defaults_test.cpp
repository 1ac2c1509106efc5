#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/logic/project_defaults.h"
#include "project/runtime_state.h"
#include "project/view_labels.h"
#include "res/string_table.h"

namespace {

// A default is either a fixed text (the same in every language) or one of the view's labels.
struct Expected {
    const char* literal = nullptr;
    CString ViewLabels::*label = nullptr;

    CString In(const ViewLabels& labels) const { return literal ? CString(literal) : labels.*label; }
};

Expected Lit(const char* text) { return Expected{text, nullptr}; }
Expected Label(CString ViewLabels::*member) { return Expected{nullptr, member}; }

struct SubnetRow {
    const char* field;
    const CString& (*get)(const CONFIG&);
    Expected value;
};

#define SUBNET_FIELD(path) #path, [](const CONFIG& c) -> const CString& { return c.path; }

// Every subnet of a new project, whatever the family and the mode flags.
const SubnetRow kSubnetDefaults[] = {
    {SUBNET_FIELD(protocol), Label(&ViewLabels::m_strModbusMaster)},
    {SUBNET_FIELD(master.baud), Lit("19200")},
    {SUBNET_FIELD(master.dataBits), Lit("8")},
    {SUBNET_FIELD(master.parity), Label(&ViewLabels::m_strParityNone)},
    {SUBNET_FIELD(master.stopBits), Lit("1")},
    {SUBNET_FIELD(master.transMode), Lit("RTU")},
    {SUBNET_FIELD(master.respTimeout), Lit("300")},
    {SUBNET_FIELD(master.pollDelay), Lit("0")},
    {SUBNET_FIELD(master.outputMode), Label(&ViewLabels::m_strChangeOfValue)},
    {SUBNET_FIELD(master.pulseTime), Lit("-1")},
    {SUBNET_FIELD(master.scanRate), Lit("10")},
    {SUBNET_FIELD(slave.baud), Lit("19200")},
    {SUBNET_FIELD(slave.dataBits), Lit("8")},
    {SUBNET_FIELD(slave.parity), Label(&ViewLabels::m_strParityNone)},
    {SUBNET_FIELD(slave.stopBits), Lit("1")},
    {SUBNET_FIELD(slave.transMode), Lit("RTU")},
    {SUBNET_FIELD(slave.address), Lit("")},
    {SUBNET_FIELD(general.baud), Lit("19200")},
    {SUBNET_FIELD(general.dataBits), Lit("8")},
    {SUBNET_FIELD(general.parity), Label(&ViewLabels::m_strParityNone)},
    {SUBNET_FIELD(general.stopBits), Lit("1")},
    {SUBNET_FIELD(general.transMode), Lit("RTU")},
    {SUBNET_FIELD(general.respTimeout), Lit("300")},
    {SUBNET_FIELD(general.pollDelay), Lit("0")},
    {SUBNET_FIELD(general.outputMode), Label(&ViewLabels::m_strChangeOfValue)},
    {SUBNET_FIELD(general.pulseTime), Lit("-1")},
    {SUBNET_FIELD(general.scanRate), Lit("10")},
    {SUBNET_FIELD(general.controlMode), Label(&ViewLabels::m_strFrameByCharTimeout)},
    {SUBNET_FIELD(general.charTimeout), Lit("10")},
    {SUBNET_FIELD(general.frameLength), Lit("111")},
    {SUBNET_FIELD(general.autoTransmit), Label(&ViewLabels::m_strTurnDown)},
    {SUBNET_FIELD(general.autoTransmitCycle), Lit("1000")},
    {SUBNET_FIELD(general.useCrc), Label(&ViewLabels::m_strTurnDown)},
    {SUBNET_FIELD(general.interface), Lit("RS485")},
    {SUBNET_FIELD(general.debugInterface), Lit("RS232")},
    {SUBNET_FIELD(general.profibusValidLength), Label(&ViewLabels::m_strTurnOn)},
    {SUBNET_FIELD(general.commMode), Label(&ViewLabels::m_strPollMode)},
    {SUBNET_FIELD(general.frameBreakTime), Lit("3")},
    {SUBNET_FIELD(general.checkMode), Label(&ViewLabels::m_strCheckNone)},
    {SUBNET_FIELD(define.baud), Lit("19200")},
    {SUBNET_FIELD(define.dataBits), Lit("8")},
    {SUBNET_FIELD(define.parity), Label(&ViewLabels::m_strParityNone)},
    {SUBNET_FIELD(define.stopBits), Lit("1")},
};

#undef SUBNET_FIELD

struct Case {
    int family;
    bool dataFilterMode;
    bool interfaceVariant;
    res::Language language;
};

std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    const Case& c = info.param;
    return "Family" + std::to_string(c.family) + (c.dataFilterMode ? "_DataFilter" : "") +
           (c.interfaceVariant ? "_InterfaceVariant" : "") +
           (c.language == res::Language::Chinese ? "_Chinese" : "_English");
}

std::vector<Case> AllCases()
{
    std::vector<Case> cases;
    for (res::Language language : {res::Language::English, res::Language::Chinese})
        for (int family = 0; family <= 4; ++family)
            for (bool dataFilter : {false, true})
                for (bool variant : {false, true})
                    cases.push_back({family, dataFilter, variant, language});
    return cases;
}

// Records as an edited project leaves them: everything the reset must overwrite is changed.
void FillWithEditedProject(SubnetConfigs& configs, FIELDBUS& fieldbus)
{
    fieldbus = FIELDBUS("EtherNet/IP", "12", "500K", "160", "96", "DHCP", "10.0.0.2", "255.0.0.0", "10.0.0.1",
                        "8.8.8.8", "8.8.4.4");
    for (CONFIG& c : configs) {
        c.protocol = "User Config";
        c.master = MASTERPARAM{"9600", "7", "Odd", "2", "ASCII", "1000", "50", "Cycle", "20", "3"};
        c.slave = SLAVEPARAM{"9600", "7", "Odd", "2", "17", "ASCII"};
        c.define = DEFINEPARAM{"9600", "7", "Odd", "2"};
        c.general.commMode = "Receiving only Mode ";
        c.general.checkMode = "CRC check";
        c.general.frameLength = "5";
        c.nNodes = 3;
        c.nCommands = 7;
        c.nVersion = 7;
        for (NODE& n : c.nodes)
            n = NODE{"5", "Node -5"};
        for (INSTRUCTION& i : c.commands) {
            i.slaveAddress = i.functionCode = i.startAddress = i.count = "5";
            i.mapAddress = i.mapBit = i.byteCount = i.checkType = "1";
            i.swap = "High byte";
            i.scanType = "Slow scan";
            i.nodeIndex = 2;
            i.frame.bytes.fill(0xAB);
        }
    }
    g_strPrevProtocol.fill("Modbus Slave");
    g_strPrevCommMode.fill("Transmission type");
}

class ResetConfigTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        const Case& c = GetParam();
        ResetRuntimeState();
        res::SetLanguage(c.language);
        labels.Load();
        g_nFieldbusType = c.family;
        g_bDataFilterMode = c.dataFilterMode;
        g_bInterfaceVariant = c.interfaceVariant;
        FillWithEditedProject(configs, fieldbus);
        ResetConfig(labels, configs, fieldbus);
    }
    void TearDown() override
    {
        res::SetLanguage(res::Language::English);
        ResetRuntimeState();
    }

    ViewLabels labels;
    SubnetConfigs configs;
    FIELDBUS fieldbus;
};

TEST_P(ResetConfigTest, FieldbusHoldsTheDefaultsOfTheFamily)
{
    const Case& c = GetParam();
    const char* bytes = c.family == 0 ? "64" : (c.family == 1 || c.family == 3) ? "112" : "8";
    const CString baud = c.interfaceVariant ? labels.m_strAutoInterception : CString("125K");
    EXPECT_EQ(fieldbus, FIELDBUS("DeviceNet", "0", baud, bytes, bytes, labels.m_strManualAssign, "192.168.0.10",
                                 "255.255.255.0", "192.168.0.1", "0.0.0.0", "0.0.0.0"));
}

TEST_P(ResetConfigTest, EverySubnetHoldsTheDefaults)
{
    for (int s = 0; s < kSubnetCount; ++s) {
        const CONFIG& config = configs[s];
        for (const SubnetRow& row : kSubnetDefaults)
            EXPECT_EQ(row.get(config), row.value.In(labels)) << "subnet " << s << ", " << row.field;
        EXPECT_EQ(config.nNodes, 0);
        EXPECT_EQ(config.nCommands, 0);
        EXPECT_EQ(config.nVersion, 7u) << "the record version is not the reset's";
        EXPECT_EQ(g_strPrevProtocol[s], labels.m_strModbusMaster);
        EXPECT_EQ(g_strPrevCommMode[s], labels.m_strPollMode);
    }
}

TEST_P(ResetConfigTest, EveryNodeAndCommandEntryHoldsTheDefaults)
{
    const Case& c = GetParam();
    INSTRUCTION command;
    command.scanType = labels.m_strFastScan;
    command.swap = (c.dataFilterMode || c.family == 3) ? labels.m_strFullWord : labels.m_strNonExchange;
    const NODE node{"-1", labels.m_strNewNode};
    for (int s = 0; s < kSubnetCount; ++s) {
        for (int n = 0; n < kMaxNodes; ++n)
            EXPECT_EQ(configs[s].nodes[n], node) << "subnet " << s << ", node " << n;
        for (int k = 0; k < kMaxCommands; ++k)
            EXPECT_EQ(configs[s].commands[k], command) << "subnet " << s << ", command " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(FamiliesFlagsLanguages, ResetConfigTest, ::testing::ValuesIn(AllCases()), CaseName);

// The literal defaults read the same under both user interfaces; the worded ones follow it.
TEST(ResetConfigLanguages, LiteralsAreSharedAndLabelsFollowTheLanguage)
{
    ResetRuntimeState();
    g_nFieldbusType = 2;
    SubnetConfigs english;
    SubnetConfigs chinese;
    FIELDBUS englishBus;
    FIELDBUS chineseBus;
    ViewLabels labels;
    res::SetLanguage(res::Language::English);
    labels.Load();
    ResetConfig(labels, english, englishBus);
    res::SetLanguage(res::Language::Chinese);
    labels.Load();
    ResetConfig(labels, chinese, chineseBus);
    res::SetLanguage(res::Language::English);

    for (const SubnetRow& row : kSubnetDefaults) {
        if (row.value.literal)
            EXPECT_EQ(row.get(english[0]), row.get(chinese[0])) << row.field;
        else
            EXPECT_NE(row.get(english[0]), row.get(chinese[0])) << row.field;
    }
    EXPECT_EQ(english[0].protocol, "Modbus Master");
    EXPECT_EQ(englishBus.ipMode, "Manual Asssign");
    EXPECT_EQ(english[0].general.commMode, "Poll mode");
    EXPECT_EQ(english[0].commands[0].swap, "Non-exchange");
    EXPECT_EQ(englishBus.ipAddress, chineseBus.ipAddress);
    EXPECT_NE(englishBus.ipMode, chineseBus.ipMode);
    ResetRuntimeState();
}

}  // namespace
