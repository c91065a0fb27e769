/*
 * Covers two margin classes with different notification rules: TNxMargins reports a write even
 * when the value stays equal, TMargins reports real changes alone. Lambdas count the callbacks.
 */
#include "controls/common/TMargins.h"
#include "controls/common/TNxMargins.h"

#include <gtest/gtest.h>

using namespace nx;

TEST(Margins, IndentNotifiesEveryWrite) {
    TNxMargins m;
    EXPECT_EQ(m.Left(), 9);
    EXPECT_EQ(m.Top(), 5);
    EXPECT_EQ(m.Right(), 8);
    EXPECT_EQ(m.Bottom(), 4);
    int changes = 0;
    cl::TObject* sender = nullptr;
    m.OnChange = [&](cl::TObject* s) {
        ++changes;
        sender = s;
    };
    m.SetLeft(9); // equal value: still one notification
    m.SetTop(1);
    m.SetRight(2);
    m.SetBottom(3);
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(sender, &m);
    // Four values written together make one notification, so the count goes from 4 to 5.
    m.SetRect(1, 2, 3, 4);
    EXPECT_EQ(changes, 5);
    // Right and bottom are distances from the far edges: 100 - 3 = 97 and 50 - 4 = 46.
    const cl::TRect r = m.AsRect(100, 50);
    EXPECT_EQ(r, cl::Rect(1, 2, 97, 46));
}

TEST(Margins, LabelMarginsNotifyOnlyChanges) {
    TMargins m;
    EXPECT_EQ(m.Horizontal(), 0);
    EXPECT_EQ(m.Vertical(), 0);
    int updates = 0;
    m.OnUpdate = [&](cl::TObject*) { ++updates; };
    m.SetHorizontal(0);
    EXPECT_EQ(updates, 0);
    m.SetHorizontal(3);
    EXPECT_EQ(updates, 1);
    m.SetHorizontal(3);
    m.SetVertical(0);
    EXPECT_EQ(updates, 1);
    m.SetVertical(2);
    EXPECT_EQ(updates, 2);
}

TEST(Margins, AssignCopiesValues) {
    TNxMargins a, b;
    a.SetRect(1, 2, 3, 4);
    int changes = 0;
    b.OnChange = [&](cl::TObject*) { ++changes; };
    // Assign notifies the target once, not once per side.
    b.Assign(&a);
    EXPECT_EQ(b.AsRect(10, 10), cl::Rect(1, 2, 7, 6));
    EXPECT_EQ(changes, 1);
}
