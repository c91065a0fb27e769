// The rubber band as the mouse draws it: past the drag threshold the band is
// painted, washed in its blend colour and framed when themes are on, a dotted
// focus frame on the classic path.
#include "tests/treeview/paint/PaintTestSupport.h"
#include "treeview/tree/TVTWindowTree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tv;

namespace {

// Drags a selection band over a three-node tree, once per drawing path, and probes the painted
// pixels. The press at (150, 120) and the move to (60, 70) fix the band's edges, which the later
// coordinates rely on. The capture is taken before the button is released, while the band is still
// active.
constexpr TColor BlendColor = 0x00C08000; // blue-ish, as BGR
constexpr TColor BorderColor = 0x00000080;

struct BandCase {
    bool classic;
    const char* picture;
};

// Both bounds are exclusive and may come in either order, so an unblended white or a solid blend
// colour fails.
bool Between(std::uint32_t value, std::uint32_t a, std::uint32_t b) {
    return value > std::min(a, b) && value < std::max(a, b);
}

TEST(RubberBandPaintTest, BandIsBlendedWhenThemedAndDottedOnTheClassicPath) {
    const std::vector<BandCase> cases = {{false, "mouse-rubber-band-themed"}, {true, "mouse-rubber-band-classic"}};
    for (const BandCase& c : cases) {
        painttest::TreeHost host(c.classic);
        TVTWindowTree& tree = host.MakeTree(240, 160);
        tree.SetBorderStyle(bsNone);
        tree.SetColor(cl::clWhite);
        tree.Colors().SetColor(ciSelectionRectangleBlendColor, BlendColor);
        tree.Colors().SetColor(ciSelectionRectangleBorderColor, BorderColor);
        // Added to the existing options rather than replacing them.
        tree.TreeOptions().SetSelectionOptions(tree.TreeOptions().SelectionOptions() +
                                               TVTSelectionOptions{toMultiSelect});
        tree.SetRootNodeCount(3);
        HWND window = tree.Handle();
        ::SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(150, 120));
        ::SendMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(60, 70));
        ASSERT_TRUE(tree.TreeStates().Contains(tsDrawSelecting));
        const testing_support::ScreenCapture shot = painttest::PaintClient(tree);
        painttest::Keep(shot, c.picture);
        const std::uint32_t white = 0xFFFFFF;
        const std::uint32_t inside = shot.Pixel(100, 95);
        if (!c.classic) {
            const std::uint32_t blend = painttest::Rgb(BlendColor);
            // Each colour channel is checked separately. For green, white gives 0xFF and the blend
            // colour 0x80, so the pixel must lie strictly between; a channel equal in both would
            // have no room between and is skipped.
            for (int shift : {0, 8, 16}) {
                const std::uint32_t channel = (inside >> shift) & 0xFF;
                const std::uint32_t from = (white >> shift) & 0xFF;
                const std::uint32_t to = (blend >> shift) & 0xFF;
                if (from != to) {
                    EXPECT_TRUE(Between(channel, from, to)) << "channel at " << shift;
                }
            }
            // x = 60 is the band's left edge and y = 70 its top, both probed away from the
            // corners.
            EXPECT_EQ(painttest::Rgb(BorderColor), shot.Pixel(60, 95));
            EXPECT_EQ(painttest::Rgb(BorderColor), shot.Pixel(100, 70));
        } else {
            EXPECT_EQ(white, inside);
            int dotted = 0;
            // Rows 72 to 117 are 46 pixels, staying clear of the corners; every other one drawn
            // gives 23, while a solid line would give 46 and a missing one 0.
            for (int y = 72; y < 118; ++y) dotted += shot.Pixel(60, y) != white ? 1 : 0;
            // Every other pixel of the frame is drawn.
            EXPECT_GT(dotted, 15);
            EXPECT_LT(dotted, 35);
        }
        ::SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(60, 70));
        // Releasing the button must clear the pending state as well as the active one.
        EXPECT_FALSE(tree.TreeStates().Intersects({tsDrawSelPending, tsDrawSelecting}));
    }
}

} // namespace
