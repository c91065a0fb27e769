/*
 * Paints a container from the outside in, with one rectangle that each bevel shrinks: outer bevel,
 * inner bevel, then the fill and the caption in what is left. BevelSize adds up the same widths
 * for AdjustClientRect, so aligned children start where the bevels end. The two must stay in step:
 * a bevel drawn in Paint but not counted in BevelSize would be covered by children.
 */
#include "classlib/gui/extctrls/TCustomPanel.h"

#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/handles/WinGeometry.h"

namespace cl {

void Frame3D(HDC dc, TRect& rect, TColor topColor, TColor bottomColor, int width) {
    const UniquePen top(::CreatePen(PS_SOLID, 1, static_cast<COLORREF>(ColorToRGB(topColor))));
    const UniquePen bottom(::CreatePen(PS_SOLID, 1, static_cast<COLORREF>(ColorToRGB(bottomColor))));
    // Declared after the pens, so the old pen is back before they go.
    const ObjectSelection selection(dc, top.Get());
    // Right and Bottom lie one past the last pixel, so they are drawn one less and put back after
    // the loop. A rect of 0, 0, 100, 40 with width 2 comes out as 2, 2, 98, 38.
    --rect.Bottom;
    --rect.Right;
    for (int i = 0; i < width; ++i) {
        ::SelectObject(dc, top.Get());
        ::MoveToEx(dc, rect.Left, rect.Bottom, nullptr);
        ::LineTo(dc, rect.Left, rect.Top);
        ::LineTo(dc, rect.Right, rect.Top);
        ::SelectObject(dc, bottom.Get());
        ::LineTo(dc, rect.Right, rect.Bottom);
        ::LineTo(dc, rect.Left - 1, rect.Bottom);
        ++rect.Left;
        ++rect.Top;
        --rect.Right;
        --rect.Bottom;
    }
    ++rect.Bottom;
    ++rect.Right;
}

TCustomPanel::TCustomPanel(TComponent* owner) : TCustomControl(owner) {
    SetBounds(0, 0, 185, 41);
    IncludeControlStyle(csAcceptsControls);
    IncludeControlStyle(csOpaque);
    SetColor(clBtnFace);
}

TCustomPanel::~TCustomPanel() = default;

void TCustomPanel::SetBevelInner(TBevelCut value) {
    if (value == bevelInner_) return;
    bevelInner_ = value;
    // The bevels set the room for aligned children, so these are laid out again before the
    // repaint.
    Realign();
    Invalidate();
}

void TCustomPanel::SetBevelOuter(TBevelCut value) {
    if (value == bevelOuter_) return;
    bevelOuter_ = value;
    Realign();
    Invalidate();
}

void TCustomPanel::SetAlignment(TAlignment value) {
    if (value == alignment_) return;
    alignment_ = value;
    Invalidate();
}

void TCustomPanel::SetShowCaption(bool value) {
    if (value == showCaption_) return;
    showCaption_ = value;
    Invalidate();
}

// An absent bevel takes no room. With a BevelWidth of 2, two bevels give 4 and one gives 2.
int TCustomPanel::BevelSize() const noexcept {
    int size = 0;
    if (bevelOuter_ != bvNone) size += BevelWidth();
    if (bevelInner_ != bvNone) size += BevelWidth();
    return size;
}

void TCustomPanel::AdjustClientRect(TRect& rect) {
    TCustomControl::AdjustClientRect(rect);
    const int size = BevelSize();
    rect = TRect{rect.Left + size, rect.Top + size, rect.Right - size, rect.Bottom - size};
}

void TCustomPanel::Paint() {
    TRect rect = ClientRect();
    const HDC dc = Canvas().Handle();
    // Works on the shared rect, so the order of the calls decides which bevel lies outside.
    // bvSpace is drawn in the panel's own colour, because the later fill covers just the remaining
    // rect and would leave that band unpainted.
    auto bevel = [&](TBevelCut cut) {
        if (cut == bvNone) return;
        const bool raised = cut == bvRaised;
        const TColor light = cut == bvSpace ? Color() : (raised ? clBtnHighlight : clBtnShadow);
        const TColor dark = cut == bvSpace ? Color() : (raised ? clBtnShadow : clBtnHighlight);
        Frame3D(dc, rect, light, dark, BevelWidth());
    };
    bevel(bevelOuter_);
    bevel(bevelInner_);
    Canvas().Brush().SetColor(Color());
    Canvas().FillRect(rect);
    if (!showCaption_ || Caption().empty()) return;
    Canvas().SetFont(Font());
    // The text handle has the panel's font selected and its colour set.
    const HDC textDC = Canvas().TextHandle();
    ::SetBkMode(textDC, TRANSPARENT);
    // DT_VCENTER takes effect only together with DT_SINGLELINE.
    UINT flags = DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS;
    if (alignment_ == taCenter) flags |= DT_CENTER;
    if (alignment_ == taRightJustify) flags |= DT_RIGHT;
    RECT r = ToRECT(rect);
    ::DrawTextW(textDC, WideText(Caption()), static_cast<int>(Caption().size()), &r, DrawTextBiDiModeFlags(flags));
}

void TCustomPanel::WndProc(TMessage& m) {
    TCustomControl::WndProc(m);
    // The base class has dealt with the new text by now; the caption is part of the painted
    // surface, so it must be drawn again.
    if (m.Msg == CM_TEXTCHANGED) Invalidate();
}

} // namespace cl
