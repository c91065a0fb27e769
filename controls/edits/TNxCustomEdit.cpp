/*
 * Implements a single-line edit with a child information box over its left end, and reads and
 * writes its text as typed values. The typed getters and setters keep no value of their own; they
 * convert the text at each call. A change of the glyph or of a preview setting goes through
 * RefreshPreview to AdjustMargins, which widens the left text margin by the width of the box and
 * sizes the box to match. Those margins live in the window, so they are sent again when a handle
 * is created and after a size or font change.
 */
#include "controls/edits/TNxCustomEdit.h"

#include "classlib/core/Exception.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/text/Numbers.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/win/WideText.h"
#include "controls/edits/EditBorder.h"
#include "controls/edits/ReversedArrowCursor.h"
#include "controls/edits/TNxEditInfo.h"

#include <oleauto.h>

#include <algorithm>

namespace nx {

namespace {

constexpr int PreviewWidth = 20;

// Tries the two words first, in any letter case, then a whole number, where any value but 0 is
// true: "-1" gives true, "0" false, and "yes" raises EConvertError.
bool TextToBoolean(const cl::ustring& text) {
    if (cl::SameText(text, u"True")) return true;
    if (cl::SameText(text, u"False")) return false;
    int number = 0;
    if (cl::TryStrToInt(text, number)) return number != 0;
    throw cl::EConvertError(u"'" + text + u"' is not a valid boolean value");
}

} // namespace

TNxCustomEdit::TNxCustomEdit(cl::TComponent* owner)
    : TCustomEdit(owner), editInfo_(new TNxEditInfo(this)), editMargins_(std::make_unique<TNxEditMargins>(this)),
      glyph_(std::make_unique<cl::TBitmap>()) {
    SetBounds(0, 0, 121, 20);
    SetColor(cl::clWindow);
    SetTabStop(true);
    SetAutoSize(true);
    editInfo_->SetVisible(false);
    editInfo_->SetParent(this);
    glyph_->SetTransparent(true);
    // Edits made directly through Glyph() also arrive here, so the box follows them without a call
    // to SetGlyph.
    glyph_->OnChange = [this] { RefreshPreview(); };
    RegisterReversedArrowCursor();
}

TNxCustomEdit::~TNxCustomEdit() {
    BeforeDestruction();
    // The bitmap is a member and outlives this body; with the handler gone it cannot call
    // RefreshPreview on a half-destroyed edit.
    glyph_->OnChange = nullptr;
}

// --- typed text

bool TNxCustomEdit::GetAsBoolean() {
    return Text().empty() ? false : TextToBoolean(Text());
}

int TNxCustomEdit::GetAsInteger() {
    return Text().empty() ? 0 : cl::StrToInt(Text());
}

double TNxCustomEdit::GetAsFloat() {
    return Text().empty() ? 0.0 : cl::StrToFloat(Text());
}

TDateTime TNxCustomEdit::GetAsDateTime() {
    if (Text().empty()) return 0.0;
    // DATE counts days from the same origin as TDateTime, so the result is returned unconverted.
    DATE date = 0;
    // The date and time syntax of the user's locale, as the platform reads it;
    // the call takes a writable string.
    cl::ustring text = Text();
    if (FAILED(::VarDateFromStr(reinterpret_cast<OLECHAR*>(text.data()), LOCALE_USER_DEFAULT, 0, &date)))
        throw cl::EConvertError(u"'" + Text() + u"' is not a valid date and time");
    return date;
}

cl::ustring TNxCustomEdit::GetAsString() {
    return Text();
}

void TNxCustomEdit::SetAsBooleanValue(bool value) {
    SetText(cl::BoolToStr(value, true));
}

void TNxCustomEdit::SetAsIntegerValue(int value) {
    SetText(cl::IntToStr(value));
}

void TNxCustomEdit::SetAsFloatValue(double value) {
    SetText(cl::FloatToStr(value));
}

void TNxCustomEdit::SetAsDateTimeValue(TDateTime value) {
    BSTR text = nullptr;
    if (FAILED(::VarBstrFromDate(value, LOCALE_USER_DEFAULT, 0, &text)))
        throw cl::EConvertError(u"Invalid date and time value");
    // The length comes from the BSTR itself, and the string is built before the BSTR is freed.
    const cl::ustring result = cl::FromWide(text, ::SysStringLen(text));
    ::SysFreeString(text);
    SetText(result);
}

void TNxCustomEdit::SetAsStringValue(const cl::ustring& value) {
    SetText(value);
}

// --- properties

void TNxCustomEdit::SetAlignment(cl::TAlignment value) {
    if (value == alignment_) return;
    alignment_ = value;
    // The alignment is a window style that CreateParams sets, so a new window is needed to show
    // it.
    RecreateWnd();
}

void TNxCustomEdit::SetGlyph(const cl::TBitmap& glyph) {
    glyph_->Assign(&glyph);
    // Whatever the copy brought along, the bottom-left colour stays see-through.
    glyph_->SetTransparentMode(cl::tmAuto);
    glyph_->SetTransparent(true);
}

void TNxCustomEdit::SetPreviewBorder(bool value) {
    previewBorder_ = value;
    RefreshPreview();
}

void TNxCustomEdit::SetShowPreview(bool value) {
    showPreview_ = value;
    RefreshPreview();
}

void TNxCustomEdit::PressKey(char16_t key) {
    ::SendMessageW(Handle(), WM_CHAR, key, 0);
}

void TNxCustomEdit::RefreshPreview() {
    AdjustMargins();
    editInfo_->Invalidate();
}

bool TNxCustomEdit::InfoBoxShown() const noexcept {
    return !glyph_->Empty() || showPreview_;
}

int TNxCustomEdit::InfoBoxWidth() const noexcept {
    // A glyph 16 wide with the preview gives 16 + 4 + 20 = 40. PreviewRect then spans 18 to 38,
    // which leaves two pixels on either side of it.
    return glyph_->Width() + 4 + (showPreview_ ? PreviewWidth : 0);
}

cl::TRect TNxCustomEdit::PreviewRect() {
    const int left = glyph_->Width() + 2;
    // The lower bound keeps the rectangle from turning upside down: a client height of 3 would put
    // the bottom at 1, above the top at 2.
    return cl::Rect(left, 2, left + PreviewWidth, std::max(ClientHeight() - 2, 2));
}

void TNxCustomEdit::GlyphClick() {
    cl::CallOutLast(OnGlyphClick, this);
}

void TNxCustomEdit::PaintPreview(cl::TCanvas& canvas, const cl::TRect& rect) {
    cl::CallOutLast(OnCustomPreviewDraw, this, canvas, rect);
}

// --- window

void TNxCustomEdit::CreateParams(cl::TCreateParams& params) {
    TCustomEdit::CreateParams(params);
    if (alignment_ == cl::taRightJustify) params.Style |= ES_RIGHT;
    if (alignment_ == cl::taCenter) params.Style |= ES_CENTER;
    // The information box is a child window: the text must not paint over it.
    params.Style |= WS_CLIPCHILDREN;
}

void TNxCustomEdit::CreateHandleDone() {
    TCustomEdit::CreateHandleDone();
    AdjustMargins();
}

void TNxCustomEdit::AdjustMargins() {
    const bool shown = InfoBoxShown();
    // Without a window there is nothing to send margins to. Only the visibility is stored here,
    // and CreateHandleDone calls again once the handle exists.
    if (!HandleAllocated()) {
        editInfo_->SetVisible(shown);
        return;
    }
    // With a left margin of 3 and a glyph 16 wide but no preview, the text starts at 3 + 20 = 23.
    // The message takes the left margin in the low word and the right one in the high word.
    const int left = editMargins_->Left() + (shown ? InfoBoxWidth() : 0);
    ::SendMessageW(Handle(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                   MAKELONG(static_cast<WORD>(left), static_cast<WORD>(editMargins_->Right())));
    editInfo_->SetBounds(0, 0, shown ? InfoBoxWidth() : 0, ClientHeight());
    editInfo_->SetVisible(shown);
}

void TNxCustomEdit::WndProc(cl::TMessage& m) {
    switch (m.Msg) {
    case WM_GETDLGCODE:
        TCustomEdit::WndProc(m);
        // The flags are added to the base class's answer, which has to be there first. They keep
        // dialog navigation from taking the arrow keys and, on request, Tab.
        m.Result |= DLGC_WANTARROWS;
        if (wantTabs_) m.Result |= DLGC_WANTTAB;
        return;
    case WM_NCPAINT:
        // A true result ends the message here; otherwise the base class paints the frame.
        if (PaintEditBorder(*this, BorderStyle() == cl::TBorderStyle::bsSingle)) {
            m.Result = 0;
            return;
        }
        break;
    case WM_ERASEBKGND:
        if (!CanEraseBackground()) {
            // A nonzero result tells the system that the background needs no more erasing.
            m.Result = 1;
            return;
        }
        break;
    case WM_PAINT:
        TCustomEdit::WndProc(m);
        // Runs after the text is painted, so what an override draws lies on top.
        AfterPaint();
        return;
    case WM_SIZE:
    case cl::CM_FONTCHANGED:
        TCustomEdit::WndProc(m);
        // The base class handles the change first; the box is then fitted to the resulting client
        // height.
        AdjustMargins();
        return;
    default:
        break;
    }
    TCustomEdit::WndProc(m);
}

} // namespace nx
