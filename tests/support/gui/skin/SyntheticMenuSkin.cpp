/*
 * Paints a stacked line picture and a bordered square from flat colours, then hangs a menu-line
 * element, an optional header label and an optional popup-window section on a skin the caller
 * owns. The band offsets drive both the painting and the element rectangles, so the two stay in
 * step when a size constant changes. AddSyntheticMenus adds a picture before the element that
 * shows it, because the element refers to it by the index that Add returns.
 */
#include "tests/support/gui/skin/SyntheticMenuSkin.h"

#include "skin/core/data/TbsSkinData.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/elements/TbsDataSkinLabelControl.h"
#include "skin/core/objects/TbsDataSkinMenuItem.h"
#include "skin/core/sections/TbsDataSkinPopupWindow.h"
#include "tests/support/gui/skin/SkinPictureOf.h"

#include <memory>

namespace testing_support {

namespace {

// Each top is the bottom of the band above it: active 20, divider 40, header 44, frames 60, total
// height 100. Resizing one band moves those below it.
constexpr int kMenuActiveTop = kMenuLineHeight;
constexpr int kMenuDividerTop = 2 * kMenuLineHeight;
constexpr int kMenuHeaderTop = kMenuDividerTop + kMenuDividerHeight;
constexpr int kMenuFramesTop = kMenuHeaderTop + kMenuHeaderHeight;
constexpr int kMenuLinesPictureHeight = kMenuFramesTop + 2 * kMenuLineHeight;

// The bottom row is exclusive, so one band's bottom serves as the next one's top without overlap.
void FillMenuBand(cl::PixelBuffer& pixels, int top, int bottom, std::uint32_t rgb) {
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < pixels.Width(); ++x) pixels.SetPixel(x, y, 0xFF000000u | rgb);
}

// The line pictures stacked: normal, active, divider, header, two frames.
std::unique_ptr<skincore::TbsSkinPicture> MenuLinesPicture() {
    cl::PixelBuffer pixels(kMenuLineWidth, kMenuLinesPictureHeight, 0xFF000000u);
    FillMenuBand(pixels, 0, kMenuActiveTop, kMenuLineColor);
    FillMenuBand(pixels, kMenuActiveTop, kMenuDividerTop, kMenuActiveLineColor);
    FillMenuBand(pixels, kMenuDividerTop, kMenuHeaderTop, kMenuDividerColor);
    FillMenuBand(pixels, kMenuHeaderTop, kMenuFramesTop, kMenuHeaderColor);
    FillMenuBand(pixels, kMenuFramesTop, kMenuFramesTop + kMenuLineHeight, kMenuFirstFrameColor);
    FillMenuBand(pixels, kMenuFramesTop + kMenuLineHeight, kMenuLinesPictureHeight, kMenuSecondFrameColor);
    return SkinPictureOf(pixels);
}

// The square starts in the border colour and the loop overpaints rows and columns 5 to 24, which
// leaves 5 of the 30 pixels as border on each side.
std::unique_ptr<skincore::TbsSkinPicture> MenuFramePicture() {
    cl::PixelBuffer pixels(kMenuFramePicture, kMenuFramePicture, 0xFF000000u | kMenuFrameColor);
    for (int y = kMenuFrameBorder; y < kMenuFramePicture - kMenuFrameBorder; ++y)
        for (int x = kMenuFrameBorder; x < kMenuFramePicture - kMenuFrameBorder; ++x)
            pixels.SetPixel(x, y, 0xFF000000u | kMenuItemsColor);
    return SkinPictureOf(pixels);
}

std::unique_ptr<skincore::TbsDataSkinMenuItem> MenuLineElement(int picture) {
    auto e = std::make_unique<skincore::TbsDataSkinMenuItem>(u"menuitem");
    e->ActivePictureIndex = picture;
    e->SkinRect = cl::Rect(0, 0, kMenuLineWidth, kMenuLineHeight);
    e->ActiveSkinRect = cl::Rect(0, kMenuActiveTop, kMenuLineWidth, kMenuActiveTop + kMenuLineHeight);
    e->DividerRect = cl::Rect(0, kMenuDividerTop, kMenuLineWidth, kMenuHeaderTop);
    e->TextRct = cl::Rect(kMenuLineMargin, 0, kMenuLineWidth - kMenuLineMargin, kMenuLineHeight);
    e->ItemLO = e->ItemRO = e->DividerLO = e->DividerRO = kMenuLineMargin;
    e->FontName = kMenuFontName;
    e->FontHeight = kMenuFontHeight;
    // The casts keep the bits as they are and swap no channels, so these colours must have equal
    // red and blue bytes.
    e->FontColor = static_cast<cl::TColor>(kMenuFontColor);
    e->ActiveFontColor = static_cast<cl::TColor>(kMenuActiveFontColor);
    e->UnEnabledFontColor = static_cast<cl::TColor>(0x808080);
    return e;
}

std::unique_ptr<skincore::TbsDataSkinLabelControl> MenuHeaderElement(int picture) {
    auto e = std::make_unique<skincore::TbsDataSkinLabelControl>(u"menuheader");
    e->PictureIndex = picture;
    e->SkinRect = cl::Rect(0, kMenuHeaderTop, kMenuLineWidth, kMenuFramesTop);
    // Cut positions count from the header's own corner (x 4 and 36, rows 0 to 16), while SkinRect
    // gives its place in the picture, rows 44 to 60.
    e->Cut.LTPoint = {kMenuLineMargin, 0};
    e->Cut.RTPoint = {kMenuLineWidth - kMenuLineMargin, 0};
    e->Cut.ClRect = cl::Rect(kMenuLineMargin, 0, kMenuLineWidth - kMenuLineMargin, kMenuHeaderHeight);
    e->FontName = u"Arial";
    e->FontHeight = 12;
    e->FontColor = static_cast<cl::TColor>(kMenuHeaderFontColor);
    return e;
}

// Replaces a popup-window section the skin already had. The cut points at 5 and 25 fall exactly on
// the painted border, so ItemsRect is the 20 x 20 inner square.
void AddMenuFrame(skincore::TbsSkinData& skin, int picture) {
    skin.PopupWindow = std::make_unique<skincore::TbsDataSkinPopupWindow>();
    skincore::TbsDataSkinPopupWindow& frame = *skin.PopupWindow;
    constexpr int b = kMenuFrameBorder;
    constexpr int p = kMenuFramePicture;
    frame.WindowPictureIndex = picture;
    frame.Cut.LTPoint = {b, b};
    frame.Cut.RTPoint = {p - b, b};
    frame.Cut.LBPoint = {b, p - b};
    frame.Cut.RBPoint = {p - b, p - b};
    frame.ItemsRect = cl::Rect(b, b, p - b, p - b);
    frame.ScrollMarkerColor = static_cast<int>(kMenuScrollMarkerColor);
    frame.ScrollMarkerActiveColor = static_cast<int>(kMenuScrollMarkerActiveColor);
}

} // namespace

cl::TRect MenuAnimateStrip() {
    return cl::Rect(0, kMenuFramesTop, kMenuLineWidth, kMenuLinesPictureHeight);
}

void AddSyntheticMenus(skincore::TbsSkinData& skin, SyntheticMenuParts parts) {
    // The index is taken from Add, not fixed, because the skin may already hold pictures; the
    // header label shares the same one.
    const int lines = skin.FActivePictures.Add(MenuLinesPicture());
    skin.ObjectList.Add(MenuLineElement(lines));
    if (parts.Header) skin.CtrlList.Add(MenuHeaderElement(lines));
    // The frame picture is added while the argument is evaluated, so it is in the list before the
    // section names it.
    if (parts.Frame) AddMenuFrame(skin, skin.FActivePictures.Add(MenuFramePicture()));
    skin.Empty = false;
}

} // namespace testing_support
