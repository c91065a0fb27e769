/*
 * Draws a check box or radio button from a small skin image and a caption, with one flag telling
 * the two apart. The check state is not stored here: each paint asks the control for it, so the
 * control stays the one source of truth. Messages that can change the look run the control's own
 * handling with drawing off and then refresh, after which Paint sees the new answer.
 */
#include "skin/adapter/subclasses/buttons/TbsaCheckBoxSubclass.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/window/Messages.h"
#include "skin/adapter/model/faces/ButtonFace.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/PixelCopy.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/compose/SkinPixels.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/elements/TbsDataSkinCheckRadioControl.h"

namespace skinadapter {
namespace {

// Translates the chooser's answer into the element's rectangle; the return after the switch covers
// a value outside the listed cases.
cl::TRect CheckImageSource(const skincore::TbsDataSkinCheckRadioControl& e, CheckImage image) {
    switch (image) {
    case CheckImage::Check:
        return e.CheckImageRect;
    case CheckImage::UnCheck:
        return e.UnCheckImageRect;
    case CheckImage::ActiveCheck:
        return e.ActiveCheckImageRect;
    case CheckImage::ActiveUnCheck:
        return e.ActiveUnCheckImageRect;
    case CheckImage::DisabledCheck:
        return e.UnEnabledCheckImageRect;
    case CheckImage::DisabledUnCheck:
        return e.UnEnabledUnCheckImageRect;
    }
    return e.CheckImageRect;
}

// Works in place on each pixel's three colour bytes and keeps the top byte. A channel moves
// halfway to 255, so 55 becomes 155 and 255 stays.
void LightenCheckImage(skincore::TbsBitmap& image) {
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            std::uint32_t& p = *image.PixelPtr(x, y);
            const std::uint32_t r = static_cast<std::uint32_t>(LightenHalfway(static_cast<int>((p >> 16) & 0xFF)));
            const std::uint32_t g = static_cast<std::uint32_t>(LightenHalfway(static_cast<int>((p >> 8) & 0xFF)));
            const std::uint32_t b = static_cast<std::uint32_t>(LightenHalfway(static_cast<int>(p & 0xFF)));
            p = (p & 0xFF000000u) | (r << 16) | (g << 8) | b;
        }
}

} // namespace

// Without a window the answer is 0, which is the unchecked state.
int TbsaCheckBoxSubclass::CheckStateOfControl() const {
    const HWND window = WindowHandle();
    return window ? static_cast<int>(::SendMessageW(window, BM_GETCHECK, 0, 0)) : 0;
}

void TbsaCheckBoxSubclass::Paint(cl::TCanvas& canvas) {
    skincore::TbsSkinData* skin = Skin();
    const auto* e =
        skincore::SkinControlNamed<skincore::TbsDataSkinCheckRadioControl>(skin, radio_ ? u"radiobox" : u"checkbox");
    const skincore::TbsSkinPicture* picture = e ? skincore::SkinActivePicture(skin, e->PictureIndex) : nullptr;
    if (!e || !picture || e->CheckImageRect.IsEmpty()) return;
    const int width = ControlWidth();
    const int height = ControlHeight();
    const int answer = CheckStateOfControl();
    // Any answer but BST_CHECKED starts as unchecked; the indeterminate answer is then honoured
    // for a check box only, so a radio button would show it as unchecked.
    CheckState state = answer == BST_CHECKED ? CheckState::Checked : CheckState::Unchecked;
    if (answer == BST_INDETERMINATE && !radio_) state = CheckState::Indeterminate;
    const bool enabled = ControlEnabled();
    const bool mouseIn = IsMouseInControl();
    // The active images count only as a pair, and so do the disabled ones. A skin with just one of
    // two is treated as having neither, or the look would change style between checked and
    // unchecked.
    const bool haveActive = !e->ActiveCheckImageRect.IsEmpty() && !e->ActiveUnCheckImageRect.IsEmpty();
    const bool haveDisabled = !e->UnEnabledCheckImageRect.IsEmpty() && !e->UnEnabledUnCheckImageRect.IsEmpty();
    const CheckImageChoice choice = ChooseCheckImage(state, mouseIn, enabled, haveActive, haveDisabled);
    const cl::TRect source = CheckImageSource(*e, choice.Image);
    // The size of the checked image is used for every state, and other images are read from their
    // top-left corner at that size. With 13 by 13 and a source corner at (40, 0), the piece copied
    // is (40, 0) to (53, 13).
    const int iw = e->CheckImageRect.Width();
    const int ih = e->CheckImageRect.Height();
    skincore::TbsBitmap image;
    image.SetSize(iw, ih);
    skincore::CopyPixels(skincore::ViewOf(image), cl::Rect(0, 0, iw, ih), skincore::ViewOf(picture->Pixels()),
                         cl::Rect(source.Left, source.Top, source.Left + iw, source.Top + ih));
    // Lightening comes before the see-through colour is read below, so that the key and the
    // background pixels change alike and still match.
    if (choice.Lightened) LightenCheckImage(image);
    // The bottom-left pixel's colour is the image's see-through colour.
    image.CheckingTransparent(*image.PixelPtr(0, ih - 1));
    image.SetTransparent(true);
    // Centred vertically with both halves rounded down: in a height of 17 an image of 13 starts at
    // 8 - 6 = 2.
    image.Draw(canvas, 0, height / 2 - ih / 2);
    cl::ustring caption = GetCaptionText();
    canvas.Font().SetColor(enabled ? e->FrameFontColor : e->UnEnabledFontColor);
    canvas.Brush().SetStyle(cl::TBrushStyle::bsClear);
    // The caption begins 5 pixels after the image. For a control 100 wide and an image of 13 it
    // starts at 18 and has 82 pixels, the same width that the rectangle below gives it.
    skincore::CutTextToWidth(canvas, caption, width - iw - 5);
    skincore::DrawCaptionLeft(canvas, caption, cl::Rect(iw + 5, 0, width, height));
}

// Refreshes at once, so any flag the new look depends on must be written before this is called.
void TbsaCheckBoxSubclass::Repainting(cl::TMessage& message) {
    QuietDefault(message);
    RefreshControl();
    Handled = true;
}

void TbsaCheckBoxSubclass::Dispatch(cl::TMessage& message) {
    switch (message.Msg) {
    // Setting the check from code makes the platform control draw its new mark itself, so it needs
    // the same quiet handling as a click.
    case BM_SETCHECK:
    case WM_LBUTTONDBLCLK:
        Repainting(message);
        break;
    case WM_KEYDOWN:
    case WM_KEYUP:
        // Only space toggles the control; other keys are passed on without a repaint.
        if (message.WParam == VK_SPACE)
            Repainting(message);
        else
            CallDefaultProc(message);
        Handled = true;
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        // Written before the control's own handling, unlike the push button, which writes its
        // flags afterwards.
        Props().WriteBool(u"pressed", message.Msg == WM_LBUTTONDOWN);
        Repainting(message);
        break;
    case cl::CM_MOUSEENTER:
    case cl::CM_MOUSELEAVE:
        // Must come before the call below, whose refresh is to show the hot or normal image for
        // the new flag.
        Props().WriteBool(u"mouseincontrol", message.Msg == cl::CM_MOUSEENTER);
        Repainting(message);
        break;
    default:
        TbsaPaintedSubclass::Dispatch(message);
        break;
    }
}

} // namespace skinadapter
