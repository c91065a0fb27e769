/*
 * Converts single skin values between INI text and the types skin elements hold. The rectangle,
 * point and word readers fetch a string with a fallback text and hand it to a parser, so a missing
 * key takes the same path as a written one. Lists are stored as a count key plus items keyed 0, 1,
 * 2 and so on, and the count is checked against the section before any item is read.
 */
#include "skin/core/ini/SkinIniValues.h"

#include "classlib/core/Exception.h"
#include "classlib/io/CustomIniFile.h"
#include "classlib/text/Numbers.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/StringList.h"
#include "classlib/text/Strings.h"

#include <array>

namespace skincore {

namespace {

// Splits text into `N` integer fields the skin way (see StrToSkinRect).
template <std::size_t N>
std::array<int, N> SkinFields(cl::ustring_view text) {
    // Characters other than digits and commas are dropped, except that a '-' directly before a
    // field's first digit makes it negative: "10, -5,3x4" gives 10, -5 and 34, while "- 5" gives 5
    // because a space comes between.
    std::array<cl::ustring, N> fields;
    cl::ustring current;
    std::size_t field = 0;
    char16_t previous = 0;
    const auto store = [&] {
        // Fields past N are counted but not kept, so extra numbers in the text are ignored.
        if (field < N) fields[field] = current;
        current.clear();
        ++field;
    };
    for (const char16_t c : text) {
        if (c == u',') {
            store();
        } else if (c >= u'0' && c <= u'9') {
            if (current.empty() && previous == u'-') current += u'-';
            current += c;
        }
        previous = c;
    }
    // No comma follows the last field, so the loop leaves it in current and it is stored here.
    store();
    std::array<int, N> values{};
    for (std::size_t i = 0; i < N; ++i) values[i] = cl::StrToInt(fields[i]);
    return values;
}

cl::ustring Joined(std::initializer_list<int> values) {
    cl::ustring text;
    for (const int value : values) {
        // The comma goes before each value but the first: {0, -5, 10, 20} becomes "0,-5,10,20",
        // which SkinFields splits back into the same numbers.
        if (!text.empty()) text += u',';
        text += cl::IntToStr(value);
    }
    return text;
}

struct StyleWord {
    cl::ustring_view word;
    cl::TFontStyle style;
};
// ReadFontStyles searches for these words and WriteFontStyles emits them in this order. No word is
// part of another, so a substring search can't confuse two styles; a new word must keep that true.
constexpr StyleWord kStyleWords[] = {{u"fsbold", cl::fsBold},
                                     {u"fsitalic", cl::fsItalic},
                                     {u"fsunderline", cl::fsUnderline},
                                     {u"fsstrikeout", cl::fsStrikeOut}};

} // namespace

// Tests only that the five sections exist, not what they contain; the first one missing ends the
// check.
bool IsSkinIniValid(const cl::CustomIniFile& ini) {
    for (const cl::ustring_view section : {u"VERSION", u"PICTURES", u"FORMINFO", u"SKINOBJECTS", u"SKINCONTROLS"})
        if (!ini.SectionExists(section)) return false;
    return true;
}

cl::TRect StrToSkinRect(cl::ustring_view text) {
    const auto f = SkinFields<4>(text);
    return cl::Rect(f[0], f[1], f[2], f[3]);
}

cl::TPoint StrToSkinPoint(cl::ustring_view text) {
    const auto f = SkinFields<2>(text);
    return cl::Point(f[0], f[1]);
}

cl::TRect ReadSkinRect(const cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view key) {
    return StrToSkinRect(ini.ReadString(section, key, u"0,0,0,0"));
}

void WriteSkinRect(cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view key, const cl::TRect& value) {
    ini.WriteString(section, key, Joined({value.Left, value.Top, value.Right, value.Bottom}));
}

cl::TPoint ReadSkinPoint(const cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view key) {
    return StrToSkinPoint(ini.ReadString(section, key, u"0,0"));
}

void WriteSkinPoint(cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view key, cl::TPoint value) {
    ini.WriteString(section, key, Joined({value.X, value.Y}));
}

bool ReadSkinBoolean(const cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view key) {
    // Only 1 counts as true, so 2 or -1 reads as false, as does a missing key.
    return ini.ReadInteger(section, key, 0) == 1;
}

void WriteSkinBoolean(cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view key, bool value) {
    ini.WriteInteger(section, key, value ? 1 : 0);
}

// The words may stand in any order and with any separator, but must be in lower case as in
// kStyleWords. A missing key yields the empty set.
cl::TFontStyles ReadFontStyles(const cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view key) {
    const cl::ustring text = ini.ReadString(section, key, u"");
    cl::TFontStyles styles;
    for (const StyleWord& entry : kStyleWords)
        if (text.find(entry.word) != cl::ustring::npos) styles.Include(entry.style);
    return styles;
}

void WriteFontStyles(cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view key, cl::TFontStyles value) {
    cl::ustring text;
    for (const StyleWord& entry : kStyleWords) {
        if (!value.Contains(entry.style)) continue;
        // Bold with underline gives "fsbold,fsunderline"; an empty set writes an empty string,
        // which reads back as no styles.
        if (!text.empty()) text += u',';
        text += entry.word;
    }
    ini.WriteString(section, key, text);
}

cl::TAlignment ReadAlignment(const cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view key) {
    return AlignmentFromWord(ini.ReadString(section, key, u"tacenter"));
}

void WriteAlignment(cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view key, cl::TAlignment value) {
    ini.WriteString(section, key, AlignmentWord(value));
}

TbsStretchType ReadStretchType(const cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view key) {
    return StretchTypeFromWord(ini.ReadString(section, key, u"stfull"));
}

void WriteStretchType(cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view key, TbsStretchType value) {
    ini.WriteString(section, key, StretchTypeWord(value));
}

TbsMorphKind ReadMorphKind(const cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view key) {
    return MorphKindFromWord(ini.ReadString(section, key, u"mkdefault"));
}

void WriteMorphKind(cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view key, TbsMorphKind value) {
    ini.WriteString(section, key, MorphKindWord(value));
}

TbsInActiveEffect ReadInActiveEffect(const cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view key) {
    return InActiveEffectFromWord(ini.ReadString(section, key, u"iebrightness"));
}

void WriteInActiveEffect(cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view key,
                         TbsInActiveEffect value) {
    ini.WriteString(section, key, InActiveEffectWord(value));
}

TbsStdCommand ReadStdCommand(const cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view key) {
    return StdCommandFromWord(ini.ReadString(section, key, u"cmdefault"));
}

void WriteStdCommand(cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view key, TbsStdCommand value) {
    ini.WriteString(section, key, StdCommandWord(value));
}

int ReadSkinCount(const cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view key) {
    const int count = ini.ReadInteger(section, key, 0);
    // A missing, zero or negative count means an empty list, and the section's keys are not
    // fetched.
    if (count <= 0) return 0;
    cl::StringList keys;
    ini.ReadSection(section, keys);
    // Such a count can't be met: 1000 in a section of 5 keys throws here, before a caller loops
    // over items that don't exist.
    if (count > keys.Count())
        throw cl::EReadError(u"The skin's " + cl::ustring(section) + u" list counts more entries than it holds");
    return count;
}

void ReadSkinStrings(const cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view prefix,
                     cl::Strings& list) {
    const int count = ReadSkinCount(ini, section, cl::ustring(prefix) + u"count");
    // Items are appended, so entries already in the list stay. An absent item key adds an empty
    // string, which keeps later items at their positions.
    for (int i = 0; i < count; ++i) list.Add(ini.ReadString(section, cl::IntToStr(i), u""));
}

void WriteSkinStrings(cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view prefix,
                      const cl::Strings& list) {
    ini.WriteInteger(section, cl::ustring(prefix) + u"count", list.Count());
    // Item keys carry no prefix, so two lists written to the same section would overwrite each
    // other's items even with different prefixes.
    for (int i = 0; i < list.Count(); ++i) ini.WriteString(section, cl::IntToStr(i), list.Get(i));
}

} // namespace skincore
