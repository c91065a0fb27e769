/*
 * Holds a button's glyph strip and layout settings and draws them with a caption. Draw and
 * DrawImage build the same face description through GlyphFace, so an image from a list lands where
 * the glyph would. The setters only store values; repainting is left to the caller.
 */
#include "skin/controls/buttons/ButtonGlyph.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "skin/controls/model/ButtonGlyphs.h"
#include "skin/core/drawing/win/SkinDrawing.h"

namespace skincontrols {

namespace {

skincore::TbsButtonFace GlyphFace(const cl::TRect& bounds, const cl::ustring& caption, int margin, int spacing,
                                  skincore::TbsButtonLayout layout) {
    skincore::TbsButtonFace face;
    face.Bounds = bounds;
    face.Margin = margin;
    face.Spacing = spacing;
    face.Layout = layout;
    face.Caption = caption;
    return face;
}

} // namespace

ButtonGlyph::ButtonGlyph() : glyph_(std::make_unique<cl::TBitmap>()) {}

ButtonGlyph::~ButtonGlyph() = default;

void ButtonGlyph::SetGlyph(const cl::TBitmap& glyph) {
    // The bitmap object is made once and never replaced, so a reference got from Glyph() stays
    // good after this.
    glyph_->Assign(&glyph);
}

bool ButtonGlyph::Empty() const {
    return glyph_->Empty();
}

bool ButtonGlyph::SetNumGlyphs(int value) noexcept {
    if (value < 1) return false;
    numGlyphs_ = value;
    return true;
}

bool ButtonGlyph::SetMargin(int value) noexcept {
    // -1 is a real setting (centred), so the limit lies below it: -1 is stored, while -2 leaves
    // the old margin and answers false.
    if (value < -1) return false;
    margin_ = value;
    return true;
}

void ButtonGlyph::Draw(cl::TCanvas& canvas, const cl::TRect& bounds, const cl::ustring& caption, bool down,
                       bool mouseIn, bool enabled) const {
    // The frame count goes both to the choice of the frame and to the drawing, so the two agree on
    // how the strip is divided.
    skincore::DrawGlyphAndText(canvas, GlyphFace(bounds, caption, margin_, spacing_, layout_), glyph_.get(), numGlyphs_,
                               skinmodel::GetGlyphNum(down, mouseIn, enabled, numGlyphs_));
}

void ButtonGlyph::DrawImage(cl::TCanvas& canvas, const cl::TRect& bounds, const cl::ustring& caption,
                            cl::TCustomImageList& images, int index, bool enabled) const {
    skincore::DrawImageAndText(canvas, GlyphFace(bounds, caption, margin_, spacing_, layout_), &images, index, enabled);
}

} // namespace skincontrols
