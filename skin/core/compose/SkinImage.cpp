/*
 * Sizes skin bitmaps and hands pixel views of them to the Compose routines, which do the drawing.
 * The nine-piece, strip and band functions work out a target size and pass it through Sized, while
 * CreateStretchImage draws at the size the bitmap already has. A view carries a raw pixel pointer,
 * so the size must be set before the view is taken. A size without pixels travels on as an empty
 * view.
 */
#include "skin/core/compose/SkinImage.h"

#include <algorithm>

namespace skincore {

// The view keeps the pointer that Bits returned, so take a new one after changing the bitmap's
// size.
SkinPixels ViewOf(TbsBitmap& bitmap) {
    if (bitmap.Empty()) return {};
    return {bitmap.Bits(), bitmap.Width(), bitmap.Height()};
}

ConstSkinPixels ViewOf(const TbsBitmap& bitmap) {
    if (bitmap.Empty()) return {};
    return {bitmap.Bits(), bitmap.Width(), bitmap.Height()};
}

namespace {

// The target at the new size, or an empty view when that size holds no pixel
// (a skin bitmap keeps its old size then, and nothing may be drawn into it).
SkinPixels Sized(TbsBitmap& target, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    // Setting the size first makes the pointer, width and height in the view all describe the new
    // pixels.
    target.SetSize(width, height);
    return ViewOf(target);
}

// A strip is as tall (wide) as its element, counted within the picture: a skin
// file may give the element any rectangle, and a strip of its claimed size
// could not even be allocated. Without a picture nothing is drawn, and the
// strip keeps the element's size.
int HeightInPicture(const cl::TRect& skinRect, const ConstSkinPixels& picture) {
    if (picture.Empty()) return HeldExtent(skinRect.Top, skinRect.Bottom);
    const int h = picture.Height;
    // Both edges are clamped before they are subtracted: Top -5 and Bottom 40 in a picture 30 high
    // give 0..30, a height of 30. A reversed rectangle gives 0, which Sized turns into an empty
    // view.
    return HeldExtent(std::clamp(skinRect.Top, 0, h), std::clamp(skinRect.Bottom, 0, h));
}
int WidthInPicture(const cl::TRect& skinRect, const ConstSkinPixels& picture) {
    if (picture.Empty()) return HeldExtent(skinRect.Left, skinRect.Right);
    const int w = picture.Width;
    // Left 10 and Right 500 in a picture 200 wide give 10..200, a width of 190.
    return HeldExtent(std::clamp(skinRect.Left, 0, w), std::clamp(skinRect.Right, 0, w));
}

} // namespace

void CreateSkinImage(const TbsNinePieceCut& cut, const TbsSkinDivision& fresh, TbsBitmap& target,
                     const ConstSkinPixels& picture, const cl::TRect& skinRect, int aw, int ah, bool drawClient) {
    // When aw or ah is not positive the target keeps its old size and pixels, because Sized
    // returns an empty view without touching it.
    ComposeSkinImage(Sized(target, aw, ah), picture, skinRect, cut, fresh, drawClient);
}

void CreateSkinImage2(const TbsNinePieceCut& cut, const TbsSkinDivision& fresh, TbsBitmap& target,
                      const ConstSkinPixels& picture, const cl::TRect& skinRect, int aw, int ah, bool drawClient) {
    CreateSkinImage(cut, fresh, target, picture, skinRect, aw, ah, drawClient);
}

void CreateSkinImageNoRight(const TbsNinePieceCut& cut, const TbsSkinDivision& fresh, TbsBitmap& target,
                            const ConstSkinPixels& picture, const cl::TRect& skinRect, int aw, int ah,
                            bool drawClient) {
    ComposeSkinImageNoRight(Sized(target, aw, ah), picture, skinRect, cut, fresh, drawClient);
}

void CreateStretchImage(TbsBitmap& target, const ConstSkinPixels& picture, const cl::TRect& skinRect,
                        const cl::TRect& clRect, bool drawClient) {
    ComposeStretchImage(ViewOf(target), picture, skinRect, clRect, drawClient);
}

// The unnamed int is the caller's height, which is ignored: the strip's height comes from skinRect
// and the picture.
void CreateHSkinImage(int lo, int ro, TbsBitmap& target, const ConstSkinPixels& picture, const cl::TRect& skinRect,
                      int aw, int, bool stretch) {
    ComposeHStrip(Sized(target, aw, HeightInPicture(skinRect, picture)), picture, skinRect, lo, ro, stretch,
                  StripPart::Whole);
}

// The target is still aw wide although the right end is not asked for, and ro is passed on all the
// same.
void CreateHSkinImageLeft(int lo, int ro, TbsBitmap& target, const ConstSkinPixels& picture, const cl::TRect& skinRect,
                          int aw, int, bool stretch) {
    ComposeHStrip(Sized(target, aw, HeightInPicture(skinRect, picture)), picture, skinRect, lo, ro, stretch,
                  StripPart::LeftAndMiddle);
}

void CreateHSkinImageMiddle(int lo, int ro, TbsBitmap& target, const ConstSkinPixels& picture,
                            const cl::TRect& skinRect, int aw, int, bool stretch) {
    ComposeHStrip(Sized(target, aw, HeightInPicture(skinRect, picture)), picture, skinRect, lo, ro, stretch,
                  StripPart::MiddleOnly);
}

// Here the width argument is the ignored one. An element 20 wide and 60 high, lying wholly within
// the picture, gives a 20 x 300 target for ah 300.
void CreateVSkinImage(int to, int bo, TbsBitmap& target, const ConstSkinPixels& picture, const cl::TRect& skinRect, int,
                      int ah, bool stretch) {
    ComposeVStrip(Sized(target, WidthInPicture(skinRect, picture), ah), picture, skinRect, to, bo, stretch);
}

void CreateSkinBorderImages(const TbsNinePieceCut& cut, const TbsSkinDivision& fresh, TbsBitmap& leftImage,
                            TbsBitmap& topImage, TbsBitmap& rightImage, TbsBitmap& bottomImage,
                            const ConstSkinPixels& picture, const cl::TRect& skinRect, int aw, int ah) {
    // The rows hold references, so Sized changes the caller's own bitmaps even though the table is
    // const.
    const struct {
        SkinBand band;
        TbsBitmap& image;
    } bands[] = {{SkinBand::Top, topImage},
                 {SkinBand::Bottom, bottomImage},
                 {SkinBand::Left, leftImage},
                 {SkinBand::Right, rightImage}};
    for (const auto& [band, image] : bands) {
        const cl::TSize size = BorderBandSize(band, cut.Division(), fresh, aw, ah);
        // Sized would leave the bitmap alone for such a size anyway; skipping here also spares the
        // compose call.
        if (size.cx <= 0 || size.cy <= 0) continue;
        ComposeBorderBand(band, Sized(image, size.cx, size.cy), picture, skinRect, cut, fresh);
    }
}

// The bitmaps come in the order top, left, right, bottom, while CreateSkinBorderImages takes left,
// top, right, bottom. They share one type, so a swapped pair compiles without complaint. The
// unnamed last int, the height, is not used.
void CreateSkinMaskImages(const TbsSkinDivision& stored, const TbsSkinDivision& fresh, const ConstSkinPixels& mask,
                          TbsBitmap& topImage, TbsBitmap& leftImage, TbsBitmap& rightImage, TbsBitmap& bottomImage,
                          int aw, int) {
    const struct {
        SkinBand band;
        TbsBitmap& image;
    } bands[] = {{SkinBand::Left, leftImage},
                 {SkinBand::Right, rightImage},
                 {SkinBand::Top, topImage},
                 {SkinBand::Bottom, bottomImage}};
    for (const auto& [band, image] : bands) {
        // Only the width is passed on; what the bands need of the new height has to come from
        // fresh.
        const cl::TSize size = MaskBandSize(band, stored, fresh, mask.Width, mask.Height, aw);
        if (size.cx <= 0 || size.cy <= 0) continue;
        ComposeMaskBand(band, Sized(image, size.cx, size.cy), mask, stored, fresh);
    }
}

} // namespace skincore
