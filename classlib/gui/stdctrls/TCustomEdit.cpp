/*
 * Drives a window of the system EDIT class through window messages and keeps its settings in
 * fields, so they hold while no window exists. Settings that are window styles take effect in
 * CreateParams, so most of their setters call RecreateWnd; the rest are sent to a live window and
 * sent again by CreateHandleDone. Notifications come back through WndProc as CN_COMMAND, where
 * EN_CHANGE copies the window's text and then calls Change. Selection, clipboard and undo calls
 * keep no state here and go straight to the window.
 */
#include "classlib/gui/stdctrls/TCustomEdit.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/handles/ClientDC.h"

#include <algorithm>

namespace cl {

TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 121, 21);
    SetTabStop(true);
    SetColor(clWindow);
    SetParentColor(false);
    ExcludeControlStyle(csSetCaption);
    IncludeControlStyle(csFixedHeight);
}

TCustomEdit::~TCustomEdit() = default;

LRESULT TCustomEdit::Send(UINT msg, WPARAM wParam, LPARAM lParam) {
    return ::SendMessageW(Handle(), msg, wParam, lParam);
}

void TCustomEdit::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.SuperclassName = u"EDIT";
    // Without ES_AUTOHSCROLL a single-line edit accepts only as much text as fits its width.
    params.Style |= ES_AUTOHSCROLL | ES_AUTOVSCROLL;
    if (borderStyle_ == TBorderStyle::bsSingle) params.ExStyle |= WS_EX_CLIENTEDGE;
    // The flag is inverted: EDIT hides the selection on losing focus unless ES_NOHIDESEL is set.
    if (!hideSelection_) params.Style |= ES_NOHIDESEL;
    if (oemConvert_) params.Style |= ES_OEMCONVERT;
    if (readOnly_) params.Style |= ES_READONLY;
    if (charCase_ == ecUpperCase) params.Style |= ES_UPPERCASE;
    if (charCase_ == ecLowerCase) params.Style |= ES_LOWERCASE;
    if (passwordChar_ != 0) params.Style |= ES_PASSWORD;
}

// Sends what has no style bit and so cannot go through CreateParams. A limit of 0 means the
// system's maximum, not an empty edit. A new window starts unmodified, so the saved flag has to be
// put back.
void TCustomEdit::CreateHandleDone() {
    TWinControl::CreateHandleDone();
    ::SendMessageW(Handle(), EM_LIMITTEXT, static_cast<WPARAM>(maxLength_), 0);
    ::SendMessageW(Handle(), EM_SETMODIFY, modified_ ? TRUE : FALSE, 0);
    if (passwordChar_ != 0) ::SendMessageW(Handle(), EM_SETPASSWORDCHAR, passwordChar_, 0);
}

void TCustomEdit::WndProc(TMessage& m) {
    switch (m.Msg) {
    case CN_COMMAND:
        HandleCommand(m);
        return;
    case WM_DESTROY:
        // Last chance to ask the window for its flag. CreateHandleDone gives the saved value to
        // the next window.
        if (HandleAllocated()) modified_ = ::SendMessageW(Handle(), EM_GETMODIFY, 0, 0) != 0;
        break;
    case CM_FONTCHANGED:
        // The base class handles the new font before AdjustSize runs, because CanAutoSize derives
        // the height from it.
        TWinControl::WndProc(m);
        AdjustSize();
        return;
    default:
        break;
    }
    TWinControl::WndProc(m);
}

// The notification code is in the high word of WParam. Codes other than EN_CHANGE are ignored.
void TCustomEdit::HandleCommand(TMessage& m) {
    if (HIWORD(m.WParam) == EN_CHANGE) {
        // The window holds the typed text: copy it so that Text answers it.
        copyingText_ = true;
        SetText(WindowText(Handle()));
        copyingText_ = false;
        // Runs after copyingText_ is cleared, so an OnChange handler that sets Text takes the
        // ordinary path through TextChanged.
        Change();
    }
}

// While HandleCommand copies typed text the window already shows it, so only CM_TEXTCHANGED is
// sent and the base class step is skipped.
void TCustomEdit::TextChanged() {
    if (copyingText_) {
        Perform(CM_TEXTCHANGED);
        return;
    }
    TWinControl::TextChanged();
}

void TCustomEdit::Change() {
    cl::CallOutLast(OnChange, this);
}

void TCustomEdit::DoEnter() {
    // The high bit of GetKeyState means the button is down. Focus gained by a click selects
    // nothing, so that the click can place the caret.
    if (autoSelect_ && !(::GetKeyState(VK_LBUTTON) & 0x8000)) SelectAll();
    TWinControl::DoEnter();
}

// Typing sets the flag in the window, not in modified_, so the field may be stale while a window
// exists.
bool TCustomEdit::Modified() {
    if (!HandleAllocated()) return modified_;
    return Send(EM_GETMODIFY) != 0;
}

void TCustomEdit::SetModified(bool value) {
    modified_ = value;
    if (HandleAllocated()) Send(EM_SETMODIFY, value ? TRUE : FALSE);
}

