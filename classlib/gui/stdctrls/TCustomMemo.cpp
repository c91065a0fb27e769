/*
 * Turns the single-line edit into a multi-line one by reworking the styles its base class sets and
 * by choosing which keys the memo keeps. Wrapping, scroll bars and alignment are window styles, so
 * their setters re-create the window.
 */
#include "classlib/gui/stdctrls/TCustomMemo.h"

namespace cl {

TCustomMemo::TCustomMemo(TComponent* owner) : TCustomEdit(owner), lines_(std::make_unique<TMemoStrings>(*this)) {
    SetBounds(0, 0, 185, 89);
    ExcludeControlStyle(csFixedHeight);
}

TCustomMemo::~TCustomMemo() = default;

void TCustomMemo::CreateParams(TCreateParams& params) {
    TCustomEdit::CreateParams(params);
    // ES_AUTOHSCROLL turns word wrap off, so the base class's bit is cleared and set again only
    // when wanted. A horizontal scroll bar therefore overrides wordWrap_.
    params.Style &= ~DWORD{ES_AUTOHSCROLL | ES_AUTOVSCROLL};
    params.Style |= ES_MULTILINE | ES_AUTOVSCROLL;
    if (!wordWrap_ || scrollBars_ == ssHorizontal || scrollBars_ == ssBoth) params.Style |= ES_AUTOHSCROLL;
    if (scrollBars_ == ssVertical || scrollBars_ == ssBoth) params.Style |= WS_VSCROLL;
    if (scrollBars_ == ssHorizontal || scrollBars_ == ssBoth) params.Style |= WS_HSCROLL;
    if (alignment_ == taRightJustify) params.Style |= ES_RIGHT;
    if (alignment_ == taCenter) params.Style |= ES_CENTER;
}

void TCustomMemo::SetScrollBars(TScrollStyle value) {
    if (value == scrollBars_) return;
    scrollBars_ = value;
    RecreateWnd();
}

void TCustomMemo::SetWordWrap(bool value) {
    if (value == wordWrap_) return;
    wordWrap_ = value;
    RecreateWnd();
}

void TCustomMemo::SetAlignment(TAlignment value) {
    if (value == alignment_) return;
    alignment_ = value;
    RecreateWnd();
}

// Hides the base method rather than overriding it, so a call through a TCustomEdit reference does
// not scroll.
void TCustomMemo::SetSelStart(int value) {
    TCustomEdit::SetSelStart(value);
    ::SendMessageW(Handle(), EM_SCROLLCARET, 0, 0);
}

void TCustomMemo::SetSelLength(int value) {
    TCustomEdit::SetSelLength(value);
    ::SendMessageW(Handle(), EM_SCROLLCARET, 0, 0);
}

TPoint TCustomMemo::CaretPos() {
    DWORD start = 0;
    DWORD end = 0;
    ::SendMessageW(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const int line = static_cast<int>(::SendMessageW(Handle(), EM_LINEFROMCHAR, end, 0));
    const int lineStart = static_cast<int>(::SendMessageW(Handle(), EM_LINEINDEX, static_cast<WPARAM>(line), 0));
    return TPoint{static_cast<int>(end) - lineStart, line};
}

void TCustomMemo::WndProc(TMessage& m) {
    if (m.Msg == WM_GETDLGCODE) {
        TCustomEdit::WndProc(m);
        // Tab and Enter go to the form unless the memo wants them; a read-only
        // memo, where nothing is typed, leaves Enter and Esc to the form's
        // default and cancel buttons too.
        if (wantTabs_)
            m.Result |= DLGC_WANTTAB;
        else
            m.Result &= ~LRESULT{DLGC_WANTTAB};
        if (!wantReturns_ || ReadOnly()) m.Result &= ~LRESULT{DLGC_WANTALLKEYS};
        m.Result |= DLGC_WANTARROWS | DLGC_WANTCHARS;
        return;
    }
    // VK_TAB and VK_RETURN equal the character codes 9 and 13, so they can be compared in WM_CHAR.
    // Unwanted ones are dropped here, before EDIT inserts them.
    if (m.Msg == WM_CHAR && ((m.WParam == VK_TAB && !wantTabs_) || (m.WParam == VK_RETURN && !wantReturns_))) return;
    TCustomEdit::WndProc(m);
}

} // namespace cl
