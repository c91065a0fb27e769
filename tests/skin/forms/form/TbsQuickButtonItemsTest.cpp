// The caption's quick buttons: what assigning a button copies, and when a
// change of a button repaints the caption.
#include "skin/forms/form/caption/TbsQuickButtonItems.h"
#include "skin/forms/form/caption/TbsQuickButtonItem.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/core/components/TComponent.h"

#include <gtest/gtest.h>

using namespace skinforms;

namespace {

// Checks a collection of caption buttons from outside, with a bare component as owner and a
// counting lambda or nothing as repaint callback. Assign has to carry over image index, hint,
// enabled and visible, while the target's click handler, Active flag and ItemRect stay as they
// were. A change of one button has to reach the callback handed to the collection exactly once,
// and not at all once the owner has begun loading.
TEST(TbsQuickButtonItemsTest, AssignCopiesTheLooksButKeepsTheClickMenuAndState) {
    cl::TComponent form(nullptr);
    TbsQuickButtonItems buttons(&form, nullptr);
    TbsQuickButtonItem& source = *buttons.AddButton();
    source.SetImageIndex(3);
    source.Hint = u"Print";
    source.SetEnabled(false);
    source.SetVisible(false);
    int sourceClicks = 0;
    source.OnClick = [&](cl::TObject*) { ++sourceClicks; };
    TbsQuickButtonItem& target = *buttons.AddButton();
    int targetClicks = 0;
    target.OnClick = [&](cl::TObject*) { ++targetClicks; };
    // Set on the target alone, so a copy that took too much would overwrite them.
    target.Active = true;
    target.ItemRect = cl::Rect(1, 2, 3, 4);

    target.Assign(&source);

    EXPECT_EQ(target.ImageIndex(), 3);
    EXPECT_EQ(target.Hint, u"Print");
    EXPECT_FALSE(target.Enabled());
    EXPECT_FALSE(target.Visible());
    // Running the handler shows whose it is: a copied one would raise sourceClicks instead.
    cl::CallOutLast(target.OnClick, &target);
    EXPECT_EQ(targetClicks, 1);
    EXPECT_EQ(sourceClicks, 0);
    EXPECT_TRUE(target.Active);
    EXPECT_EQ(target.ItemRect, cl::Rect(1, 2, 3, 4));
}

TEST(TbsQuickButtonItemsTest, AChangeRepaintsTheCaptionOnceAndNothingWhileLoading) {
    struct Case {
        const char* name;
        void (*change)(TbsQuickButtonItem&);
    };
    const Case cases[] = {
        {"visible", [](TbsQuickButtonItem& b) { b.SetVisible(false); }},
        {"enabled", [](TbsQuickButtonItem& b) { b.SetEnabled(false); }},
        {"image", [](TbsQuickButtonItem& b) { b.SetImageIndex(2); }},
    };
    for (const Case& c : cases) {
        for (const bool loading : {false, true}) {
            SCOPED_TRACE(::testing::Message() << c.name << (loading ? " loading" : ""));
            cl::TComponent form(nullptr);
            int repaints = 0;
            TbsQuickButtonItems buttons(&form, [&] { ++repaints; });
            TbsQuickButtonItem& button = *buttons.AddButton();
            // With two buttons in the collection, a repaint per button would count 2 instead of 1.
            buttons.AddButton();
            if (loading) form.BeginLoading();
            // Drops whatever adding the buttons counted, so the number below belongs to the change
            // alone.
            repaints = 0;
            c.change(button);
            EXPECT_EQ(repaints, loading ? 0 : 1);
        }
    }
}

} // namespace
