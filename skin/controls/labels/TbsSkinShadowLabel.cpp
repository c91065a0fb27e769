/*
 * Paints a caption over its shadow and keeps the control's size in step with both. AdjustBounds
 * measures the text and has ShadowLabelMetrics add the shadow's room, and Paint asks the same
 * class for the text rectangle, so both must work from the same shadow size and offset. Setters
 * for values that enter the measure call AdjustBounds before Repaint, so the new size is in place
 * when the label paints. WndProc brings in what arrives as messages: caption and font changes,
 * moves and the accelerator key.
 */
#include "skin/controls/labels/TbsSkinShadowLabel.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/handles/ClientDC.h"
#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/window/Messages.h"
#include "classlib/gui/window/ParentBackground.h"
#include "classlib/gui/window/TWinControl.h"
#include "skin/controls/model/labels/ShadowLabelMetrics.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/drawing/SkinGeometry.h"
#include "skin/core/texteffects/win/TextEffects.h"

#include <windows.h>

namespace skincontrols {

using skinmodel::ShadowLabelMetrics;

TbsSkinShadowLabel::TbsSkinShadowLabel(cl::TComponent* owner) : TbsGraphicSkinControl(owner) {
    ExcludeControlStyle(cl::csOpaque);
    SetBounds(Left(), Top(), 65, 17);
    // Names the base version to skip this class's override, which would go on to AdjustBounds and
    // measure the caption during construction.
    TbsGraphicSkinControl::SetAutoSize(true);
}

void TbsSkinShadowLabel::SetShadowSize(int value) {
    if (!ShadowLabelMetrics::AcceptsShadowSize(value) || value == shadowSize_) return;
    shadowSize_ = value;
    AdjustBounds();
    Repaint();
}

void TbsSkinShadowLabel::SetShadowOffset(int value) {
    if (!ShadowLabelMetrics::AcceptsShadowOffset(value) || value == shadowOffset_) return;
    shadowOffset_ = value;
    AdjustBounds();
    Repaint();
}

void TbsSkinShadowLabel::SetShadowColor(cl::TColor value) {
    if (shadowColor_ == value) return;
    shadowColor_ = value;
    // The colour takes no room, so a repaint is enough and the bounds stay.
    Repaint();
}

void TbsSkinShadowLabel::SetAlignment(cl::TAlignment value) {
    if (alignment_ == value) return;
    alignment_ = value;
    // The measured size does not depend on the alignment. AdjustBounds reads it only to decide
    // which edge stays put.
    Repaint();
}

void TbsSkinShadowLabel::SetWordWrap(bool value) {
    wordWrap_ = value;
    AdjustBounds();
    Repaint();
}

void TbsSkinShadowLabel::SetShowAccelChar(bool value) {
    if (showAccelChar_ == value) return;
    showAccelChar_ = value;
    Repaint();
}

void TbsSkinShadowLabel::SetLayout(cl::TTextLayout value) {
    if (layout_ == value) return;
    layout_ = value;
    Repaint();
}

void TbsSkinShadowLabel::SetDoubleBuffered(bool value) {
    doubleBuffered_ = value;
    // Unbuffered, Paint leaves the pixels around the text untouched, so the label must not claim
    // to be opaque or nothing would fill them.
    if (value)
        IncludeControlStyle(cl::csOpaque);
    else
        ExcludeControlStyle(cl::csOpaque);
}

void TbsSkinShadowLabel::SetFocusControl(cl::TWinControl* value) {
    // Removing before adding leaves one registration in place when the same control is set again.
    if (focusControl_ != nullptr) focusControl_->RemoveFreeNotification(this);
    focusControl_ = value;
    if (value != nullptr) value->FreeNotification(this);
}

void TbsSkinShadowLabel::Notification(cl::TComponent* component, cl::TOperation operation) {
    TbsGraphicSkinControl::Notification(component, operation);
    // Drops the pointer as the control goes away, or HandleDialogChar would later call into a
    // destroyed object.
    if (operation == cl::opRemove && component != nullptr && component == focusControl_) focusControl_ = nullptr;
}

void TbsSkinShadowLabel::SetAutoSize(bool value) {
    TbsGraphicSkinControl::SetAutoSize(value);
    AdjustBounds();
}

unsigned TbsSkinShadowLabel::TextFlags() const {
    unsigned flags = DT_EXPANDTABS;
    if (wordWrap_) flags |= DT_WORDBREAK;
    if (alignment_ == cl::taRightJustify) flags |= DT_RIGHT;
    if (alignment_ == cl::taCenter) flags |= DT_CENTER;
    if (!showAccelChar_) flags |= DT_NOPREFIX;
    return DrawTextBiDiModeFlags(flags);
}

void TbsSkinShadowLabel::AdjustBounds() {
    if (!AutoSize() || IsLoading()) return;
    cl::ustring text = GetLabelText();
    // An empty caption would measure no height, so a single space stands in and gives the label
    // one line.
    if (text.empty()) text.assign(1, u' ');
    // Unwrapped text gets a width it will hardly reach, so only its own line breaks count. Wrapped
    // text is measured against the current width and grows downwards.
    RECT r{0, 0, wordWrap_ ? Width() : 32767, 0};
    {
        const cl::ClientDC screen;
        // Declared after the DC, so it is destroyed first, while the DC still exists.
        const cl::ObjectSelection font(screen.Handle(), Font().Handle());
        DrawTextW(screen.Handle(), reinterpret_cast<LPCWSTR>(text.c_str()), static_cast<int>(text.size()), &r,
                  DT_EXPANDTABS | DT_CALCRECT | (wordWrap_ ? DT_WORDBREAK : 0));
    }
    const cl::TSize size = ShadowLabelMetrics::AutoSize({r.right, r.bottom}, shadowSize_, shadowOffset_);
    int x = Left();
    // Holds the right edge still. Width() is the old width here, so this must come before
    // SetBounds: at left 100, a width going from 80 to 60 gives x = 120, and the edge stays at
    // 180.
    if (alignment_ == cl::taRightJustify) x += Width() - size.cx;
    SetBounds(x, Top(), size.cx, size.cy);
}

void TbsSkinShadowLabel::Paint() {
    const cl::TRect r = ShadowLabelMetrics::TextRect({Width(), Height()}, shadowSize_, shadowOffset_);
    if (!doubleBuffered_) {
        cl::TCanvas& canvas = Canvas();
        canvas.SetFont(Font());
        skincore::DrawEffectText(canvas, r, GetLabelText(), TextFlags(), shadowOffset_, shadowColor_, shadowSize_);
        return;
    }
    if (Width() <= 0 || Height() <= 0) return;
    skincore::TbsBitmap picture;
    picture.SetSize(Width(), Height());
    cl::TCanvas& canvas = picture.Canvas();
    // The bitmap replaces the label's whole area when copied, so the parent's background has to be
    // in it before the text is drawn.
    cl::PaintParentBackground(*this, canvas);
    canvas.SetFont(Font());
    skincore::DrawEffectText(canvas, r, GetLabelText(), TextFlags(), shadowOffset_, shadowColor_, shadowSize_);
    picture.Draw(Canvas().Handle(), 0, 0);
}

// The caption's accelerator focuses FocusControl.
bool TbsSkinShadowLabel::HandleDialogChar(WPARAM key) {
    // A refusal returns false, and WndProc then hands the key on to the base class.
    if (focusControl_ == nullptr || !Enabled() || !showAccelChar_ || !cl::IsAccel(static_cast<WORD>(key), Caption()) ||
        !focusControl_->CanFocus())
        return false;
    focusControl_->SetFocus();
    return true;
}

void TbsSkinShadowLabel::ChangeSkinData() {
    TbsGraphicSkinControl::ChangeSkinData();
    if (SkinData() == nullptr || SkinData()->Empty) return;
    Font().SetColor(SkinData()->SkinColors().FcBtnText);
    // The shadow follows the skin's button face, so a colour given to SetShadowColor lasts until
    // the next change to a usable skin.
    shadowColor_ = skincore::DarkerColor(SkinData()->SkinColors().FcBtnFace, 80);
    Repaint();
}

void TbsSkinShadowLabel::WndProc(cl::TMessage& m) {
    if (m.Msg == cl::CM_DIALOGCHAR && HandleDialogChar(m.WParam)) {
        m.Result = 1;
        return;
    }
    TbsGraphicSkinControl::WndProc(m);
    // The buffered picture holds the parent's background as it was at the old position, so a move
    // makes it stale.
    if (m.Msg == WM_MOVE && doubleBuffered_) Repaint();
    if (m.Msg == cl::CM_TEXTCHANGED || m.Msg == cl::CM_FONTCHANGED) {
        AdjustBounds();
        Repaint();
    }
}

} // namespace skincontrols
