// A save writes every narrow text the user did not change back as the bytes it was
// read from, whatever code page it was read through, right or wrong; what the user
// changed is written anew, and a misreading never becomes the file's.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "project/file_as_read.h"
#include "project/project_file.h"
#include "project/project_file_code_page.h"
#include "project/stored_labels.h"
#include "project/text_codec.h"
#include "tests/support/narrow_project_file.h"

namespace {
using Bytes = std::vector<std::uint8_t>;
using res::Language;

Bytes Write(const ProjectRecords& records, const NarrowTextBytes& narrow = {})
{
    Bytes bytes;
    ChgError error;
    EXPECT_TRUE(WriteProjectFile(2, records, bytes, error, narrow)) << ChgErrorMessage(error);
    return bytes;
}

std::unique_ptr<ProjectFileContent> Read(const Bytes& bytes, const std::string& codePage)
{
    auto content = std::make_unique<ProjectFileContent>();
    ChgError error;
    std::string taken;
    EXPECT_TRUE(ReadProjectFileAnyCodePage(bytes, codePage, *content, error, &taken)) << ChgErrorMessage(error);
    EXPECT_EQ(taken, codePage);
    return content;
}

// Every text that is not plain ASCII was read narrow.
void ExpectAllNarrow(const ProjectFileContent& content)
{
    const std::vector<const CString*> places = TextPlaces(content.records);
    for (std::size_t place = 0; place < places.size(); ++place) {
        if (!IsPlainAscii(*places[place])) {
            EXPECT_TRUE(content.narrowTexts.contains(place)) << "wide: " << *places[place];
        }
    }
}

// An English-labelled project (its labels plain ASCII, so they do not tell the code
// page) with non-ASCII texts in every part of the file: the fieldbus, the nodes of
// the first and the last subnet, a command, and the general-mode texts at the end of
// a record.
std::unique_ptr<ProjectRecords> Project(const char* const (&names)[3])
{
    auto r = std::make_unique<ProjectRecords>();
    for (CONFIG& c : r->configs)
        c.nVersion = kConfigRecordVersion;
    ProjectRecords& p = *r;
    for (const LabelField& f : LabelFieldsOf(p))
        if (f.inUse)
            *f.text = LabelOf(f.kind, 0, Language::English);
    p.fieldbus.protocolType = names[2];
    CONFIG& first = p.configs[0];
    first.nNodes = 3;
    for (int i = 0; i < 3; ++i)
        first.nodes[i] = {std::to_string(i + 1), names[i]};
    first.nCommands = 2;
    first.commands[0].nodeIndex = 1;
    first.commands[1].nodeIndex = 2;
    first.commands[1].checkType = names[1];
    p.configs[2].general.scanRate = names[2];
    p.configs[3].nNodes = 1;
    p.configs[3].nodes[0] = {"7", names[0]};
    return r;
}

struct NarrowCase {
    const char* name;
    const char* written;  // the code page the file's texts are in
    const char* setting;  // the code page they are read through
    Language running;
    const char* names[3];
};

void PrintTo(const NarrowCase& c, std::ostream* os) { *os << c.name; }

class KeptNarrowTextsTest : public ::testing::TestWithParam<NarrowCase> {
protected:
    void SetUp() override
    {
        const NarrowCase& c = GetParam();
        original = Project(c.names);
        file = testsupport::NarrowTexts(Write(*original), c.written);
        read = Read(file, c.setting);
        ExpectAllNarrow(*read);
        opened = std::make_unique<ProjectRecords>(read->records);
        asRead.Opened(*opened, read->narrowTexts, c.running);
    }

    Bytes Save()
    {
        ProjectRecords saving = *opened;
        const NarrowTextBytes narrow = asRead.ForSaving(saving, GetParam().running);
        return Write(saving, narrow);
    }

