/*
 * Resolves a skin and an element name to a reference, then builds pictures and window regions from
 * that element at a requested size. Lookup fills the reference and the sizing together; Compose
 * and Region resolve the reference again through the skin and branch on the sizing's resize mode.
 * Drawing therefore needs an earlier Lookup, and after Forget it yields nothing until the next
 * one. LookupNamed sets the reference alone, for elements used without a composed picture.
 */
#include "skin/controls/base/control/SkinElementBinding.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/PixelCopy.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/compose/win/SkinRegionHandles.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/elements/TbsDataSkinCustomControl.h"

namespace skincontrols {

namespace {

skinmodel::StretchKind BindingStretchKind(skincore::TbsStretchType type) {
    switch (type) {
    case skincore::bsstHorz:
        return skinmodel::StretchKind::Horizontal;
    case skincore::bsstVert:
        return skinmodel::StretchKind::Vertical;
    // Any type other than the two one-way ones counts as stretching in full.
    default:
        return skinmodel::StretchKind::Full;
    }
}

skinmodel::ElementCut BindingCutOf(const skincore::TbsDataSkinCustomControl& e) {
    skinmodel::ElementCut cut;
    cut.SkinRect = e.SkinRect;
    cut.Points = {e.Cut.LTPoint, e.Cut.RTPoint, e.Cut.LBPoint, e.Cut.RBPoint};
    cut.ClRect = e.Cut.ClRect;
    cut.StretchEffect = e.Cut.StretchEffect;
    cut.StretchType = BindingStretchKind(e.Cut.StretchType);
    return cut;
}

skincore::TbsSkinDivision BindingDivision(const skinmodel::CornerPoints& p, const cl::TRect& clRect) {
    return {p.LT, p.RT, p.LB, p.RB, clRect};
}

} // namespace

bool SkinElementBinding::Lookup() {
    // Cleared before the search, so a failed lookup leaves no element from the one before.
    ref_ = {};
    const skincore::SkinElementRef found = skincore::FindSkinControl(skin_, name_);
    const auto* e = skincore::SkinControlAs<skincore::TbsDataSkinCustomControl>(skin_, found);
    // The element must be of the expected class and its picture present; failing either, the
    // sizing is dropped too, so reference and sizing agree.
    if (e == nullptr || skincore::SkinActivePicture(skin_, e->PictureIndex) == nullptr) {
        sizing_.DropElement();
        return false;
    }
    ref_ = found;
    sizing_.TakeElement(BindingCutOf(*e));
    return true;
}

bool SkinElementBinding::LookupNamed() {
    // The sizing is dropped even when the name is found, since the element may be of a class that
    // has no cut. Element() can then return nullptr while HasElement() is true; ElementAs reaches
    // the actual class.
    sizing_.DropElement();
    ref_ = skincore::FindSkinControl(skin_, name_);
    return !ref_.Empty();
}

void SkinElementBinding::Forget() noexcept {
    ref_ = {};
    sizing_.DropElement();
}

const skincore::TbsDataSkinCustomControl* SkinElementBinding::Element() const {
    return skincore::SkinControlAs<skincore::TbsDataSkinCustomControl>(skin_, ref_);
}

const skincore::TbsSkinPicture* SkinElementBinding::Picture() const {
    // Both steps can fail separately: the reference may no longer resolve, or the element's
    // picture may be missing.
    const skincore::TbsDataSkinCustomControl* e = Element();
    return e ? skincore::SkinActivePicture(skin_, e->PictureIndex) : nullptr;
}

namespace {

void BindingFillDefaultBackground(skincore::TbsBitmap& target, const cl::TRect& area) {
    if (area.IsEmpty()) return;
    cl::TCanvas& canvas = target.Canvas();
    canvas.Brush().SetStyle(cl::bsSolid);
    canvas.Brush().SetColor(cl::clBtnFace);
    canvas.FillRect(area);
}

} // namespace

bool SkinElementBinding::Compose(skincore::TbsBitmap& target, const cl::TRect& rect, cl::TSize size) {
    const skincore::TbsDataSkinCustomControl* e = Element();
    const skincore::TbsSkinPicture* picture = e ? skincore::SkinActivePicture(skin_, e->PictureIndex) : nullptr;
    // Checked before target is touched, so a false result here leaves the caller's bitmap as it
    // was.
    if (picture == nullptr || rect.IsEmpty()) return false;
    const skincore::ConstSkinPixels pixels = skincore::ViewOf(picture->Pixels());
    const skinmodel::ElementCut& cut = sizing_.Cut();
    switch (sizing_.Mode()) {
    case skinmodel::ResizeMode::Fixed:
        // A fixed element ignores size: a 20 by 18 rect gives a 20 by 18 target even when 50 by 30
        // was asked for.
        target.SetSize(rect.Width(), rect.Height());
        skincore::CopyPixels(skincore::ViewOf(target), cl::Rect(0, 0, rect.Width(), rect.Height()), pixels, rect);
        return true;
    case skinmodel::ResizeMode::BothWays: {
        // Called for its effect, not its result: it refreshes the cut that Sized() returns, and
        // the corner points below must belong to this size.
        sizing_.CalcSize(size);
        const skinmodel::SizedCut& fresh = sizing_.Sized();
        skincore::CreateSkinImage(e->Cut, BindingDivision(fresh.Points, fresh.ClRect), target, pixels, rect, size.cx,
                                  size.cy);
        // Without a client part there is nothing to tile between the bands.
        if (cut.ClRect.IsEmpty()) BindingFillDefaultBackground(target, fresh.ClRect);
        return true;
    }
    case skinmodel::ResizeMode::Horizontal:
        // The first two arguments are the widths of the left and right bands. An element 100 wide
        // with LT.X 10 and RT.X 85 keeps 10 columns on the left and 100 - 85 = 15 on the right,
        // whatever the new width.
        skincore::CreateHSkinImage(cut.Points.LT.X, cut.SkinRect.Width() - cut.Points.RT.X, target, pixels, rect,
                                   size.cx, size.cy, cut.StretchEffect);
        return true;
    case skinmodel::ResizeMode::Vertical:
        // The same along the height: 40 high with LT.Y 8 and LB.Y 34 gives bands of 8 rows at the
        // top and 6 at the bottom.
        skincore::CreateVSkinImage(cut.Points.LT.Y, cut.SkinRect.Height() - cut.Points.LB.Y, target, pixels, rect,
                                   size.cx, size.cy, cut.StretchEffect);
        return true;
    case skinmodel::ResizeMode::NoPicture:
        break;
    }
    return false;
}

bool SkinElementBinding::CopyPiece(skincore::TbsBitmap& target, const cl::TRect& piece) const {
    const skincore::TbsSkinPicture* picture = Picture();
    if (picture == nullptr || piece.IsEmpty()) return false;
    // Sized only after the checks, so a false result leaves target unchanged.
    target.SetSize(piece.Width(), piece.Height());
    skincore::CopyPixels(skincore::ViewOf(target), cl::Rect(0, 0, piece.Width(), piece.Height()),
                         skincore::ViewOf(picture->Pixels()), piece);
    return true;
}

bool SkinElementBinding::ComposeStretched(skincore::TbsBitmap& target, const cl::TRect& rect, cl::TSize size) {
    const skincore::TbsDataSkinCustomControl* e = Element();
    const skincore::TbsSkinPicture* picture = e ? skincore::SkinActivePicture(skin_, e->PictureIndex) : nullptr;
    if (picture == nullptr || rect.IsEmpty()) return false;
    // Takes the requested size as it is, without asking the sizing, so corners and borders scale
    // along with the rest.
    target.SetSize(size.cx, size.cy);
    skincore::CopyPixels(skincore::ViewOf(target), cl::Rect(0, 0, size.cx, size.cy),
                         skincore::ViewOf(picture->Pixels()), rect);
    return true;
}

cl::UniqueRegion SkinElementBinding::Region(cl::TSize size) {
    const skincore::TbsDataSkinCustomControl* e = Element();
    // The mask is a picture of its own, with its own index; an element can have a picture and no
    // mask, and then the result is an empty handle.
    const skincore::TbsSkinPicture* mask = e ? skincore::SkinActivePicture(skin_, e->MaskPictureIndex) : nullptr;
    if (mask == nullptr) return {};
    const skincore::ConstSkinPixels pixels = skincore::ViewOf(mask->Pixels());
    // Runs before the switch because each stretching case below reads the client rectangle for
    // this size from Sized().
    sizing_.CalcSize(size);
    const skinmodel::ElementCut& cut = sizing_.Cut();
    const skinmodel::CornerPoints& p = cut.Points;
    const skinmodel::SizedCut& fresh = sizing_.Sized();
    switch (sizing_.Mode()) {
    case skinmodel::ResizeMode::Fixed:
        // The mask is used at its own size, matching the unstretched picture Compose gives in this
        // mode.
        return skincore::BitmapToRegion(pixels);
    case skinmodel::ResizeMode::BothWays:
        return skincore::CreateSkinRegion(BindingDivision(p, cut.ClRect), BindingDivision(fresh.Points, fresh.ClRect),
                                          pixels, size.cx, size.cy);
    case skinmodel::ResizeMode::Horizontal: {
        // The right-hand point moves by the growth in width, which keeps its distance from the
        // edge: RT.X 85 in a width of 100 becomes 145 at 160, still 15 from the right. The top
        // points also stand in for the bottom ones, as only the columns are divided.
        const cl::TPoint right{p.RT.X + size.cx - cut.SkinRect.Width(), p.RT.Y};
        return skincore::CreateSkinRegion({p.LT, p.RT, p.LT, p.RT, cut.ClRect},
                                          {p.LT, right, p.LT, right, fresh.ClRect}, pixels, size.cx, size.cy);
    }
    case skinmodel::ResizeMode::Vertical: {
        // The lower point moves by the growth in height: LB.Y 34 in a height of 40 becomes 64 at
        // 70, still 6 from the bottom. The left points also serve as the right ones.
        const cl::TPoint bottom{p.LB.X, p.LB.Y + size.cy - cut.SkinRect.Height()};
        return skincore::CreateSkinRegion({p.LT, p.LT, p.LB, p.LB, cut.ClRect},
                                          {p.LT, p.LT, bottom, bottom, fresh.ClRect}, pixels, size.cx, size.cy);
    }
    case skinmodel::ResizeMode::NoPicture:
        break;
    }
    return {};
}

bool SkinElementBinding::Link(cl::TComponent& owner, skincore::TbsSkinData* skin) {
    // Must run while skin_ still names the old skin. Linking the same skin again takes the
    // registration off and puts it back.
    Unlink(owner);
    skin_ = skin;
    if (skin == nullptr) return false;
    skin->FreeNotification(&owner);
    // The skin is linked either way; the result only tells the caller whether to apply it now.
    return !skin->Empty && !owner.ComponentState().Contains(cl::csDesigning);
}

void SkinElementBinding::Unlink(cl::TComponent& owner) noexcept {
    // skin_ keeps its value here; Link overwrites it right afterwards, and the look's destructor
    // has no more use for it.
    if (skin_ != nullptr) skin_->RemoveFreeNotification(&owner);
}

void SkinElementBinding::PaintPicture(cl::TCanvas& canvas, cl::TSize size, const PictureDrawer& drawSkin,
                                      const PictureDrawer& drawDefault) const {
    if (size.cx <= 0 || size.cy <= 0) return;
    skincore::TbsBitmap picture;
    // Sized before the drawer runs, since FillDefaultFace fills whatever size the bitmap has.
    picture.SetSize(size.cx, size.cy);
    // No lookup happens here, so the choice is as fresh as the caller's last one.
    if (HasElement())
        drawSkin(picture);
    else
        drawDefault(picture);
    picture.Draw(canvas.Handle(), 0, 0);
}

void FillDefaultFace(skincore::TbsBitmap& target) {
    cl::TCanvas& canvas = target.Canvas();
    canvas.Brush().SetColor(cl::clBtnFace);
    canvas.FillRect(cl::Rect(0, 0, target.Width(), target.Height()));
}

} // namespace skincontrols
