/*
 * Paints one picture that holds a nine-piece frame cell, a divider, a band, a tab and a top line,
 * and adds two elements that both point at it. The part rectangles serve twice, as the areas to
 * paint and as the element rectangles, so a part moves in both places at once. AddSyntheticRibbon
 * adds the picture first and gives its index to both elements.
 */
#include "tests/support/gui/skin/SyntheticRibbonSkin.h"

#include "classlib/image/PixelBuffer.h"
#include "skin/core/barelements/TbsDataSkinAppMenu.h"
#include "skin/core/barelements/TbsDataSkinTabControl.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "tests/support/gui/skin/SkinPictureOf.h"

#include <memory>

namespace testing_support {

namespace {

// Where the parts lie in the ribbon's picture.
constexpr cl::TRect kRibbonFrameCell{0, 0, kCellWidth, kCellHeight};
constexpr cl::TRect kRibbonDivider{kCellWidth, 0, kCellWidth + kRibbonDividerWidth, kRibbonDividerHeight};
// The parts run left to right: cell 0 to 30, divider to 34, band to 40, tab to 60. Each starts at
// the right edge of the one before.
constexpr cl::TRect kRibbonBand{kCellWidth + kRibbonDividerWidth, 0, kCellWidth + kRibbonDividerWidth + 6, kCellHeight};
constexpr cl::TRect kRibbonTab{kRibbonBand.Right, 0, kRibbonBand.Right + 20, kRibbonTabHeight};
// Starts below the tab height of 21, not the cell height of 20, so it clears both. A tab height
// under the cell height would let this line paint over the frame cell. The picture comes to 60 x
// 24.
constexpr cl::TRect kRibbonTopLine{0, kRibbonTabHeight, kCellWidth, kRibbonTabHeight + kRibbonTopLineHeight};
constexpr int kRibbonPictureWidth = kRibbonTab.Right;
constexpr int kRibbonPictureHeight = kRibbonTopLine.Bottom;

void FillRibbonPart(cl::PixelBuffer& pixels, const cl::TRect& r, std::uint32_t rgb) {
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) pixels.SetPixel(x, y, 0xFF000000u | rgb);
}

// Gives 0, 1 or 2 for the leading corner, the middle and the trailing corner. With size 30 these
// are 0 to 3, 4 to 25 and 26 to 29.
int RibbonBandOf(int v, int size) {
    if (v < kCorner) return 0;
    return v < size - kCorner ? 1 : 2;
}

cl::PixelBuffer RibbonPixels() {
    cl::PixelBuffer pixels(kRibbonPictureWidth, kRibbonPictureHeight, 0xFF000000u);
    for (int y = 0; y < kCellHeight; ++y)
        for (int x = 0; x < kCellWidth; ++x) {
            // Row band times 3 plus column band follows the order of SkinPiece: x 28, y 10 gives 1
            // * 3 + 2 = 5, which is Right.
            const auto piece = static_cast<SkinPiece>(RibbonBandOf(y, kCellHeight) * 3 + RibbonBandOf(x, kCellWidth));
            pixels.SetPixel(x, y, 0xFF000000u | SyntheticColor(SkinState::Focused, piece));
        }
    // The split is at x 32, so columns 30 and 31 are transparent and 32 and 33 carry the divider
    // colour.
    const int half = kRibbonDivider.Left + kRibbonDividerWidth / 2;
    FillRibbonPart(pixels, cl::Rect(kRibbonDivider.Left, 0, half, kRibbonDividerHeight), kRibbonTransparent);
    FillRibbonPart(pixels, cl::Rect(half, 0, kRibbonDivider.Right, kRibbonDividerHeight), kRibbonDividerColor);
    FillRibbonPart(pixels, kRibbonBand, kRibbonBandColor);
    FillRibbonPart(pixels, kRibbonTab, kRibbonBandColor);
    FillRibbonPart(pixels, kRibbonTopLine, kRibbonTopLineColor);
    return pixels;
}

int AddRibbonPicture(skincore::TbsSkinData& skin) {
    return skin.FActivePictures.Add(SkinPictureOf(RibbonPixels()));
}

// The cut lies at 4 and 26 across and 4 and 16 down, the same limits RibbonBandOf paints by; if
// they differed, a piece would mix two colours.
skincore::TbsNinePieceCut RibbonFrameCut() {
    skincore::TbsNinePieceCut cut;
    const int right = kCellWidth - kCorner;
    const int bottom = kCellHeight - kCorner;
    cut.LTPoint = {kCorner, kCorner};
    cut.RTPoint = {right, kCorner};
    cut.LBPoint = {kCorner, bottom};
    cut.RBPoint = {right, bottom};
    cut.ClRect = cl::Rect(kCorner, kCorner, right, bottom);
    return cut;
}

// Splits 0xRRGGBB into channels for MakeColor, so that the element's transparent colour matches
// the painted pixels.
cl::TColor RibbonColorOf(std::uint32_t rgb) {
    return cl::MakeColor(static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF),
                         static_cast<int>(rgb & 0xFF));
}

} // namespace

void AddSyntheticRibbon(skincore::TbsSkinData& skin) {
    const int picture = AddRibbonPicture(skin);
    auto tab = std::make_unique<skincore::TbsDataSkinTabControl>(u"officetab");
    tab->PictureIndex = picture;
    tab->SkinRect = kRibbonFrameCell;
    tab->Cut = RibbonFrameCut();
    tab->TabRect = kRibbonTab;
    tab->TabsBGRect = kRibbonBand;
    tab->DividerRect = kRibbonDivider;
    tab->DividerTransparent = true;
    tab->DividerTransparentColor = RibbonColorOf(kRibbonTransparent);
    skin.CtrlList.Add(std::move(tab));
    auto menu = std::make_unique<skincore::TbsDataSkinAppMenu>(u"appmenu");
    menu->PictureIndex = picture;
    menu->SkinRect = kRibbonFrameCell;
    menu->Cut = RibbonFrameCut();
    // The three item rectangles share the flat tab part, so a colour probe can't tell them apart.
    menu->ItemRect = menu->PageItemRect = menu->PageItemActiveRect = kRibbonTab;
    menu->FontName = u"Arial";
    menu->FontHeight = menu->FontPageHeight = 14;
    menu->TopLineRect = kRibbonTopLine;
    menu->TopLineOffset1 = menu->TopLineOffset2 = kCorner;
    skin.CtrlList.Add(std::move(menu));
}

} // namespace testing_support
