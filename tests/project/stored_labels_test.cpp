// The worded fields of a project in both interface languages: the labels of each
// kind, which field holds which kind, the translation of a project's labels, and how
// a file's labels are written back when it is saved.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "project/file_as_read.h"
#include "project/stored_labels.h"

namespace {
using res::Language;
}  // namespace

// Records as their worded fields in use, for a readable failure.
void PrintTo(const ProjectRecords& records, std::ostream* os)
{
    for (const ConstLabelField& f : LabelFieldsOf(records))
        if (f.inUse)
            *os << '"' << *f.text << "\" ";
}

namespace {

struct KindCase {
    LabelKind kind;
    std::vector<std::string> english;
    std::vector<std::string> chinese;
};

// Every label a project may store, in choice order, as the user sees it.
const KindCase kKinds[] = {
    {LabelKind::Protocol,
     {"Modbus Master", "Modbus Slave", "Halvorne Define", "User Config"},
     {"Modbus主站", "Modbus从站", "Halvorne自定义", "通用模式"}},
    {LabelKind::Parity, {"None", "Odd", "Even", "Mark", "Space"}, {"无", "奇校验", "偶校验", "标记校验", "空格校验"}},
    {LabelKind::OutputMode, {"Cycle", "Forbidden", "Change of Value", "Pulse output"}, {"周期", "禁止", "值变化", "脉冲输出"}},
    {LabelKind::ControlMode,
     {"Frame that got the Time Interval between Characters", "Frame that got the length"},
     {"按字符间隔时间分帧", "按长度分帧"}},
    {LabelKind::OnOff, {"Turn down", "Turn on"}, {"关闭", "开启"}},
    {LabelKind::CommMode, {"Poll mode", "Receiving only Mode ", "Transmission type"}, {"轮询模式", "只接收模式", "主动发送模式"}},
    {LabelKind::CheckMode, {"None", "CRC check", "LRC check", "Sum check"}, {"无校验", "CRC校验", "LRC校验", "累加和校验"}},
    {LabelKind::ByteOrder,
     {"Non-exchange", "Two byte-exchange", "Four byte-exchange", "Full word", "High byte", "Low byte"},
     {"不交换", "双字节交换", "四字节交换", "全字", "高字节", "低字节"}},
    {LabelKind::ScanType, {"Fast scan", "Slow scan"}, {"快速扫描", "慢速扫描"}},
    {LabelKind::IpMode, {"Manual Asssign"}, {"手动分配"}},
    {LabelKind::DeviceNetBaud, {"Automatic interception"}, {"自动侦测"}},
};

TEST(StoredLabels, EveryKindHasItsLabelsInBothLanguagesAndNoTextNamesTwoChoices)
{
    for (const KindCase& k : kKinds) {
        SCOPED_TRACE(k.english.front());
        ASSERT_EQ(LabelIdsOf(k.kind).size(), k.english.size());
        for (std::size_t i = 0; i < k.english.size(); ++i) {
            EXPECT_EQ(LabelOf(k.kind, i, Language::English), k.english[i]);
            EXPECT_EQ(LabelOf(k.kind, i, Language::Chinese), k.chinese[i]);
            EXPECT_EQ(ChoiceOf(k.kind, k.english[i]), i);
            EXPECT_EQ(ChoiceOf(k.kind, k.chinese[i]), i);
        }
        std::set<std::string> texts(k.english.begin(), k.english.end());
        texts.insert(k.chinese.begin(), k.chinese.end());
        EXPECT_EQ(texts.size(), 2 * k.english.size());  // distinct within the kind, across both languages
    }
    // Near misses are no label: the blank, the letters and the empty text count.
    EXPECT_EQ(ChoiceOf(LabelKind::CommMode, "Receiving only Mode"), std::nullopt);
    EXPECT_EQ(ChoiceOf(LabelKind::IpMode, "Manual Assign"), std::nullopt);
    EXPECT_EQ(ChoiceOf(LabelKind::Protocol, "modbus master"), std::nullopt);
    EXPECT_EQ(ChoiceOf(LabelKind::Parity, ""), std::nullopt);
    EXPECT_EQ(LabelIndex(LabelKind::Parity, "无", Language::English), std::nullopt);
}

// A field of the records, reached from the records.
using FieldRef = CString& (*)(ProjectRecords&);
struct FieldCase {
    const char* name;
    FieldRef field;
    LabelKind kind;
};
#define FIELD(path) [](ProjectRecords& r) -> CString& { return r.path; }
const FieldCase kFields[] = {
    {"ipMode", FIELD(fieldbus.ipMode), LabelKind::IpMode},
    {"deviceNetBaud", FIELD(fieldbus.deviceNetBaud), LabelKind::DeviceNetBaud},
    {"protocol", FIELD(configs[2].protocol), LabelKind::Protocol},
    {"master.parity", FIELD(configs[0].master.parity), LabelKind::Parity},
    {"slave.parity", FIELD(configs[1].slave.parity), LabelKind::Parity},
    {"general.parity", FIELD(configs[2].general.parity), LabelKind::Parity},
    {"define.parity", FIELD(configs[3].define.parity), LabelKind::Parity},
    {"master.outputMode", FIELD(configs[0].master.outputMode), LabelKind::OutputMode},
    {"general.outputMode", FIELD(configs[3].general.outputMode), LabelKind::OutputMode},
    {"controlMode", FIELD(configs[0].general.controlMode), LabelKind::ControlMode},
    {"autoTransmit", FIELD(configs[0].general.autoTransmit), LabelKind::OnOff},
    {"useCrc", FIELD(configs[1].general.useCrc), LabelKind::OnOff},
    {"profibusValidLength", FIELD(configs[0].general.profibusValidLength), LabelKind::OnOff},
    {"commMode", FIELD(configs[3].general.commMode), LabelKind::CommMode},
    {"checkMode", FIELD(configs[1].general.checkMode), LabelKind::CheckMode},
    {"swap", FIELD(configs[1].commands[4].swap), LabelKind::ByteOrder},
    {"scanType", FIELD(configs[3].commands[0].scanType), LabelKind::ScanType},
};
#undef FIELD

// Records whose every worded field holds the last label of its kind in `language`,
// with commands in use on every subnet.
std::unique_ptr<ProjectRecords> Worded(Language language)
{
    auto r = std::make_unique<ProjectRecords>();
    for (CONFIG& c : r->configs)
        c.nCommands = 5;
    for (const LabelField& f : LabelFieldsOf(*r))
        if (f.inUse)
            *f.text = LabelOf(f.kind, LabelIdsOf(f.kind).size() - 1, language);
    return r;
}

TEST(StoredLabels, EachFieldIsTranslatedAsItsOwnKind)
{
    for (const FieldCase& f : kFields) {
        SCOPED_TRACE(f.name);
        for (std::size_t choice = 0; choice < LabelIdsOf(f.kind).size(); ++choice) {
            auto records = Worded(Language::English);
            f.field(*records) = LabelOf(f.kind, choice, Language::English);
            TranslateLabels(*records, Language::Chinese);
            EXPECT_EQ(f.field(*records), LabelOf(f.kind, choice, Language::Chinese));
            TranslateLabels(*records, Language::English);
            EXPECT_EQ(f.field(*records), LabelOf(f.kind, choice, Language::English));
        }
    }
    // English "None" is a parity in a parity field and a check mode in a check-mode field.
    ProjectRecords r;
    r.configs[0].master.parity = "None";
    r.configs[0].general.checkMode = "None";
    TranslateLabels(r, Language::Chinese);
    EXPECT_EQ(r.configs[0].master.parity, "无");
    EXPECT_EQ(r.configs[0].general.checkMode, "无校验");
}

TEST(StoredLabels, TextsThatAreNoLabelOfTheirFieldStayAsTheyStand)
{
    ProjectRecords r;
    r.configs[0].general.commMode = "Receiving only Mode";  // without its blank
    r.fieldbus.ipMode = "DHCP";
    r.fieldbus.deviceNetBaud = "250K";
    r.configs[0].protocol = "Odd";  // a parity, not a protocol
    r.configs[0].master.transMode = "RTU";
    r.configs[0].nodes[0].name = "Modbus Master";  // names are never labels
    r.configs[1].master.parity = "-1";
    const ProjectRecords before = r;
    TranslateLabels(r, Language::Chinese);
    EXPECT_EQ(r, before);
}

TEST(StoredLabels, TheLanguageCountsLookOnlyAtCommandsInUse)
{
    auto records = Worded(Language::English);
    const LabelLanguageCounts english = CountLabelLanguages(*records);
    EXPECT_EQ(english.english, 2 + 4 * (13 + 2 * 5));
    EXPECT_EQ(english.chinese, 0);
    records->configs[2].commands[5].scanType = "快速扫描";  // beyond the count
    records->configs[2].commands[0].scanType = "慢速扫描";
    const LabelLanguageCounts mixed = CountLabelLanguages(*records);
    EXPECT_EQ(mixed.english, english.english - 1);
    EXPECT_EQ(mixed.chinese, 1);
}

// ---- the labels of a document's file ----

class FileAsReadLabels : public ::testing::TestWithParam<Language> {
protected:
    Language Saved() const { return GetParam(); }
    Language Running() const { return GetParam() == Language::English ? Language::Chinese : Language::English; }
};

TEST_P(FileAsReadLabels, AFileOfTheOtherLanguageIsWordedInTheRunningOneAndSavedBackAsItWas)
{
    const auto file = Worded(Saved());
    ProjectRecords opened = *file;
    FileAsRead labels;
    labels.Opened(opened, {}, Running());
    EXPECT_EQ(labels.Language(), Saved());
    EXPECT_EQ(opened, *Worded(Running()));

    ProjectRecords saving = opened;
    labels.ForSaving(saving, Running());
    EXPECT_EQ(saving, *file);

    // An edit is written in the file's language, and only its field changes.
    opened.configs[1].master.parity = LabelOf(LabelKind::Parity, 1, Running());
    opened.configs[2].nCommands = 6;  // a new command, worded in the running language
    opened.configs[2].commands[5].scanType = LabelOf(LabelKind::ScanType, 0, Running());
    saving = opened;
    labels.ForSaving(saving, Running());
    ProjectRecords expected = *file;
    expected.configs[1].master.parity = LabelOf(LabelKind::Parity, 1, Saved());
    expected.configs[2].nCommands = 6;
    expected.configs[2].commands[5].scanType = LabelOf(LabelKind::ScanType, 0, Saved());
    EXPECT_EQ(saving, expected);

    // A new project of no file is written in the running language.
    labels.Forget();
    EXPECT_EQ(labels.Language(), std::nullopt);
    saving = opened;
    labels.ForSaving(saving, Running());
    EXPECT_EQ(saving, opened);
}

TEST_P(FileAsReadLabels, AMixedFileKeepsEachUnchangedTextAndWritesEditsInItsMainLanguage)
{
    ProjectRecords file = *Worded(Saved());
    file.configs[0].protocol = LabelOf(LabelKind::Protocol, 0, Running());  // one label of the other language
    file.configs[3].commands[2].swap = LabelOf(LabelKind::ByteOrder, 2, Running());
    ProjectRecords opened = file;
    FileAsRead labels;
    labels.Opened(opened, {}, Running());
    EXPECT_EQ(labels.Language(), Saved());
    EXPECT_EQ(opened.configs[0].protocol, LabelOf(LabelKind::Protocol, 0, Running()));

    ProjectRecords saving = opened;
    labels.ForSaving(saving, Running());
    EXPECT_EQ(saving, file);  // byte for byte what was read

    opened.configs[0].protocol = LabelOf(LabelKind::Protocol, 1, Running());
    saving = opened;
    labels.ForSaving(saving, Running());
    EXPECT_EQ(saving.configs[0].protocol, LabelOf(LabelKind::Protocol, 1, Saved()));
    EXPECT_EQ(saving.configs[3].commands[2].swap, file.configs[3].commands[2].swap);
}

TEST_P(FileAsReadLabels, AFileWithAsManyLabelsOfEachLanguageIsWrittenInTheRunningOne)
{
    ProjectRecords file;
    file.configs[0].protocol = LabelOf(LabelKind::Protocol, 0, Saved());
    file.configs[0].master.parity = LabelOf(LabelKind::Parity, 0, Running());
    file.configs[0].general.checkMode = "None";  // a label of English only, but checked by kind
    file.configs[0].general.commMode = "只接收模式";
    FileAsRead labels;
    ProjectRecords opened = file;
    labels.Opened(opened, {}, Running());
    EXPECT_EQ(labels.Language(), std::nullopt);
    opened.configs[0].master.outputMode = LabelOf(LabelKind::OutputMode, 2, Running());
    labels.ForSaving(opened, Running());
    EXPECT_EQ(opened.configs[0].master.outputMode, LabelOf(LabelKind::OutputMode, 2, Running()));
    EXPECT_EQ(opened.configs[0].protocol, file.configs[0].protocol);
}

INSTANTIATE_TEST_SUITE_P(Languages, FileAsReadLabels, ::testing::Values(Language::English, Language::Chinese),
                         [](const auto& info) { return info.param == Language::English ? "SavedInEnglish" : "SavedInChinese"; });

}  // namespace
