// The object archive of the project file: numbers, length prefixes, the narrow and
// the wide text forms, code pages, and the object tags with their one counter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "project/chg_archive_reader.h"
#include "project/chg_archive_writer.h"
#include "project/text_codec.h"

namespace {
using Bytes = std::vector<std::uint8_t>;

Bytes B(std::initializer_list<int> v)
{
    Bytes out;
    for (int x : v)
        out.push_back(static_cast<std::uint8_t>(x));
    return out;
}

Bytes Cat(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes Ascii(const std::string& s) { return Bytes(s.begin(), s.end()); }

struct ReadOutcome {
    bool ok = false;
    std::string text;
    ChgError error;
    std::size_t position = 0;
};

ReadOutcome ReadOneString(const Bytes& bytes, const std::string& codePage = "CP1252")
{
    CodePageDecoder decoder(codePage);
    ChgArchiveReader r(bytes, decoder, {"FIELDBUS", "CONFIG"});
    ReadOutcome out;
    out.ok = r.ReadString(out.text);
    out.error = r.Error();
    out.position = r.Position();
    return out;
}

// ---- length prefixes of narrow texts ----

struct PrefixCase {
    std::size_t length;
    Bytes prefix;
};

class NarrowPrefix : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(NarrowPrefix, IsWrittenAndReadBack)
{
    const PrefixCase& c = GetParam();
    const std::string text(c.length, 'x');
    ChgArchiveWriter w;
    ASSERT_TRUE(w.WriteString(text));
    const Bytes& bytes = w.Bytes();
    ASSERT_EQ(bytes.size(), c.prefix.size() + c.length);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(c.prefix.size())), c.prefix);

    const ReadOutcome back = ReadOneString(bytes);
    ASSERT_TRUE(back.ok) << ChgErrorMessage(back.error);
    EXPECT_EQ(back.text, text);
    EXPECT_EQ(back.position, bytes.size());
}

