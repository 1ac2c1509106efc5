// The project file as a whole: the layout of the records, reading back what was
// written, older records, the mode flags, and every kind of file that is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "project/chg_archive_writer.h"
#include "project/project_copy.h"
#include "project/project_file.h"
#include "res/string_table.h"

namespace {
using Bytes = std::vector<std::uint8_t>;

// A project with something in every field: four subnets of differing sizes, Chinese
// and Latin texts, frames filled.
std::unique_ptr<ProjectRecords> RichProject()
{
    auto p = std::make_unique<ProjectRecords>();
    p->fieldbus = FIELDBUS("EtherNet/IP", "12", "自动侦测", "64", "32", "DHCP", "10.1.2.3", "255.255.0.0",
                           "10.1.0.1", "8.8.8.8", "8.8.4.4");
    const int nodeCounts[kSubnetCount] = {48, 3, 0, 1};
    const int commandCounts[kSubnetCount] = {48, 5, 0, 2};
    for (int s = 0; s < kSubnetCount; ++s) {
        CONFIG& c = p->configs[s];
        const std::string tag = "s" + std::to_string(s);
        c.protocol = s == 1 ? "User Config" : "Modbus主站";
        c.master = {"9600", "7", "Odd", "2", "ASCII", "500", "20", "Cycle", "100", "5"};
        c.slave = {"4800", "8", "Even", "1", tag + "7", "RTU"};
        c.define = {"1200", "8", "Mark", "1"};
        c.general = {"115200", "8", "Space", "1", "RTU", "301", "1", "Forbidden", "-1", "11",
                     "按字符间隔时间分帧", "10", "111", "Turn on", "1000", "Turn down", "RS232", "RS485",
                     "Turn on", "Receiving only Mode ", "3", "CRC check"};
        c.nNodes = nodeCounts[s];
        c.nCommands = commandCounts[s];
        for (int n = 0; n < c.nNodes; ++n)
            c.nodes[n] = {std::to_string(n + 1), n % 2 ? "Node -" + std::to_string(n + 1) : "节点 " + tag};
        for (int k = 0; k < c.nCommands; ++k) {
            INSTRUCTION& cmd = c.commands[k];
            cmd.slaveAddress = std::to_string(k % c.nNodes + 1);
            cmd.functionCode = std::to_string(101 + k);
            cmd.startAddress = std::to_string(k * 10);
            cmd.count = "2";
            cmd.mapAddress = "1a" + std::to_string(k);
            cmd.mapBit = std::to_string(k % 8);
            cmd.byteCount = "4";
            cmd.swap = "Two byte-exchange";
            cmd.checkType = "CRC";
            cmd.scanType = k % 2 ? "Slow scan" : "快速扫描";
            cmd.nodeIndex = k % c.nNodes + 1;
            for (int b = 0; b < kUserFrameSize; ++b)
                cmd.frame[b] = static_cast<std::uint8_t>(b * 7 + k + s);
        }
    }
    return p;
}

Bytes Write(int family, const ProjectRecords& records)
{
    Bytes out;
    ChgError error;
    EXPECT_TRUE(WriteProjectFile(family, records, out, error)) << ChgErrorMessage(error);
    return out;
}

struct Read {
    bool ok = false;
    std::unique_ptr<ProjectFileContent> content = std::make_unique<ProjectFileContent>();
    ChgError error;
};

Read ReadBytes(const Bytes& bytes, const std::string& codePage = "CP1252")
{
    Read r;
    r.ok = ReadProjectFile(bytes, codePage, *r.content, r.error);
    return r;
}

// A CONFIG body written field by field in the layout of the file, with the numbers
// given as they should stand in the file (also where no valid project has them).
struct RawConfig {
    std::uint32_t version = 100;
    std::uint32_t nodes = 0;
    std::uint32_t commands = 0;
    std::uint32_t nodeIndex = 1;  // of every command
    std::uint32_t flagA = 0;
    std::uint32_t flagB = 0;
    std::string protocol = "Modbus Master";
    std::string tail = "t";  // each of the six texts at the end
};

void WriteRawConfig(ChgArchiveWriter& w, const RawConfig& c)
{
    w.WriteDword(c.version);
    w.WriteString(c.protocol);
    for (int i = 0; i < 10 + 6 + 4 + 12 + 4; ++i)
        w.WriteString("p" + std::to_string(i));
    w.WriteDword(c.nodes);
    w.WriteDword(c.commands);
    for (std::uint32_t n = 0; n < std::min<std::uint32_t>(c.nodes, 48); ++n) {
        w.WriteString(std::to_string(n + 1));
        w.WriteString("node");
    }
    for (std::uint32_t k = 0; k < std::min<std::uint32_t>(c.commands, 48); ++k) {
        for (int t = 0; t < 10; ++t)
            w.WriteString("c" + std::to_string(t));
        w.WriteDword(c.nodeIndex);
        if (c.version >= 100)
            for (int b = 0; b < kUserFrameSize; ++b)
                w.WriteByte(static_cast<std::uint8_t>(0xA0 + b));
    }
    if (c.version < 100)
        return;
    w.WriteDword(c.flagA);
    w.WriteDword(c.flagB);
    for (int i = 0; i < 6; ++i)
        w.WriteString(c.tail);
}

Bytes RawFile(std::uint32_t family, const RawConfig (&configs)[kSubnetCount])
{
    ChgArchiveWriter w;
    w.WriteDword(family);
    w.WriteNewObject("FIELDBUS", 1);
    for (int i = 0; i < 11; ++i)
        w.WriteString("f" + std::to_string(i));
    for (const RawConfig& c : configs) {
        w.WriteNewObject("CONFIG", 1);
        WriteRawConfig(w, c);
    }
    return w.Take();
}

// ---- layout ----

TEST(ProjectFile, StartsWithFamilyFieldbusAndTheFirstConfigInTheirLayout)
{
    ProjectRecords p;
    p.fieldbus = FIELDBUS("DeviceNet", "0", "125K", "8", "8", "Manual Asssign", "192.168.0.10", "255.255.255.0",
                          "192.168.0.1", "0.0.0.0", "0.0.0.0");
    p.configs[0].protocol = "Modbus Master";
    p.configs[0].master = {"19200", "8", "None", "1", "RTU", "300", "0", "Change of Value", "-1", "10"};
    const Bytes bytes = Write(2, p);
    const std::string expectedStart = std::string("\x02\x00\x00\x00\xFF\xFF\x01\x00\x08\x00", 10) +
                                      "FIELDBUS\x09"
                                      "DeviceNet\x01"
                                      "0\x04"
                                      "125K\x01"
                                      "8\x01"
                                      "8\x0E"
                                      "Manual Asssign\x0C"
                                      "192.168.0.10\x0D"
                                      "255.255.255.0\x0B"
                                      "192.168.0.1\x07"
                                      "0.0.0.0\x07"
                                      "0.0.0.0" +
                                      std::string("\xFF\xFF\x01\x00\x06\x00", 6) + "CONFIG" +
                                      std::string("\x64\x00\x00\x00", 4) +
                                      "\x0D"
                                      "Modbus Master\x05"
                                      "19200\x01"
                                      "8\x04"
                                      "None\x01"
                                      "1\x03"
                                      "RTU\x03"
                                      "300\x01"
                                      "0\x0F"
                                      "Change of Value\x02"
                                      "-1\x02"
                                      "10";
    ASSERT_GE(bytes.size(), expectedStart.size());
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + static_cast<long>(expectedStart.size())), expectedStart);

    // An empty subnet's body: version, 1 + 10 + 6 + 4 + 12 + 4 empty texts, two
    // counts of 0, two flag words of 0 and six empty texts; the next subnet's tag
    // 03 80 follows at once.
    const std::size_t emptyBody = 4 + 37 + 8 + 8 + 6;
    const std::size_t end = bytes.size();
    EXPECT_EQ(end - 3 * (2 + emptyBody), expectedStart.size() + (37 - 11) + 8 + 8 + 6);
    for (int s = 1; s < 4; ++s)
        EXPECT_EQ(bytes[end - static_cast<std::size_t>(4 - s) * (2 + emptyBody) + 1], 0x80) << s;
}

