// The parent's background behind a windowed child: taken at the child's client
// origin (inside its border), with every windowless sibling under it, since
// those paint on the parent's surface below all child windows, whatever their
// place in the list.
#include "classlib/gui/window/ParentBackground.h"
#include "classlib/gui/extctrls/TPaintBox.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/window/TCustomControl.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

namespace {

class BorderedChild : public cl::TCustomControl {
public:
    using cl::TCustomControl::TCustomControl;

protected:
    void CreateParams(cl::TCreateParams& params) override {
        cl::TCustomControl::CreateParams(params);
        params.Style |= WS_BORDER;
    }
};

void FillWith(cl::TPaintBox& box, cl::TColor colour) {
    box.OnPaint = [&box, colour](cl::TObject*) {
        box.Canvas().Brush().SetColor(colour);
        box.Canvas().FillRect(cl::Rect(0, 0, box.Width(), box.Height()));
    };
}

} // namespace

TEST(ParentBackground, AWindowedChildShowsEveryWindowlessSiblingFromItsClientOrigin) {
    wintest::App();
    cl::TCustomControl parent;
    parent.SetBounds(0, 0, 100, 60);
    parent.SetColor(cl::clLime);
    parent.HandleNeeded();
    BorderedChild child;
    cl::TPaintBox before, after;
    before.SetBounds(0, 0, 30, 60);
    child.SetBounds(20, 10, 40, 40);
    after.SetBounds(50, 0, 50, 60);
    FillWith(before, cl::clRed);
    FillWith(after, cl::clBlue);
    before.SetParent(&parent);
    child.SetParent(&parent);
    after.SetParent(&parent);
    child.HandleNeeded();
    cl::TBitmap target(38, 38, cl::pf32bit);
    cl::PaintParentBackground(child, target.Canvas());
    // The client area starts one pixel inside the border: parent x 21 + x.
    EXPECT_EQ(target.Canvas().Pixel(8, 20), cl::clRed); // parent x 29
    EXPECT_EQ(target.Canvas().Pixel(9, 20), cl::clLime); // parent x 30
    EXPECT_EQ(target.Canvas().Pixel(28, 20), cl::clLime); // parent x 49
    EXPECT_EQ(target.Canvas().Pixel(29, 20), cl::clBlue); // parent x 50: "after" lies under the window too
    EXPECT_FALSE(parent.ControlState().Contains(cl::csPaintCopy));
    EXPECT_FALSE(after.ControlState().Contains(cl::csPaintCopy));
}
