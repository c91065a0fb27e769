/*
 * Holds size limits and margins that tell a listener through OnChange when a value really changes.
 */
#include "classlib/geometry/TSizeConstraints.h"
#include "classlib/geometry/TMargins.h"

#include <gtest/gtest.h>

using namespace cl;

TEST(SizeConstraintsTest, ClampsAndKeepsMinimumAndMaximumConsistent) {
    TSizeConstraints c;
    int changes = 0;
    c.OnChange = [&] { ++changes; };
    EXPECT_EQ(c.ClampWidth(5), 5); // 0 means no limit
    c.SetMinWidth(100);
    c.SetMaxWidth(300);
    c.SetMinHeight(-4); // negative limits mean none
    const struct { int in, out; } widths[] = {{50, 100}, {100, 100}, {200, 200}, {300, 300}, {301, 300}};
    for (const auto& w : widths) EXPECT_EQ(c.ClampWidth(w.in), w.out) << w.in;
    EXPECT_EQ(c.MinHeight(), 0);
    c.SetMaxWidth(80); // below the minimum: the minimum follows
    EXPECT_EQ(c.MinWidth(), 80);
    c.SetMinWidth(80); // unchanged: no notice
    // The three notices come from minimum 100, maximum 300 and maximum 80. The minimum that
    // follows to 80 adds none of its own, and -4 is stored as the 0 already there.
    EXPECT_EQ(changes, 3);
}

TEST(MarginsTest, DefaultsAndChangeNotice) {
    TMargins m;
    EXPECT_EQ(m.Left() + m.Top() + m.Right() + m.Bottom(), 12);
    int changes = 0;
    m.OnChange = [&] { ++changes; };
    m.SetBounds(8, 5, 8, 5);
    m.SetLeft(8);
    // Setting four sides at once is told once, and a repeated left of 8 not at all.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(m.Top(), 5);
}
