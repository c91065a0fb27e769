// Every element class: the values after construction and the defaults of a
// missing section (both against the literal tables of SkinElementDefaults.h),
// a full save and load, and the kind word each class writes.
#include "classlib/io/MemIniFile.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/StringList.h"
#include "classlib/text/Utf8.h"
#include "skin/core/data/SkinElementFactory.h"
#include "skin/core/elements/TbsDataSkinControl.h"
#include "skin/core/objects/TbsDataSkinObject.h"
#include "tests/skin/core/elements/SkinElementDefaults.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

using namespace skincore;

namespace {

// The parameterised tests below run for the words in these two lists, so a new element class needs
// its word here to be covered. The word button stands in both lists for two different classes,
// which is why a flag travels with each word from here on.
constexpr const char16_t* kControlKinds[] = {
    u"panel",    u"expanel",  u"menubutton",   u"button",   u"checkradio", u"gauge",       u"splitter",   u"trackbar",
    u"label",    u"stdlabel", u"updown",       u"grid",     u"tab",        u"mainmenubar", u"controlbar", u"appmenu",
    u"memo",     u"edit",     u"checklistbox", u"listbox",  u"combobox",   u"scrollbar",   u"spinedit",   u"scrollbox",
    u"treeview", u"bevel",    u"slider",       u"listview", u"richedit"};
constexpr const char16_t* kObjectKinds[] = {u"menuitem", u"mainmenubaritem", u"stdbutton", u"mainmenubarbutton",
                                            u"button",   u"caption",         u"animate",   u"userobject"};

// A value of the key's form that differs from every default and from the
// values of the other keys.
SkinValue Distinct(SkinValueKind kind, int i) {
    switch (kind) {
    case SkinValueKind::Integer:
        // The index of the key goes into the number, so a value that lands in the wrong field
        // shows up. Key 3 gives 103 as an integer, 65539 as a colour and the rectangle 3,4,23,33.
        return 100 + i;
    case SkinValueKind::Colour:
        return 0x10000 + i;
    case SkinValueKind::PictureIndex:
        return i;
    case SkinValueKind::String:
        return u"text" + cl::IntToStr(i);
    case SkinValueKind::Boolean:
        return true;
    case SkinValueKind::Rectangle:
        return cl::Rect(i, i + 1, i + 20, i + 30);
    case SkinValueKind::Point:
        return cl::Point(i + 1, i + 2);
    case SkinValueKind::FontStyles:
        return cl::TFontStyles{cl::fsBold, cl::fsUnderline};
    case SkinValueKind::Alignment:
        return cl::taRightJustify;
    case SkinValueKind::StretchType:
        return bsstVert;
    case SkinValueKind::MorphKind:
        return mkPush;
    case SkinValueKind::InActiveEffect:
        return ieNoise;
    case SkinValueKind::Command:
        return cmRollUp;
    }
    return 0;
}

// Holds either a control or an object and lets the tests treat both alike. Make fills one of the
// two pointers; each method uses the control if there is one and otherwise goes through object
// without a check. An Element whose creation failed must therefore not be used.
struct Element {
    std::unique_ptr<TbsDataSkinControl> control;
    std::unique_ptr<TbsDataSkinObject> object;

