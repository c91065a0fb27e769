/*
 * Picks a button's picture by testing its states in order of precedence, the first match winning.
 * PickStateFace fills in missing pictures, then hands over to the order of the button family, and
 * FaceOf builds the answer there.
 */
#include "skin/controls/model/StateFace.h"

namespace skinmodel {

namespace {

// Derives both flags from the face alone, so a pressed face also counts as hot and a disabled one
// as neither.
FacePick FaceOf(StateFace face, const cl::TRect& rect) noexcept {
    const bool down = face == StateFace::Down;
    const bool mouseIn = down || face == StateFace::Hot || face == StateFace::Focused;
    return {face, rect, down, mouseIn};
}

FacePick PushButtonFace(const StateRects& r, const ControlState& state, bool hotFadedIn) noexcept {
    if (!state.Enabled && !r.DisabledSkinRect.IsEmpty()) return FaceOf(StateFace::Disabled, r.DisabledSkinRect);
    if (state.Pressed || state.Checked) return FaceOf(StateFace::Down, r.DownSkinRect);
    // Without a focus picture, focus falls through to the hot picture on the next line.
    if (state.Focused && !r.FocusedSkinRect.IsEmpty()) return FaceOf(StateFace::Focused, r.FocusedSkinRect);
    if (state.Focused || state.Hot || state.Default || hotFadedIn) return FaceOf(StateFace::Hot, r.ActiveSkinRect);
    return FaceOf(StateFace::Normal, r.SkinRect);
}

FacePick SpeedButtonFace(const StateRects& r, const ControlState& state, bool hotFadedIn) noexcept {
    if (state.Pressed || state.Checked) return FaceOf(StateFace::Down, r.DownSkinRect);
    if (state.Hot || hotFadedIn) return FaceOf(StateFace::Hot, r.ActiveSkinRect);
    // Reached only when neither pressed, checked nor hot, so a disabled button that is still
    // checked shows as pressed.
    if (state.Enabled) return FaceOf(StateFace::Normal, r.SkinRect);
    const bool hasDisabled = !r.DisabledSkinRect.IsEmpty();
    // The face stays Disabled even when the normal picture stands in for it.
    return FaceOf(StateFace::Disabled, hasDisabled ? r.DisabledSkinRect : r.SkinRect);
}

} // namespace

StateRects ApplyStateFallbacks(StateRects rects) noexcept {
    // The hot picture must be filled in first: with both missing, the pressed one then ends up as
    // the normal picture instead of empty.
    if (rects.ActiveSkinRect.IsEmpty()) rects.ActiveSkinRect = rects.SkinRect;
    if (rects.DownSkinRect.IsEmpty()) rects.DownSkinRect = rects.ActiveSkinRect;
    return rects;
}

FacePick PickStateFace(const StateRects& rects, const ControlState& state, FaceOrder order,
                       double morphWeight) noexcept {
    const StateRects r = ApplyStateFallbacks(rects);
    const bool hotFadedIn = morphWeight >= 1.0;
    switch (order) {
    case FaceOrder::PushButton:
        return PushButtonFace(r, state, hotFadedIn);
    case FaceOrder::SpeedButton:
        return SpeedButtonFace(r, state, hotFadedIn);
    }
    return FaceOf(StateFace::Normal, r.SkinRect);
}

} // namespace skinmodel
