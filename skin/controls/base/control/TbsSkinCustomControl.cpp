/*
 * Fits a window to its skin element. A requested size first goes through the shared sizing; if
 * that reports a resize, the window region is rebuilt for the new size and the control repaints.
 * Paint looks the element up again and recalculates its cut before it chooses between the
 * off-screen picture and painting straight onto the canvas. A region needs a window handle, so
 * requests made before there is one do nothing and CreateHandleDone makes up for them.
 */
#include "skin/controls/base/control/TbsSkinCustomControl.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "skin/controls/base/control/SkinControlMessages.h"
#include "skin/controls/model/ClientTiling.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/elements/TbsDataSkinCustomControl.h"

#include <windows.h>

namespace skincontrols {

TbsSkinCustomControl::TbsSkinCustomControl(cl::TComponent* owner)
    : TbsSkinControl(owner), SkinCustomLook(*this, Binding()) {}

TbsSkinCustomControl::~TbsSkinCustomControl() = default;

cl::TRect TbsSkinCustomControl::CalcObjectRect(const cl::TRect& r) const noexcept {
    return Binding().Sizing().CalcObjectRect(r, {Width(), Height()});
}

void TbsSkinCustomControl::ChangeSkinData() {
    GetSkinData();
    // A resize with an element rebuilt the region and repainted in SetBounds.
    if (ApplySkinSize()) return;
    SetControlRegion();
    Repaint();
}

void TbsSkinCustomControl::SetBounds(int left, int top, int width, int height) {
    GetSkinData();
    const skinmodel::BoundsChange change = FitBounds(top, width, height);
    // The base receives the fitted size, not the requested one. This call has to come before
    // SetControlRegion, which reads Width() and Height() to build the region.
    TbsSkinControl::SetBounds(left, top, change.Size.cx, change.Size.cy);
    if (change.Resized) {
        SetControlRegion();
        Repaint();
    }
    if (change.NotifyChildren) NotifyChildrenParentBackground();
}

void TbsSkinCustomControl::NotifyChildrenParentBackground() {
    for (int i = 0; i < ControlCount(); ++i) {
        cl::TControl* child = Controls(i);
        // A windowed child is reached by a real window message; a windowless one has no handle to
        // send to, so Perform hands it the same message directly.
        if (auto* windowed = dynamic_cast<cl::TWinControl*>(child))
            SendMessageW(windowed->Handle(), WM_PARENTBACKGROUNDCHANGED, 0, 0);
        else
            child->Perform(WM_PARENTBACKGROUNDCHANGED, 0, 0);
    }
}

void TbsSkinCustomControl::CreateHandleDone() {
    TbsSkinControl::CreateHandleDone();
    // The handle is new and carries no region yet. A flag left over from an earlier window would
    // make HasRegion() answer for a window that is gone.
    regionSet_ = false;
    GetSkinData();
    SetControlRegion();
}

// The window owns a region it was given; replacing or removing it only
// forgets it here.
void TbsSkinCustomControl::SetControlRegion() {
    if (Parent() == nullptr || !HandleAllocated()) return;
    cl::UniqueRegion region;
    if (Binding().HasElement() && WantsRegion()) region = Binding().Region({Width(), Height()});
    if (!region) {
        // A region is removed only if one was set here before. A window without one is left alone,
        // which spares it the redraw that SetWindowRgn with TRUE asks for.
        if (regionSet_) SetWindowRgn(Handle(), nullptr, TRUE);
        regionSet_ = false;
        return;
    }
    SetWindowRgn(Handle(), region.Release(), TRUE);
    regionSet_ = true;
}

void TbsSkinCustomControl::ApplyElementFont(cl::TCanvas& canvas, const cl::ustring& name, int height,
                                            cl::TFontStyles style) {
    if (!UseSkinFont()) {
        canvas.Font().Assign(&DefaultFont());
        return;
    }
    // Only these three properties come from the skin. The font's others, such as its colour, stay
    // as the canvas has them, whereas the branch above assigns the default font as a whole.
    canvas.Font().SetName(name);
    canvas.Font().SetHeight(height);
    canvas.Font().SetStyle(style);
}

void TbsSkinCustomControl::DrawSkinImage(skincore::TbsBitmap& target) {
    Binding().Compose(target, Binding().Sizing().Cut().SkinRect, {Width(), Height()});
}

void TbsSkinCustomControl::Paint() {
    if (Width() <= 0 || Height() <= 0) return;
    GetSkinData();
    // The sized cut has to match the current size before the branch below, because
    // PaintBorderAndBackground and PaintClientBackground read Sized() without calculating it
    // themselves.
    Binding().Sizing().CalcSize({Width(), Height()});
    // All three conditions are needed: with no element, or with one in another resize mode, the
    // control paints off screen even though ForcebackGround is set.
    const bool separate =
        forceBackground_ && Binding().HasElement() && Binding().Sizing().Mode() == skinmodel::ResizeMode::BothWays;
    if (separate)
        PaintBorderAndBackground();
    else
        PaintOffScreen();
}

// The border bands are composed apart and the client background tiled
// straight onto the canvas, so a container's children can lie over it.
void TbsSkinCustomControl::PaintBorderAndBackground() {
    const skincore::TbsDataSkinCustomControl* e = Binding().Element();
    const skincore::TbsSkinPicture* picture = e ? skincore::SkinActivePicture(SkinData(), e->PictureIndex) : nullptr;
    if (picture == nullptr) return;
    const skinmodel::SizedCut& fresh = Binding().Sizing().Sized();
    skincore::TbsBitmap left, top, right, bottom;
    skincore::CreateSkinBorderImages(
        e->Cut, {fresh.Points.LT, fresh.Points.RT, fresh.Points.LB, fresh.Points.RB, fresh.ClRect}, left, top, right,
        bottom, skincore::ViewOf(picture->Pixels()), e->SkinRect, Width(), Height());
    DrawSkinImage(top);
    if (drawBackground_) PaintClientBackground();
    const HDC dc = Canvas().Handle();
    if (!top.Empty()) top.Draw(dc, 0, 0);
    if (!left.Empty()) left.Draw(dc, 0, top.Height());
    if (!right.Empty()) right.Draw(dc, Width() - right.Width(), top.Height());
    if (!bottom.Empty()) bottom.Draw(dc, 0, Height() - bottom.Height());
}

// An element without a client part leaves the area as it is: there is no
// tile to repeat.
void TbsSkinCustomControl::PaintClientBackground() {
    const skinmodel::TileGrid grid =
        skinmodel::PlanClientTiling(Binding().Sizing().Cut(), Binding().Sizing().Sized().ClRect);
    if (grid.IsEmpty()) return;
    // One copy of the client part, not of the whole skin picture, at every paint.
    skincore::TbsBitmap tile;
    if (!Binding().CopyPiece(tile, grid.Source)) return;
    const cl::TRect whole = cl::Rect(0, 0, tile.Width(), tile.Height());
    cl::TCanvas& canvas = Canvas();
    const cl::CanvasState saved = canvas.Save();
    // The clip keeps a tile that reaches past the planned area from painting over what lies around
    // it.
    canvas.IntersectClip(grid.Clip);
    const HDC dc = canvas.Handle();
    for (int row = 0; row < grid.Rows; ++row)
        for (int column = 0; column < grid.Columns; ++column) tile.Draw(dc, grid.Cell(column, row), whole);
}

} // namespace skincontrols