// ---- reading back ----

TEST(ProjectFile, ReadsBackWhatItWroteAndWritesTheSameBytesAgain)
{
    const auto original = RichProject();
    const Bytes bytes = Write(4, *original);
    const Read back = ReadBytes(bytes);
    ASSERT_TRUE(back.ok) << ChgErrorMessage(back.error);
    EXPECT_EQ(back.content->family, 4);
    EXPECT_EQ(back.content->records.fieldbus, original->fieldbus);
    for (int s = 0; s < kSubnetCount; ++s) {
        CONFIG expected = original->configs[s];
        expected.nVersion = 100;
        EXPECT_EQ(back.content->records.configs[s], expected) << "subnet " << s;
    }
    ASSERT_TRUE(back.content->modeFlags.has_value());
    EXPECT_FALSE(back.content->modeFlags->dataFilterMode);
    EXPECT_FALSE(back.content->modeFlags->interfaceVariant);
    EXPECT_EQ(Write(back.content->family, back.content->records), bytes);
}

TEST(ProjectFile, EntriesBeyondTheCountsAreNotStored)
{
    auto p = RichProject();
    p->configs[1].nodes[10] = {"99", "beyond"};
    p->configs[1].commands[20].functionCode = "3";
    EXPECT_EQ(Write(2, *p), Write(2, *RichProject()));
}