INSTANTIATE_TEST_SUITE_P(Lengths, NarrowPrefix,
                         ::testing::Values(PrefixCase{0, B({0x00})}, PrefixCase{1, B({0x01})},
                                           PrefixCase{254, B({0xFE})}, PrefixCase{255, B({0xFF, 0xFF, 0x00})},
                                           PrefixCase{65533, B({0xFF, 0xFD, 0xFF})},
                                           PrefixCase{65534, B({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
                                           PrefixCase{70000, B({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})}));

// ---- the wide form ----

TEST(ChgArchiveText, NonAsciiTextIsWrittenWideAndReadBack)
{
    ChgArchiveWriter w;
    ASSERT_TRUE(w.WriteString("Ä节点😀"));
    // FF, wide mark FE FF, length 5 units, then UTF-16LE with a surrogate pair.
    EXPECT_EQ(w.Bytes(), B({0xFF, 0xFE, 0xFF, 0x05, 0xC4, 0x00, 0x82, 0x82, 0xB9, 0x70, 0x3D, 0xD8, 0x00, 0xDE}));
    const ReadOutcome back = ReadOneString(w.Bytes());
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.text, "Ä节点😀");
}

TEST(ChgArchiveText, LongWideTextTakesTheWordPrefixAfterTheMark)
{
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += "é";
    ChgArchiveWriter w;
    ASSERT_TRUE(w.WriteString(text));
    EXPECT_EQ(Bytes(w.Bytes().begin(), w.Bytes().begin() + 6), B({0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01}));
    EXPECT_EQ(w.Bytes().size(), 6u + 600u);
    EXPECT_EQ(ReadOneString(w.Bytes()).text, text);
}

TEST(ChgArchiveText, TextThatIsNotUtf8IsNotWritten)
{
    for (const std::string bad : {"\x80", "a\xC3", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        ChgArchiveWriter w;
        EXPECT_FALSE(w.WriteString(bad));
        EXPECT_TRUE(w.Bytes().empty());
    }
}

// ---- what a reader must refuse or accept in a text ----

struct TextCase {
    const char* name;
    Bytes bytes;
    bool ok;
    std::string text;     // when ok
    ChgFault fault;       // when not
};

class TextRead : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextRead, GivesTheTextOrTheFault)
{
    const TextCase& c = GetParam();
    const ReadOutcome r = ReadOneString(c.bytes);
    EXPECT_EQ(r.ok, c.ok) << c.name;
    if (c.ok) {
        EXPECT_EQ(r.text, c.text) << c.name;
    } else {
        EXPECT_EQ(r.error.fault, c.fault) << c.name << ": " << ChgErrorMessage(r.error);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextRead,
    ::testing::Values(
        TextCase{"64-bit length", Cat(B({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 3, 0, 0, 0, 0, 0, 0, 0}),
                                      Ascii("abc")),
                 true, "abc", ChgFault::None},
        TextCase{"64-bit length above 2147483647",
                 B({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0x80, 0, 0, 0, 0}), false, "",
                 ChgFault::TextTooLong},
        TextCase{"double-word length above 2147483647", B({0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x80}), false, "",
                 ChgFault::TextTooLong},
        TextCase{"wide 64-bit length above 2147483647",
                 B({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0x80, 0, 0, 0, 0}), false,
                 "", ChgFault::TextTooLong},
        TextCase{"length past the end", Cat(B({0x05}), Ascii("abcd")), false, "", ChgFault::TextPastEnd},
        TextCase{"word length past the end", B({0xFF, 0x00, 0x10, 'a'}), false, "", ChgFault::TextPastEnd},
        TextCase{"wide length past the end", B({0xFF, 0xFE, 0xFF, 0x02, 0x41, 0x00, 0x42}), false, "",
                 ChgFault::TextPastEnd},
        TextCase{"prefix cut short", B({0xFF, 0xFE}), false, "", ChgFault::EndsEarly},
        TextCase{"nothing at all", B({}), false, "", ChgFault::EndsEarly},
        TextCase{"unpaired high surrogate", B({0xFF, 0xFE, 0xFF, 0x01, 0x3D, 0xD8}), false, "",
                 ChgFault::BadWideText},
        TextCase{"unpaired low surrogate", B({0xFF, 0xFE, 0xFF, 0x02, 0x00, 0xDE, 0x41, 0x00}), false, "",
                 ChgFault::BadWideText},
        TextCase{"narrow Windows-1252", B({0x03, 'c', 0xE9, 0x80}), true, "cé€", ChgFault::None},
        TextCase{"byte Windows-1252 leaves undefined", B({0x02, 'a', 0x81}), false, "",
                 ChgFault::UndecodableText}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

TEST(ChgArchiveText, NarrowTextIsDecodedThroughTheGivenCodePage)
{
    const Bytes gbk = B({0x04, 0xBD, 0xDA, 0xB5, 0xE3});  // "节点" in GBK
    EXPECT_EQ(ReadOneString(gbk, "CP936").text, "节点");
    // The same bytes in Windows-1252 are four Latin letters.
    EXPECT_EQ(ReadOneString(gbk, "CP1252").text, "½Úµã");
    // A lead byte without its trail byte cannot be decoded.
    EXPECT_EQ(ReadOneString(B({0x02, 'a', 0xBD}), "CP936").error.fault, ChgFault::UndecodableText);
    const ReadOutcome unknown = ReadOneString(B({0x01, 0xE9}), "NO-SUCH-PAGE");
    EXPECT_EQ(unknown.error.fault, ChgFault::UnknownCodePage);
    EXPECT_NE(ChgErrorMessage(unknown.error).find("NO-SUCH-PAGE"), std::string::npos);
    // Plain ASCII never needs the code page.
    EXPECT_EQ(ReadOneString(B({0x02, 'o', 'k'}), "NO-SUCH-PAGE").text, "ok");
}

TEST(ChgArchiveText, DefaultCodePageFollowsTheLanguage)
{
    EXPECT_STREQ(DefaultCodePage(res::Language::Chinese), "CP936");
    EXPECT_STREQ(DefaultCodePage(res::Language::English), "CP1252");
}

// ---- object tags ----

TEST(ChgArchiveObjects, ClassesAndObjectsShareOneCounter)
{
    ChgArchiveWriter w;
    w.WriteNewObject("FIELDBUS", 1);  // class 1, object 2
    w.WriteNewObject("CONFIG", 1);    // class 3, object 4
    w.WriteNewObject("CONFIG", 1);    // object 5
    w.WriteNewObject("CONFIG", 1);    // object 6
    const Bytes expected = Cat(Cat(Cat(B({0xFF, 0xFF, 0x01, 0x00, 0x08, 0x00}), Ascii("FIELDBUS")),
                                   Cat(B({0xFF, 0xFF, 0x01, 0x00, 0x06, 0x00}), Ascii("CONFIG"))),
                               B({0x03, 0x80, 0x03, 0x80}));
    EXPECT_EQ(w.Bytes(), expected);

    CodePageDecoder decoder("CP1252");
    ChgArchiveReader r(w.Bytes(), decoder, {"FIELDBUS", "CONFIG"});
    EXPECT_TRUE(r.ReadNewObject("FIELDBUS"));
    EXPECT_TRUE(r.ReadNewObject("CONFIG"));
    EXPECT_TRUE(r.ReadNewObject("CONFIG"));
    EXPECT_TRUE(r.ReadNewObject("CONFIG"));
    EXPECT_EQ(r.Position(), w.Bytes().size());
}

struct TagCase {
    const char* name;
    Bytes tag;  // the tag that stands where the second CONFIG should be
    ChgFault fault;
};

class BadTag : public ::testing::TestWithParam<TagCase> {};

TEST_P(BadTag, IsRefused)
{
    const TagCase& c = GetParam();
    ChgArchiveWriter w;
    w.WriteNewObject("FIELDBUS", 1);
    w.WriteNewObject("CONFIG", 1);
    const std::size_t tagAt = w.Bytes().size();
    const Bytes bytes = Cat(w.Bytes(), c.tag);

    CodePageDecoder decoder("CP1252");
    ChgArchiveReader r(bytes, decoder, {"FIELDBUS", "CONFIG"});
    ASSERT_TRUE(r.ReadNewObject("FIELDBUS"));
    ASSERT_TRUE(r.ReadNewObject("CONFIG"));
    EXPECT_FALSE(r.ReadNewObject("CONFIG"));
    EXPECT_EQ(r.Error().fault, c.fault) << ChgErrorMessage(r.Error());
    if (c.fault != ChgFault::EndsEarly) {
        EXPECT_EQ(r.Error().offset, tagAt);
    }
    EXPECT_FALSE(ChgErrorMessage(r.Error()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Tags, BadTag,
    ::testing::Values(TagCase{"NoObject", B({0x00, 0x00}), ChgFault::NoObject},
                      TagCase{"ReferenceToTheConfigRead", B({0x04, 0x00}), ChgFault::ObjectReference},
                      TagCase{"ReferenceToNothing", B({0x09, 0x00}), ChgFault::ObjectReference},
                      TagCase{"BigObjectTag", B({0xFF, 0x7F, 0x04, 0x00, 0x00, 0x00}), ChgFault::BigObjectTag},
                      TagCase{"ClassNeverDefined", B({0x07, 0x80}), ChgFault::UndefinedClass},
                      TagCase{"ClassZero", B({0x00, 0x80}), ChgFault::UndefinedClass},
                      TagCase{"ClassNumberOfAnObject", B({0x02, 0x80}), ChgFault::UndefinedClass},
                      TagCase{"AnotherDefinedClass", B({0x01, 0x80}), ChgFault::WrongClass},
                      TagCase{"AnotherNewClass",
                              Cat(B({0xFF, 0xFF, 0x01, 0x00, 0x08, 0x00}), Ascii("FIELDBUS")),
                              ChgFault::WrongClass},
                      TagCase{"UnknownClassName", Cat(B({0xFF, 0xFF, 0x01, 0x00, 0x07, 0x00}), Ascii("CObject")),
                              ChgFault::UnknownClass},
                      TagCase{"Schema2", Cat(B({0xFF, 0xFF, 0x02, 0x00, 0x06, 0x00}), Ascii("CONFIG")),
                              ChgFault::BadSchema},
                      TagCase{"ClassNameCutShort", Cat(B({0xFF, 0xFF, 0x01, 0x00, 0x06, 0x00}), Ascii("CON")),
                              ChgFault::EndsEarly},
                      TagCase{"TagCutShort", B({0xFF}), ChgFault::EndsEarly}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChgArchiveObjects, FirstFaultStaysAndStopsTheReader)
{
    const Bytes bytes = B({0x00, 0x00, 0x01, 'a'});
    CodePageDecoder decoder("CP1252");
    ChgArchiveReader r(bytes, decoder, {"FIELDBUS"});
    EXPECT_FALSE(r.ReadNewObject("FIELDBUS"));
    std::string text;
    EXPECT_FALSE(r.ReadString(text));  // would succeed on its own
    EXPECT_EQ(r.Error().fault, ChgFault::NoObject);
    EXPECT_EQ(r.Error().expected, "FIELDBUS");
}
}  // namespace