    std::vector<SkinKeyInfo> Keys() const { return control ? control->KeyInfos() : object->KeyInfos(); }
    void Load(const cl::CustomIniFile& ini) { control ? control->LoadFromFile(ini) : object->LoadFromFile(ini); }
    void Save(cl::CustomIniFile& ini) { control ? control->SaveToFile(ini) : object->SaveToFile(ini); }
    cl::ustring_view Kind() const { return control ? control->KindWord() : object->KindWord(); }
};

// The flag is true for a control and false for an object, so button appears as two separate
// parameters.
std::vector<std::pair<cl::ustring, bool>> AllKinds() {
    std::vector<std::pair<cl::ustring, bool>> kinds;
    for (const char16_t* kind : kControlKinds) kinds.emplace_back(kind, true);
    for (const char16_t* kind : kObjectKinds) kinds.emplace_back(kind, false);
    return kinds;
}

// The name el is also the section name that Saved reads and that the tests write to, so it has to
// be the same in all these places. For a word that its factory does not know, the pointer stays
// null.
Element Make(const cl::ustring& kind, bool control) {
    Element element;
    if (control)
        element.control = CreateSkinControl(kind, u"el");
    else
        element.object = CreateSkinObject(kind, u"el");
    return element;
}

// The text saved under each key of the element's section.
std::map<cl::ustring, cl::ustring> Saved(Element& element) {
    // A fresh file for each call means that the map holds what this one save wrote and nothing
    // older. Its keys keep the spelling they were saved with, so callers either look them up by
    // the element's own key or convert them to lower case first.
    cl::MemIniFile ini;
    element.Save(ini);
    cl::StringList keys;
    ini.ReadSection(u"el", keys);
    std::map<cl::ustring, cl::ustring> texts;
    for (int i = 0; i < keys.Count(); ++i) texts[keys.Get(i)] = ini.ReadString(u"el", keys.Get(i), u"");
    return texts;
}

// Keys whose saved value a rule of the class changes after reading.
bool RuledKey(cl::ustring_view kind, cl::ustring_view key) {
    // These keys cannot come back as written: the up-down saves zero geometry, an animated object
    // forces morphing to false, and the caption limits its glow size, so that 103 would return as
    // 100. A class that gains such a rule needs its key added here, or the round trip test fails.
    if (kind == u"updown")
        return key == u"lefttoppoint" || key == u"righttoppoint" || key == u"leftbottompoint" ||
               key == u"rightbottompoint" || key == u"clientrect";
    if (kind == u"animate") return key == u"morphing";
    if (kind == u"caption") return key == u"glowsize";
    return false;
}

// Both the word and the flag have to match, since button has a table as a control and another as
// an object. Throwing makes a kind without a table fail loudly instead of being compared with
// nothing.
const skin_test::KindDefaults& DefaultsOf(cl::ustring_view kind, bool control) {
    for (const skin_test::KindDefaults& defaults : skin_test::AllKindDefaults())
        if (defaults.kind == kind && defaults.control == control) return defaults;
    throw std::logic_error("no written defaults for a kind");
}

// The zero of a value form: what a field holds after construction unless its
// class says otherwise.
SkinValue ZeroOf(SkinValueKind kind) {
    switch (kind) {
    case SkinValueKind::Boolean:
        return false;
    case SkinValueKind::String:
        return cl::ustring();
    case SkinValueKind::Rectangle:
        return cl::TRect{};
    case SkinValueKind::Point:
        return cl::TPoint{};
    case SkinValueKind::FontStyles:
        return cl::TFontStyles{};
    case SkinValueKind::Alignment:
        return cl::TAlignment{};
    case SkinValueKind::StretchType:
        return TbsStretchType{};
    case SkinValueKind::MorphKind:
        return TbsMorphKind{};
    case SkinValueKind::InActiveEffect:
        return TbsInActiveEffect{};
    case SkinValueKind::Command:
        return TbsStdCommand{};
    // Integers, colours and picture indexes share this case. A class that starts one of them at
    // another value, such as a picture index of -1, needs a row in its construction table.
    default:
        return 0;
    }
}

class EveryElementKind : public testing::TestWithParam<std::pair<cl::ustring, bool>> {};

TEST_P(EveryElementKind, IsCreatedFromItsWordAndWritesItBack) {
    const auto& [kind, control] = GetParam();
    Element element = Make(kind, control);
    // Has to be an ASSERT: with both pointers null, the call to Kind below would go through a null
    // object.
    ASSERT_TRUE(element.control || element.object);
    EXPECT_EQ(element.Kind(), kind);
}

// Keys are compared in lower case because ini lookups ignore case, so two keys that differ only in
// capitals count as duplicates. The set comparison then works both ways: it catches a listed key
// that is not saved as well as a saved key that is not listed.
TEST_P(EveryElementKind, KeysAreUniqueAndASavedSectionHoldsExactlyThem) {
    const auto& [kind, control] = GetParam();
    Element element = Make(kind, control);
    std::set<cl::ustring> keys;
    for (const SkinKeyInfo& info : element.Keys())
        EXPECT_TRUE(keys.insert(cl::LowerCase(info.key)).second) << cl::Utf8Encode(info.key);
    std::set<cl::ustring> saved;
    for (const auto& [key, text] : Saved(element)) saved.insert(cl::LowerCase(key));
    EXPECT_EQ(saved, keys);
}

// The table lists only the exceptions; a key without a row is expected to hold the zero of its
// form. Values are compared as saved text, so construction and saving are tested together.
TEST_P(EveryElementKind, StartsWithTheConstructionValues) {
    const auto& [kind, control] = GetParam();
    const skin_test::KindDefaults& defaults = DefaultsOf(kind, control);
    std::map<cl::ustring, cl::ustring> construction;
    for (const skin_test::KeyDefault& row : defaults.construction) construction[row.key] = row.text;
    Element element = Make(kind, control);
    auto saved = Saved(element);
    for (const SkinKeyInfo& info : element.Keys()) {
        const cl::ustring key = cl::LowerCase(info.key);
        const cl::ustring expected =
            construction.contains(key) ? construction[key] : SkinValueText(info.kind, ZeroOf(info.kind));
        EXPECT_EQ(cl::Utf8Encode(saved[cl::ustring(info.key)]), cl::Utf8Encode(expected)) << cl::Utf8Encode(key);
        // Rows are crossed off as they are met. One left over at the end names a key that the
        // class does not have, such as a misspelled one, and fails the test.
        construction.erase(key);
    }
    // The streamed message is evaluated only when the check fails, and then the map is not empty,
    // so begin() can be dereferenced.
    EXPECT_TRUE(construction.empty()) << cl::Utf8Encode(construction.begin()->first);
}

TEST_P(EveryElementKind, AMissingSectionGivesEveryWrittenDefaultEvenAfterAnEarlierLoad) {
    const auto& [kind, control] = GetParam();
    std::map<cl::ustring, cl::ustring> expected;
    // The defaults of a kind are spread over several tables. They are merged in order, and a later
    // row replaces an earlier one with the same key, so the order of the tables matters.
    for (const auto table : DefaultsOf(kind, control).tables)
        for (const skin_test::KeyDefault& row : table) expected[cl::LowerCase(row.key)] = row.text;
    Element element = Make(kind, control);
    const auto keys = element.Keys();
    cl::MemIniFile full;
    // Fills every key with a value unlike its default. The load of this file followed by the load
    // of an empty one shows that no value of an earlier skin stays behind in a reused element.
    for (std::size_t i = 0; i < keys.size(); ++i)
        WriteSkinValue(full, u"el", keys[i].key, keys[i].kind, Distinct(keys[i].kind, static_cast<int>(i)));
    element.Load(full);
    element.Load(cl::MemIniFile());
    std::map<cl::ustring, cl::ustring> saved;
    for (const auto& [key, text] : Saved(element)) saved[cl::LowerCase(key)] = text;
    for (const auto& [key, text] : expected)
        EXPECT_EQ(cl::Utf8Encode(saved[key]), cl::Utf8Encode(text)) << cl::Utf8Encode(key);
    // The other direction: a saved key without a written default is reported, so a key added to a
    // class cannot go unnoticed.
    std::set<cl::ustring> extra;
    for (const auto& [key, text] : saved)
        if (!expected.contains(key)) extra.insert(key);
    EXPECT_TRUE(extra.empty()) << cl::Utf8Encode(*extra.begin());
}

// The values pass through a load, a save and a second load into another element before they are
// compared with the text they started from. Loading into a second element matters: the first would
// still hold the values even if the save had dropped them.
TEST_P(EveryElementKind, SaveAndLoadKeepEveryKey) {
    const auto& [kind, control] = GetParam();
    Element first = Make(kind, control);
    const auto keys = first.Keys();
    cl::MemIniFile ini;
    for (std::size_t i = 0; i < keys.size(); ++i)
        WriteSkinValue(ini, u"el", keys[i].key, keys[i].kind, Distinct(keys[i].kind, static_cast<int>(i)));
    first.Load(ini);
    cl::MemIniFile saved;
    first.Save(saved);
    Element second = Make(kind, control);
    second.Load(saved);
    auto texts = Saved(second);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (RuledKey(kind, keys[i].key)) continue;
        EXPECT_EQ(texts[cl::ustring(keys[i].key)],
                  SkinValueText(keys[i].kind, Distinct(keys[i].kind, static_cast<int>(i))))
            << cl::Utf8Encode(keys[i].key);
    }
}