TEST(ProjectFile, TheLastCurrentRecordDecidesTheModeFlags)
{
    const Read r = ReadBytes(RawFile(2, {RawConfig{.flagA = 1, .flagB = 1}, RawConfig{.flagA = 7},
                                         RawConfig{.flagB = 0x100}, RawConfig{.version = 99}}));
    ASSERT_TRUE(r.ok) << ChgErrorMessage(r.error);
    ASSERT_TRUE(r.content->modeFlags.has_value());
    EXPECT_FALSE(r.content->modeFlags->dataFilterMode);  // subnet 2, the last of version 100
    EXPECT_TRUE(r.content->modeFlags->interfaceVariant);

    const Read old = ReadBytes(RawFile(2, {RawConfig{.version = 99}, RawConfig{.version = 0},
                                           RawConfig{.version = 1}, RawConfig{.version = 99}}));
    ASSERT_TRUE(old.ok) << ChgErrorMessage(old.error);
    EXPECT_FALSE(old.content->modeFlags.has_value());
}

TEST(ProjectFile, OlderRecordsHoldNoFramesFlagsOrLastSixTexts)
{
    const Read r = ReadBytes(RawFile(0, {RawConfig{.version = 99, .nodes = 2, .commands = 3, .nodeIndex = 2},
                                         RawConfig{.version = 100, .nodes = 1, .commands = 1},
                                         RawConfig{.version = 99}, RawConfig{.version = 0xFFFFFFFF}}));
    ASSERT_TRUE(r.ok) << ChgErrorMessage(r.error);
    const CONFIG& old = r.content->records.configs[0];
    EXPECT_EQ(old.nVersion, 99u);
    ASSERT_EQ(old.nCommands, 3);
    EXPECT_EQ(old.commands[2].nodeIndex, 2);
    EXPECT_EQ(old.commands[2].scanType, "c9");
    EXPECT_EQ(old.commands[2].frame, USERFRAME{});
    EXPECT_EQ(old.general.transMode, "");
    EXPECT_EQ(old.general.scanRate, "");
    EXPECT_EQ(old.general.checkMode, "p31");

    const CONFIG& current = r.content->records.configs[1];
    EXPECT_EQ(current.commands[0].frame[0], 0xA0);
    EXPECT_EQ(current.general.transMode, "t");
    // Version numbers compare unsigned: 0xFFFFFFFF is a current record.
    EXPECT_EQ(r.content->records.configs[3].general.scanRate, "t");
}

