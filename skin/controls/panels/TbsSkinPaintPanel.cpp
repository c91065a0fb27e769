#include "skin/controls/panels/TbsSkinPaintPanel.h"

#include "classlib/core/components/CallOut.h"
#include "skin/core/bitmaps/TbsBitmap.h"

namespace skincontrols {

// The whole picture is composed off screen, so the owner's drawing lands on
// top of the panel's look rather than under a separately tiled background.
TbsSkinPaintPanel::TbsSkinPaintPanel(cl::TComponent* owner) : TbsSkinPanel(owner) {
    SetForcebackGround(false);
}

void TbsSkinPaintPanel::FirePanelPaint(cl::TCanvas& canvas) {
    cl::CallOutLast(OnPanelPaint, canvas, GetSkinClientRect());
}

void TbsSkinPaintPanel::DrawDefaultImage(skincore::TbsBitmap& target) {
    TbsSkinPanel::DrawDefaultImage(target);
    FirePanelPaint(target.Canvas());
}

void TbsSkinPaintPanel::DrawSkinImage(skincore::TbsBitmap& target) {
    TbsSkinPanel::DrawSkinImage(target);
    FirePanelPaint(target.Canvas());
}

void TbsSkinPaintPanel::PaintClient(cl::TCanvas& canvas) {
    TbsSkinPanel::PaintClient(canvas);
    FirePanelPaint(canvas);
}

} // namespace skincontrols
