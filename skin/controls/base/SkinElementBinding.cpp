/*
 * Ties a control to a named element of its skin and makes the element's picture and window region
 * at the size asked for. Lookup finds the element by name, keeps a reference to it and hands its
 * cut to sizing_; Compose and Region then resolve that reference again at each call and choose
 * their method by the sizing mode. The reference and the cut are set and dropped together, so
 * Lookup has to succeed before a picture can be composed. A missing element or picture gives false
 * or an empty region, not an error.
 */
#include "skin/controls/base/SkinElementBinding.h"

#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/PixelCopy.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/compose/win/SkinRegionHandles.h"
#include "skin/core/elements/TbsDataSkinCustomControl.h"

namespace skincontrols {

namespace {

skinmodel::StretchKind BindingStretchKind(TbsStretchType type) {
    switch (type) {
    case bsstHorz:
        return skinmodel::StretchKind::Horizontal;
    case bsstVert:
        return skinmodel::StretchKind::Vertical;
    // A value other than the two above counts as a full stretch.
    default:
        return skinmodel::StretchKind::Full;
    }
}

skinmodel::ElementCut BindingCutOf(const TbsDataSkinCustomControl& e) {
    skinmodel::ElementCut cut;
    cut.SkinRect = e.SkinRect;
    // CornerPoints is filled by position, so the order matters: two points swapped here would
    // still compile and misplace the cuts.
    cut.Points = {e.Cut.LTPoint, e.Cut.RTPoint, e.Cut.LBPoint, e.Cut.RBPoint};
    cut.ClRect = e.Cut.ClRect;
    cut.StretchEffect = e.Cut.StretchEffect;
    cut.StretchType = BindingStretchKind(e.Cut.StretchType);
    return cut;
}

TbsSkinDivision BindingDivision(const skinmodel::CornerPoints& p, const cl::TRect& clRect) {
    return {p.LT, p.RT, p.LB, p.RB, clRect};
}

} // namespace

bool SkinElementBinding::Lookup() {
    ref_ = {};
    const SkinElementRef found = FindSkinControl(skin_, name_);
    const auto* e = SkinControlAs<TbsDataSkinCustomControl>(skin_, found);
    // An element whose picture is absent counts as no element: ref_ stays cleared and the old cut
    // is dropped, so later calls can't work with a stale one.
    if (e == nullptr || SkinActivePicture(skin_, e->PictureIndex) == nullptr) {
        sizing_.DropElement();
        return false;
    }
    ref_ = found;
    sizing_.TakeElement(BindingCutOf(*e));
    return true;
}

void SkinElementBinding::Forget() noexcept {
    ref_ = {};
    sizing_.DropElement();
}

const TbsDataSkinCustomControl* SkinElementBinding::Element() const {
    return SkinControlAs<TbsDataSkinCustomControl>(skin_, ref_);
}

const TbsSkinPicture* SkinElementBinding::Picture() const {
    const TbsDataSkinCustomControl* e = Element();
    return e ? SkinActivePicture(skin_, e->PictureIndex) : nullptr;
}

bool SkinElementBinding::Compose(TbsBitmap& target, const cl::TRect& rect, cl::TSize size) {
    const TbsDataSkinCustomControl* e = Element();
    const TbsSkinPicture* picture = e ? SkinActivePicture(skin_, e->PictureIndex) : nullptr;
    if (picture == nullptr || rect.IsEmpty()) return false;
    const ConstSkinPixels pixels = ViewOf(picture->Pixels());
    const skinmodel::ElementCut& cut = sizing_.Cut();
    switch (sizing_.Mode()) {
    case skinmodel::ResizeMode::Fixed:
        // The size asked for is not used: a rect of 20 by 20 asked for at 50 by 30 still gives a
        // picture of 20 by 20.
        target.SetSize(rect.Width(), rect.Height());
        CopyPixels(ViewOf(target), cl::Rect(0, 0, rect.Width(), rect.Height()), pixels, rect);
        return true;
    case skinmodel::ResizeMode::BothWays: {
        // sizing_ may still hold the division for another size, so it is worked out for this one
        // before it is read.
        sizing_.CalcSize(size);
        const skinmodel::SizedCut& fresh = sizing_.Sized();
        CreateSkinImage(e->Cut, BindingDivision(fresh.Points, fresh.ClRect), target, pixels, rect, size.cx, size.cy);
        return true;
    }
    case skinmodel::ResizeMode::Horizontal:
        // The cut points count from the element's own edge, so the right margin is the width less
        // RT.X: with a width of 100, LT.X 10 and RT.X 85, the margins are 10 and 15. They come
        // from the cut, not from rect, so they fit only a rect as wide as SkinRect.
        CreateHSkinImage(cut.Points.LT.X, cut.SkinRect.Width() - cut.Points.RT.X, target, pixels, rect, size.cx,
                         size.cy, cut.StretchEffect);
        return true;
    case skinmodel::ResizeMode::Vertical:
        CreateVSkinImage(cut.Points.LT.Y, cut.SkinRect.Height() - cut.Points.LB.Y, target, pixels, rect, size.cx,
                         size.cy, cut.StretchEffect);
        return true;
    case skinmodel::ResizeMode::NoPicture:
        break;
    }
    return false;
}

// Takes no notice of the cut or the sizing mode: the whole of rect goes onto the whole target,
// corners included. When it returns false the target is left as it was.
bool SkinElementBinding::ComposeStretched(TbsBitmap& target, const cl::TRect& rect, cl::TSize size) {
    const TbsDataSkinCustomControl* e = Element();
    const TbsSkinPicture* picture = e ? SkinActivePicture(skin_, e->PictureIndex) : nullptr;
    if (picture == nullptr || rect.IsEmpty()) return false;
    target.SetSize(size.cx, size.cy);
    CopyPixels(ViewOf(target), cl::Rect(0, 0, size.cx, size.cy), ViewOf(picture->Pixels()), rect);
    return true;
}

cl::UniqueRegion SkinElementBinding::Region(cl::TSize size) {
    const TbsDataSkinCustomControl* e = Element();
    const TbsSkinPicture* mask = e ? SkinActivePicture(skin_, e->MaskPictureIndex) : nullptr;
    if (mask == nullptr) return {};
    const ConstSkinPixels pixels = ViewOf(mask->Pixels());
    sizing_.CalcSize(size);
    const skinmodel::ElementCut& cut = sizing_.Cut();
    const skinmodel::CornerPoints& p = cut.Points;
    const skinmodel::SizedCut& fresh = sizing_.Sized();
    switch (sizing_.Mode()) {
    case skinmodel::ResizeMode::Fixed:
        // The region follows the mask at its own size; the size asked for plays no part.
        return BitmapToRegion(pixels);
    case skinmodel::ResizeMode::BothWays:
        return CreateSkinRegion(BindingDivision(p, cut.ClRect), BindingDivision(fresh.Points, fresh.ClRect), pixels,
                                size.cx, size.cy);
    case skinmodel::ResizeMode::Horizontal: {
        // The right points move by the growth in width: RT.X 85 in an element 100 wide becomes 145
        // at a width of 160, still 15 from the edge. The top pair is passed again as the bottom
        // pair, as this mode cuts only from side to side.
        const cl::TPoint right{p.RT.X + size.cx - cut.SkinRect.Width(), p.RT.Y};
        return CreateSkinRegion({p.LT, p.RT, p.LT, p.RT, cut.ClRect}, {p.LT, right, p.LT, right, fresh.ClRect}, pixels,
                                size.cx, size.cy);
    }
    case skinmodel::ResizeMode::Vertical: {
        // The same downwards: LB.Y 40 in a height of 50 becomes 70 at a height of 80, and the left
        // points are passed again as the right ones.
        const cl::TPoint bottom{p.LB.X, p.LB.Y + size.cy - cut.SkinRect.Height()};
        return CreateSkinRegion({p.LT, p.LT, p.LB, p.LB, cut.ClRect}, {p.LT, p.LT, bottom, bottom, fresh.ClRect},
                                pixels, size.cx, size.cy);
    }
    case skinmodel::ResizeMode::NoPicture:
        break;
    }
    return {};
}

} // namespace skincontrols
