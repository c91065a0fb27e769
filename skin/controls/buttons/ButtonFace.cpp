/*
 * Turns a button element of the skin into the values a button paints with, and paints the default
 * look where no skin is used. Read comes first: it fills the rects, fonts and fade that the
 * getters and SetFont answer from, and lets a running frame strip override the rects. Compose and
 * DrawDefault keep no state of their own and work only on what they are passed.
 */
#include "skin/controls/buttons/ButtonFace.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "skin/controls/base/control/SkinElementBinding.h"
#include "skin/controls/base/faces/ButtonFrames.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/elements/TbsDataSkinButtonControl.h"

namespace skincontrols {

namespace {

constexpr cl::TColor kFaceNavy = 0x800000;
constexpr cl::TColor kFacePressedFill = 11899781;
constexpr cl::TColor kFaceHotFill = 13811126;
constexpr cl::TColor kFaceGrey = 8421504;

} // namespace

void ButtonFace::Read(const SkinElementBinding& binding, ButtonFrames& frames, bool withFocused) {
    const auto* e = binding.ElementAs<skincore::TbsDataSkinButtonControl>();
    morphing_ = e != nullptr && e->Morphing;
    // Only the fade and the strip are reset here; rects and fonts keep what the last element gave.
    if (e == nullptr) {
        frames.SetStrip({}, 0, 0);
        return;
    }
    frames.SetStrip(e->AnimateSkinRect, e->FrameCount, e->AnimateInterval);
    morphKind_ = e->MorphKind;
    ReadElement(*e, withFocused);
    // This has to follow ReadElement, which sets every rect afresh and would otherwise wipe out
    // the frame's rect.
    if (frames.Running()) ShowFrame(frames, *e);
}

void ButtonFace::ReadElement(const skincore::TbsDataSkinButtonControl& e, bool withFocused) {
    rects_ = {e.SkinRect, e.ActiveSkinRect, e.DownSkinRect, e.DisabledSkinRect,
              withFocused ? e.FocusedSkinRect : cl::TRect{}};
    fontName_ = e.FontName;
    fontStyle_ = e.FontStyle;
    fontHeight_ = e.FontHeight;
    fontColor_ = e.FontColor;
    activeFontColor_ = e.ActiveFontColor;
    downFontColor_ = e.DownFontColor;
    // A skin that gives the same colour for both states would leave a disabled caption looking
    // enabled, so grey replaces it.
    disabledFontColor_ = e.DisabledFontColor == e.FontColor ? kFaceGrey : e.DisabledFontColor;
}

void ButtonFace::ShowFrame(const ButtonFrames& frames, const skincore::TbsDataSkinButtonControl& e) {
    rects_.ActiveSkinRect = e.ActiveSkinRect.IsEmpty() ? e.SkinRect : e.ActiveSkinRect;
    frames.ApplyFrame(rects_.ActiveSkinRect, rects_.SkinRect, e.SkinRect);
    rects_.FocusedSkinRect = {};
}

// A button held down with the mouse moved off it gets the normal colour: down counts only together
// with mouseIn.
cl::TColor ButtonFace::StateFontColor(bool down, bool mouseIn) const noexcept {
    if (down && mouseIn) return downFontColor_;
    return mouseIn ? activeFontColor_ : fontColor_;
}

void ButtonFace::SetFont(cl::TCanvas& canvas, bool skinFont, const cl::TFont& defaultFont, cl::TColor color) const {
    if (skinFont) {
        canvas.Font().SetName(fontName_);
        canvas.Font().SetHeight(fontHeight_);
        canvas.Font().SetStyle(fontStyle_);
    } else {
        canvas.Font().Assign(&defaultFont);
    }
    canvas.Font().SetColor(color);
}

cl::TRect ButtonFace::Compose(SkinElementBinding& binding, skincore::TbsBitmap& target, const cl::TRect& rect,
                              cl::TSize size, bool useSkinSize) {
    if (useSkinSize || binding.Sizing().Mode() == skinmodel::ResizeMode::BothWays) {
        binding.Compose(target, rect, size);
        return binding.Sizing().Sized().ClRect;
    }
    binding.ComposeStretched(target, rect, size);
    // The cut's client rectangle is for the picture's own size, so its far edges move by the
    // growth. For an 80x20 picture with client (4, 4, 76, 16) on a 100x26 button, right becomes 96
    // and bottom 22.
    cl::TRect client = binding.Sizing().Cut().ClRect;
    client.Right += size.cx - rect.Width();
    client.Bottom += size.cy - rect.Height();
    return client;
}

void ButtonFace::DrawDefault(cl::TCanvas& canvas, const cl::TRect& r, DefaultLook look) {
    cl::TColor frame = cl::clBtnShadow;
    cl::TColor fill = cl::clBtnFace;
    if (look == DefaultLook::Pressed || look == DefaultLook::Hot) {
        frame = kFaceNavy;
        fill = look == DefaultLook::Pressed ? kFacePressedFill : kFaceHotFill;
    } else if (look == DefaultLook::Flat) {
        frame = cl::clBtnFace;
    }
    // The whole rectangle is filled in the frame colour first and the inside over it, which leaves
    // a one pixel edge. The other order would cover the face.
    canvas.Brush().SetColor(frame);
    canvas.FillRect(r);
    canvas.Brush().SetColor(fill);
    canvas.FillRect(cl::Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1));
}

} // namespace skincontrols
