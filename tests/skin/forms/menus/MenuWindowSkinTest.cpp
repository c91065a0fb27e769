// The menu window's frame composed from the skin's popup-window picture on a
// memory canvas.
#include "skin/forms/menus/MenuWindowSkin.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/sections/TbsDataSkinPopupWindow.h"
#include "tests/skin/forms/menus/MenuPixels.h"
#include "tests/support/gui/skin/SkinPictureOf.h"
#include "tests/support/gui/skin/SyntheticMenuSkin.h"

#include <gtest/gtest.h>

#include <optional>

using menu_test::RgbAt;
using menu_test::RgbOf;

namespace {

// The synthetic menus' frame picture: a square whose border and items area
// are each one colour.
constexpr std::uint32_t kFrameColour = testing_support::kMenuFrameColor;
constexpr std::uint32_t kItemsColour = testing_support::kMenuItemsColor;
constexpr int kPicture = testing_support::kMenuFramePicture;
constexpr int kBorder = testing_support::kMenuFrameBorder;

// The window drawn from the frame picture, or from pictureIndex when given.
std::unique_ptr<skincore::TbsSkinData> FrameSkin(std::optional<int> pictureIndex = std::nullopt) {
    auto skin = std::make_unique<skincore::TbsSkinData>(nullptr);
    testing_support::AddSyntheticMenus(*skin, {.Header = false});
    if (pictureIndex) skin->PopupWindow->WindowPictureIndex = *pictureIndex;
    return skin;
}

TEST(MenuWindowSkinTest, TheFrameKeepsItsBordersAroundTheItemsAreaAtAnySize) {
    auto skin = FrameSkin();
    const skinforms::MenuWindowSkin frame(skin.get());
    ASSERT_TRUE(frame.Usable());
    const cl::TSize window{100, 80};
    EXPECT_EQ(frame.FrameSize(), (cl::TSize{2 * kBorder, 2 * kBorder}));
    EXPECT_EQ(frame.ItemsRect(window), cl::Rect(kBorder, kBorder, 100 - kBorder, 80 - kBorder));
    cl::TBitmap canvas;
    canvas.SetSize(window.cx, window.cy);
    frame.DrawFrame(canvas.Canvas(), window);
    const struct {
        int x, y;
        std::uint32_t expected;
    } points[] = {
        {0, 0, kFrameColour},   {99, 79, kFrameColour},           {50, 2, kFrameColour},
        {97, 40, kFrameColour}, {kBorder, kBorder, kItemsColour}, {50, 40, kItemsColour},
        {94, 74, kItemsColour},
    };
    for (const auto& p : points) EXPECT_EQ(RgbAt(canvas, p.x, p.y), p.expected) << p.x << "," << p.y;
}

// The mask is black inside; a white corner pixel is cut out of the window, at
// the window's corner whatever its size.
TEST(MenuWindowSkinTest, TheMaskShapesTheWindowAtItsSize) {
    auto skin = FrameSkin();
    cl::PixelBuffer mask(kPicture, kPicture, 0xFF000000u);
    mask.SetPixel(kPicture - 1, kPicture - 1, 0xFFFFFFFFu);
    skin->PopupWindow->MaskPictureIndex = skin->FActivePictures.Add(testing_support::SkinPictureOf(mask));
    const skinforms::MenuWindowSkin frame(skin.get());
    cl::UniqueRegion region = frame.Region(cl::TSize{100, 80});
    HRGN shape = region.Release();
    ASSERT_NE(shape, nullptr);
    EXPECT_FALSE(::PtInRegion(shape, 99, 79));
    EXPECT_TRUE(::PtInRegion(shape, 0, 0));
    EXPECT_TRUE(::PtInRegion(shape, 50, 40));
    EXPECT_TRUE(::PtInRegion(shape, 98, 79));
    ::DeleteObject(shape);
}

TEST(MenuWindowSkinTest, WithoutAUsablePictureTheWindowKeepsThePlainFrame) {
    for (int index : {-1, 3}) {
        auto skin = FrameSkin(index);
        EXPECT_FALSE(skinforms::MenuWindowSkin(skin.get()).Usable()) << index;
    }
    EXPECT_FALSE(skinforms::MenuWindowSkin(nullptr).Usable());
}

} // namespace
