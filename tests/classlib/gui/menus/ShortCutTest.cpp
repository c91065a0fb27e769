/*
 * Converts key combinations to their text and back. One table drives both directions, so each
 * entry must survive the round trip; the other tests cover spellings only the reading side accepts
 * and input that names no usable key.
 */
#include "classlib/gui/menus/ShortCut.h"

#include <gtest/gtest.h>

#include <string>

using namespace cl;

namespace {

struct ShortCutCase {
    TShortCut shortCut;
    const char16_t* text;
};

// Every family of key names and every modifier, alone and together.
const ShortCutCase kShortCutCases[] = {
    {static_cast<TShortCut>(scAlt | VK_F4), u"Alt+F4"},
    {static_cast<TShortCut>(scCtrl | VK_F4), u"Ctrl+F4"},
    {static_cast<TShortCut>(scCtrl | 'S'), u"Ctrl+S"},
    {static_cast<TShortCut>(scShift | scCtrl | scAlt | '7'), u"Shift+Ctrl+Alt+7"},
    {static_cast<TShortCut>(scShift | VK_DELETE), u"Shift+Del"},
    {VK_F24, u"F24"},
    {VK_F10, u"F10"},
    {VK_RETURN, u"Enter"},
    {VK_ESCAPE, u"Esc"},
    {VK_NEXT, u"PgDn"},
    {static_cast<TShortCut>(scCtrl | VK_NUMPAD3), u"Ctrl+Num 3"},
    {static_cast<TShortCut>(scAlt | VK_ADD), u"Alt+Num +"},
    {static_cast<TShortCut>(scAlt | VK_SPACE), u"Alt+Space"},
};

TEST(ShortCutTest, TextOfEveryKeyFamilyAndTheWayBack) {
    for (const ShortCutCase& c : kShortCutCases) {
        // Narrowing each char16_t to char is enough here because the table holds only ASCII text.
        SCOPED_TRACE(std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)));
        EXPECT_EQ(ShortCutToText(c.shortCut), c.text);
        EXPECT_EQ(TextToShortCut(c.text), c.shortCut);
    }
}

TEST(ShortCutTest, ReadsModifiersInAnyOrderAndCase) {
    EXPECT_EQ(TextToShortCut(u"alt+ctrl+del"), static_cast<TShortCut>(scCtrl | scAlt | VK_DELETE));
    EXPECT_EQ(TextToShortCut(u"CTRL+f4"), static_cast<TShortCut>(scCtrl | VK_F4));
}

TEST(ShortCutTest, NothingNamedGivesNothing) {
    EXPECT_EQ(ShortCutToText(scNone), u"");
    // A modifier is dropped together with a key that has no name, so the result is empty and not
    // "Ctrl+".
    EXPECT_EQ(ShortCutToText(static_cast<TShortCut>(scCtrl | VK_LBUTTON)), u"");
    // F24 is in the table above as a valid key; "F25" is one past it. "Ctrl+" and "Ctrl" carry a
    // modifier but no key.
    for (const char16_t* text : {u"", u"Ctrl+", u"Ctrl+Bogus", u"Meta+A", u"F25", u"Ctrl"}) {
        EXPECT_EQ(TextToShortCut(text), scNone) << std::u16string(text).size();
    }
}

} // namespace
