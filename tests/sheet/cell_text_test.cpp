// The texts a cell may hold, and cell references.
#include <gtest/gtest.h>

#include "platform/sheet/xml_part.h"

namespace {
namespace xml = platform::sheet::xml;

TEST(CellText, KeepsWhatXmlCanHoldAndCleansTheRest)
{
    const std::string fffd = "\xEF\xBF\xBD";
    struct Case {
        std::string in;
        std::string out;
    };
    const std::vector<Case> cases = {
        {"  blanks kept  ", "  blanks kept  "},
        {"中文 <&> \"'", "中文 <&> \"'"},
        {"tab\tLF\nCR\r", "tab\tLF\nCR\r"},
        {std::string("nul\0x", 5) + "\x01\x08\x0b\x0c\x1f\x7f", "nulx\x7f"},
        {"\xEF\xBF\xBE\xEF\xBF\xBF|\xEF\xBF\xBD", "|" + fffd},       // U+FFFE, U+FFFF go; U+FFFD stays
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},                    // outside the basic plane
        {"a\xC3(b", "a" + fffd + "(b"},                                // a lead byte without its follower
        {"\xC0\xAF", fffd + fffd},                                     // an overlong form
        {"\xED\xA0\x80", fffd + fffd + fffd},                          // a surrogate
        {"\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},               // above U+10FFFF
        {"end\xE4\xB8", "end" + fffd + fffd},                          // cut at the end
        {"_x0041_ and _x00zz_ and _X0041_", "_x005F_x0041_ and _x00zz_ and _X0041_"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(xml::CellText(c.in), c.out) << c.in;
}

TEST(CellText, IsCutAfter32767Utf16Units)
{
    EXPECT_EQ(xml::CellText(std::string(40000, 'a')).size(), 32767u);
    // A character outside the basic plane takes two units and is not split.
    const std::string text = std::string(32766, 'a') + "\xF0\x9F\x98\x80";
    EXPECT_EQ(xml::CellText(text), std::string(32766, 'a'));
}

TEST(CellReference, ColumnsAndRowsBothWays)
{
    for (const auto& [row, column, text] : std::vector<std::tuple<int, int, std::string>>{
             {1, 1, "A1"}, {3, 26, "Z3"}, {10, 27, "AA10"}, {1048576, 16384, "XFD1048576"}, {7, 702, "ZZ7"}, {2, 703, "AAA2"}}) {
        EXPECT_EQ(xml::CellReference(row, column), text);
        int r = 0, c = 0;
        EXPECT_TRUE(xml::ParseCellReference(text, r, c)) << text;
        EXPECT_EQ(r, row);
        EXPECT_EQ(c, column);
    }
    int r = 0, c = 0;
    EXPECT_TRUE(xml::ParseCellReference("$B$3", r, c));
    for (const char* bad : {"", "A", "1", "A0", "a1", "XFE1", "A1048577", "AAAA1", "A1B", "A-1", "A 1"})
        EXPECT_FALSE(xml::ParseCellReference(bad, r, c)) << bad;
}

}  // namespace
