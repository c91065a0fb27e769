/*
 * Chooses a source rectangle and an arrow colour by the button's state, composes the face at the
 * size of r in a bitmap of its own and copies it into target.
 */
#include "skin/controls/base/faces/ResizedButtonFace.h"

#include "skin/controls/base/control/SkinElementBinding.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/PixelCopy.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/elements/TbsDataSkinButtonControl.h"

#include <utility>

namespace skincontrols {

namespace {

cl::TRect ResizedFaceOrElse(const cl::TRect& r, const cl::TRect& fallback) {
    return r.IsEmpty() ? fallback : r;
}

} // namespace

// Pressed falls back to the active picture, active to the normal one.
bool DrawResizedButtonFace(SkinElementBinding& button, skincore::TbsBitmap& target, const cl::TRect& r,
                           ResizedButtonState state, cl::TColor& arrowColor) {
    const auto* e = button.ElementAs<skincore::TbsDataSkinButtonControl>();
    if (e == nullptr) return false;
    const cl::TRect active = ResizedFaceOrElse(e->ActiveSkinRect, e->SkinRect);
    cl::TRect source = e->SkinRect;
    cl::TColor color = e->FontColor;
    // Down counts only with the pointer over the button; a held button the pointer has left takes
    // the normal picture.
    if (state.MouseIn && state.Down) {
        source = ResizedFaceOrElse(e->DownSkinRect, active);
        color = e->DownFontColor;
    } else if (state.MouseIn) {
        source = active;
        color = e->ActiveFontColor;
    }
    // Being disabled replaces the colour chosen above but not the picture.
    if (!state.Enabled) color = e->DisabledFontColor;
    skincore::TbsBitmap face;
    if (!button.Compose(face, source, {r.Width(), r.Height()})) return false;
    skincore::CopyPixels(skincore::ViewOf(target), r, skincore::ViewOf(std::as_const(face)),
                         cl::Rect(0, 0, face.Width(), face.Height()));
    // Set only once the face is drawn, so a false return leaves the caller's colour untouched.
    arrowColor = color;
    return true;
}

} // namespace skincontrols
