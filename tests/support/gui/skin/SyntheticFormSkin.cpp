/*
 * Builds a skin's window frame in code, from flat-coloured pictures and hand-set geometry instead
 * of a skin file. The piece functions map a point to one of nine bands or the client area, and the
 * colour functions give that piece its colour; the painters call both for each pixel, so a probe
 * that uses the same functions agrees with the picture. Finished pixels pass through a BMP stream
 * into skin pictures, and the skin takes ownership of the pictures and elements. The form frame
 * goes in first, and the layer frame is then added to the same skin and its shared picture list.
 */
#include "tests/support/gui/skin/SyntheticFormSkin.h"

#include "classlib/image/Bmp.h"
#include "classlib/image/PixelBuffer.h"
#include "classlib/io/MemoryStream.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/objects/TbsDataSkinCaption.h"
#include "skin/core/objects/TbsDataSkinStdButton.h"
#include "skin/core/sections/TbsDataSkinLayerFrame.h"

#include <utility>

namespace testing_support {

namespace {

// Column 0, 1 or 2 of the nine pieces. At the picture's width of 160 the columns are 0 to 19, 20
// to 139 and 140 to 159. Only the middle one grows with the window, and the left corner wins where
// a narrow window makes the corners overlap.
int FormBandX(int x, int width) {
    if (x < kFormCornerWidth) return 0;
    return x < width - kFormCornerWidth ? 1 : 2;
}

// Row 0, 1 or 2: at height 80, y 0 to 23, 24 to 75 and 76 to 79.
int FormBandY(int y, int height) {
    if (y < kFormCaptionHeight) return 0;
    return y < height - kFormBorder ? 1 : 2;
}

void LoadFormPixels(skincore::TbsSkinPicture& picture, const cl::PixelBuffer& pixels) {
    cl::MemoryStream stream;
    cl::Bmp(pixels).SaveToStream(stream);
    // The save leaves the position behind the last byte, so the load would find nothing without
    // this.
    stream.SetPosition(0);
    picture.LoadFromStream(stream);
}

// Classifies the pixels with the picture's own size as the window size, so the painted borders
// fall where FormPieceAt puts them for a 160 x 80 window. The cut points in AddSyntheticFormFrame
// must name the same borders.
void LoadFormPicture(skincore::TbsSkinPicture& picture, bool active) {
    cl::PixelBuffer pixels(kFormPictureWidth, kFormPictureHeight, 0xFF000000u);
    const cl::TSize size{kFormPictureWidth, kFormPictureHeight};
    for (int y = 0; y < kFormPictureHeight; ++y)
        for (int x = 0; x < kFormPictureWidth; ++x)
            pixels.SetPixel(x, y, 0xFF000000u | SyntheticFormColor(active, FormPieceAt(size, {x, y})));
    LoadFormPixels(picture, pixels);
}

// These two lists drive the painting, while the enumerators' values place the cells. A new button
// or look needs an entry here and a larger sheet in FormButtonPixels and CloseMaskPixels, which
// both count on four of each.
constexpr CaptionButton kButtons[] = {CaptionButton::Close, CaptionButton::Maximize, CaptionButton::Minimize,
                                      CaptionButton::DialogClose};
constexpr ButtonLook kLooks[] = {ButtonLook::Normal, ButtonLook::Hot, ButtonLook::Down, ButtonLook::Restore};

// Rows of buttons, columns of looks.
cl::TRect FormButtonCell(CaptionButton button, ButtonLook look) {
    // Maximize (1) in its Hot look (1) gets the cell from 16, 14 to 32, 28.
    return cl::Bounds(static_cast<int>(look) * kCaptionButtonWidth, static_cast<int>(button) * kCaptionButtonHeight,
                      kCaptionButtonWidth, kCaptionButtonHeight);
}

cl::PixelBuffer FormButtonPixels() {
    cl::PixelBuffer pixels(4 * kCaptionButtonWidth, 4 * kCaptionButtonHeight, 0xFF000000u);
    for (CaptionButton button : kButtons)
        for (ButtonLook look : kLooks) {
            const cl::TRect r = FormButtonCell(button, look);
            for (int y = r.Top; y < r.Bottom; ++y)
                for (int x = r.Left; x < r.Right; ++x)
                    pixels.SetPixel(x, y, 0xFF000000u | SyntheticCaptionButtonColor(button, look));
        }
    return pixels;
}

// Black (inside) but for the corner cut of each of the close button's cells.
cl::PixelBuffer CloseMaskPixels() {
    // The same size as the button sheet, so that one cell rectangle addresses a look and its mask
    // alike.
    cl::PixelBuffer pixels(4 * kCaptionButtonWidth, 4 * kCaptionButtonHeight, 0xFF000000u);
    for (ButtonLook look : kLooks) {
        const cl::TRect r = FormButtonCell(CaptionButton::Close, look);
        for (int y = r.Top; y < r.Top + kButtonMaskCut; ++y)
            for (int x = r.Left; x < r.Left + kButtonMaskCut; ++x) pixels.SetPixel(x, y, 0xFFFFFFFFu);
    }
    return pixels;
}

// The looks are cells of the one sheet at pictureIndex, the normal look included, hence
// SkinRectInAPicture. RestoreRect is left to the caller, since only the maximize button has that
// look.
std::unique_ptr<skincore::TbsDataSkinStdButton> FormButtonElement(const char16_t* name, skincore::TbsStdCommand command,
                                                                  CaptionButton button, int pictureIndex) {
    auto element = std::make_unique<skincore::TbsDataSkinStdButton>(name);
    element->Command = command;
    element->SkinRectInAPicture = true;
    element->ActivePictureIndex = pictureIndex;
    element->SkinRect = FormButtonCell(button, ButtonLook::Normal);
    element->ActiveSkinRect = FormButtonCell(button, ButtonLook::Hot);
    element->DownRect = FormButtonCell(button, ButtonLook::Down);
    return element;
}

} // namespace

// The button picks the red and the look the low bits. The parts are joined by OR, so Close in its
// Normal look is 0x20A020 and Maximize in its Restore look, where 0x20 + 0xF0 is 0x110, comes to
// 0x30A110.
std::uint32_t SyntheticCaptionButtonColor(CaptionButton button, ButtonLook look) {
    return 0x20A000u | static_cast<std::uint32_t>(0x30 * static_cast<int>(button)) << 16 |
           static_cast<std::uint32_t>(0x20 + 0x50 * static_cast<int>(look));
}

// Green carries the piece, red and blue the picture. Piece 2 of the active picture is 0x10 + 0x30
// = 0x40 in green, so 0xC04030. The green sum fits its byte up to index 9; a larger index would
// spill into red.
std::uint32_t SyntheticFormColor(bool active, SkinPiece piece) {
    const auto index = static_cast<std::uint32_t>(piece);
    return (active ? 0xC00000u : 0x400000u) | (0x10u + 0x18u * index) << 8 | (active ? 0x30u : 0x90u);
}

std::unique_ptr<skincore::TbsSkinPicture> SolidPicture(int width, int height, std::uint32_t rgb) {
    auto picture = std::make_unique<skincore::TbsSkinPicture>();
    // With no area there is nothing to encode, and the picture stays as constructed.
    if (width > 0 && height > 0) LoadFormPixels(*picture, cl::PixelBuffer(width, height, 0xFF000000u | rgb));
    return picture;
}

// The client test comes first because the client area reaches under the corner columns: it starts
// at x = 4, they end at 20. Otherwise the piece is row * 3 + column, so (150, 10) in a 160 x 80
// window is piece 2 and (2, 50) is piece 3. The cast relies on SkinPiece numbering the pieces row
// by row from 0.
SkinPiece FormPieceAt(cl::TSize window, cl::TPoint point) {
    const int row = FormBandY(point.Y, window.cy);
    if (row == 1 && point.X >= kFormBorder && point.X < window.cx - kFormBorder) return SkinPiece::Client;
    return static_cast<SkinPiece>(row * 3 + FormBandX(point.X, window.cx));
}

void AddSyntheticFormFrame(skincore::TbsSkinData& skin, bool withInactivePicture, bool withDialogClose) {
    LoadFormPicture(skin.FPicture, true);
    if (withInactivePicture) LoadFormPicture(skin.FInActivePicture, false);
    // The cuts lie at x = 20 and 140 and at y = 24 and 76, the same limits FormBandX and FormBandY
    // use. Moving one side alone would mix two colours in a piece.
    const int right = kFormPictureWidth - kFormCornerWidth;
    const int bottom = kFormPictureHeight - kFormBorder;
    skin.Cut.LTPoint = {kFormCornerWidth, kFormCaptionHeight};
    skin.Cut.RTPoint = {right, kFormCaptionHeight};
    skin.Cut.LBPoint = {kFormCornerWidth, bottom};
    skin.Cut.RBPoint = {right, bottom};
    skin.Cut.ClRect = {kFormBorder, kFormCaptionHeight, kFormPictureWidth - kFormBorder, bottom};
    skin.HitTestLTPoint = {kFormBorder, kFormBorder};
    skin.HitTestRTPoint = {kFormPictureWidth - kFormBorder, kFormBorder};
    skin.HitTestLBPoint = {kFormBorder, bottom};
    skin.HitTestRBPoint = {kFormPictureWidth - kFormBorder, bottom};
    skin.MaskRectArea = {0, 0, kFormPictureWidth, kFormPictureHeight};
    skin.BorderW = kFormBorder;
    skin.CaptionRect = {kFormBorder, 2, kFormPictureWidth - kFormBorder, kFormCaptionHeight - 2};
    skin.ButtonsRect = {kFormPictureWidth / 2 + 10, kButtonsTop, kFormPictureWidth - kFormBorder,
                        kButtonsTop + kCaptionButtonHeight};
    skin.ButtonsOffset = kButtonsGap;
    auto picture = std::make_unique<skincore::TbsSkinPicture>();
    LoadFormPixels(*picture, FormButtonPixels());
    // The button elements refer to the sheet by this index, so it has to be in the list before
    // they are made.
    const int index = skin.FActivePictures.Add(std::move(picture));
    auto close = FormButtonElement(u"closebutton", skincore::cmClose, CaptionButton::Close, index);
    auto mask = std::make_unique<skincore::TbsSkinPicture>();
    LoadFormPixels(*mask, CloseMaskPixels());
    // Set before the element is moved into the object list, after which close is empty.
    close->ActiveMaskPictureIndex = skin.FActivePictures.Add(std::move(mask));
    skin.ObjectList.Add(std::move(close));
    auto maximize = FormButtonElement(u"maxbutton", skincore::cmMaximize, CaptionButton::Maximize, index);
    maximize->Morphing = true;
    maximize->RestoreRect = FormButtonCell(CaptionButton::Maximize, ButtonLook::Restore);
    skin.ObjectList.Add(std::move(maximize));
    skin.ObjectList.Add(FormButtonElement(u"minbutton", skincore::cmMinimize, CaptionButton::Minimize, index));
    auto title = std::make_unique<skincore::TbsDataSkinCaption>(u"caption");
    title->SkinRect = {6, 2, kTitleRight + 10, kFormCaptionHeight - 2};
    // Relative to SkinRect, whose left is 6: the text runs from 6 + 2 = 8 to 6 + 84 = 90, which is
    // kTitleRight.
    title->TextRct = {2, 0, kTitleRight - 6, kFormCaptionHeight - 4};
    title->FontName = u"Arial";
    title->FontHeight = 14;
    title->FontStyle = {cl::TFontStyle::fsBold};
    // TColor is 0x00BBGGRR.
    title->ActiveFontColor = static_cast<cl::TColor>(0xFF0000);
    // In RGB order this is 0x00FFFF, kInactiveTitleColor, and the active colour above is 0x0000FF,
    // kTitleColor. Change them together with those constants.
    title->FontColor = static_cast<cl::TColor>(0xFFFF00);
    skin.ObjectList.Add(std::move(title));
    if (withDialogClose)
        skin.ObjectList.Add(
            FormButtonElement(u"dialogclosebutton", skincore::cmClose, CaptionButton::DialogClose, index));
    skin.Empty = false;
}

namespace {

// The layer picture is classified only at its own size, so no width is passed: the columns are 0
// to 19, 20 to 79 and 80 to 99.
int LayerBandX(int x) {
    if (x < kLayerCornerWidth) return 0;
    return x < kLayerPictureWidth - kLayerCornerWidth ? 1 : 2;
}

int LayerBandY(int y) {
    if (y < kLayerClRect.Top) return 0;
    return y < kLayerClRect.Bottom ? 1 : 2;
}

// Returns the picture's place in the list that also holds the button sheet, so the layer frame
// must keep the returned index and not assume one.
int AddLayerPixels(skincore::TbsSkinData& skin, const cl::PixelBuffer& pixels) {
    auto picture = std::make_unique<skincore::TbsSkinPicture>();
    LoadFormPixels(*picture, pixels);
    return skin.FActivePictures.Add(std::move(picture));
}

int AddLayerPicture(skincore::TbsSkinData& skin, bool active) {
    cl::PixelBuffer pixels(kLayerPictureWidth, kLayerPictureHeight, 0xFF000000u);
    for (int y = 0; y < kLayerPictureHeight; ++y)
        for (int x = 0; x < kLayerPictureWidth; ++x)
            pixels.SetPixel(x, y, 0xFF000000u | SyntheticLayerColor(active, LayerPieceAt({x, y})));
    return AddLayerPixels(skin, pixels);
}

} // namespace

// Up to index 9 the green is at most 0x08 + 0xB4 = 0xBC, below the mask alpha of 0xC0. A wider
// step or a higher base could break that limit.
std::uint32_t SyntheticLayerColor(bool active, SkinPiece piece) {
    const auto index = static_cast<std::uint32_t>(piece);
    return (active ? 0x800000u : 0x200000u) | (0x08u + 0x14u * index) << 8 | (active ? 0x10u : 0xB0u);
}

// The client columns 10 to 89 overlap the corner columns, so they are tested first; in the middle
// row only x 0 to 9 and 90 to 99 remain as sides. The point (5, 30) is piece 3.
SkinPiece LayerPieceAt(cl::TPoint point) {
    const int row = LayerBandY(point.Y);
    if (row == 1 && point.X >= kLayerClRect.Left && point.X < kLayerClRect.Right) return SkinPiece::Client;
    return static_cast<SkinPiece>(row * 3 + LayerBandX(point.X));
}

void AddSyntheticLayerFrame(skincore::TbsSkinData& skin, const SyntheticLayerFrameOptions& options) {
    auto frame = std::make_unique<skincore::TbsDataSkinLayerFrame>();
    frame->PictureIndex = AddLayerPicture(skin, true);
    const std::uint32_t grey = static_cast<std::uint32_t>(kLayerMaskAlpha);
    const cl::PixelBuffer mask(kLayerPictureWidth, kLayerPictureHeight, 0xFF000000u | grey << 16 | grey << 8 | grey);
    frame->MaskPictureIndex = AddLayerPixels(skin, mask);
    if (options.InactivePicture) {
        frame->InActivePictureIndex = AddLayerPicture(skin, false);
        // Both states share one mask, as the alpha is the same for either picture.
        frame->InActiveMaskPictureIndex = frame->MaskPictureIndex;
    }
    const int right = kLayerPictureWidth - kLayerCornerWidth;
    frame->Cut.LTPoint = {kLayerCornerWidth, kLayerClRect.Top};
    frame->Cut.RTPoint = {right, kLayerClRect.Top};
    // Without side rows the lower cuts move up from y = 50 to 16, level with the upper ones, which
    // leaves the middle row no height.
    const int bottomBand = options.SideRows ? kLayerClRect.Bottom : kLayerClRect.Top;
    frame->Cut.LBPoint = {kLayerCornerWidth, bottomBand};
    frame->Cut.RBPoint = {right, bottomBand};
    frame->Cut.ClRect = kLayerClRect;
    // Grows the client rectangle by 6 to {4, 10, 96, 56}. When off, the rectangle and
    // HitTestEnable keep the values the frame was constructed with.
    if (options.MouseBorder) {
        const int b = kLayerBorderSize;
        frame->BorderRect = {kLayerClRect.Left - b, kLayerClRect.Top - b, kLayerClRect.Right + b,
                             kLayerClRect.Bottom + b};
        frame->HitTestEnable = options.HitTest;
    }
    frame->HitTestSize = kLayerHitTestSize;
    frame->HitTestLTPoint = {kLayerClRect.Left + 6, kLayerClRect.Top + 6};
    frame->HitTestRTPoint = {kLayerClRect.Right - 6, kLayerClRect.Top + 6};
    frame->HitTestLBPoint = {kLayerClRect.Left + 6, kLayerClRect.Bottom - 6};
    frame->HitTestRBPoint = {kLayerClRect.Right - 6, kLayerClRect.Bottom - 6};
    frame->AlphaBlendValue = kLayerAlpha;
    frame->InActiveAlphaBlendValue = kLayerInActiveAlpha;
    if (options.FullBorder) {
        frame->FullBorder = true;
        frame->CaptionRect = {kLayerClRect.Left, 1, kLayerClRect.Right, kLayerClRect.Top};
        frame->ButtonsTopOffset = kLayerButtonsTop;
    }
    if (options.BlurMask) {
        // White but for four black corner pixels, which show whether the mask reaches the
        // picture's very edges.
        cl::PixelBuffer blur(kLayerPictureWidth, kLayerPictureHeight, 0xFFFFFFFFu);
        for (const auto& [x, y] :
             {std::pair{0, 0}, std::pair{kLayerPictureWidth - 1, 0}, std::pair{0, kLayerPictureHeight - 1},
              std::pair{kLayerPictureWidth - 1, kLayerPictureHeight - 1}})
            blur.SetPixel(x, y, 0xFF000000u);
        frame->BlurMaskPictureIndex = AddLayerPixels(skin, blur);
        const int o = kLayerBlurOuter;
        const int i = kLayerBlurInner;
        // The outer rectangle is {2, 2, 98, 58} and the inner {6, 6, 94, 54}, leaving a band four
        // pixels wide between them.
        frame->IntersectBlurMaskRect = {o, o, kLayerPictureWidth - o, kLayerPictureHeight - o};
        frame->ExcludeBlurMaskRect = {i, i, kLayerPictureWidth - i, kLayerPictureHeight - i};
    }
    // The skin takes the frame over here, so the options must be applied before this; the layered
    // borders are switched on once it is in place.
    skin.LayerFrame = std::move(frame);
    skin.SetShowLayeredBorders(true);
}

} // namespace testing_support
