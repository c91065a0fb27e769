/*
 * Composes a skin's glow picture and its mask at a button's size and gives both to the layer
 * manager to show at the button's place on the screen. Show and Hide put the placement through the
 * same test, so the caller describes the button the same way for both. HideNow asks only the
 * manager, and so works whatever state the skin is in.
 */
#include "skin/controls/buttons/ButtonGlow.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/drawing/PlatformVersion.h"
#include "skin/core/elements/TbsDataSkinButtonControl.h"
#include "skin/core/layered/win/TbsLayerManager.h"

namespace skincontrols {

namespace {

// The null tests come first because the later ones read through skin and element.
bool GlowAllowed(const ButtonGlow::Placement& at) {
    if (at.skin == nullptr || at.skin->Empty || at.element == nullptr || !skincore::IsWindows2000OrLater())
        return false;
    if (!at.skin->ShowButtonGlowFrames && !at.alwaysShow) return false;
    if (at.element->GlowLayerPictureIndex == -1) return false;
    // The horizontal composition grows the width alone, so that mode also needs useSkinSize; a
    // button of some other height would not match its glow.
    return at.mode == skinmodel::ResizeMode::Fixed || at.mode == skinmodel::ResizeMode::BothWays ||
           (at.mode == skinmodel::ResizeMode::Horizontal && at.useSkinSize);
}

// The picture grown with the button: by its width only, or both ways with
// the glow offsets as corners.
void ComposeGlow(const skincore::TbsSkinPicture& source, const ButtonGlow::Placement& at, cl::TBitmap& out) {
    const skincore::TbsDataSkinButtonControl& e = *at.element;
    const skincore::ConstSkinPixels pixels = skincore::ViewOf(source.Pixels());
    const cl::TRect whole = cl::Rect(0, 0, source.Width(), source.Height());
    // Growth is measured against the button's skin picture and added to the glow picture, so the
    // glow keeps its surplus around the button. With an 80 wide skin picture, a 100 wide glow and
    // a 120 wide button, dw is 40 and the glow becomes 140 wide.
    const int dw = at.size.cx - e.SkinRect.Width();
    const int dh = at.size.cy - e.SkinRect.Height();
    skincore::TbsBitmap composed;
    switch (at.mode) {
    case skinmodel::ResizeMode::Horizontal:
        skincore::CreateHSkinImage(e.GlowLayerOffsetLeft, e.GlowLayerOffsetRight, composed, pixels, whole,
                                   source.Width() + dw, source.Height(), true);
        break;
    case skinmodel::ResizeMode::BothWays: {
        composed.SetSize(source.Width() + dw, source.Height() + dh);
        // The right and bottom offsets count inward from the far edges and become coordinates
        // here: a 100 wide picture with a right offset of 12 gives 88.
        const cl::TRect corners =
            cl::Rect(e.GlowLayerOffsetLeft, e.GlowLayerOffsetTop, source.Width() - e.GlowLayerOffsetRight,
                     source.Height() - e.GlowLayerOffsetBottom);
        skincore::CreateStretchImage(composed, pixels, whole, corners, true);
        break;
    }
    // Of the modes GlowAllowed lets through, only Fixed comes here, and its picture keeps its own
    // size.
    default:
        source.AssignTo(composed);
        break;
    }
    out.SetSize(composed.Width(), composed.Height());
    composed.Draw(out.Canvas().Handle(), 0, 0);
}

} // namespace

ButtonGlow::ButtonGlow() : manager_(std::make_unique<skincore::TbsLayerManager>()) {}

ButtonGlow::~ButtonGlow() = default;

void ButtonGlow::Show(const Placement& at) {
    if (!GlowAllowed(at)) return;
    const skincore::TbsSkinPicture* glow = skincore::SkinActivePicture(at.skin, at.element->GlowLayerPictureIndex);
    const skincore::TbsSkinPicture* mask = skincore::SkinActivePicture(at.skin, at.element->GlowLayerMaskPictureIndex);
    if (glow == nullptr || mask == nullptr) return;
    cl::TBitmap image, maskImage;
    ComposeGlow(*glow, at, image);
    // The mask goes through the same composition as the picture, so the two grow by the same
    // amounts.
    ComposeGlow(*mask, at, maskImage);
    manager_->SetTopMostMode(at.topMost);
    // A positive offset moves the glow left and up from the button: origin X 300 with offset 10
    // shows it at 290.
    manager_->Show(at.screenOrigin.X - at.element->GlowLayerShowOffsetX,
                   at.screenOrigin.Y - at.element->GlowLayerShowOffsetY, image, maskImage,
                   at.element->GlowLayerAlphaBlendValue);
}

void ButtonGlow::Hide(const Placement& at) {
    if (GlowAllowed(at)) manager_->Hide();
}

void ButtonGlow::HideNow() {
    if (manager_->IsVisible()) manager_->Hide();
}

bool ButtonGlow::Visible() const {
    return manager_->IsVisible();
}

} // namespace skincontrols
