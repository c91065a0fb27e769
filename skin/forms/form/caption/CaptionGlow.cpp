/*
 * Decides whether a caption object can glow, and shows or hides that glow through one of two layer
 * managers. The withMenu flag picks the manager in each call, so a glow has to be hidden with the
 * flag it was shown with, or through HideAll.
 */
#include "skin/forms/form/caption/CaptionGlow.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/drawing/PlatformVersion.h"
#include "skin/core/layered/win/TbsLayerManager.h"
#include "skin/core/objects/TbsDataSkinObject.h"

namespace skinforms {

namespace {

// The two modes are switched off so that the canvas receives the picture's raw pixels, the mask's
// included.
void BitmapOf(const skincore::TbsSkinPicture& picture, cl::TBitmap& out) {
    skincore::TbsBitmap bitmap;
    picture.AssignTo(bitmap);
    bitmap.SetAlphaBlend(false);
    bitmap.SetTransparent(false);
    out.SetSize(bitmap.Width(), bitmap.Height());
    bitmap.Draw(out.Canvas().Handle(), 0, 0);
}

} // namespace

CaptionGlow::CaptionGlow()
    : plain_(std::make_unique<skincore::TbsLayerManager>()), menu_(std::make_unique<skincore::TbsLayerManager>()) {}

// Defined here, where TbsLayerManager is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
CaptionGlow::~CaptionGlow() = default;

bool CaptionGlow::HasGlow(const skincore::TbsSkinData* skin, const skincore::TbsDataSkinObject* element) {
    if (!skin || skin->Empty || !element || !skin->ShowCaptionButtonGlowFrames) return false;
    // Layered windows exist from Windows 2000 on.
    if (!skincore::IsWindows2000OrLater()) return false;
    return skincore::SkinActivePicture(skin, element->GlowLayerPictureIndex) &&
           skincore::SkinActivePicture(skin, element->GlowLayerMaskPictureIndex);
}

void CaptionGlow::Show(const skincore::TbsSkinData* skin, const skincore::TbsDataSkinObject& element,
                       const cl::TRect& screenRect, bool withMenu) {
    // This check also covers the dereferences below: past it the skin and both pictures are known
    // to be there. An object at 500, 20 with offsets 8 and 6 gets its glow at 492, 14.
    if (!HasGlow(skin, &element)) return;
    cl::TBitmap image;
    cl::TBitmap mask;
    BitmapOf(*skincore::SkinActivePicture(skin, element.GlowLayerPictureIndex), image);
    BitmapOf(*skincore::SkinActivePicture(skin, element.GlowLayerMaskPictureIndex), mask);
    (withMenu ? *menu_ : *plain_)
        .Show(screenRect.Left - element.GlowLayerOffsetX, screenRect.Top - element.GlowLayerOffsetY, image, mask,
              element.GlowLayerAlphaBlendValue);
}

void CaptionGlow::Hide(bool withMenu) {
    skincore::TbsLayerManager& manager = withMenu ? *menu_ : *plain_;
    if (manager.IsVisible()) manager.Hide();
}

void CaptionGlow::HideAll() {
    Hide(false);
    Hide(true);
}

bool CaptionGlow::Visible(bool withMenu) const {
    return (withMenu ? *menu_ : *plain_).IsVisible();
}

const skincore::TbsLayerManager& CaptionGlow::Manager(bool withMenu) const {
    return withMenu ? *menu_ : *plain_;
}

} // namespace skinforms
