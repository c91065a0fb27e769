// Image lists: adding (plain, masked, strips, icons), drawing enabled and
// disabled into off-screen bitmaps, shared lists and change links.
#include "classlib/gui/graphics/TImageList.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TIcon.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

using cl::TBitmap;
using cl::TImageList;

namespace {

// A 4 x 4 blue square inside an 8 x 8 fuchsia tile; a strip holds `tiles` of them.
const TBitmap& Tiles(int tiles) {
    // Each strip is built on first use and then kept for the whole run, so the returned reference
    // stays valid. Tests share the strips, which is why callers get them as const.
    static std::map<int, std::unique_ptr<TBitmap>> strips;
    auto& strip = strips[tiles];
    if (!strip) {
        strip = std::make_unique<TBitmap>(8 * tiles, 8, cl::pf24bit);
        strip->Canvas().Brush().SetColor(cl::clFuchsia);
        strip->Canvas().FillRect(cl::Rect(0, 0, 8 * tiles, 8));
        strip->Canvas().Brush().SetColor(cl::clBlue);
        // Tile i starts at x = 8 * i and its square covers the offsets 2 to 5 both ways. For tile
        // 1 that is x 10 to 13 and y 2 to 5.
        for (int i = 0; i < tiles; ++i) strip->Canvas().FillRect(cl::Rect(8 * i + 2, 2, 8 * i + 6, 6));
    }
    return *strip;
}

// A white 16 x 16 target.
class Target : public TBitmap {
public:
    // The size leaves room for an 8 x 8 image at (0, 0) and a second one at (8, 8) without
    // overlap.
    Target() : TBitmap(16, 16, cl::pf24bit) {
        Canvas().Brush().SetColor(cl::clWhite);
        Canvas().FillRect(cl::Rect(0, 0, 16, 16));
    }
};

} // namespace

// Replaces the system colours for one test, so the expected pixels do not depend on the desktop's
// settings. The source is set through a free function and would outlive the test, so TearDown
// takes it out again.
class SystemColorsFixed : public ::testing::Test {
protected:
    void SetUp() override {
        // Highlight and shadow get colours that differ from each other and from the blue, fuchsia
        // and white of the test images, so a pixel tells which part of the drawing set it.
        cl::SetSystemColorSource([](int index) {
            if (index == 20) return cl::clYellow; // button highlight
            if (index == 16) return cl::clGreen; // button shadow
            return cl::clBlack;
        });
    }
    void TearDown() override { cl::SetSystemColorSource({}); }
};

TEST(ImageList, MaskedImagesDrawOnlyTheirShape) {
    TImageList list(nullptr, 8, 8);
    EXPECT_EQ(list.Count(), 0);
    // The result is the index of the first image added. The strip is 24 pixels wide and the list's
    // images 8, which gives three.
    EXPECT_EQ(list.AddMasked(Tiles(3), cl::clFuchsia), 0); // a strip adds one image per tile
    EXPECT_EQ(list.Count(), 3);

    Target target;
    list.Draw(target.Canvas(), 4, 4, 2);
    const cl::PixelBuffer pixels = target.ToPixelBuffer();
    EXPECT_EQ(pixels.Pixel(7, 7), 0xFF0000FFu); // blue square at 4+2 .. 4+5
    EXPECT_EQ(pixels.Pixel(4, 4), 0xFFFFFFFFu); // fuchsia left out
    // (11, 11) is the last pixel of the image drawn at (4, 4), so the far corner is left out as
    // well.
    EXPECT_EQ(pixels.Pixel(11, 11), 0xFFFFFFFFu);

    list.Draw(target.Canvas(), 0, 0, 7); // beyond the count: nothing
    // Only indexes 0 to 2 exist. At (3, 3) any of the three tiles would have left blue.
    EXPECT_EQ(target.ToPixelBuffer().Pixel(3, 3), 0xFFFFFFFFu);
}

TEST(ImageList, PlainImagesWithAMaskBitmap) {
    TImageList list(nullptr, 8, 8);
    TBitmap mask(8, 8, cl::pf1bit);
    mask.Canvas().Brush().SetColor(cl::clWhite); // white: transparent
    mask.Canvas().FillRect(cl::Rect(0, 0, 8, 8));
    mask.Canvas().Brush().SetColor(cl::clBlack);
    mask.Canvas().FillRect(cl::Rect(0, 0, 4, 8));
    // Here the mask alone decides what is drawn. No colour is treated as transparent, so the
    // fuchsia in the left half appears too.
    EXPECT_EQ(list.Add(Tiles(1), &mask), 0);
    Target target;
    list.Draw(target.Canvas(), 0, 0, 0);
    const cl::PixelBuffer pixels = target.ToPixelBuffer();
    EXPECT_EQ(pixels.Pixel(1, 1), 0xFFFF00FFu); // the left half is drawn
    EXPECT_EQ(pixels.Pixel(3, 3), 0xFF0000FFu);
    // This pixel is blue in the image, so white here can only come from the mask.
    EXPECT_EQ(pixels.Pixel(5, 3), 0xFFFFFFFFu); // the right half is masked out
}

