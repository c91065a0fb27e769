/*
 * Packs a key code and its modifier flags into one word, and turns that word into menu text and
 * back. Writing and reading share the same key names and modifier table, so a name added there
 * works in both directions. Reading keeps no reverse table: it strips the modifiers, then compares
 * the rest with the written name of each key code.
 */
#include "classlib/gui/menus/ShortCut.h"

namespace cl {

namespace {

struct ShortCutKeyName {
    WORD key;
    const char16_t* name;
};

// Keys whose name is not their own character.
constexpr ShortCutKeyName kShortCutKeyNames[] = {
    {VK_BACK, u"BkSp"},   {VK_TAB, u"Tab"},        {VK_RETURN, u"Enter"},  {VK_ESCAPE, u"Esc"},
    {VK_SPACE, u"Space"}, {VK_PRIOR, u"PgUp"},     {VK_NEXT, u"PgDn"},     {VK_END, u"End"},
    {VK_HOME, u"Home"},   {VK_LEFT, u"Left"},      {VK_UP, u"Up"},         {VK_RIGHT, u"Right"},
    {VK_DOWN, u"Down"},   {VK_INSERT, u"Ins"},     {VK_DELETE, u"Del"},    {VK_MULTIPLY, u"Num *"},
    {VK_ADD, u"Num +"},   {VK_SUBTRACT, u"Num -"}, {VK_DECIMAL, u"Num ."}, {VK_DIVIDE, u"Num /"},
};

struct ShortCutModifier {
    TShortCut flag;
    std::u16string_view prefix;
};

constexpr ShortCutModifier kShortCutModifiers[] = {{scShift, u"Shift+"}, {scCtrl, u"Ctrl+"}, {scAlt, u"Alt+"}};

// Digits are put in front from the lowest up, so 12 becomes "2" and then "12". The loop body runs
// at least once, which gives "0" for zero, as "Num 0" needs.
std::u16string ShortCutNumber(int value) {
    std::u16string digits;
    do {
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + value % 10));
        value /= 10;
    } while (value > 0);
    return digits;
}

std::u16string ShortCutKeyText(WORD key) {
    // The virtual-key codes of letters and digits equal their character codes, so the key is its
    // own name.
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return std::u16string(1, static_cast<char16_t>(key));
    // VK_F1 is 0x70, so VK_F12 (0x7B) gives 11 + 1 and the name "F12".
    if (key >= VK_F1 && key <= VK_F24) return u"F" + ShortCutNumber(key - VK_F1 + 1);
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) return u"Num " + ShortCutNumber(key - VK_NUMPAD0);
    for (const ShortCutKeyName& entry : kShortCutKeyNames) {
        if (entry.key == key) return entry.name;
    }
    return {};
}

char16_t ShortCutUpper(char16_t c) noexcept {
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

bool ShortCutSameText(std::u16string_view a, std::u16string_view b) noexcept {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ShortCutUpper(a[i]) != ShortCutUpper(b[i])) return false;
    }
    return true;
}

// Takes one modifier prefix off the front of text; scNone when none starts it.
TShortCut TakeShortCutModifier(std::u16string_view& text) noexcept {
    for (const ShortCutModifier& modifier : kShortCutModifiers) {
        // The text must be longer than the prefix, so a bare "Ctrl+" is left as it is and later
        // matches no key.
        if (text.size() > modifier.prefix.size() &&
            ShortCutSameText(text.substr(0, modifier.prefix.size()), modifier.prefix)) {
            text.remove_prefix(modifier.prefix.size());
            return modifier.flag;
        }
    }
    return scNone;
}

} // namespace

TShortCut ShortCut(WORD key, TShiftState shift) noexcept {
    TShortCut result = static_cast<TShortCut>(key & 0xFF);
    if (shift.Contains(ssShift)) result |= scShift;
    if (shift.Contains(ssCtrl)) result |= scCtrl;
    if (shift.Contains(ssAlt)) result |= scAlt;
    return result;
}

TShortCut ShortCutFromKeyMessage(WORD key, bool altDown) noexcept {
    TShiftState shift;
    // GetKeyState sets the high bit of its result while a key is down, which makes the value
    // negative.
    if (::GetKeyState(VK_SHIFT) < 0) shift.Include(ssShift);
    if (::GetKeyState(VK_CONTROL) < 0) shift.Include(ssCtrl);
    if (altDown) shift.Include(ssAlt);
    return ShortCut(key, shift);
}

std::u16string ShortCutToText(TShortCut shortCut) {
    const std::u16string key = ShortCutKeyText(static_cast<WORD>(shortCut & 0xFF));
    if (key.empty()) return {};
    std::u16string text;
    for (const ShortCutModifier& modifier : kShortCutModifiers) {
        if (shortCut & modifier.flag) text += modifier.prefix;
    }
    return text + key;
}

TShortCut TextToShortCut(std::u16string_view text) noexcept {
    // "ctrl+shift+a" gives 0x4000, then 0x2000, and stops at "a"; the key loop finds 0x41, so the
    // result is 0x6041.
    TShortCut modifiers = scNone;
    while (const TShortCut modifier = TakeShortCutModifier(text)) modifiers |= modifier;
    // Keys without a name yield empty text, so an empty rest would wrongly match the first of
    // them.
    if (text.empty()) return scNone;
    for (WORD key = 1; key <= 0xFF; ++key) {
        if (ShortCutSameText(ShortCutKeyText(key), text)) return static_cast<TShortCut>(modifiers | key);
    }
    return scNone;
}

} // namespace cl
