/*
 * Picks the font an edit window shows a text in: FontFor gets the face from FaceShowing, which
 * remembers one answer, and returns either own's handle or that of linked_.
 */
#include "skin/controls/edits/LinkedTextFont.h"

#include "classlib/gui/graphics/TFont.h"
#include "skin/controls/edits/LinkedFontFace.h"

namespace skincontrols {

LinkedTextFont::LinkedTextFont() = default;

LinkedTextFont::~LinkedTextFont() = default;

const cl::ustring& LinkedTextFont::FaceShowing(const cl::ustring& face, int height, const cl::ustring& text) {
    if (!last_ || last_->Face != face || last_->Height != height || last_->Text != text)
        last_ = Answer{face, height, text, FaceShowingText(face, height, text)};
    return last_->Shown;
}

HFONT LinkedTextFont::FontFor(cl::TFont& own, const cl::ustring& text) {
    const cl::ustring& face = FaceShowing(own.Name(), own.Height(), text);
    if (face == own.Name()) return own.Handle();
    if (!linked_) linked_ = std::make_unique<cl::TFont>();
    // Copied on each call, since own's size or style may have changed while the face stayed the
    // same.
    linked_->Assign(own);
    linked_->SetName(face);
    return linked_->Handle();
}

} // namespace skincontrols
