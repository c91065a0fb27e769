/*
 * Checks that a text is cut before its first carriage return or line feed, so a leading break
 * gives an empty text, while tabs and unbroken texts stay whole.
 */
#include "skin/controls/model/edits/SingleLineText.h"

#include <gtest/gtest.h>

using namespace skinmodel;

TEST(SingleLineText, UpToTheFirstLineBreak) {
    struct Case {
        cl::ustring given;
        cl::ustring taken;
    };
    const Case cases[] = {
        {u"plain", u"plain"},           {u"", u""},
        {u"first\r\nsecond", u"first"}, {u"first\nsecond\nthird", u"first"},
        {u"first\rsecond", u"first"},   {u"\r\nafter a leading break", u""},
        {u"tab\tstays", u"tab\tstays"},
    };
    for (const Case& c : cases) EXPECT_EQ(SingleLineText(c.given), c.taken);
}
