// A project file whose texts are narrow in a code page other than the settings': its
// worded choices tell CP936 from CP1252; where they cannot, the setting decides.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "project/project_file.h"
#include "project/project_file_code_page.h"
#include "project/stored_labels.h"
#include "project/text_codec.h"
#include "tests/support/narrow_project_file.h"

namespace {
using Bytes = std::vector<std::uint8_t>;
using res::Language;

// The file of `records`, its texts narrow in `codePage`.
Bytes NarrowFile(const ProjectRecords& records, const char* codePage)
{
    Bytes wide;
    ChgError error;
    EXPECT_TRUE(WriteProjectFile(2, records, wide, error));
    return testsupport::NarrowTexts(wide, codePage);
}

// A project saved under Chinese: its labels, and nodes with Chinese names.
std::unique_ptr<ProjectRecords> ChineseProject()
{
    auto r = std::make_unique<ProjectRecords>();
    for (CONFIG& c : r->configs) {
        c.nVersion = kConfigRecordVersion;  // as every record read from a file
        c.nNodes = 1;
        c.nodes[0] = {"1", "节点一"};
        c.nCommands = 2;
        for (int k = 0; k < 2; ++k)
            c.commands[k].nodeIndex = 1;
    }
    for (const LabelField& f : LabelFieldsOf(*r))
        if (f.inUse)
            *f.text = LabelOf(f.kind, 0, Language::Chinese);
    r->configs[0].general.commMode = "只接收模式";
    return r;
}

struct Opened {
    bool ok = false;
    std::unique_ptr<ProjectFileContent> content = std::make_unique<ProjectFileContent>();
    ChgError error;
    std::string codePage;
};

Opened Open(const Bytes& bytes, const std::string& setting)
{
    Opened o;
    o.ok = ReadProjectFileAnyCodePage(bytes, setting, *o.content, o.error, &o.codePage);
    return o;
}

TEST(ProjectFileCodePage, ANarrowChineseFileIsReadAsCp936UnderEitherSetting)
{
    const auto project = ChineseProject();
    const Bytes file = NarrowFile(*project, "CP936");
    for (const char* setting : {"CP1252", "CP936", "ISO-8859-5"}) {
        SCOPED_TRACE(setting);
        const Opened o = Open(file, setting);
        ASSERT_TRUE(o.ok) << ChgErrorMessage(o.error);
        EXPECT_EQ(o.codePage, "CP936");
        EXPECT_EQ(o.content->records, *project);
    }
}

TEST(ProjectFileCodePage, WithoutLabelsToTellTheSettingDecides)
{
    ProjectRecords names;  // non-ASCII names, no worded choice
    names.configs[1].nNodes = 1;
    names.configs[1].nodes[0] = {"1", "节点"};
    const Bytes gbk = NarrowFile(names, "CP936");
    const Opened latin = Open(gbk, "CP1252");
    ASSERT_TRUE(latin.ok);
    EXPECT_EQ(latin.codePage, "CP1252");
    EXPECT_EQ(latin.content->records.configs[1].nodes[0].name, "½Úµã");
    EXPECT_EQ(Open(gbk, "CP936").content->records.configs[1].nodes[0].name, "节点");

    // A plain ASCII file is read once, through the setting.
    const Opened ascii = Open(NarrowFile(ProjectRecords{}, "CP936"), "CP1252");
    ASSERT_TRUE(ascii.ok);
    EXPECT_TRUE(ascii.content->narrowTexts.empty());
    EXPECT_EQ(ascii.codePage, "CP1252");
}

TEST(ProjectFileCodePage, ACodePageThatCannotReadTheFileGivesWayToOneThatCan)
{
    ProjectRecords names;
    names.configs[0].nNodes = 1;
    names.configs[0].nodes[0] = {"1", "丂"};  // GBK 81 40: 0x81 is no CP1252 character
    const Opened o = Open(NarrowFile(names, "CP936"), "CP1252");
    ASSERT_TRUE(o.ok) << ChgErrorMessage(o.error);
    EXPECT_EQ(o.codePage, "CP936");
    EXPECT_EQ(o.content->records.configs[0].nodes[0].name, "丂");

    // Where no code page reads it, the setting's fault is told.
    Bytes bad = NarrowFile(names, "CP936");
    const std::uint8_t text[] = {2, 0x81, 0x40};
    const auto at = std::search(bad.begin(), bad.end(), std::begin(text), std::end(text));
    ASSERT_NE(at, bad.end());
    *at = 1;  // a lone lead byte is left
    bad.erase(at + 2);
    const Opened refused = Open(bad, "CP1252");
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.error.fault, ChgFault::UndecodableText);
    EXPECT_EQ(refused.error.found, "CP1252");
}

// The setting names a code page as iconv does or by its Windows number, as a user
// types it; a value that names none is told as it was given.
TEST(ProjectFileCodePage, TheSettingTakesACodePagesNameOrItsWindowsNumber)
{
    const std::pair<const char*, const char*> names[] = {
        {"1252", "CP1252"}, {"936", "CP936"}, {" 936 ", "CP936"}, {"65001", "UTF-8"}, {"28591", "ISO-8859-1"},
        {"54936", "GB18030"}, {"CP1252", "CP1252"}, {"gbk", "gbk"}, {"", ""}, {"12a", "12a"}};
    for (const auto& [setting, iconv] : names)
        EXPECT_EQ(IconvCodePage(setting), iconv) << setting;

    ProjectRecords names1252;  // a non-ASCII name, no worded choice
    names1252.configs[0].nNodes = 1;
    names1252.configs[0].nodes[0] = {"1", "Pumpe Süd"};
    const Bytes latin = NarrowFile(names1252, "CP1252");
    for (const char* setting : {"1252", "936", "99999", "nosuch"}) {
        SCOPED_TRACE(setting);
        const Opened o = Open(latin, setting);
        if (std::string(setting) == "1252") {
            ASSERT_TRUE(o.ok) << ChgErrorMessage(o.error);
            EXPECT_EQ(o.content->records.configs[0].nodes[0].name, "Pumpe Süd");
        } else if (std::string(setting) == "936") {
            ASSERT_TRUE(o.ok) << ChgErrorMessage(o.error);
            EXPECT_EQ(o.content->records.configs[0].nodes[0].name, "Pumpe S黡");
        } else {
            EXPECT_FALSE(o.ok);
            EXPECT_EQ(o.error.fault, ChgFault::UnknownCodePage);
            EXPECT_EQ(o.error.found, setting);
        }
    }
}

TEST(ProjectFileCodePage, AFileCutShortIsToldByTheReadingThatCameFarthest)
{
    Bytes file = NarrowFile(*ChineseProject(), "CP936");
    file.resize(file.size() - 3);
    for (const char* setting : {"CP1252", "CP936"}) {
        const Opened o = Open(file, setting);
        EXPECT_FALSE(o.ok);
        EXPECT_EQ(o.error.fault, ChgFault::TextPastEnd) << ChgErrorMessage(o.error);
        EXPECT_EQ(o.codePage, setting);
    }
}

}  // namespace