// Uses the pointer form of EM_GETSEL because its return value packs both positions into 16 bits
// each, too few for long texts.
void TCustomEdit::Selection(DWORD& start, DWORD& end) {
    Send(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
}

int TCustomEdit::SelStart() {
    DWORD start = 0, end = 0;
    Selection(start, end);
    return static_cast<int>(start);
}

void TCustomEdit::SetSelStart(int value) {
    // Equal start and end place the caret and drop any selection, so set the start before the
    // length.
    Send(EM_SETSEL, static_cast<WPARAM>(value), value);
}

int TCustomEdit::SelLength() {
    DWORD start = 0, end = 0;
    Selection(start, end);
    return static_cast<int>(end - start);
}

// Counts from the current start: with SelStart 3, a value of 4 selects positions 3 up to 7.
void TCustomEdit::SetSelLength(int value) {
    const int start = SelStart();
    Send(EM_SETSEL, static_cast<WPARAM>(start), start + value);
}

ustring TCustomEdit::SelText() {
    DWORD start = 0, end = 0;
    Selection(start, end);
    const ustring text = WindowText(Handle());
    // Keeps substr within the text, since a start past the end would throw. A selection of 2 to 9
    // over five characters becomes 2 to 5. Start is limited first because it is the lower bound
    // for end.
    start = std::min<DWORD>(start, static_cast<DWORD>(text.size()));
    end = std::clamp<DWORD>(end, start, static_cast<DWORD>(text.size()));
    return text.substr(start, end - start);
}

void TCustomEdit::SetSelText(const ustring& text) {
    // TRUE lets the user undo the replacement. With nothing selected, the text goes in at the
    // caret.
    Send(EM_REPLACESEL, TRUE, TextParam(text));
}

void TCustomEdit::SelectAll() {
    Send(EM_SETSEL, 0, -1);
}
void TCustomEdit::ClearSelection() {
    Send(WM_CLEAR);
}
void TCustomEdit::CutToClipboard() {
    Send(WM_CUT);
}
void TCustomEdit::CopyToClipboard() {
    Send(WM_COPY);
}
void TCustomEdit::PasteFromClipboard() {
    Send(WM_PASTE);
}
void TCustomEdit::Undo() {
    Send(WM_UNDO);
}
bool TCustomEdit::CanUndo() {
    return Send(EM_CANUNDO) != 0;
}
void TCustomEdit::ClearUndo() {
    Send(EM_EMPTYUNDOBUFFER);
}

void TCustomEdit::SetMaxLength(int value) {
    maxLength_ = std::max(value, 0);
    if (HandleAllocated()) Send(EM_LIMITTEXT, static_cast<WPARAM>(maxLength_));
}

void TCustomEdit::SetPasswordChar(char16_t value) {
    if (value == passwordChar_) return;
    // ES_PASSWORD is needed only when there is a password character. Going from 0 to '*'
    // re-creates the window, while '*' to '#' needs just the message and a repaint.
    const bool styleChanges = (value == 0) != (passwordChar_ == 0);
    passwordChar_ = value;
    if (!HandleAllocated()) return;
    if (styleChanges) {
        RecreateWnd();
        return;
    }
    Send(EM_SETPASSWORDCHAR, value);
    Invalidate();
}

void TCustomEdit::SetCharCase(TEditCharCase value) {
    if (value == charCase_) return;
    charCase_ = value;
    RecreateWnd();
}

void TCustomEdit::SetOEMConvert(bool value) {
    if (value == oemConvert_) return;
    oemConvert_ = value;
    RecreateWnd();
}

void TCustomEdit::SetHideSelection(bool value) {
    if (value == hideSelection_) return;
    hideSelection_ = value;
    RecreateWnd();
}

void TCustomEdit::SetBorderStyle(TBorderStyle value) {
    if (value == borderStyle_) return;
    borderStyle_ = value;
    RecreateWnd();
    // The height depends on the border, as CanAutoSize adds a larger frame for bsSingle.
    AdjustSize();
}

// EM_SETREADONLY works on a live window, so nothing is re-created; the field serves CreateParams
// for the next one.
void TCustomEdit::SetReadOnly(bool value) {
    readOnly_ = value;
    if (HandleAllocated()) Send(EM_SETREADONLY, value ? TRUE : FALSE);
}

// Leaves the width alone. With a text height of 13 and SM_CYEDGE of 2, bsSingle gives a frame of 2
// * 2 + 2 = 6 and a height of 13 + 6 + 2 = 21; without the border it is 13 + 2 + 2 = 17.
bool TCustomEdit::CanAutoSize(int& /*newWidth*/, int& newHeight) {
    // One line of the font, with room for the frame the border style draws.
    const ClientDC screen = ClientDC::TryGet();
    TCanvas canvas;
    canvas.SetHandle(screen.Handle());
    canvas.SetFont(Font());
    const int textHeight = canvas.TextHeight(u"Ag");
    // The canvas only borrows the DC, so it lets go before the locals are destroyed.
    canvas.SetHandle(nullptr);
    const int frame = borderStyle_ == TBorderStyle::bsSingle ? 2 * ::GetSystemMetrics(SM_CYEDGE) + 2 : 2;
    newHeight = textHeight + frame + 2;
    return true;
}

} // namespace cl
