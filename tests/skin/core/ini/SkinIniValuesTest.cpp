/*
 * Checks the functions that turn the text of a skin ini into rectangles, points, booleans,
 * numbers, font styles, keywords and string lists, and the writers that turn them back. Small
 * files are built in memory from literal text, read through one function and compared with the
 * expected value; writers are checked by their raw text or by reading it again. A key that is
 * present but empty and a key that is missing are kept apart throughout, because several readers
 * answer them differently. The last test covers the check for a complete skin file.
 */
#include "skin/core/ini/SkinIniValues.h"
#include "classlib/core/Exception.h"
#include "classlib/image/Color.h"
#include "classlib/io/MemIniFile.h"
#include "classlib/text/StringList.h"

#include <gtest/gtest.h>

#include <memory>

using namespace skincore;

namespace {

std::unique_ptr<cl::MemIniFile> Ini(cl::ustring_view text) {
    auto ini = std::make_unique<cl::MemIniFile>();
    cl::StringList lines;
    lines.SetText(text);
    ini->SetStrings(lines);
    return ini;
}

// One section "S" holding key K = value.
std::unique_ptr<cl::MemIniFile> Value(cl::ustring_view value) {
    // An empty value still produces the line K=, so the key exists. Tests that want a missing key
    // ask for another name instead.
    return Ini(u"[S]\r\nK=" + cl::ustring(value) + u"\r\n");
}

TEST(SkinIniValues, RectanglesKeepDigitsAndCommasOnly) {
    struct Case {
        const char16_t* text;
        cl::TRect expected;
    };
    // Characters other than digits and commas are dropped before the numbers are formed, so 1 0
    // becomes 10, a8 becomes 8 and 5-3 becomes 53. Fields after the fourth are ignored.
    const Case cases[] = {
        {u"10,20,30,40", cl::Rect(10, 20, 30, 40)},
        {u"10, 20, 30, 40", cl::Rect(10, 20, 30, 40)},
        {u"1,2,3,4,5", cl::Rect(1, 2, 3, 4)},
        {u"+7,a8,9b,1 0", cl::Rect(7, 8, 9, 10)},
        // A minus sign right before a field's digits keeps the field negative.
        {u"-5,0,7,9", cl::Rect(-5, 0, 7, 9)},
        {u"0,-12,-3,4", cl::Rect(0, -12, -3, 4)},
        // Any other minus is dropped like every other non-digit.
        {u"- 5,0,7,9", cl::Rect(5, 0, 7, 9)},
        {u"5-3,1,2,3", cl::Rect(53, 1, 2, 3)},
        {u"x-5,1,2,3", cl::Rect(-5, 1, 2, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(cl::ustring(c.text).size());
        // Each text is parsed directly and also through a file, so that both ways are held to the
        // same rules.
        EXPECT_EQ(StrToSkinRect(c.text), c.expected);
        EXPECT_EQ(ReadSkinRect(*Value(c.text), u"S", u"K"), c.expected);
    }
}

TEST(SkinIniValues, RectanglesWithAFieldWithoutDigitsRaise) {
    // Each text fails for its own reason: a fourth field is missing, the second is empty, there is
    // nothing at all, a minus has no digits, only letters were given, or the number does not fit
    // in an int.
    for (const cl::ustring_view text : {u"1,2,3", u"1,,3,4", u"", u"-,1,2,3", u"a,b,c,d", u"99999999999,1,2,3"}) {
        EXPECT_THROW(StrToSkinRect(text), cl::EConvertError);
    }
    // A key present with an empty value is not the same as a missing key.
    EXPECT_THROW(ReadSkinRect(*Value(u""), u"S", u"K"), cl::EConvertError);
    EXPECT_EQ(ReadSkinRect(*Value(u"1,2,3,4"), u"S", u"Missing"), cl::TRect{});
}

TEST(SkinIniValues, PointsAreTwoFields) {
    EXPECT_EQ(StrToSkinPoint(u"3, 4"), cl::Point(3, 4));
    // A third field is ignored, as a fifth is for rectangles, while a single field raises.
    EXPECT_EQ(StrToSkinPoint(u"-3,4,9"), cl::Point(-3, 4));
    EXPECT_THROW(StrToSkinPoint(u"3"), cl::EConvertError);
    EXPECT_EQ(ReadSkinPoint(*Value(u"1,2"), u"S", u"Missing"), cl::TPoint{});
}

TEST(SkinIniValues, RectanglesAndPointsWriteBackWhatTheyRead) {
    cl::MemIniFile ini;
    // Negative numbers are used on purpose: they come back only if the reader keeps the minus that
    // the writer puts before the digits.
    WriteSkinRect(ini, u"S", u"R", cl::Rect(-1, 2, -30, 40));
    WriteSkinPoint(ini, u"S", u"P", cl::Point(-7, 8));
    EXPECT_EQ(ini.ReadString(u"S", u"R", u""), u"-1,2,-30,40");
    EXPECT_EQ(ini.ReadString(u"S", u"P", u""), u"-7,8");
    EXPECT_EQ(ReadSkinRect(ini, u"S", u"R"), cl::Rect(-1, 2, -30, 40));
    EXPECT_EQ(ReadSkinPoint(ini, u"S", u"P"), cl::Point(-7, 8));
}

TEST(SkinIniValues, BooleansAreTrueOnlyForOne) {
    struct Case {
        const char16_t* text;
        bool expected;
    };
    // The text is read as a number and compared with 1. The hexadecimal forms 0x1 and $1 therefore
    // count as true, whereas 2, -1 and the word true do not.
    const Case cases[] = {{u"1", true},   {u"0x1", true},   {u"$1", true}, {u"2", false},
                          {u"-1", false}, {u"true", false}, {u"", false},  {u"0", false}};
    for (const Case& c : cases) EXPECT_EQ(ReadSkinBoolean(*Value(c.text), u"S", u"K"), c.expected) << c.expected;
    EXPECT_FALSE(ReadSkinBoolean(*Value(u"1"), u"S", u"Missing"));
    cl::MemIniFile ini;
    WriteSkinBoolean(ini, u"S", u"T", true);
    WriteSkinBoolean(ini, u"S", u"F", false);
    EXPECT_EQ(ini.ReadString(u"S", u"T", u""), u"1");
    EXPECT_EQ(ini.ReadString(u"S", u"F", u""), u"0");
}

TEST(SkinIniValues, IntegersAndColours) {
    struct Case {
        const char16_t* text;
        int expected;
    };
    // The prefixes $, 0x and 0X mark hexadecimal, so all three spellings of FF0000 give 16711680.
    // Text that is not a number as a whole gives the caller's default: 12a yields -1 and not 12.
    // An empty value does the same here, where a rectangle would raise.
    const Case cases[] = {
        {u"16711680", 16711680}, {u"$FF0000", 16711680}, {u"0xFF0000", 16711680},       {u"0XFF0000", 16711680},
        {u"#FF0000", -1},        {u"12a", -1},           {u"-16777201", cl::clBtnFace}, {u"", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(Value(c.text)->ReadInteger(u"S", u"K", -1), c.expected);
}

TEST(SkinIniValues, FontStylesAreSubstringsWithLetterCase) {
    struct Case {
        const char16_t* text;
        cl::TFontStyles expected;
    };
    // Each style word is searched for anywhere in the text, so the separator does not matter and
    // may be left out. The search respects letter case, which is why fsBold sets nothing.
    const Case cases[] = {
        {u"fsbold,fsitalic", {cl::fsBold, cl::fsItalic}},
        {u"fsitalicfsbold", {cl::fsBold, cl::fsItalic}},
        {u"fsBold", {}},
        {u"", {}},
        {u"fsstrikeout;fsunderline", {cl::fsUnderline, cl::fsStrikeOut}},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadFontStyles(*Value(c.text), u"S", u"K"), c.expected);
    cl::MemIniFile ini;
    // The styles are passed in mixed order, but the writer has a fixed one, so equal sets give
    // equal text.
    WriteFontStyles(ini, u"S", u"All", {cl::fsStrikeOut, cl::fsBold, cl::fsUnderline, cl::fsItalic});
    WriteFontStyles(ini, u"S", u"None", {});
    // The default ? tells a key written with empty text from a key that was not written at all.
    EXPECT_EQ(ini.ReadString(u"S", u"All", u"?"), u"fsbold,fsitalic,fsunderline,fsstrikeout");
    EXPECT_EQ(ini.ReadString(u"S", u"None", u"?"), u"");
}

// Each keyword reader has three outcomes: a known word gives its value, any other text the value
// of the last row, and a missing key a default of its own. For the stretch type, STFULL and empty
// text both give bsstHorz, but a missing key gives bsstFull. Reordering the rows of a keyword
// table thus changes how unknown words are read.
TEST(SkinIniValues, KeywordsFallBackToTheLastRowAndMissingKeysToTheDefault) {
    const auto present = [](cl::ustring_view text) { return Value(text); };
    EXPECT_EQ(ReadStretchType(*present(u"sthorz"), u"S", u"K"), bsstHorz);
    EXPECT_EQ(ReadStretchType(*present(u"STFULL"), u"S", u"K"), bsstHorz);
    EXPECT_EQ(ReadStretchType(*present(u""), u"S", u"K"), bsstHorz);
    EXPECT_EQ(ReadStretchType(*present(u"stvert"), u"S", u"K"), bsstVert);
    EXPECT_EQ(ReadStretchType(*present(u""), u"S", u"Missing"), bsstFull);

    EXPECT_EQ(ReadAlignment(*present(u""), u"S", u"K"), cl::taRightJustify);
    EXPECT_EQ(ReadAlignment(*present(u"taleftjustify"), u"S", u"K"), cl::taLeftJustify);
    EXPECT_EQ(ReadAlignment(*present(u""), u"S", u"Missing"), cl::taCenter);

    for (const cl::ustring_view text : {u"iegrayscale", u"other", u""})
        EXPECT_EQ(ReadInActiveEffect(*present(text), u"S", u"K"), ieGrayScale);
    EXPECT_EQ(ReadInActiveEffect(*present(u"ieinvert"), u"S", u"K"), ieInvert);
    EXPECT_EQ(ReadInActiveEffect(*present(u""), u"S", u"Missing"), ieBrightness);

    EXPECT_EQ(ReadStdCommand(*present(u"cmminimizetotray"), u"S", u"K"), cmMinimizeToTray);
    EXPECT_EQ(ReadStdCommand(*present(u"cmClose"), u"S", u"K"), cmMinimizeToTray);
    EXPECT_EQ(ReadStdCommand(*present(u"cmrollup"), u"S", u"K"), cmRollUp);
    EXPECT_EQ(ReadStdCommand(*present(u""), u"S", u"Missing"), cmDefault);

    EXPECT_EQ(ReadMorphKind(*present(u"mkpush"), u"S", u"K"), mkPush);
    // Letter case counts here too. The fallback and the default for a missing key are the same
    // value for this type, so the two cases look alike.
    EXPECT_EQ(ReadMorphKind(*present(u"mkPush"), u"S", u"K"), mkDefault);
    EXPECT_EQ(ReadMorphKind(*present(u""), u"S", u"Missing"), mkDefault);
}

TEST(SkinIniValues, EveryKeywordReadsBackTheValueItWasWrittenFor) {
    cl::MemIniFile ini;
    for (const auto value : {bsstFull, bsstHorz, bsstVert}) {
        WriteStretchType(ini, u"S", u"K", value);
        EXPECT_EQ(ReadStretchType(ini, u"S", u"K"), value);
    }
    // The loops count from 0 to a named enumerator, which has to be the highest of its type. A
    // value added after it is not tested until the bound is moved.
    for (int v = 0; v <= static_cast<int>(mkPush); ++v) {
        WriteMorphKind(ini, u"S", u"K", static_cast<TbsMorphKind>(v));
        EXPECT_EQ(ReadMorphKind(ini, u"S", u"K"), static_cast<TbsMorphKind>(v));
    }
    for (int v = 0; v <= static_cast<int>(ieInvert); ++v) {
        WriteInActiveEffect(ini, u"S", u"K", static_cast<TbsInActiveEffect>(v));
        EXPECT_EQ(ReadInActiveEffect(ini, u"S", u"K"), static_cast<TbsInActiveEffect>(v));
    }
    for (int v = 0; v <= static_cast<int>(cmRollUp); ++v) {
        WriteStdCommand(ini, u"S", u"K", static_cast<TbsStdCommand>(v));
        EXPECT_EQ(ReadStdCommand(ini, u"S", u"K"), static_cast<TbsStdCommand>(v));
    }
    for (const auto value : {cl::taLeftJustify, cl::taRightJustify, cl::taCenter}) {
        WriteAlignment(ini, u"S", u"K", value);
        EXPECT_EQ(ReadAlignment(ini, u"S", u"K"), value);
    }
    // A value outside the enumeration has no word and is written as empty text. The key itself
    // exists, or the read would give ?.
    WriteStretchType(ini, u"S", u"K", static_cast<TbsStretchType>(9));
    EXPECT_EQ(ini.ReadString(u"S", u"K", u"?"), u"");
}

TEST(SkinIniValues, StringListsAppendTheNumberedKeys) {
    // The count is stored under the prefix plus count, but the items under bare numbers. Two lists
    // with different prefixes in one section would therefore use the same item keys.
    const auto ini = Ini(u"[P]\r\nactivepicturescount=3\r\n0=a.bmp\r\n1=b.bmp\r\n[N]\r\ncount=-2\r\n0=x\r\n");
    cl::StringList list{u"kept"};
    ReadSkinStrings(*ini, u"P", u"activepictures", list);
    // Entries are added after those already in the list. The count of 3 decides how many are read,
    // so the absent key 2 becomes an empty line. A negative count, as in [N], reads nothing even
    // though key 0 exists.
    EXPECT_EQ(list.Text(), u"kept\r\na.bmp\r\nb.bmp\r\n\r\n");
    cl::StringList none;
    ReadSkinStrings(*ini, u"N", u"", none);
    EXPECT_EQ(none.Count(), 0);

    cl::MemIniFile written;
    WriteSkinStrings(written, u"P", u"pre", cl::StringList{u"one", u"two"});
    EXPECT_EQ(written.ReadInteger(u"P", u"precount", 0), 2);
    EXPECT_EQ(written.ReadString(u"P", u"1", u""), u"two");
}

TEST(SkinIniValues, ASkinIniNeedsFiveSectionsWithEntries) {
    // The lower-case skincontrols shows that section names match in any case, and picture= that an
    // entry with an empty value is enough.
    const cl::ustring complete = u"[VERSION]\r\nver=1\r\n[PICTURES]\r\npicture=\r\n[FORMINFO]\r\nborderwidth=1\r\n"
                                 u"[SKINOBJECTS]\r\ncount=0\r\n[skincontrols]\r\ncount=0\r\n";
    EXPECT_TRUE(IsSkinIniValid(*Ini(complete)));
    cl::ustring headerOnly = complete;
    // Removes the only entry of PICTURES, 10 characters with its line end, and leaves the header.
    // A section without entries must count as missing.
    headerOnly.replace(headerOnly.find(u"picture=\r\n"), 10, u"");
    EXPECT_FALSE(IsSkinIniValid(*Ini(headerOnly)));
    EXPECT_FALSE(IsSkinIniValid(*Ini(u"[VERSION]\r\nver=1\r\n")));
}

} // namespace
