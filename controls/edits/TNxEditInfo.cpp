/*
 * Paints the information box from the edit's current state and hands presses on the glyph back to
 * the edit. The box keeps no copy of that state, which is why RefreshPreview invalidates it.
 */
#include "controls/edits/TNxEditInfo.h"

#include "controls/drawing/TDrawProvider.h"
#include "controls/edits/ReversedArrowCursor.h"
#include "controls/edits/TNxCustomEdit.h"

namespace nx {

TNxEditInfo::TNxEditInfo(TNxCustomEdit* owner) : TCustomControl(owner), owner_(owner) {
    SetCursor(crReversedArrow);
}

TNxEditInfo::~TNxEditInfo() {
    BeforeDestruction();
}

void TNxEditInfo::Paint() {
    Canvas().Brush().SetColor(owner_->Color());
    Canvas().FillRect(ClientRect());
    cl::TBitmap& glyph = owner_->Glyph();
    // A glyph 16 high in a box of 20 starts at row 2; a taller one gets a negative top and loses
    // rows at both ends.
    if (!glyph.Empty()) DrawAlphaBitmap(Canvas(), 0, (ClientHeight() - glyph.Height()) / 2, glyph);
    if (!owner_->ShowPreview()) return;
    const cl::TRect preview = owner_->PreviewRect();
    if (owner_->PreviewBorder()) {
        Canvas().Brush().SetColor(cl::clGray);
        Canvas().FrameRect(preview);
    }
    owner_->PaintPreview(Canvas(), preview);
}

void TNxEditInfo::MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    TCustomControl::MouseDown(button, shift, x, y);
    // Only the x coordinate is tested, so a press above or below the glyph counts too, with any
    // button.
    if (x < owner_->Glyph().Width()) owner_->GlyphClick();
}

} // namespace nx
