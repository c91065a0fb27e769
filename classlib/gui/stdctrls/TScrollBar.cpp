/*
 * Keeps range, page size and position in fields and pushes them to a SCROLLBAR window once there
 * is one. Every change of position, from code or from the user, ends in SetParams, which clamps
 * it, updates the window and only then calls OnChange. A scroll message is first turned into a
 * proposed position, offered to OnScroll, and then set.
 */
#include "classlib/gui/stdctrls/TScrollBar.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/graphics/TCanvas.h"

#include <algorithm>

namespace cl {

TScrollBar::TScrollBar(TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 121, ::GetSystemMetrics(SM_CYHSCROLL));
    SetTabStop(true);
    ExcludeControlStyle(csSetCaption);
}

TScrollBar::~TScrollBar() = default;

void TScrollBar::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.SuperclassName = u"SCROLLBAR";
    params.Caption.clear();
    params.Style |= kind_ == sbHorizontal ? SBS_HORZ : SBS_VERT;
}

void TScrollBar::CreateHandleDone() {
    TWinControl::CreateHandleDone();
    UpdateWindow();
}

void TScrollBar::SetKind(TScrollBarKind value) {
    if (value == kind_) return;
    kind_ = value;
    // Width and height trade places, so 121 by 17 becomes 17 by 121. The window is recreated
    // because its direction is a style given at creation.
    SetBounds(Left(), Top(), Height(), Width());
    RecreateWnd();
}

int TScrollBar::MaxPosition() const noexcept {
    // The page takes up part of the range: with 0 to 100 and a page of 10 the last position is 91,
    // so that the page ends at 100. Without a page it is the maximum itself.
    return pageSize_ > 0 ? std::max(max_ - pageSize_ + 1, min_) : max_;
}

void TScrollBar::SetParams(int position, int min, int max) {
    if (max < min) throw EInvalidOperation(u"Scroll bar property out of range");
    min_ = min;
    max_ = max;
    pageSize_ = std::min(pageSize_, max_ - min_ + 1);
    const int clamped = std::clamp(position, min_, MaxPosition());
    const bool changed = clamped != position_;
    position_ = clamped;
    if (HandleAllocated()) UpdateWindow();
    if (changed) Change();
}

void TScrollBar::SetPageSize(int value) {
    if (value < 0 || value > max_ - min_ + 1) throw EInvalidOperation(u"Scroll bar property out of range");
    pageSize_ = value;
    SetParams(position_, min_, max_);
    if (HandleAllocated()) UpdateWindow();
}

void TScrollBar::UpdateWindow() {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    info.nMin = min_;
    info.nMax = max_;
    info.nPage = static_cast<UINT>(pageSize_);
    info.nPos = position_;
    ::SetScrollInfo(Handle(), SB_CTL, &info, TRUE);
}

void TScrollBar::Change() {
    cl::CallOutLast(OnChange, this);
}

void TScrollBar::Scroll(TScrollCode scrollCode, int& scrollPos) {
    cl::CallOutLast(OnScroll, this, scrollCode, scrollPos);
}

void TScrollBar::WndProc(TMessage& m) {
    if (m.Msg == CN_HSCROLL || m.Msg == CN_VSCROLL) {
        HandleScroll(TWMScroll{m});
        return;
    }
    TWinControl::WndProc(m);
}

void TScrollBar::HandleScroll(TWMScroll message) {
    const int code = message.ScrollCode();
    if (code > SB_ENDSCROLL) return;
    const auto scrollCode = static_cast<TScrollCode>(code);
    int pos = position_;
    switch (scrollCode) {
    case scLineUp:
        pos -= smallChange_;
        break;
    case scLineDown:
        pos += smallChange_;
        break;
    case scPageUp:
        pos -= largeChange_;
        break;
    case scPageDown:
        pos += largeChange_;
        break;
    case scPosition:
    case scTrack: {
        // The 16-bit position of the message loses large ranges; ask the bar.
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_TRACKPOS;
        ::GetScrollInfo(Handle(), SB_CTL, &info);
        pos = info.nTrackPos;
        break;
    }
    case scTop:
        pos = min_;
        break;
    case scBottom:
        pos = max_;
        break;
    case scEndScroll:
        break;
    }
    // Clamped before OnScroll sees it, so in that same range scBottom proposes 91 and not 100.
    // Whatever the handler puts in is clamped again by SetParams.
    pos = std::clamp(pos, min_, MaxPosition());
    // The handler may free the scroll bar, and then its position must not be touched.
    const Survival alive{this};
    Scroll(scrollCode, pos);
    if (!alive) return;
    SetPosition(pos);
    message.Message.Result = 0;
}

} // namespace cl