TEST(ProjectFile, ReadsWideTextsAndCodePageTexts)
{
    RawConfig wide;
    wide.protocol = "Modbus主站";  // written in the wide form
    const Read w = ReadBytes(RawFile(2, {wide, RawConfig{}, RawConfig{}, RawConfig{}}));
    ASSERT_TRUE(w.ok) << ChgErrorMessage(w.error);
    EXPECT_EQ(w.content->records.configs[0].protocol, "Modbus主站");

    // The same text in the narrow form a file written under a Chinese Windows
    // interface holds: GBK (code page 936).
    Bytes narrow = RawFile(2, {RawConfig{.protocol = "Modbus@@@@"}, RawConfig{}, RawConfig{}, RawConfig{}});
    const std::string marker = "Modbus@@@@";
    auto at = std::search(narrow.begin(), narrow.end(), marker.begin(), marker.end());
    ASSERT_NE(at, narrow.end());
    const std::uint8_t gbk[4] = {0xD6, 0xF7, 0xD5, 0xBE};  // 主站
    std::copy(gbk, gbk + 4, at + 6);
    const Read chinese = ReadBytes(narrow, "CP936");
    ASSERT_TRUE(chinese.ok) << ChgErrorMessage(chinese.error);
    EXPECT_EQ(chinese.content->records.configs[0].protocol, "Modbus主站");
}

// ---- refused files ----

struct BadFileCase {
    const char* name;
    Bytes bytes;
    ChgFault fault;
    bool notProjectFile = false;  // the file does not begin as a project file does
};

class RefusedFile : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(RefusedFile, NamesTheFault)
{
    const Read r = ReadBytes(GetParam().bytes);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error.fault, GetParam().fault) << ChgErrorMessage(r.error);
    EXPECT_EQ(r.error.notProjectFile, GetParam().notProjectFile) << ChgErrorMessage(r.error);
    EXPECT_FALSE(ChgErrorMessage(r.error).empty());
}

Bytes Valid() { return RawFile(2, {RawConfig{}, RawConfig{}, RawConfig{}, RawConfig{}}); }

