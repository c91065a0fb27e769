/*
 * Fits the skin's popup-window picture to a window of another size by describing the same
 * nine-piece cut twice: once as stored for the picture, once shifted for the window. DrawFrame and
 * Region hand both descriptions to the skin composer, one for the pixels, the other for the shape.
 * The constructor selects the data, and the other methods read it unchecked, so Usable() must hold
 * before they are called.
 */
#include "skin/forms/menus/MenuWindowSkin.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/SkinDivision.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/compose/win/SkinRegionHandles.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/sections/TbsDataSkinPopupWindow.h"

namespace skinforms {

MenuWindowSkin::MenuWindowSkin(const skincore::TbsSkinData* skin) {
    if (skin == nullptr || skin->Empty || !skin->PopupWindow) return;
    const skincore::TbsDataSkinPopupWindow* frame = skin->PopupWindow.get();
    picture_ = skincore::SkinActivePicture(skin, frame->WindowPictureIndex);
    if (picture_ == nullptr || frame->ItemsRect.IsEmpty()) return;
    // Set only after the checks, because Usable() tests this pointer alone; picture_ may already
    // be set when the constructor gives up.
    frame_ = frame;
    // May be nullptr without making the frame unusable; Region then returns an empty handle.
    mask_ = skincore::SkinActivePicture(skin, frame->MaskPictureIndex);
}

cl::TSize MenuWindowSkin::FrameSize() const noexcept {
    return cl::TSize{picture_->Width() - frame_->ItemsRect.Width(), picture_->Height() - frame_->ItemsRect.Height()};
}

cl::TRect MenuWindowSkin::ItemsRect(const cl::TSize& window) const noexcept {
    const cl::TRect& r = frame_->ItemsRect;
    // The right and bottom margins come from the picture: with a picture 100 wide, r.Right 95 and
    // a window 200 wide, the right edge is 200 - (100 - 95) = 195.
    return cl::TRect{r.Left, r.Top, window.cx - (picture_->Width() - r.Right),
                     window.cy - (picture_->Height() - r.Bottom)};
}

cl::TColor MenuWindowSkin::ScrollMarkerColor(bool scrolling) const noexcept {
    return static_cast<cl::TColor>(scrolling ? frame_->ScrollMarkerActiveColor : frame_->ScrollMarkerColor);
}

skincore::TbsSkinDivision MenuWindowSkin::StoredDivision() const noexcept {
    const skincore::TbsNinePieceCut& cut = frame_->Cut;
    return skincore::TbsSkinDivision{cut.LTPoint, cut.RTPoint, cut.LBPoint, cut.RBPoint, frame_->ItemsRect};
}

skincore::TbsSkinDivision MenuWindowSkin::FreshDivision(const cl::TSize& window) const noexcept {
    const skincore::TbsNinePieceCut& cut = frame_->Cut;
    const int w0 = picture_->Width();
    const int h0 = picture_->Height();
    skincore::TbsSkinDivision fresh;
    fresh.LTPt = cut.LTPoint;
    // Corner points keep their distance to the nearest window edges: for w0 100, X 90 and a window
    // 250 wide, X becomes 240, while Y stays.
    fresh.RTPt = cl::TPoint{window.cx - (w0 - cut.RTPoint.X), cut.RTPoint.Y};
    fresh.LBPt = cl::TPoint{cut.LBPoint.X, window.cy - (h0 - cut.LBPoint.Y)};
    fresh.RBPt = cl::TPoint{window.cx - (w0 - cut.RBPoint.X), window.cy - (h0 - cut.RBPoint.Y)};
    fresh.ClRect = ItemsRect(window);
    return fresh;
}

void MenuWindowSkin::DrawFrame(cl::TCanvas& canvas, const cl::TSize& window) const {
    skincore::TbsNinePieceCut stored = frame_->Cut;
    // Set on a copy, as the skin's data is only read; source and target then both take their
    // client area from the frame's ItemsRect.
    stored.ClRect = frame_->ItemsRect;
    skincore::TbsBitmap bitmap;
    skincore::CreateSkinImage(stored, FreshDivision(window), bitmap, skincore::ViewOf(picture_->Pixels()),
                              cl::Rect(0, 0, picture_->Width(), picture_->Height()), window.cx, window.cy);
    bitmap.Draw(canvas.Handle(), 0, 0);
}

cl::UniqueRegion MenuWindowSkin::Region(const cl::TSize& window) const {
    if (mask_ == nullptr) return {};
    return skincore::CreateSkinRegion(StoredDivision(), FreshDivision(window), skincore::ViewOf(mask_->Pixels()),
                                      window.cx, window.cy);
}

} // namespace skinforms
