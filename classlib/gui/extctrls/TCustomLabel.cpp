/*
 * Measures and draws a caption through one routine, DoDrawText, so that size and picture agree.
 * Changes to the text, font, wrapping or accelerator display go through AdjustBounds, which
 * measures with DT_CALCRECT and resizes the label, and then invalidate it. Paint fills the
 * background unless the label is transparent, places the text vertically and draws it. The label
 * cannot take the focus itself, so its accelerator hands it to focusControl_.
 */
#include "classlib/gui/extctrls/TCustomLabel.h"

#include "classlib/gui/handles/ClientDC.h"
#include "classlib/gui/handles/WinGeometry.h"
#include "classlib/gui/window/TWinControl.h"

#include <optional>

namespace cl {

TCustomLabel::TCustomLabel(TComponent* owner) : TGraphicControl(owner) {
    SetBounds(0, 0, 65, 17);
    IncludeControlStyle(csOpaque);
    SetParentColor(true);
    // Called from the constructor, this measures with TCustomLabel's own DoDrawText, not with a
    // descendant's override.
    SetAutoSize(true);
}

TCustomLabel::~TCustomLabel() = default;

void TCustomLabel::SetAlignment(TAlignment value) {
    if (value == alignment_) return;
    alignment_ = value;
    Invalidate();
}

void TCustomLabel::SetLayout(TTextLayout value) {
    if (value == layout_) return;
    layout_ = value;
    Invalidate();
}

void TCustomLabel::SetWordWrap(bool value) {
    if (value == wordWrap_) return;
    wordWrap_ = value;
    AdjustBounds();
    Invalidate();
}

void TCustomLabel::SetTransparent(bool value) {
    // Transparency has no field of its own; it is the absence of csOpaque in the control style.
    if (value == Transparent()) return;
    if (value)
        ExcludeControlStyle(csOpaque);
    else
        IncludeControlStyle(csOpaque);
    Invalidate();
}

void TCustomLabel::SetShowAccelChar(bool value) {
    if (value == showAccelChar_) return;
    showAccelChar_ = value;
    AdjustBounds();
    Invalidate();
}

void TCustomLabel::SetFocusControl(TWinControl* control) {
    if (focusControl_) focusControl_->RemoveFreeNotification(this);
    focusControl_ = control;
    if (control) control->FreeNotification(this);
}

void TCustomLabel::Notification(TComponent* component, TOperation operation) {
    TGraphicControl::Notification(component, operation);
    if (operation == opRemove && component == focusControl_) focusControl_ = nullptr;
}

void TCustomLabel::SetAutoSize(bool value) {
    TGraphicControl::SetAutoSize(value);
    AdjustBounds();
}

ustring TCustomLabel::LabelText() const {
    return Caption();
}

UINT TCustomLabel::TextFlags() const {
    UINT flags = DT_EXPANDTABS;
    if (wordWrap_) flags |= DT_WORDBREAK;
    if (!showAccelChar_) flags |= DT_NOPREFIX;
    if (alignment_ == taRightJustify) flags |= DT_RIGHT;
    if (alignment_ == taCenter) flags |= DT_CENTER;
    return DrawTextBiDiModeFlags(flags);
}

void TCustomLabel::DoDrawText(TRect& rect, UINT flags) {
    ustring text = LabelText();
    // An empty text, or a lone "&" taken as a prefix, has nothing to measure, so a blank stands in
    // to give the height of a line. Drawing still uses the real text.
    if ((flags & DT_CALCRECT) && (text.empty() || (showAccelChar_ && text == u"&"))) text.assign(1, u' ');
    Canvas().SetFont(Font());
    RECT r = ToRECT(rect);
    const HDC dc = Canvas().TextHandle();
    ::SetBkMode(dc, TRANSPARENT);
    // Disabled text looks engraved: a highlight copy goes one pixel right and down, then the
    // shadow copy over it at the real place. Measuring needs neither.
    if (!Enabled() && !(flags & DT_CALCRECT)) {
        ::OffsetRect(&r, 1, 1);
        ::SetTextColor(dc, static_cast<COLORREF>(ColorToRGB(clBtnHighlight)));
        ::DrawTextW(dc, WideText(text), static_cast<int>(text.size()), &r, flags);
        ::OffsetRect(&r, -1, -1);
        ::SetTextColor(dc, static_cast<COLORREF>(ColorToRGB(clBtnShadow)));
    } else {
        ::SetTextColor(dc, static_cast<COLORREF>(ColorToRGB(Font().Color())));
    }
    ::DrawTextW(dc, WideText(text), static_cast<int>(text.size()), &r, flags);
    rect = FromRECT(r);
}

void TCustomLabel::Paint() {
    if (!Transparent()) {
        Canvas().Brush().SetColor(Color());
        Canvas().FillRect(ClientRect());
    }
    TRect rect = ClientRect();
    const UINT flags = TextFlags();
    // DT_VCENTER and DT_BOTTOM work for single lines, so the height is measured on a copy and the
    // top moved instead. In a client height of 60, text 20 high starts at 40 for tlBottom and at
    // 20 when centred.
    if (layout_ != tlTop) {
        TRect measured = rect;
        DoDrawText(measured, flags | DT_CALCRECT);
        const int offset = rect.Height() - measured.Height();
        rect.Top += layout_ == tlBottom ? offset : offset / 2;
    }
    DoDrawText(rect, flags);
}

void TCustomLabel::AdjustBounds() {
    if (!AutoSize() || IsLoading()) return;
    TRect rect = ClientRect();
    // Without wrapping, the width must not limit the measurement; DT_CALCRECT then pulls the right
    // side in to the text. With wrapping, the present width is kept as the line length.
    if (!wordWrap_) rect.Right = rect.Left + 32767;
    UINT flags = TextFlags() | DT_CALCRECT;
    flags &= ~UINT{DT_RIGHT | DT_CENTER};
    // Without a parent window the text is measured on the screen.
    const bool onScreen = !Parent() || !Parent()->HandleAllocated();
    // Lives until the function ends, so the DC is still valid when the canvas lets go of it below.
    std::optional<ClientDC> screen;
    if (onScreen) {
        screen.emplace(ClientDC::TryGet());
        Canvas().SetHandle(screen->Handle());
    }
    DoDrawText(rect, flags);
    if (onScreen) {
        Canvas().SetHandle(nullptr);
    } else {
        Canvas().FreeHandle();
    }
    // Growing or shrinking keeps the aligned edge or the middle in place. With Left 10 and Width
    // 65, a text 40 wide moves a right-aligned label to 35, so its right edge stays at 75; a
    // centred one moves to 22.
    int left = Left();
    if (alignment_ == taRightJustify) left += Width() - rect.Width();
    if (alignment_ == taCenter) left += (Width() - rect.Width()) / 2;
    SetBounds(left, Top(), rect.Width(), rect.Height());
}

void TCustomLabel::WndProc(TMessage& m) {
    switch (m.Msg) {
    case CM_DIALOGCHAR:
        if (focusControl_ && showAccelChar_ && Enabled() && IsAccel(static_cast<WORD>(m.WParam), Caption()) &&
            focusControl_->CanFocus()) {
            focusControl_->SetFocus();
            m.Result = 1;
        }
        return;
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
        // The base class handles the change before the text is measured again.
        TGraphicControl::WndProc(m);
        AdjustBounds();
        Invalidate();
        return;
    default:
        break;
    }
    TGraphicControl::WndProc(m);
}

} // namespace cl