    std::unique_ptr<ProjectRecords> original;
    Bytes file;
    std::unique_ptr<ProjectFileContent> read;
    std::unique_ptr<ProjectRecords> opened;
    FileAsRead asRead;
};

TEST_P(KeptNarrowTextsTest, AnUnchangedSaveGivesTheFileBackByteForByte)
{
    const NarrowCase& c = GetParam();
    const bool right = std::string(c.written) == c.setting;
    EXPECT_EQ(opened->configs[0].nodes[0].name == c.names[0], right) << opened->configs[0].nodes[0].name;
    EXPECT_EQ(Save(), file);
}

TEST_P(KeptNarrowTextsTest, AnEditElsewhereLeavesEveryOtherTextItsBytes)
{
    const NarrowCase& c = GetParam();
    opened->configs[1].master.baud = "9600";
    opened->configs[0].master.parity = LabelOf(LabelKind::Parity, 1, c.running);
    ProjectRecords expected = *original;
    expected.configs[1].master.baud = "9600";
    expected.configs[0].master.parity = LabelOf(LabelKind::Parity, 1, Language::English);
    EXPECT_EQ(Save(), testsupport::NarrowTexts(Write(expected), c.written));
}

TEST_P(KeptNarrowTextsTest, AChangedTextIsWrittenAnewAndTheOthersKeepTheirBytes)
{
    const NarrowCase& c = GetParam();
    opened->configs[0].nodes[1].name = "Neu 新";
    const Bytes saved = Save();
    const auto back = Read(saved, c.setting);
    EXPECT_EQ(back->records.configs[0].nodes[1].name, "Neu 新");  // wide, as typed
    NarrowTextBytes expected = read->narrowTexts;
    const std::vector<const CString*> places = TextPlaces(read->records);
    for (std::size_t place = 0; place < places.size(); ++place)
        if (places[place] == &read->records.configs[0].nodes[1].name)
            expected.erase(place);
    EXPECT_EQ(back->narrowTexts, expected);

    // Read through the code page they were written in, the others are what they were.
    const auto right = Read(saved, c.written);
    EXPECT_EQ(right->records.configs[0].nodes[0].name, c.names[0]);
    EXPECT_EQ(right->records.configs[0].commands[1].checkType, c.names[1]);
    EXPECT_EQ(right->records.configs[3].nodes[0].name, c.names[0]);
}

TEST_P(KeptNarrowTextsTest, ANodeMovedUpByADeletionKeepsTheBytesOfItsName)
{
    const NarrowCase& c = GetParam();
    CONFIG& first = opened->configs[0];
    first.nodes[0] = first.nodes[1];
    first.nodes[1] = first.nodes[2];
    first.nodes[2] = NODE{};
    first.nNodes = 2;
    const auto back = Read(Save(), c.written);
    ExpectAllNarrow(*back);
    EXPECT_EQ(back->records.configs[0].nodes[0].name, c.names[1]);
    EXPECT_EQ(back->records.configs[0].nodes[1].name, c.names[2]);
}

INSTANTIATE_TEST_SUITE_P(
    CodePages, KeptNarrowTextsTest,
    ::testing::Values(
        NarrowCase{"Cp1252ReadAsCp1252", "CP1252", "CP1252", Language::English, {"Pumpe Süd", "Müllerstraße", "Brücke"}},
        NarrowCase{"Cp1252ReadAsCp936", "CP1252", "CP936", Language::Chinese, {"Pumpe Süd", "Müllerstraße", "Brücke"}},
        NarrowCase{"Cp936ReadAsCp936", "CP936", "CP936", Language::Chinese, {"泵站 4", "节点一", "阀门"}},
        NarrowCase{"Cp936ReadAsCp1252", "CP936", "CP1252", Language::English, {"泵站 4", "节点一", "阀门"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Where a text was read narrow in one place and wide in another, a copy of it cannot
// tell which bytes it stands for: it is written anew, and both places keep theirs.
TEST(KeptNarrowTexts, ACopyOfATextReadBothNarrowAndWideIsWrittenAnew)
{
    ProjectRecords records;
    for (CONFIG& c : records.configs)
        c.nVersion = kConfigRecordVersion;
    records.configs[0].nNodes = 2;
    records.configs[0].nodes[0] = {"1", "Pumpe S黡"};
    records.configs[0].nodes[1] = {"2", "Pumpe S黡"};
    const Bytes wide = Write(records);
    // The first name narrow, as CP1252 bytes that CP936 reads as the second.
    const std::string cp1252 = testsupport::EncodeIn("Pumpe Süd", "CP1252");
    const std::string text = testsupport::EncodeIn("Pumpe S黡", "UTF-16LE");
    Bytes wideText{0xFF, 0xFE, 0xFF, static_cast<std::uint8_t>(text.size() / 2)};
    wideText.insert(wideText.end(), text.begin(), text.end());
    const auto at = std::search(wide.begin(), wide.end(), wideText.begin(), wideText.end());
    ASSERT_NE(at, wide.end());
    Bytes file(wide.begin(), at);
    file.push_back(static_cast<std::uint8_t>(cp1252.size()));
    file.insert(file.end(), cp1252.begin(), cp1252.end());
    file.insert(file.end(), at + static_cast<long>(wideText.size()), wide.end());

    const auto read = Read(file, "CP936");
    ASSERT_EQ(read->records, records);
    ASSERT_EQ(read->narrowTexts.size(), 1u);
    ProjectRecords opened = read->records;
    FileAsRead asRead;
    asRead.Opened(opened, read->narrowTexts, Language::Chinese);
    EXPECT_EQ(Write(opened, asRead.ForSaving(opened, Language::Chinese)), file);

    opened.configs[0].nodes[2] = {"3", "Pumpe S黡"};  // a copy
    opened.configs[0].nNodes = 3;
    const auto back = Read(Write(opened, asRead.ForSaving(opened, Language::Chinese)), "CP1252");
    EXPECT_EQ(back->narrowTexts.size(), 1u);
    EXPECT_EQ(back->records.configs[0].nodes[0].name, "Pumpe Süd");
    EXPECT_EQ(back->records.configs[0].nodes[1].name, "Pumpe S黡");
    EXPECT_EQ(back->records.configs[0].nodes[2].name, "Pumpe S黡");
}

}  // namespace
