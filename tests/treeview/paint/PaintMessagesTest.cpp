// The paint messages on a shown tree: what the window shows after a paint
// (scrolled, with a fixed column, and for part of the client only), a print
// of the client into a foreign device context, and the bevel frame.
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "tests/support/gui/StdControlTestSupport.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/treeview/paint/PaintTestSupport.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/core/VTreeHelpers.h"

#include <gtest/gtest.h>

using namespace tv;

namespace {

using painttest::Rgb;
using testing_support::ScreenCapture;

constexpr std::uint32_t White = 0xFFFFFF;
constexpr TColor Stripe = 0x00E0FF;
constexpr TColor RowMark = 0xC08040;

class PaintMessagesTest : public testing::Test {
protected:
    // Forty rows; every row but the fifth is plain, the fifth is marked by
    // its erase colour. Columns of 60 (coloured, fixed when asked) and 300.
    TVTWindowTree& MakeTree(bool fixed = false) {
        TVTWindowTree& tree = host.MakeTree(200, 120);
        tree.SetBorderStyle(bsNone);
        tree.SetColor(cl::clWhite);
        TVTHeader& header = tree.Header();
        TVTreeColumn& first = header.Columns().Add();
        first.SetWidth(60);
        first.SetColor(Stripe);
        TVTColumnOptions options = first.Options() - TVTColumnOptions{coParentColor};
        if (fixed) options.Include(coFixed);
        first.SetOptions(options);
        header.Columns().Add().SetWidth(300);
        tree.ScrollBarOptions().SetScrollBars(ssNone);
        tree.HandleNeeded();
        tree.SetRootNodeCount(40);
        tree.OnBeforeItemErase = [](TBaseVTree&, cl::TCanvas&, PVNode node, const cl::TRect&, TColor& color,
                                    TItemEraseAction& action) {
            if (NodeIndex(node) != 4) return;
            color = RowMark;
            action = eaColor;
        };
        return tree;
    }

    painttest::TreeHost host{true};
};

TEST_F(PaintMessagesTest, TheWindowShowsTheScrolledTree) {
    TVTWindowTree& tree = MakeTree();
    tree.SetOffsetY(-36);
    const ScreenCapture shot = stdtest::CaptureClient(tree);
    painttest::Keep(shot, "window-scrolled");
    // Row 4 (the marked one) now sits two rows from the top.
    EXPECT_EQ(Rgb(RowMark), shot.Pixel(120, 2 * 18 + 9));
    EXPECT_EQ(White, shot.Pixel(120, 1 * 18 + 9));
    EXPECT_EQ(Rgb(Stripe), shot.Pixel(30, 9));
}

TEST_F(PaintMessagesTest, AFixedColumnStaysWhenTheTreeScrollsSideways) {
    TVTWindowTree& tree = MakeTree(true);
    tree.SetOffsetX(-50);
    ASSERT_EQ(50, tree.EffectiveOffsetX());
    const ScreenCapture shot = stdtest::CaptureClient(tree);
    painttest::Keep(shot, "window-fixed-column");
    EXPECT_EQ(Rgb(Stripe), shot.Pixel(30, 9));
    EXPECT_EQ(Rgb(Stripe), shot.Pixel(59, 9));
    EXPECT_EQ(White, shot.Pixel(61, 9));
    EXPECT_EQ(Rgb(RowMark), shot.Pixel(100, 4 * 18 + 9));
}

TEST_F(PaintMessagesTest, APartialUpdatePaintsOnlyItsRows) {
    TVTWindowTree& tree = MakeTree();
    (void)stdtest::CaptureClient(tree);
    int rows = 0;
    tree.OnBeforeItemPaint = [&](TBaseVTree&, cl::TCanvas&, PVNode, const cl::TRect&, bool&) { ++rows; };
    const RECT part{0, 40, 200, 60};
    ::InvalidateRect(tree.Handle(), &part, FALSE);
    ::UpdateWindow(tree.Handle());
    EXPECT_EQ(2, rows) << "rows 2 and 3 meet the area";
}

TEST_F(PaintMessagesTest, PrintingTheClientLeavesOutColumnColours) {
    TVTWindowTree& tree = MakeTree();
    cl::TBitmap target(200, 120, cl::pf32bit);
    ::SendMessageW(tree.Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(target.Canvas().Handle()), PRF_CLIENT);
    std::vector<std::uint32_t> pixels;
    const cl::PixelBuffer buffer = target.ToPixelBuffer();
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 200; ++x) pixels.push_back(buffer.Pixel(x, y) & 0xFFFFFF);
    const ScreenCapture shot = ScreenCapture::FromPixels(200, 120, pixels);
    painttest::Keep(shot, "print-client");
    EXPECT_EQ(White, shot.Pixel(30, 9));
    EXPECT_EQ(Rgb(RowMark), shot.Pixel(120, 4 * 18 + 9));
}

TEST_F(PaintMessagesTest, BevelAndBorderWidthFrameTheWindow) {
    TVTWindowTree& tree = MakeTree();
    tree.Colors().SetColor(ciBorderColor, 0x0000FF);
    tree.SetBevelKind(cl::bkFlat);
    tree.SetBevelInner(cl::bvNone);
    tree.SetBevelOuter(cl::bvRaised);
    tree.SetBevelWidth(1);
    tree.SetBorderWidth(2);
    ::RedrawWindow(tree.Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    const std::uint32_t red = Rgb(0x0000FF);
    // Once the screen shows the repainted frame.
    const ScreenCapture frame = wintest::CaptureWhen(
        tree.Handle(), [&](const ScreenCapture& shot) { return shot.Pixel(1, shot.Height() / 2) == red; }, 3000);
    painttest::Keep(frame, "window-bevel-border");
    // One pixel of flat bevel, then two of the border colour, then the client.
    const int y = frame.Height() / 2;
    EXPECT_NE(red, frame.Pixel(0, y));
    EXPECT_EQ(red, frame.Pixel(1, y));
    EXPECT_EQ(red, frame.Pixel(2, y));
    EXPECT_NE(red, frame.Pixel(3, y));
    EXPECT_EQ(red, frame.Pixel(frame.Width() - 2, y));
    EXPECT_EQ(red, frame.Pixel(frame.Width() / 2, frame.Height() - 3));
}

} // namespace
