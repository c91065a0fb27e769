#include "skin/controls/edits/TbsCustomEdit.h"

#include "classlib/core/ScopeGuard.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/handles/ClientDC.h"
#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/handles/WinColor.h"
#include "classlib/gui/ole/TClipboard.h"
#include "classlib/gui/window/ParentBackground.h"
#include "skin/controls/base/control/SkinControlMessages.h"
#include "skin/controls/base/presses/KeysReach.h"
#include "skin/controls/model/edits/SingleLineText.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/strings/TbsResourceStrData.h"

#include <windows.h>

namespace skincontrols {

namespace {

constexpr WPARAM kCustomEditEnter = 13;
constexpr WPARAM kCustomEditEscape = 27;
// What Ctrl+Enter (and Ctrl+J) types: the multi-line window would break the
// line there.
constexpr WPARAM kCustomEditLineFeed = 10;

} // namespace

TbsCustomEdit::TbsCustomEdit(cl::TComponent* owner) : cl::TCustomEdit(owner) {}

void TbsCustomEdit::SetEditTransparent(bool value) {
    editTransparent_ = value;
    if (HandleAllocated()) RecreateWnd();
}

void TbsCustomEdit::CreateParams(cl::TCreateParams& params) {
    cl::TCustomEdit::CreateParams(params);
    params.Style &= ~static_cast<DWORD>(WS_BORDER);
    params.ExStyle &= ~static_cast<DWORD>(WS_EX_CLIENTEDGE);
    // Multi-line lets descendants set a formatting rectangle; Enter never
    // reaches the window, so it stays one line.
    if (PasswordChar() == 0) params.Style |= ES_MULTILINE;
}

void TbsCustomEdit::WndProc(cl::TMessage& m) {
    if (HandleTransparentPaint(m)) return;
    if (!KeysReach(*this, m.Msg)) return;
    switch (m.Msg) {
    case WM_CHAR:
        HandleChar(m);
        return;
    case WM_KEYDOWN:
        if (readOnly_ && m.WParam == VK_DELETE) return;
        break;
    case WM_CUT:
    case WM_CLEAR:
    case WM_UNDO:
        if (readOnly_) return;
        break;
    case WM_PASTE:
        HandlePaste(m);
        return;
    case WM_SETTEXT:
    case EM_REPLACESEL:
        KeepToOneLine(m);
        return;
    case WM_SETFONT:
        cl::TCustomEdit::WndProc(m);
        if (HandleAllocated()) ::SendMessageW(Handle(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(2, 0));
        return;
    case WM_CONTEXTMENU:
        HandleContextMenu(m);
        return;
    case WM_SKINMENUCOMMANDDONE:
        return;
    case cl::CM_CANCELMODE:
        // An edit hidden or disabled stays the form's active control: the
        // press elsewhere still ends what it had under way, but it tells no
        // one, as a control out of reach raises nothing.
        cl::TCustomEdit::WndProc(m);
        if (InReachOnItsForm(*this)) cl::CallOutLast(OnEditCancelMode, reinterpret_cast<cl::TControl*>(m.LParam));
        return;
    case WM_LBUTTONDOWN:
        cl::TCustomEdit::WndProc(m);
        RepaintIfTransparent();
        return;
    default:
        break;
    }
    cl::TCustomEdit::WndProc(m);
}

void TbsCustomEdit::FocusChanged(bool focused) {
    cl::TCustomEdit::FocusChanged(focused);
    RepaintIfTransparent();
}

// Enter and Esc go to the form (default and cancel buttons); the window never
// sees them, nor a line feed, so the field stays one line.
void TbsCustomEdit::HandleChar(cl::TMessage& m) {
    if (m.WParam == kCustomEditLineFeed) return;
    if (m.WParam == kCustomEditEnter || m.WParam == kCustomEditEscape) {
        char16_t key = static_cast<char16_t>(m.WParam);
        if (!cl::CallOut(cl::Survival{this}, OnKeyPress, this, key)) return;
        if (cl::TCustomForm* form = GetParentForm()) form->Perform(cl::CM_DIALOGKEY, m.WParam, m.LParam);
        return;
    }
    if (readOnly_) return;
    cl::TCustomEdit::WndProc(m);
    RepaintIfTransparent();
}

void TbsCustomEdit::Change() {
    cl::TCustomEdit::Change();
    RepaintIfTransparent();
}

void TbsCustomEdit::RepaintIfTransparent() {
    if (editTransparent_) PaintTransparent();
}

// The window paints only its text, with no background of its own (a clear
// brush and transparent text); the background comes from DrawTextBackground.
// A paint request outside PaintTransparent becomes one.
bool TbsCustomEdit::HandleTransparentPaint(cl::TMessage& m) {
    if (!editTransparent_) return false;
    switch (m.Msg) {
    case WM_PAINT:
        if (stopDraw_ || m.WParam != 0) return false;
        ::ValidateRect(Handle(), nullptr);
        PaintTransparent();
        m.Result = 0;
        return true;
    case WM_ERASEBKGND:
        if (stopDraw_)
            DrawTextBackground(reinterpret_cast<HDC>(m.WParam));
        else
            PaintTransparent();
        m.Result = 1;
        return true;
    case cl::CN_CTLCOLOREDIT:
    case cl::CN_CTLCOLORSTATIC: {
        const auto dc = reinterpret_cast<HDC>(m.WParam);
        ::SetBkMode(dc, TRANSPARENT);
        ::SetTextColor(dc, cl::ToCOLORREF(Font().Color()));
        m.Result = reinterpret_cast<LRESULT>(::GetStockObject(NULL_BRUSH));
        return true;
    }
    default:
        return false;
    }
}

// One memory picture a pixel larger than the client area (the window's text
// painter may touch the far edge), copied without that pixel.
void TbsCustomEdit::PaintTransparent() {
    if (!HandleAllocated() || stopDraw_) return;
    const cl::TRect client = ClientRect();
    if (client.IsEmpty()) return;
    const cl::ClientDC window(Handle());
    const cl::UniqueMemoryDC memory(::CreateCompatibleDC(window.Handle()));
    const cl::UniqueBitmap bitmap(::CreateCompatibleBitmap(window.Handle(), client.Width() + 1, client.Height() + 1));
    if (!memory || !bitmap) return;
    const cl::ObjectSelection selected(memory.Get(), bitmap.Get());
    ::HideCaret(Handle());
    stopDraw_ = true;
    const auto restore = cl::MakeScopeGuard([this] {
        stopDraw_ = false;
        ::ShowCaret(Handle());
    });
    Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(memory.Get()), 0);
    Perform(WM_PAINT, reinterpret_cast<WPARAM>(memory.Get()), 0);
    ::BitBlt(window.Handle(), 0, 0, client.Width(), client.Height(), memory.Get(), 0, 0, SRCCOPY);
}

void TbsCustomEdit::DrawTextBackground(HDC dc) {
    const cl::TRect client = ClientRect();
    skincore::TbsBitmap picture;
    picture.SetSize(client.Width(), client.Height());
    cl::PaintParentBackground(*this, picture.Canvas());
    picture.Draw(dc, 0, 0);
}

// A line break set into the multi-line window, as its text or in place of its
// selection, would split the field.
void TbsCustomEdit::KeepToOneLine(cl::TMessage& m) {
    const auto* text = reinterpret_cast<const char16_t*>(m.LParam);
    if (text == nullptr) {
        cl::TCustomEdit::WndProc(m);
        return;
    }
    const cl::ustring line(skinmodel::SingleLineText(text));
    m.LParam = reinterpret_cast<LPARAM>(line.c_str());
    cl::TCustomEdit::WndProc(m);
}

void TbsCustomEdit::HandlePaste(cl::TMessage& m) {
    if (readOnly_) return;
    cl::ustring text;
    try {
        text = cl::Clipboard().AsText();
    } catch (const std::exception&) {
        return; // the clipboard is busy: nothing pasted
    }
    const cl::ustring line(skinmodel::SingleLineText(text));
    ::SendMessageW(Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(line.c_str()));
    m.Result = 0;
}

bool TbsCustomEdit::HasSelection() {
    return SelLength() > 0;
}

bool TbsCustomEdit::AllSelected() {
    return SelStart() == 0 && SelLength() == static_cast<int>(Text().size());
}

cl::ustring TbsCustomEdit::Caption(cl::ustring_view key, cl::ustring_view fallback) const {
    if (resourceStrings_ != nullptr) {
        cl::ustring s = resourceStrings_->GetResStr(key);
        if (!s.empty()) return s;
    }
    return cl::ustring(fallback);
}

std::vector<SkinMenuItem> TbsCustomEdit::ContextMenuItems() {
    bool clipboardText = false;
    try {
        clipboardText = !cl::Clipboard().AsText().empty();
    } catch (const std::exception&) {}
    const bool selection = HasSelection();
    return {
        {Caption(u"EDIT_UNDO", u"Undo"), CanUndo(), [this] { Undo(); }},
        {u"", true, nullptr},
        {Caption(u"EDIT_CUT", u"Cut"), selection && !readOnly_, [this] { CutToClipboard(); }},
        {Caption(u"EDIT_COPY", u"Copy"), selection, [this] { CopyToClipboard(); }},
        {Caption(u"EDIT_PASTE", u"Paste"), clipboardText && !readOnly_, [this] { PasteFromClipboard(); }},
        {Caption(u"EDIT_DELETE", u"Delete"), selection && !readOnly_, [this] { ClearSelection(); }},
        {u"", true, nullptr},
        {Caption(u"EDIT_SELECTALL", u"Select All"), !AllSelected(), [this] { SelectAll(); }},
    };
}

// The menu key sends (-1, -1): the menu then opens at the edit's centre.
// An edit given a popup menu of its own shows that one, as any control does.
void TbsCustomEdit::HandleContextMenu(cl::TMessage& m) {
    if (PopupMenu() != nullptr) {
        cl::TCustomEdit::WndProc(m);
        return;
    }
    cl::TPoint p{static_cast<short>(LOWORD(m.LParam)), static_cast<short>(HIWORD(m.LParam))};
    if (p.X < 0 || p.Y < 0) p = ClientToScreen({Width() / 2, Height() / 2});
    if (menuPopup_ != nullptr) menuPopup_->Popup2(*this, p, ContextMenuItems());
    m.Result = 0;
}

} // namespace skincontrols
