/*
 * Checks which typed characters a number field lets through, given its settings and the text
 * already in it. The filter judges one key at a time and does not look at the caret, so a minus
 * after "12" passes; whether the whole text is a number is left to NumberRules.
 */
#include "skin/controls/model/edits/NumberKeyFilter.h"

#include <gtest/gtest.h>

using namespace skinmodel;

TEST(NumberKeyFilter, AllowedCharacters) {
    struct Case {
        const char* name;
        bool isFloat;
        bool typingAllowed;
        char16_t separator;
        cl::ustring text;
        char16_t key;
        bool allowed;
    };
    // The text is the field's content before the key, which is how a second minus or separator is
    // found. Control characters pass, except Enter, so that shortcuts keep working. With typing
    // disabled, Ctrl+C (3) still passes while Backspace (8) does not, because it would change the
    // text.
    const Case cases[] = {
        {"digit", false, true, u'.', u"", u'7', true},
        {"minus", false, true, u'.', u"12", u'-', true},
        {"second minus anywhere", false, true, u'.', u"12-", u'-', false},
        {"letter", false, true, u'.', u"", u'a', false},
        {"space", false, true, u'.', u"", u' ', false},
        {"full stop without float", false, true, u'.', u"1", u'.', false},
        {"Backspace", false, true, u'.', u"1", 8, true},
        {"Enter goes to the form, not the field", false, true, u'.', u"1", 13, false},
        {"Ctrl+V passes", false, true, u'.', u"1", 22, true},
        {"float: the separator", true, true, u',', u"1", u',', true},
        {"float: a second separator", true, true, u',', u"1,5", u',', false},
        {"float: another locale's separator", true, true, u',', u"1", u'.', false},
        {"float: a character beyond 8 bits", true, true, u',', u"1", u'\u0660', false},
        {"float: control character", true, true, u',', u"1", 3, true},
        {"editor disabled: digit", false, false, u'.', u"1", u'5', false},
        {"editor disabled: Backspace", false, false, u'.', u"1", 8, false},
        {"editor disabled: Ctrl+C still passes", false, false, u'.', u"1", 3, true},
        {"editor disabled: minus", true, false, u'.', u"", u'-', false},
    };
    for (const Case& c : cases) {
        NumberKeyFilter filter;
        filter.Float = c.isFloat;
        filter.TypingAllowed = c.typingAllowed;
        // The separator matters only when Float is set; in an integer field even the matching
        // character is refused.
        filter.Separator = c.separator;
        EXPECT_EQ(filter.CharAllowed(c.key, c.text), c.allowed) << c.name;
    }
}