TEST_F(SystemColorsFixed, ADisabledImageIsEmbossedInButtonColours) {
    TImageList list(nullptr, 8, 8);
    list.AddMasked(Tiles(1), cl::clFuchsia);
    Target target;
    // The last argument, false, asks for the disabled look.
    list.Draw(target.Canvas(), 0, 0, 0, false);
    const cl::PixelBuffer pixels = target.ToPixelBuffer();
    // The shape covers 2 to 5 and its highlight copy 3 to 6. Both cover (3, 3), where the shadow
    // must win, so it is painted after the highlight. Only the highlight reaches (6, 6).
    EXPECT_EQ(pixels.Pixel(3, 3), 0xFF008000u); // shadow over the shape
    EXPECT_EQ(pixels.Pixel(6, 6), 0xFFFFFF00u); // highlight one pixel down-right
    EXPECT_EQ(pixels.Pixel(1, 1), 0xFFFFFFFFu);
    // The 10 x 10 area holds the image and its shifted copy. Exactly three colours may occur in
    // it, so neither the original blue nor a blended tone is left.
    std::set<std::uint32_t> colours;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) colours.insert(pixels.Pixel(x, y));
    EXPECT_EQ(colours, (std::set<std::uint32_t>{0xFFFFFFFFu, 0xFF008000u, 0xFFFFFF00u}));
}

TEST(ImageList, GetBitmapAndGetIconGiveTheImageBack) {
    TImageList list(nullptr, 8, 8);
    list.AddMasked(Tiles(2), cl::clFuchsia);
    TBitmap image;
    list.GetBitmap(1, image);
    EXPECT_EQ(image.Width(), 8);
    EXPECT_EQ(image.ToPixelBuffer().Pixel(3, 3), 0xFF0000FFu);
    // A bitmap has to show something where the image is transparent, and GetBitmap gives white
    // there instead of the fuchsia.
    EXPECT_EQ(image.ToPixelBuffer().Pixel(0, 0), 0xFFFFFFFFu);

    cl::TIcon icon;
    list.GetIcon(0, icon);
    EXPECT_EQ(icon.Width(), 8);
    // The icon goes back into the list it came from and follows images 0 and 1, so its index is 2.
    EXPECT_EQ(list.AddIcon(icon), 2);
}

TEST(ImageList, DeleteClearAndResizeChangeTheList) {
    TImageList list(nullptr, 8, 8);
    int changes = 0;
    cl::TChangeLink link;
    link.OnChange = [&](cl::TChangeLink& sender) {
        EXPECT_EQ(sender.Sender(), list.ChangeSender());
        ++changes;
    };
    list.RegisterChanges(&link);
    list.AddMasked(Tiles(3), cl::clFuchsia);
    list.Delete(0);
    EXPECT_EQ(list.Count(), 2);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    // Adding the strip counts as one change although it brings three images. With Delete and Clear
    // that makes 3.
    EXPECT_EQ(changes, 3);
    list.SetSize(16, 16);
    EXPECT_EQ(changes, 4);
    int width = 0;
    int height = 0;
    ::ImageList_GetIconSize(list.Handle(), &width, &height);
    // The size is asked from the platform list itself, so SetSize must reach the handle and not
    // just the component's own fields.
    EXPECT_EQ(width, 16);
    list.UnRegisterChanges(&link);
    list.Clear();
    // The list changed again, but the link is no longer registered, so the count stays.
    EXPECT_EQ(changes, 4);
}

TEST(ImageList, ASharedListIsWrappedNotOwned) {
    const HIMAGELIST platform = ::ImageList_Create(12, 10, ILC_COLOR32 | ILC_MASK, 1, 1);
    {
        TImageList shared;
        // With shared images the component leaves the handle alone when it ends. The platform list
        // can therefore still be used after this block and then be handed to an owner.
        shared.SetShareImages(true);
        shared.SetHandle(platform);
        EXPECT_EQ(shared.Width(), 12);
        EXPECT_EQ(shared.Height(), 10);
    }
    EXPECT_EQ(::ImageList_GetImageCount(platform), 0); // still alive
    TImageList owner;
    owner.SetHandle(platform); // owned from here, destroyed with the component
}

TEST(ImageList, BackgroundColourFillsUnderTheImage) {
    TImageList list(nullptr, 8, 8);
    list.AddMasked(Tiles(1), cl::clFuchsia);
    list.SetBkColor(cl::clRed);
    Target target;
    list.Draw(target.Canvas(), 0, 0, 0);
    // (0, 0) is a transparent pixel of the image, and the list's background colour fills it.
    EXPECT_EQ(target.ToPixelBuffer().Pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(target.ToPixelBuffer().Pixel(3, 3), 0xFF0000FFu);
    // dsTransparent overrides the background colour for this one call, so the target's white shows
    // through although the list is still set to red.
    list.Draw(target.Canvas(), 8, 8, 0, cl::dsTransparent, cl::itImage);
    EXPECT_EQ(target.ToPixelBuffer().Pixel(8, 8), 0xFFFFFFFFu);
}
