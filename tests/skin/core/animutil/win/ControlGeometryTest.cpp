/*
 * Compares control geometry and picture regions with what the Windows API itself reports. The
 * first test derives the expected client offset of a real form from its window rectangle and
 * client origin, then contrasts it with a child that has no edges of its own. The second builds a
 * region with very many separate pieces and probes it point by point.
 */
#include "skin/core/animutil/win/ControlGeometry.h"

#include "classlib/gui/extctrls/TPaintBox.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/window/ClientOffset.h"
#include "classlib/image/PixelBuffer.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace skincore;

namespace {

TEST(ControlGeometry, ClientOffsetIsTheWidthOfTheNonClientEdges) {
    wintest::App();
    auto form = std::make_unique<cl::TCustomForm>(nullptr);
    form->SetBorderStyle(cl::bsSizeable);
    form->SetBounds(50, 60, 300, 200);
    RECT window{};
    ::GetWindowRect(form->Handle(), &window);
    // The client origin in screen coordinates, less the window's corner, is the thickness of the
    // left and top edges.
    POINT client{0, 0};
    ::ClientToScreen(form->Handle(), &client);
    const cl::TPoint offset = cl::ClientOffsetInWindow(*form);
    EXPECT_EQ(offset, (cl::TPoint{client.x - window.left, client.y - window.top}));
    EXPECT_GT(offset.Y, offset.X); // the caption
    const cl::TRect inWindow = skincore::GetClientRectInWindow(*form);
    EXPECT_EQ(inWindow.TopLeft(), offset);
    EXPECT_EQ(skincore::GetControlBounds(*form), (cl::TRect{50, 60, 350, 260}));

    // Declared after the form, so it is destroyed first, while its parent still exists.
    cl::TPaintBox box(nullptr);
    box.SetParent(form.get());
    box.SetBounds(5, 6, 20, 10);
    EXPECT_EQ(cl::ClientOffsetInWindow(box), (cl::TPoint{0, 0}));
    // Bounds are in the parent's coordinates: 5 + 20 = 25 and 6 + 10 = 16.
    EXPECT_EQ(skincore::GetControlBounds(box), (cl::TRect{5, 6, 25, 16}));
}

TEST(ControlGeometry, RegionFromPictureCoversTheMaskColour) {
    cl::PixelBuffer picture(200, 120, 0xFFFFFFFF);
    for (int y = 0; y < 120; ++y) {
        // Every third pixel, shifted from row to row, so no two in a row touch. Each one is a run
        // of its own, which makes 8000 rectangles for the region.
        for (int x = y % 3; x < 200; x += 3) picture.SetPixel(x, y, 0xFF00FF00);
    }
    const cl::UniqueRegion region =
        skincore::CreateRegionFromPicture(ViewOf(picture), 200, 120, 0x00FF00, skincore::mmInclude);
    ASSERT_TRUE(region);
    // Steps of 11 rows still meet all three shifts, as 11 leaves 2 when divided by 3.
    for (int y = 0; y < 120; y += 11) {
        for (int x = 0; x < 200; ++x) ASSERT_EQ(::PtInRegion(region.Get(), x, y) != 0, x % 3 == y % 3) << x << "," << y;
    }
    // With no matching pixel the result holds no region at all.
    EXPECT_FALSE(skincore::CreateRegionFromPicture(ViewOf(picture), 200, 120, 0x123456, skincore::mmInclude));
}

} // namespace
