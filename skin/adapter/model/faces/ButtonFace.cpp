/*
 * Picks pictures by testing the states in order of priority and returning at the first match, so
 * the order of the tests is the rule. A state whose picture is absent falls through to the next
 * test, and ButtonFaceAtRest ends the chain for push and speed buttons alike. The functions keep
 * no state.
 */
#include "skin/adapter/model/faces/ButtonFace.h"

namespace skinadapter {
namespace {

ButtonFaceChoice ButtonFaceAtRest(bool enabled, const ButtonFacePictures& pictures) noexcept {
    if (enabled) return {ButtonFace::Normal, ButtonFontColor::Normal};
    return {pictures.Disabled ? ButtonFace::Disabled : ButtonFace::Normal, ButtonFontColor::Disabled};
}

} // namespace

ButtonFaceChoice ChoosePushButtonFace(const ButtonState& state, const ButtonFacePictures& pictures) noexcept {
    // Pressed alone is not enough: dragging the pointer off the button drops the down look until
    // it returns.
    if (state.Pressed && state.MouseInControl && pictures.Down && state.Enabled)
        return {ButtonFace::Down, ButtonFontColor::Down};
    if (state.Focused && pictures.Focused) return {ButtonFace::Focused, ButtonFontColor::Active};
    // A focused button gets here only when the focused picture is absent, and then borrows the
    // active one.
    if ((state.MouseInControl || state.Focused) && pictures.Active && state.Enabled)
        return {ButtonFace::Active, ButtonFontColor::Active};
    return ButtonFaceAtRest(state.Enabled, pictures);
}

ButtonFaceChoice ChooseSpeedButtonFace(bool down, bool flat, const ButtonState& state,
                                       const ButtonFacePictures& pictures) noexcept {
    if (down && pictures.Down && state.Enabled) return {ButtonFace::Down, ButtonFontColor::Down};
    if (state.MouseInControl && pictures.Active && state.Enabled) return {ButtonFace::Active, ButtonFontColor::Active};
    ButtonFaceChoice choice = ButtonFaceAtRest(state.Enabled, pictures);
    // Only the face is dropped, so a disabled flat button keeps its disabled caption colour.
    if (flat) choice.Face = ButtonFace::None;
    return choice;
}

int SpeedButtonGlyphFrame(bool down, bool mouseInControl, bool enabled, int glyphCount) noexcept {
    if (down && glyphCount > 2) return 3;
    if (mouseInControl && glyphCount > 3) return 4;
    if (enabled || glyphCount < 2) return 1;
    return 2;
}

CheckImageChoice ChooseCheckImage(CheckState state, bool mouseInControl, bool enabled, bool haveActive,
                                  bool haveDisabled) noexcept {
    const bool checked = state != CheckState::Unchecked;
    // Tested before the disabled images, so a disabled indeterminate box still shows the lightened
    // check.
    if (state == CheckState::Indeterminate)
        return {mouseInControl && haveActive ? CheckImage::ActiveCheck : CheckImage::Check, true};
    if (!enabled && haveDisabled) return {checked ? CheckImage::DisabledCheck : CheckImage::DisabledUnCheck, false};
    if (mouseInControl && haveActive) return {checked ? CheckImage::ActiveCheck : CheckImage::ActiveUnCheck, false};
    return {checked ? CheckImage::Check : CheckImage::UnCheck, false};
}

// Integer division rounds down: 0 becomes 127, 100 becomes 177 and 255 stays.
int LightenHalfway(int channel) noexcept {
    return (channel + 255) / 2;
}

} // namespace skinadapter
