#include "classlib/text/Utf8.h"
#include "classlib/core/Exception.h"

#include <gtest/gtest.h>

using cl::ustring;

TEST(Utf8, RoundTripsPolishAndAstralText) {
    const ustring cases[] = {u"", u"abc", u"Zażółć gęślą jaźń", u"\U0001F600x"};
    for (const auto& text : cases) EXPECT_EQ(cl::Utf8Decode(cl::Utf8Encode(text)), text);
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
    struct Case {
        std::string bytes;
        ustring text;
    };
    const Case cases[] = {
        {"\xC5\x82", u"ł"},
        {"a\xFFz", u"a\uFFFDz"},
        {"\xC5", u"\uFFFD"}, // truncated sequence
        {"\xC0\xAF", u"\uFFFD\uFFFD"}, // overlong form
        {"\xED\xA0\x80", u"\uFFFD"}, // encoded surrogate
    };
    for (const auto& c : cases) EXPECT_EQ(cl::Utf8Decode(c.bytes), c.text) << c.bytes;
}

TEST(Exception, AssertRaisesWithItsMessage) {
    EXPECT_NO_THROW(cl::Assert(true));
    try {
        cl::Assert(false);
        FAIL();
    } catch (const cl::EAssertionFailed& e) {
        EXPECT_EQ(e.Message(), u"Assertion failure");
    }
}
