/*
 * Keeps a caption's picture and draws it, with a non-empty glyph taking precedence over the image
 * list. The list belongs to someone else, so the owning component is registered for its removal
 * and must call Forget then.
 */
#include "skin/controls/panels/CaptionImage.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "skin/core/drawing/win/SkinDrawing.h"

namespace skincontrols {

CaptionImage::CaptionImage() : glyph_(std::make_unique<cl::TBitmap>()) {}

// Defined here because unique_ptr needs the complete TBitmap to delete it.
CaptionImage::~CaptionImage() = default;

void CaptionImage::SetGlyph(const cl::TBitmap& glyph) {
    glyph_->Assign(&glyph);
}

void CaptionImage::SetImageList(cl::TComponent& owner, cl::TCustomImageList* value) {
    // Ends the old list's notification while images_ still points to it.
    Unlink(owner);
    images_ = value;
    if (value != nullptr) value->FreeNotification(&owner);
}

void CaptionImage::Unlink(cl::TComponent& owner) noexcept {
    if (images_ != nullptr) images_->RemoveFreeNotification(&owner);
}

void CaptionImage::Forget(cl::TComponent* component) noexcept {
    if (component == images_) images_ = nullptr;
}

bool CaptionImage::SetImageIndex(int value) noexcept {
    if (imageIndex_ == value) return false;
    imageIndex_ = value;
    return true;
}

bool CaptionImage::Shown() const {
    if (!glyph_->Empty()) return true;
    // Checked at each call, since the list's count may change after the index was set.
    return images_ != nullptr && imageIndex_ >= 0 && imageIndex_ < images_->Count();
}

cl::TSize CaptionImage::Size() const {
    if (!glyph_->Empty()) return {glyph_->Width() / numGlyphs_, glyph_->Height()};
    if (!Shown()) return {};
    return {images_->Width(), images_->Height()};
}

int CaptionImage::GlyphRun() const {
    // A strip 32 wide with two frames and spacing 2 gives 18.
    return glyph_->Empty() ? 0 : glyph_->Width() / numGlyphs_ + spacing_;
}

void CaptionImage::Draw(cl::TCanvas& canvas, int x, int y, bool enabled) {
    if (!Shown()) return;
    if (glyph_->Empty()) {
        images_->Draw(canvas, x, y, imageIndex_, enabled);
        return;
    }
    // Frame 2 is used only when disabled and the strip really has two.
    skincore::DrawGlyph(canvas, x, y, *glyph_, numGlyphs_, !enabled && numGlyphs_ == 2 ? 2 : 1);
}

} // namespace skincontrols