INSTANTIATE_TEST_SUITE_P(
    Faults, RefusedFile,
    ::testing::Values(
        BadFileCase{"Family5", RawFile(5, {RawConfig{}, RawConfig{}, RawConfig{}, RawConfig{}}), ChgFault::BadFamily,
                    true},
        BadFileCase{"FamilyMinus1", RawFile(0xFFFFFFFF, {RawConfig{}, RawConfig{}, RawConfig{}, RawConfig{}}),
                    ChgFault::BadFamily, true},
        BadFileCase{"ZipArchive", Bytes{'P', 'K', 3, 4, 20, 0, 0, 0, 8, 0}, ChgFault::BadFamily, true},
        BadFileCase{"FamilyThenNoRecord", Bytes{1, 0, 0, 0, 'x', 'y', 'z'}, ChgFault::ObjectReference, true},
        BadFileCase{"AnotherFirstClass", Bytes{1, 0, 0, 0, 0xFF, 0xFF, 1, 0, 6, 0, 'C', 'O', 'N', 'F', 'I', 'G', 0, 0},
                    ChgFault::WrongClass, true},
        BadFileCase{"Nodes49", RawFile(2, {RawConfig{}, RawConfig{.nodes = 49}, RawConfig{}, RawConfig{}}),
                    ChgFault::BadNodeCount},
        BadFileCase{"NodesNegative",
                    RawFile(2, {RawConfig{}, RawConfig{}, RawConfig{}, RawConfig{.nodes = 0xFFFFFFFF}}),
                    ChgFault::BadNodeCount},
        BadFileCase{"Commands49",
                    RawFile(2, {RawConfig{.nodes = 1, .commands = 49}, RawConfig{}, RawConfig{}, RawConfig{}}),
                    ChgFault::BadCommandCount},
        BadFileCase{"CommandOfNodeZero",
                    RawFile(2, {RawConfig{.nodes = 2, .commands = 1, .nodeIndex = 0}, RawConfig{}, RawConfig{},
                                RawConfig{}}),
                    ChgFault::BadNodeIndex},
        BadFileCase{"CommandBeyondTheNodes",
                    RawFile(2, {RawConfig{}, RawConfig{}, RawConfig{.nodes = 2, .commands = 1, .nodeIndex = 3},
                                RawConfig{}}),
                    ChgFault::BadNodeIndex},
        BadFileCase{"CommandWithoutNodes",
                    RawFile(2, {RawConfig{.commands = 1}, RawConfig{}, RawConfig{}, RawConfig{}}),
                    ChgFault::BadNodeIndex},
        BadFileCase{"Empty3Bytes", Bytes{2, 0, 0}, ChgFault::EndsEarly}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProjectFile, EveryShortenedFileIsRefused)
{
    const Bytes full = Write(1, *RichProject());
    ASSERT_TRUE(ReadBytes(full).ok);
    for (std::size_t size = 1; size < full.size(); ++size) {
        const Read r = ReadBytes(Bytes(full.begin(), full.begin() + static_cast<long>(size)));
        ASSERT_FALSE(r.ok) << "accepted " << size << " of " << full.size() << " bytes";
        ASSERT_TRUE(r.error.fault == ChgFault::EndsEarly || r.error.fault == ChgFault::TextPastEnd)
            << size << ": " << ChgErrorMessage(r.error);
        // A project cut short is a damaged project, not another kind of file.
        ASSERT_FALSE(r.error.notProjectFile) << size;
    }
}

TEST(ProjectFile, BytesAfterTheLastRecordAreNotLookedAt)
{
    Bytes bytes = Valid();
    bytes.push_back(0x55);
    EXPECT_TRUE(ReadBytes(bytes).ok);
}

TEST(ProjectFile, FaultMessagesNameTheirPlace)
{
    const Read r = ReadBytes(
        RawFile(2, {RawConfig{}, RawConfig{}, RawConfig{.nodes = 2, .commands = 1, .nodeIndex = 3}, RawConfig{}}));
    ASSERT_FALSE(r.ok);
    const std::string message = ChgErrorMessage(r.error);
    EXPECT_EQ(message, "Command 1 of subnet 3 belongs to node 3, but the subnet has 2 nodes.");

    res::SetLanguage(res::Language::Chinese);
    const std::string chinese = ChgErrorMessage(r.error);
    const Read schema = ReadBytes([] {
        Bytes b = Valid();
        b[6] = 2;  // FIELDBUS with schema 2
        return b;
    }());
    const std::string chineseSchema = ChgErrorMessage(schema.error);
    res::SetLanguage(res::Language::English);
    EXPECT_EQ(chinese, "子网 3 的命令 1 属于节点 3，但该子网只有 2 个节点。");
    EXPECT_EQ(chineseSchema, "文件中类 FIELDBUS 的版本号为 2，只能读取版本号 1（第 4 字节）。");
}

// ---- the records of a save and of an open ----

TEST(ProjectCopy, SaveObjectsCarryTheEntriesUpToTheCounts)
{
    auto live = RichProject();
    live->configs[1].nodes[10] = {"99", "beyond"};
    const auto saved = BuildSaveObjects(live->fieldbus, live->configs);
    EXPECT_EQ(saved->fieldbus, live->fieldbus);
    EXPECT_EQ(saved->configs[0], live->configs[0]);
    EXPECT_EQ(saved->configs[1].nodes[2], live->configs[1].nodes[2]);
    EXPECT_EQ(saved->configs[1].nodes[10], NODE{});
}

TEST(ProjectCopy, LoadKeepsTheLiveEntriesBeyondTheCounts)
{
    auto live = RichProject();
    auto loaded = RichProject();
    loaded->configs[0].nNodes = 1;
    loaded->configs[0].nCommands = 1;
    loaded->configs[0].nodes[0].name = "loaded";
    loaded->configs[0].general.frameLength = "7";
    loaded->fieldbus.dns2 = "1.1.1.1";
    loaded->configs[0].nVersion = 99;
    live->configs[0].nVersion = 100;
    const NODE keptNode = live->configs[0].nodes[5];

    LoadFromDocument(*loaded, live->fieldbus, live->configs);
    EXPECT_EQ(live->fieldbus.dns2, "1.1.1.1");
    EXPECT_EQ(live->configs[0].nNodes, 1);
    EXPECT_EQ(live->configs[0].nodes[0].name, "loaded");
    EXPECT_EQ(live->configs[0].nodes[5], keptNode);
    EXPECT_EQ(live->configs[0].general.frameLength, "7");
    EXPECT_EQ(live->configs[0].nVersion, 100u);
}
}  // namespace
