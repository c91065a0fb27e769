/*
 * Lets the skin element correct a windowless control's size, both when bounds are set and when the
 * skin changes, and composes its picture at the result.
 */
#include "skin/controls/base/control/TbsGraphicSkinCustomControl.h"

#include "skin/core/bitmaps/TbsBitmap.h"

namespace skincontrols {

TbsGraphicSkinCustomControl::TbsGraphicSkinCustomControl(cl::TComponent* owner)
    : TbsGraphicSkinControl(owner), SkinCustomLook(*this, Binding()) {}

TbsGraphicSkinCustomControl::~TbsGraphicSkinCustomControl() = default;

void TbsGraphicSkinCustomControl::ChangeSkinData() {
    GetSkinData();
    // True means a resize that already repainted, so a second repaint is spared.
    if (!ApplySkinSize()) Repaint();
}

void TbsGraphicSkinCustomControl::SetBounds(int left, int top, int width, int height) {
    // Looked up first so that FitBounds corrects by the current element.
    GetSkinData();
    const skinmodel::BoundsChange change = FitBounds(top, width, height);
    TbsGraphicSkinControl::SetBounds(left, top, change.Size.cx, change.Size.cy);
    if (change.Resized) Repaint();
}

void TbsGraphicSkinCustomControl::DrawSkinImage(skincore::TbsBitmap& target) {
    Binding().Compose(target, Binding().Sizing().Cut().SkinRect, {Width(), Height()});
}

} // namespace skincontrols
