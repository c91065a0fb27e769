/*
 * Checks a set that keeps each enumerator as the bit at the position of its value: membership, the
 * set operators and the refusal of a value too large for a bit.
 */
#include "classlib/core/EnumSet.h"

#include <gtest/gtest.h>

namespace {

enum class Style { Bold, Italic, Underline, StrikeOut };
using Styles = cl::EnumSet<Style>;

} // namespace

TEST(EnumSet, HoldsMembers) {
    Styles s{Style::Bold, Style::Underline};
    EXPECT_TRUE(s.Contains(Style::Bold));
    EXPECT_FALSE(s.Contains(Style::Italic));
    s.Include(Style::Italic).Exclude(Style::Bold);
    EXPECT_EQ(s, (Styles{Style::Italic, Style::Underline}));
    EXPECT_TRUE(Styles().Empty());
    // StrikeOut has the value 3, so its bit is 1 shifted left by 3, which is 8.
    EXPECT_EQ(Styles{Style::StrikeOut}.Bits(), 8u);
}

TEST(EnumSet, CombinesLikeSets) {
    const Styles a{Style::Bold, Style::Italic};
    const Styles b{Style::Italic, Style::StrikeOut};
    EXPECT_EQ(a + b, (Styles{Style::Bold, Style::Italic, Style::StrikeOut}));
    EXPECT_EQ(a - b, Styles{Style::Bold});
    EXPECT_EQ(a * b, Styles{Style::Italic});
    Styles c = a;
    c += b;
    c -= Styles{Style::Bold};
    EXPECT_EQ(c, (Styles{Style::Italic, Style::StrikeOut}));
    // Compiles only while building and asking a set stay usable in constant expressions.
    static_assert(Styles{Style::Bold}.Contains(Style::Bold));
}

TEST(EnumSet, RejectsEnumeratorsBeyondItsBits) {
    // The value decides, not the number of enumerators: 3 has a bit, 64 has none.
    enum Wide { Small = 3, Huge = 64 };
    cl::EnumSet<Wide> s;
    EXPECT_THROW(s.Include(Huge), cl::EAssertionFailed);
    EXPECT_NO_THROW(s.Include(Small));
}
