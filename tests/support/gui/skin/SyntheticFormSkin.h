// The synthetic skin's form frame: a frame picture of kFormPictureWidth x
// kFormPictureHeight cut into nine pieces, each one flat colour of its own
// (another set in the inactive picture), with the client rectangle painted
// over in a colour of its own, so a pixel probe tells which piece of which
// picture a form's frame shows at any size.
#pragma once

#include "tests/support/gui/skin/SyntheticSkin.h"

#include <memory>

namespace skincore {
class TbsSkinData;
class TbsSkinPicture;
} // namespace skincore

namespace testing_support {

constexpr int kFormPictureWidth = 160;
constexpr int kFormPictureHeight = 80;
// The corner pieces end kFormCornerWidth from the left and right edges; the
// caption row is kFormCaptionHeight deep; the sides and the bottom are
// kFormBorder wide.
constexpr int kFormCornerWidth = 20;
constexpr int kFormCaptionHeight = 24;
constexpr int kFormBorder = 4;

// The caption buttons, in the skin's order: close, maximize, minimize and a
// "dialogclosebutton" (a close button for frames without icons); the
// maximize button fades between its normal and hot looks. Each is
// kCaptionButtonWidth x kCaptionButtonHeight with a flat colour per look, in
// a picture of their own; they line up from the right end of the buttons row
// (kFormBorder in from the right, kButtonsTop down) kButtonsGap apart.
enum class CaptionButton { Close, Maximize, Minimize, DialogClose };
// Restore is the maximize button's look on a maximized form.
enum class ButtonLook { Normal, Hot, Down, Restore };
constexpr int kCaptionButtonWidth = 16;
constexpr int kCaptionButtonHeight = 14;
constexpr int kButtonsTop = 5;
constexpr int kButtonsGap = 2;
// The close button's mask leaves out a kButtonMaskCut square at its top-left corner.
constexpr int kButtonMaskCut = 4;
std::uint32_t SyntheticCaptionButtonColor(CaptionButton button, ButtonLook look);
// The caption title object: the form's title in kTitleColor (kInactiveTitleColor
// while the form is inactive), left-aligned in the text area from x = 8 to
// kTitleRight of the window, on the caption band.
constexpr int kTitleRight = 90;
constexpr std::uint32_t kTitleColor = 0x0000FF;
constexpr std::uint32_t kInactiveTitleColor = 0x00FFFF;

// 0xRRGGBB of a piece of the active or the inactive frame picture.
std::uint32_t SyntheticFormColor(bool active, SkinPiece piece);

// Adds the frame to skin: the frame picture, the inactive picture (unless
// withInactivePicture is false), the corner points and the client rectangle.
// withDialogClose false leaves the "dialogclosebutton" out.
void AddSyntheticFormFrame(skincore::TbsSkinData& skin, bool withInactivePicture = true, bool withDialogClose = true);

// A picture of one flat colour; an empty picture for a width or height of 0.
std::unique_ptr<skincore::TbsSkinPicture> SolidPicture(int width, int height, std::uint32_t rgb);

// Which piece of a form frame of the given window size the point lies in.
SkinPiece FormPieceAt(cl::TSize window, cl::TPoint point);

// The LAYERFRAME variant: a kLayerPictureWidth x kLayerPictureHeight layer
// frame picture around the form's place (kLayerClRect), cut at
// kLayerCornerWidth from each side and at the form's top and bottom, each of
// the nine pieces one colour of its own (another set in the inactive picture),
// every pixel at alpha kLayerMaskAlpha from a grey mask. Its mouse-sensitive
// border lies kLayerBorderSize outside the form on every side.
constexpr int kLayerPictureWidth = 100;
constexpr int kLayerPictureHeight = 60;
constexpr int kLayerCornerWidth = 20;
constexpr cl::TRect kLayerClRect{10, 16, 90, 50};
constexpr int kLayerBorderSize = 6;
constexpr int kLayerHitTestSize = 4;
constexpr int kLayerMaskAlpha = 0xC0;
constexpr int kLayerAlpha = 230; // the frame's alpha while the form is active
constexpr int kLayerInActiveAlpha = 150;

struct SyntheticLayerFrameOptions {
    bool MouseBorder = true; // false: an empty border rectangle, the mouse falls through
    bool HitTest = true; // false: the strips take the mouse but neither size nor move the form
    bool InactivePicture = true;
    bool SideRows = true; // false: the bottom band starts where the top band ends, no side rows
    // The top band carries the form's caption: the title over the band's
    // middle (kLayerClRect's columns, rows 1 to the band's end), the caption
    // buttons in a row kLayerButtonsTop down from the right end.
    bool FullBorder = false;
    // A blur mask: the band between kLayerBlurOuter and kLayerBlurInner
    // pixels in from the picture's edges blurs, and the mask's outermost
    // corner pixels are black.
    bool BlurMask = false;
};
constexpr int kLayerButtonsTop = 1;
constexpr int kLayerBlurOuter = 2;
constexpr int kLayerBlurInner = 6;

// 0xRRGGBB of a piece of the active or inactive layer frame picture; every
// channel is at most kLayerMaskAlpha, so it stays as it is once premultiplied.
std::uint32_t SyntheticLayerColor(bool active, SkinPiece piece);
// Which piece of the layer frame picture the point lies in; Client inside kLayerClRect.
SkinPiece LayerPieceAt(cl::TPoint point);

// Adds the layer frame to a skin that has the form frame, and switches its
// layered borders on.
void AddSyntheticLayerFrame(skincore::TbsSkinData& skin, const SyntheticLayerFrameOptions& options = {});

} // namespace testing_support
