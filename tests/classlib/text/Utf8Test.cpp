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

// Each byte of a malformed sequence shows as its value, so that bytes that
// differ read differently; well-formed letters around them read as ever.
TEST(Utf8, MalformedBytesShowAsTheirValues) {
    struct Case {
        std::string bytes;
        ustring text;
    };
    const Case cases[] = {
        {"\xC5\x82", u"ł"},
        {"\xC5\xBC\xC3\xB3\xC5", u"żó<C5>"}, // "żółw" cut inside its third letter
        {"\xC5\xBC\xC3\xB3\xC4", u"żó<C4>"}, // "żóąk" likewise
        {"a\xE2\x82z", u"a<E2><82>z"}, // "€" cut after two bytes
        {"\xE2\x82\xAC", u"€"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},
        {"\xF0\x9F", u"<F0><9F>"},
        {"\xBC", u"<BC>"}, // a continuation byte alone
        {"\xC0\xAF", u"<C0><AF>"}, // overlong form
        {"\xE0\x80\xAF", u"<E0><80><AF>"}, // overlong form
        {"\xED\xA0\x80", u"<ED><A0><80>"}, // encoded surrogate
        {"\xF4\x90\x80\x80", u"<F4><90><80><80>"}, // beyond U+10FFFF
        {"\xFF", u"<FF>"},
        {"", u""},
    };
    for (const auto& c : cases) EXPECT_EQ(cl::Utf8DecodeShowingBroken(c.bytes), c.text) << c.bytes;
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