// The two lists give 29 controls and 8 objects, so each of the five tests above runs 37 times.
INSTANTIATE_TEST_SUITE_P(SkinElements, EveryElementKind, testing::ValuesIn(AllKinds()));

TEST(SkinElementKinds, WordsAreExactAndListSpecific) {
    // Edit with a capital is not found, and a word from the other list gives null instead of an
    // element of the wrong family.
    EXPECT_EQ(CreateSkinControl(u"Edit", u"x"), nullptr);
    EXPECT_EQ(CreateSkinControl(u"menuitem", u"x"), nullptr);
    EXPECT_EQ(CreateSkinObject(u"panel", u"x"), nullptr);
    EXPECT_EQ(CreateSkinObject(u"button", u"x")->KindWord(), u"button");
    // Both classes answer to button, so the differing number of keys is what shows that they are
    // not the same.
    EXPECT_NE(CreateSkinControl(u"button", u"x")->KeyInfos().size(),
              CreateSkinObject(u"button", u"x")->KeyInfos().size());
    EXPECT_EQ(SplitSkinListEntry(u"myedit:edit").name, u"myedit");
    // The entry is split at the first colon, so any later one stays in the kind. Without a colon
    // the kind is empty.
    EXPECT_EQ(SplitSkinListEntry(u"a:b:c").kind, u"b:c");
    EXPECT_EQ(SplitSkinListEntry(u"nocolon").kind, u"");
}

} // namespace
