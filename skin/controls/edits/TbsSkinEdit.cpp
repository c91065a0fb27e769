/*
 * Runs a single-line edit that paints its own frame, side button and image buttons, from a skin
 * element or in a default look. HandleNcCalcSize cuts the client down to the text area, and
 * CalcEditRects works out the same geometry again for painting and hit testing. The hit test
 * answers with codes of the edit's own, which come back in the non-client mouse messages and tell
 * the button handlers what was pressed. Changes of skin, skin name or UseSkinFont all end in
 * ChangeSkinData, which settles font, colour and size before it makes the window again.
 */
#include "skin/controls/edits/TbsSkinEdit.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/handles/SavedDC.h"
#include "classlib/gui/handles/WindowDC.h"
#include "skin/controls/base/text/ScreenLineHeight.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/capture/CaptureMessages.h"
#include "skin/core/compose/PixelCopy.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/listelements/TbsDataSkinEditControl.h"

#include <windows.h>

#include <algorithm>

namespace skincontrols {

namespace {

// The high byte of a TColor is blue, so 0x800000 is a dark blue and not a red.
constexpr cl::TColor kEditNavy = 0x800000;
constexpr cl::TColor kEditPressedFill = 0xB59385;
constexpr cl::TColor kEditHotFill = 0xD2BDB6;
// What a window that painted its frame into the given DC answers.
constexpr LRESULT kEditPaintedToDc = 12851;
constexpr int kEditDefaultHeight = 20;

// Width of the frame's right end, from its cut point to the skin's edge: a skin 100 wide cut at 90
// gives 10.
int EditROffset(const skincore::TbsDataSkinEditControl& e) {
    return e.SkinRect.Width() - e.Cut.RTPoint.X;
}

// The whole rectangle is filled in the frame colour, then all but a one-pixel rim in the fill
// colour.
void EditFramedFill(cl::TCanvas& canvas, const cl::TRect& r, cl::TColor frame, cl::TColor fill) {
    canvas.Brush().SetColor(frame);
    canvas.FillRect(r);
    canvas.Brush().SetColor(fill);
    canvas.FillRect(cl::Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1));
}

} // namespace

TbsSkinEdit::TbsSkinEdit(cl::TComponent* owner) : TbsCustomEdit(owner), defaultFont_(std::make_unique<cl::TFont>()) {
    binding_.SetSkinDataName(u"edit");
    SetBorderStyle(cl::TBorderStyle::bsNone);
    Font().SetName(u"Arial");
    Font().SetHeight(14);
    Font().SetColor(cl::clBlack);
    // Copied before OnChange is hooked, so this first fill does not run DefaultFontChanged.
    defaultFont_->Assign(Font());
    defaultFont_->OnChange = [this] { DefaultFontChanged(); };
    SetBounds(Left(), Top(), Width(), kEditDefaultHeight);
    // From here on the base paints the text over DrawTextBackground, which this class overrides
    // with the frame's own client picture.
    SetEditTransparent(true);
    images_.OnChange = [this] {
        CalcImageButtons(true);
        binding_.Lookup();
        // With an element and UseSkinFont on, the skin alone sets the height; in the other cases a
        // taller image list may make the edit taller.
        if (Element() == nullptr || !useSkinFont_) AdjustEditHeight();
        if (HandleAllocated()) Invalidate();
    };
}

TbsSkinEdit::~TbsSkinEdit() {
    // The window outlives the linked font it may show.
    if (HandleAllocated()) SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(Font().Handle()), FALSE);
    // The hook holds this, so it is dropped before the edit's parts are torn down.
    defaultFont_->OnChange = nullptr;
    binding_.Unlink(*this);
}

void TbsSkinEdit::SetSkinData(skincore::TbsSkinData* value) {
    binding_.Link(*this, value);
    ChangeSkinData();
}

void TbsSkinEdit::Notification(cl::TComponent* component, cl::TOperation operation) {
    TbsCustomEdit::Notification(component, operation);
    // images_ answers true when the notice was about its list; what follows concerns only the skin
    // data.
    if (images_.Notification(component, operation)) return;
    if (operation != cl::opRemove || component == nullptr || component != SkinData()) return;
    binding_.SetSkinData(nullptr);
    // An edit that is itself going away is not restyled, as that would resize it and make its
    // window again.
    if (!ComponentState().Contains(cl::csDestroying)) ChangeSkinData();
}

void TbsSkinEdit::SetSkinDataName(cl::ustring value) {
    binding_.SetSkinDataName(std::move(value));
    ChangeSkinData();
}

void TbsSkinEdit::SetButtonMode(bool value) {
    buttonMode_ = value;
    // In the default look HandleNcCalcSize takes the button's room out of the client, so a new
    // window is made to have it asked again.
    if (HandleAllocated()) RecreateWnd();
}

void TbsSkinEdit::SetAlignment(cl::TAlignment value) {
    if (value == alignment_) return;
    alignment_ = value;
    // The alignment is a window style that CreateParams sets, so it takes effect with a new
    // window.
    if (HandleAllocated()) RecreateWnd();
}

void TbsSkinEdit::SetUseSkinFont(bool value) {
    useSkinFont_ = value;
    ChangeSkinData();
}

void TbsSkinEdit::SetImages(cl::TCustomImageList* value) {
    images_.Set(value);
}

void TbsSkinEdit::SetLeftImageIndex(int value) {
    left_.Index = value;
    CalcImageButtons(true);
}

void TbsSkinEdit::SetRightImageIndex(int value) {
    right_.Index = value;
    CalcImageButtons(true);
}

void TbsSkinEdit::SetButtonImageIndex(int value) {
    if (buttonImageIndex_ == value) return;
    buttonImageIndex_ = value;
    // The button's picture is drawn as part of the frame, so the frame's repaint is enough.
    RepaintFrame();
}

void TbsSkinEdit::SetDefaultWidth(int value) {
    defaultWidth_ = value;
    binding_.Lookup();
    // With an element the value is only kept; ChangeSkinData applies it once there is none.
    if (Element() == nullptr && value > 0) SetBounds(Left(), Top(), value, Height());
}

void TbsSkinEdit::SetDefaultHeight(int value) {
    defaultHeight_ = value;
    binding_.Lookup();
    // SetBounds still puts the font's height in place of value, unless the edit is aligned left,
    // right or to the client.
    if (Element() == nullptr && value > 0 && useSkinFont_)
        SetBounds(Left(), Top(), Width(), value);
    else
        AdjustEditHeight();
}

// Unless the skin decides the font, the height follows it; without an
// element the window is made again with it.
void TbsSkinEdit::FontChanged() {
    if (useSkinFont_) return;
    AdjustEditHeight();
    binding_.Lookup();
    if (Element() == nullptr && HandleAllocated()) RecreateWnd();
}

// Asks textFont_ which font the present text needs and gives it to the window only. Font() stays
// as it is, so the skin or the default font still decides face and size for everything else.
void TbsSkinEdit::ShowTextInLinkedFace() {
    if (!HandleAllocated()) return;
    const HFONT font = textFont_.FontFor(Font(), Text());
    // The window itself is asked for its font, so no record has to be kept when it is made again.
    // Leaving here when nothing changed also spares a font change at each text change.
    if (reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0)) == font) return;
    // A new font puts the caret at the start: the user types on where he was.
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    SendMessageW(Handle(), EM_SETSEL, start, end);
}

void TbsSkinEdit::CreateHandleDone() {
    TbsCustomEdit::CreateHandleDone();
    // A new window may already hold text that needs the other face, and no text change need follow
    // to bring it.
    ShowTextInLinkedFace();
}

// Without an element the edit writes in its default font.
void TbsSkinEdit::DefaultFontChanged() {
    binding_.Lookup();
    // With an element the new font waits in defaultFont_ until ChangeSkinData copies it, when the
    // element is gone or UseSkinFont is off.
    if (Element() != nullptr) return;
    Font().Assign(*defaultFont_);
    if (HandleAllocated()) RepaintFrame();
}

void TbsSkinEdit::SetDefaultColor(cl::TColor value) {
    defaultColor_ = value;
    if (Element() == nullptr) SetColor(value);
}

// An element of another kind under the name gives the default look.
const skincore::TbsDataSkinEditControl* TbsSkinEdit::Element() const {
    // Gives what the binding holds now, which is why resizing and painting call binding_.Lookup()
    // before they ask.
    return binding_.ElementAs<skincore::TbsDataSkinEditControl>();
}

void TbsSkinEdit::CreateParams(cl::TCreateParams& params) {
    TbsCustomEdit::CreateParams(params);
    params.ExStyle &= ~static_cast<DWORD>(WS_EX_TRANSPARENT);
    params.Style &= ~static_cast<DWORD>(WS_BORDER);
    // Left alignment needs no flag, since ES_LEFT is zero.
    if (alignment_ == cl::taRightJustify) params.Style |= ES_RIGHT;
    if (alignment_ == cl::taCenter) params.Style |= ES_CENTER;
}

// Mouse or focus, either is enough: this picks both the font colour and the frame's state picture.
bool TbsSkinEdit::Active() const {
    return mouseIn_ || Focused();
}

void TbsSkinEdit::ApplyFontColor() {
    const auto* e = Element();
    if (e != nullptr) Font().SetColor(Active() ? e->ActiveFontColor : e->FontColor);
}

// Brings font, colour and size in line with the element found now, or with the defaults when there
// is none. Safe to call before the window exists: the values are then simply there when it is
// made.
void TbsSkinEdit::ChangeSkinData() {
    binding_.Lookup();
    const auto* e = Element();
    if (e == nullptr) {
        SetColor(defaultColor_);
        Font().Assign(*defaultFont_);
        // A default of zero or less means none was set, and the present size stays.
        const int width = defaultWidth_ > 0 ? defaultWidth_ : Width();
        const int height = defaultHeight_ > 0 ? defaultHeight_ : Height();
        if (width != Width() || height != Height()) SetBounds(Left(), Top(), width, height);
    } else if (useSkinFont_) {
        Font().SetName(e->FontName);
        Font().SetStyle(e->FontStyle);
        Font().SetHeight(e->FontHeight);
        SetBounds(Left(), Top(), Width(), e->SkinRect.Height());
    } else {
        Font().Assign(*defaultFont_);
    }
    // Comes after the fonts are assigned, because an assigned font brings its own colour along.
    ApplyFontColor();
    // The window is made again only when font, colour and size are settled, so that it starts with
    // them and its client is cut to the new frame.
    if (HandleAllocated()) RecreateWnd();
    // With UseSkinFont off the height is the font's, so it is worked out last, from the font just
    // assigned.
    if (!useSkinFont_) AdjustEditHeight();
}

// The height follows the skin (its element with UseSkinFont) or the font:
// without an element, unless aligned to a side or the whole client, it is
// always the font's; with an element and UseSkinFont off, at each resize.
void TbsSkinEdit::SetBounds(int left, int top, int width, int height) {
    binding_.Lookup();
    const auto* e = Element();
    const cl::TAlign align = Align();
    if (e == nullptr && align != cl::alClient && align != cl::alLeft && align != cl::alRight) {
        // The height asked for is dropped here, so callers may pass any.
        height = CalcEditHeight();
    } else if (e != nullptr && (width != Width() || height != Height())) {
        height = useSkinFont_ ? e->SkinRect.Height() : CalcEditHeight();
    }
    TbsCustomEdit::SetBounds(left, top, width, height);
    if (HandleAllocated()) RepaintFrame();
}

// A line of the font as the screen measures it, with room for the frame: the
// default look's two pixels each side, or the skin's picture round its client;
// the image buttons' height where that is more.
int TbsSkinEdit::CalcEditHeight() {
    // Measured once for each font: the height is asked at every resize.
    if (!lineHeight_) lineHeight_ = ScreenLineHeight(Font(), 0);
    const int line = *lineHeight_;
    const int imagesHeight = images_.Get() != nullptr ? images_.Get()->Height() : 0;
    if (const auto* e = Element()) return std::max(line, imagesHeight) + e->SkinRect.Height() - e->Cut.ClRect.Height();
    int height = line + 2;
    if (imagesHeight > height) height = imagesHeight;
    return height + 4;
}

// SetBounds has the last word: with an element and UseSkinFont on, it puts the skin's height back.
void TbsSkinEdit::AdjustEditHeight() {
    SetBounds(Left(), Top(), Width(), CalcEditHeight());
}

// Sets editRect_ and buttonRect_ in window coordinates, from the window's top left corner, not the
// client's. They hold only for the present size and element, so each user works them out afresh.
// The result must agree with HandleNcCalcSize, or frame and text would no longer meet.
void TbsSkinEdit::CalcEditRects() {
    const auto* e = Element();
    if (e == nullptr) {
        // A square button at the right: an edit of 120 by 22 has it from 98 to 120 and the text
        // area from 2 to 96.
        buttonRect_ = buttonMode_ ? cl::Rect(Width() - Height(), 0, Width(), Height()) : cl::TRect{};
        editRect_ = cl::Rect(2, 2, buttonMode_ ? buttonRect_.Left - 2 : Width() - 2, Height() - 2);
        return;
    }
    const cl::TRect client = e->Cut.ClRect;
    const int skinWidth = e->SkinRect.Width();
    // The right margin keeps its width while the edit grows: with a skin 100 wide and a client
    // ending at 95, an edit of 150 ends its text at 145.
    editRect_ = cl::Rect(client.Left, client.Top, Width() + client.Right - skinWidth, client.Bottom);
    buttonRect_ = e->ButtonRect;
    // A button that starts in the frame's right end moves with that end: at 80 in a skin 100 wide,
    // it stands at 130 in an edit of 150. One further left stays where the skin has it.
    if (buttonRect_.Left >= skinWidth - EditROffset(*e))
        buttonRect_ = cl::OffsetRect(buttonRect_, Width() - skinWidth, 0);
    // Off the skin's height, both rectangles take up the difference at the bottom: a skin 24 high
    // on an edit of 30 lowers both bottoms by 6.
    if (!useSkinFont_) {
        const int dH = Height() - e->SkinRect.Height();
        editRect_.Bottom += dH;
        buttonRect_.Bottom += dH;
    }
}

cl::TRect TbsSkinEdit::EditRect() {
    binding_.Lookup();
    CalcEditRects();
    return editRect_;
}

cl::TRect TbsSkinEdit::ButtonRect() {
    binding_.Lookup();
    CalcEditRects();
    return buttonRect_;
}

void TbsSkinEdit::WndProc(cl::TMessage& m) {
    switch (m.Msg) {
    case WM_NCCALCSIZE:
        HandleNcCalcSize(m);
        return;
    case WM_NCPAINT:
        HandleNcPaint(m);
        return;
    case WM_NCHITTEST:
        HandleNcHitTest(m);
        return;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        HandleNcButtonDown(m);
        return;
    case WM_NCLBUTTONUP:
        HandleNcButtonUp(m);
        return;
    case WM_NCMOUSEMOVE:
        HandleNcMouseMove(m);
        return;
    case WM_SIZE:
        HandleSize(m);
        return;
    case WM_PAINT:
        // Only a paint that brings a DC is taken over. A plain one goes to the base, whose
        // PaintTransparent sends WM_PAINT back with its memory DC, and that one lands here.
        if (Enabled() || m.WParam == 0) break;
        PaintDisabledText(reinterpret_cast<HDC>(m.WParam));
        m.Result = 0;
        return;
    case cl::CM_MOUSELEAVE:
        TbsCustomEdit::WndProc(m);
        mouseIn_ = false;
        // Leaving drops the pressed state too, so an image button released after the mouse has
        // left does not fire.
        buttonActive_ = buttonDown_ = false;
        left_.Down = right_.Down = false;
        SetImageMouseIn(left_, false);
        SetImageMouseIn(right_, false);
        ApplyFontColor();
        RepaintFrame();
        return;
    case cl::CM_FONTCHANGED:
        TbsCustomEdit::WndProc(m);
        // Must come before FontChanged, which asks for the height and would otherwise get the old
        // font's line.
        lineHeight_.reset();
        FontChanged();
        ShowTextInLinkedFace();
        return;
    case cl::CM_TEXTCHANGED:
        TbsCustomEdit::WndProc(m);
        ShowTextInLinkedFace();
        return;
    case skincore::WM_PAINTSKINTODC:
        HandlePaintSkinToDc(m);
        return;
    case skincore::WM_PAINTSKINTODC2:
        // Without the tag the message is not this request, and the base gets it.
        if (m.LParam != skincore::PaintSkinToDC2Tag) break;
        HandlePaintFrameToDc(m);
        return;
    default:
        break;
    }
    TbsCustomEdit::WndProc(m);
}

void TbsSkinEdit::HandleNcCalcSize(cl::TMessage& m) {
    binding_.Lookup();
    // In both forms of the message LParam leads to the proposed window rectangle: it is the first
    // member of NCCALCSIZE_PARAMS as well. What is left of it on return becomes the client area.
    auto& r = *reinterpret_cast<RECT*>(m.LParam);
    const auto* e = Element();
    if (e == nullptr) {
        r.left += 2;
        r.top += 2;
        r.right -= buttonMode_ ? Height() + 2 : 2;
        r.bottom -= 2;
    } else {
        const cl::TRect client = e->Cut.ClRect;
        r.left += client.Left;
        r.top += client.Top;
        // The difference is negative or zero for a client inside the skin: ending at 95 in a skin
        // 100 wide, it takes 5 off the right.
        r.right += client.Right - e->SkinRect.Width();
        r.bottom += client.Bottom - e->SkinRect.Height();
    }
    m.Result = 0;
}

void TbsSkinEdit::HandleNcPaint(cl::TMessage& m) {
    // This DC covers the whole window, client included, so the text area is clipped out below;
    // otherwise the frame would be painted over the text.
    const cl::WindowDC dc(Handle());
    CalcEditRects();
    ::ExcludeClipRect(dc.Handle(), editRect_.Left, editRect_.Top, editRect_.Right, editRect_.Bottom);
    PaintFrame(dc.Handle());
    m.Result = 0;
}

// The frame is put together in a bitmap and drawn in one go, so its layers do not flicker on the
// screen.
void TbsSkinEdit::PaintFrame(HDC dc) {
    if (Width() <= 0 || Height() <= 0) return;
    skincore::TbsBitmap picture;
    DrawFramePicture(picture, Active());
    picture.Draw(dc, 0, 0);
}

// Paints the edit onto another canvas with the text given, in the idle state whatever the mouse
// and focus are.
void TbsSkinEdit::PaintSkinTo(cl::TCanvas& canvas, int x, int y, const cl::ustring& text) {
    if (Width() <= 0 || Height() <= 0) return;
    skincore::TbsBitmap picture;
    DrawFramePicture(picture, false);
    DrawPaintedText(picture.Canvas(), text);
    picture.Draw(canvas.Handle(), x, y);
}

// The frame, skinned or default, and the button image at the edit's size.
void TbsSkinEdit::DrawFramePicture(skincore::TbsBitmap& picture, bool active) {
    // Element and rectangles are brought up to date first, because the drawing methods below read
    // buttonRect_ and do not work it out.
    binding_.Lookup();
    CalcEditRects();
    picture.SetSize(Width(), Height());
    if (const auto* e = Element())
        DrawSkinFrame(picture, *e, active);
    else
        DrawDefaultFrame(picture);
    // Last, since the frame would cover it.
    if (buttonMode_) DrawButtonImage(picture.Canvas());
}

void TbsSkinEdit::DrawPaintedText(cl::TCanvas& canvas, const cl::ustring& text) {
    const auto* e = Element();
    canvas.Font().Assign(&Font());
    if (e != nullptr) canvas.Font().SetColor(e->FontColor);
    canvas.Brush().SetStyle(cl::bsClear);
    cl::TRect r = editRect_;
    // The same room that CalcImageButtons keeps: the image's width and a gap of 2.
    if (images_.Get() != nullptr && left_.Index >= 0) r.Left += images_.Get()->Width() + 2;
    if (images_.Get() != nullptr && right_.Index >= 0) r.Right -= images_.Get()->Width() + 2;
    const int textWidth = canvas.TextWidth(text);
    int x = r.Left + 2;
    if (alignment_ == cl::taRightJustify) x = r.Right - textWidth;
    // The 2 is the left margin the base gives the window on WM_SETFONT. Example: from 2, 100 wide,
    // with a text of 40, x is 2 + 2 + 50 - 20 = 34.
    if (alignment_ == cl::taCenter) x = r.Left + 2 + r.Width() / 2 - textWidth / 2;
    canvas.TextRect(r, x, r.Top, text);
}

void TbsSkinEdit::DrawDefaultFrame(skincore::TbsBitmap& target) {
    cl::TCanvas& canvas = target.Canvas();
    // The text's frame ends where the button begins: an edit 120 wide with its button at 98 leaves
    // r 98 wide.
    const int buttonWidth = buttonMode_ ? Width() - buttonRect_.Left : 0;
    const cl::TRect r = cl::Rect(0, 0, Width() - buttonWidth, Height());
    EditFramedFill(canvas, r, cl::clBtnShadow, cl::clBtnFace);
    canvas.Brush().SetColor(defaultColor_);
    // A rim of shadow and one of button face stay visible, together the 2 pixels by which
    // CalcEditRects insets the text.
    canvas.FillRect(cl::Rect(2, 2, r.Right - 2, r.Bottom - 2));
    if (!buttonMode_) return;
    // Pressed needs the mouse over the button as well: while it is elsewhere the button shows its
    // plain face.
    if (buttonDown_ && buttonActive_)
        EditFramedFill(canvas, buttonRect_, kEditNavy, kEditPressedFill);
    else if (buttonActive_)
        EditFramedFill(canvas, buttonRect_, kEditNavy, kEditHotFill);
    else
        EditFramedFill(canvas, buttonRect_, cl::clBtnShadow, cl::clBtnFace);
}

void TbsSkinEdit::DrawSkinFrame(skincore::TbsBitmap& target, const skincore::TbsDataSkinEditControl& e, bool active) {
    const skincore::TbsSkinPicture* picture = binding_.Picture();
    if (picture == nullptr) return;
    const skincore::ConstSkinPixels pixels = skincore::ViewOf(picture->Pixels());
    // A skin without an active picture shows the normal one in both states.
    const cl::TRect state = active && !e.ActiveSkinRect.IsEmpty() ? e.ActiveSkinRect : e.SkinRect;
    // At the skin's own height only the width is fitted, between the two ends; at any other height
    // the picture has to stretch both ways round the client.
    if (useSkinFont_) {
        skincore::CreateHSkinImage(e.Cut.LTPoint.X, EditROffset(e), target, pixels, state, Width(), Height(),
                                   e.Cut.StretchEffect);
    } else {
        skincore::CreateStretchImage(target, pixels, state, e.Cut.ClRect, false);
    }
    if (!buttonMode_) return;
    // Stays empty for a button at rest, which the frame picture already shows; only the other
    // states are copied over it.
    cl::TRect source;
    if (!Enabled() && !e.UnEnabledButtonRect.IsEmpty())
        source = e.UnEnabledButtonRect;
    else if (buttonDown_ && buttonActive_)
        source = e.DownButtonRect.IsEmpty() ? e.ActiveButtonRect : e.DownButtonRect;
    else if (buttonActive_)
        source = e.ActiveButtonRect;
    if (source.IsEmpty()) return;
    skincore::CopyPixels(skincore::ViewOf(target), buttonRect_, pixels, source);
}

void TbsSkinEdit::HandleNcHitTest(cl::TMessage& m) {
    // A hit test comes before the other mouse messages, in the frame as in the text, so the first
    // one stands for the mouse entering. CM_MOUSELEAVE clears the flag again.
    if (!mouseIn_) {
        mouseIn_ = true;
        ApplyFontColor();
        RepaintFrame();
        // The handler may destroy the edit; after that no member may be touched.
        if (!cl::CallOut(cl::Survival{this}, OnMouseEnter, this)) return;
    }
    // Signed, because a screen left of or above the main one has negative coordinates.
    const cl::TPoint screen{static_cast<short>(LOWORD(m.LParam)), static_cast<short>(HIWORD(m.LParam))};
    // Image buttons lie in the client and are tested in its coordinates; the side button lies in
    // the frame and is tested in the window's.
    if (const LRESULT image = ImageHitTest(ScreenToClient(screen)); image != 0) {
        m.Result = image;
        return;
    }
    if (buttonMode_) {
        RECT window{};
        ::GetWindowRect(Handle(), &window);
        const cl::TPoint p{screen.X - window.left, screen.Y - window.top};
        CalcEditRects();
        if (buttonRect_.Contains(p)) {
            // Windows passes this code on in WParam of the non-client mouse messages, where the
            // handlers below compare it.
            m.Result = kHitButton;
            return;
        }
        if (!editRect_.Contains(p)) {
            m.Result = kHitFrame;
            return;
        }
    }
    TbsCustomEdit::WndProc(m);
}

void TbsSkinEdit::HandleNcButtonDown(cl::TMessage& m) {
    if (HandleImageButtonDown(m)) return;
    if (buttonMode_ && m.WParam == static_cast<WPARAM>(kHitButton)) {
        buttonDown_ = true;
        RepaintFrame();
        // The base does not see this press; focus and click wait for the release.
        return;
    }
    TbsCustomEdit::WndProc(m);
}

void TbsSkinEdit::HandleNcButtonUp(cl::TMessage& m) {
    if (HandleImageButtonUp(m)) return;
    if (buttonMode_ && m.WParam == static_cast<WPARAM>(kHitButton)) {
        buttonDown_ = false;
        RepaintFrame();
        if (!Focused() && CanFocus()) SetFocus();
        // Comes last, with state, repaint and focus done, since the handler may destroy the edit.
        cl::CallOutLast(OnButtonClick, this);
        return;
    }
    DefaultHandler(m);
}

void TbsSkinEdit::HandleNcMouseMove(cl::TMessage& m) {
    if (buttonMode_) {
        const bool over = m.WParam == static_cast<WPARAM>(kHitButton);
        // Moves arrive in a stream, so the frame is repainted only when the mouse crosses the
        // button's edge.
        if (over != buttonActive_) {
            buttonActive_ = over;
            RepaintFrame();
        }
        if (over) return;
    }
    DefaultHandler(m);
}

void TbsSkinEdit::FocusChanged(bool focused) {
    TbsCustomEdit::FocusChanged(focused);
    // Under the mouse the active colour is already set, and gaining or losing the focus does not
    // change it.
    if (!mouseIn_) ApplyFontColor();
    CalcImageButtons(true);
    RepaintFrame();
}

// A multi-line window resets its formatting rectangle when it is sized.
void TbsSkinEdit::HandleSize(cl::TMessage& m) {
    TbsCustomEdit::WndProc(m);
    CalcImageButtons(true);
    RepaintFrame();
}

// Control capture asks whether the window paints its own frame: a DC gets
// the whole window picture; none gets nothing.
void TbsSkinEdit::HandlePaintSkinToDc(cl::TMessage& m) {
    if (m.WParam == 0) {
        m.Result = 0;
        return;
    }
    PaintFrame(reinterpret_cast<HDC>(m.WParam));
    m.Result = kEditPaintedToDc;
}

// The frame alone: the text area keeps what the device context holds there.
void TbsSkinEdit::HandlePaintFrameToDc(cl::TMessage& m) {
    // The tag is answered even without a DC, so the sender learns that the edit knows the request.
    m.Result = skincore::PaintSkinToDC2Tag;
    const auto dc = reinterpret_cast<HDC>(m.WParam);
    if (dc == nullptr) return;
    // Puts the sender's clip region back at the end, which the exclusion below changes.
    const cl::SavedDC saved(dc);
    const cl::TRect text = EditRect();
    ::ExcludeClipRect(dc, text.Left, text.Top, text.Right, text.Bottom);
    PaintFrame(dc);
}

// Paints at once and does not wait for a paint message: first the frame through WM_NCPAINT, then
// the background and text in the client.
void TbsSkinEdit::RepaintFrame() {
    if (!HandleAllocated() || Parent() == nullptr) return;
    ::SendMessageW(Handle(), WM_NCPAINT, 0, 0);
    PaintTransparent();
}

// Disabled, the window would draw its text in the system's grey whatever
// the skin says: the text is drawn here in the skin's disabled colour.
void TbsSkinEdit::PaintDisabledText(HDC dc) {
    binding_.Lookup();
    CalcEditRects();
    const auto* e = Element();
    cl::TCanvas canvas;
    canvas.SetHandle(dc);
    canvas.Font().Assign(&Font());
    canvas.Font().SetColor(e != nullptr ? e->DisabledFontColor : cl::clGrayText);
    canvas.Brush().SetStyle(cl::bsClear);
    // The DC is the client's here, so the text area starts at 0, 0 and only the size of editRect_
    // counts.
    const cl::TRect r = cl::Rect(0, 0, editRect_.Width(), editRect_.Height());
    const int textWidth = canvas.TextWidth(Text());
    int x = 2;
    if (alignment_ == cl::taRightJustify) x = r.Right - textWidth - 1;
    // Example: 100 wide with a text of 40, x is 2 + 50 - 20 - 1 = 31; aligned right it is 100 - 40
    // - 1 = 59.
    if (alignment_ == cl::taCenter) x = 2 + r.Width() / 2 - textWidth / 2 - 1;
    canvas.TextRect(r, x, 0, Text());
    // The DC belongs to the sender, so the canvas lets go of it before it is destroyed.
    canvas.SetHandle(nullptr);
}

void TbsSkinEdit::DrawTextBackground(HDC dc) {
    const cl::TRect client = ClientRect();
    if (client.IsEmpty()) return;
    binding_.Lookup();
    CalcEditRects();
    skincore::TbsBitmap picture;
    picture.SetSize(client.Width(), client.Height());
    DrawEditBackground(picture);
    // The image buttons are part of the background, so the window's text is painted over them.
    DrawImageButtons(picture.Canvas());
    picture.Draw(dc, 0, 0);
}

// The client part of the frame's state picture, as a strip of the text area's
// width whose ends are the parts of the frame's ends that reach into it.
void TbsSkinEdit::DrawEditBackground(skincore::TbsBitmap& target) {
    const auto* e = Element();
    const skincore::TbsSkinPicture* picture = e != nullptr ? binding_.Picture() : nullptr;
    if (picture == nullptr) {
        // No picture to cut from: a plain fill, in the edit's own colour when there is an element.
        target.Canvas().Brush().SetColor(e != nullptr ? Color() : defaultColor_);
        target.Canvas().FillRect(cl::Rect(0, 0, target.Width(), target.Height()));
        return;
    }
    const cl::TRect client = e->Cut.ClRect;
    const cl::TRect state = Active() && !e->ActiveSkinRect.IsEmpty() ? e->ActiveSkinRect : e->SkinRect;
    // ClRect counts from the skin's corner, so the state's place in the picture is added.
    const cl::TRect source = cl::Rect(state.Left + client.Left, state.Top + client.Top, state.Left + client.Right,
                                      state.Top + client.Bottom);
    // Example: a left end 10 wide with the client starting at 4 leaves 6 pixels of it in the
    // strip. On the right, a client ending at 95 in a skin 100 wide with an end of 10 leaves 95 +
    // 10 - 100 = 5. An end wholly outside the client gives 0.
    const int lo = std::max(0, e->Cut.LTPoint.X - client.Left);
    const int ro = std::max(0, client.Right + EditROffset(*e) - e->SkinRect.Width());
    const skincore::ConstSkinPixels pixels = skincore::ViewOf(picture->Pixels());
    // At the skin's height the strip is the text area itself.
    if (useSkinFont_) {
        skincore::CreateHSkinImage(lo, ro, target, pixels, source, editRect_.Width(), client.Height(),
                                   e->Cut.StretchEffect);
        return;
    }
    // At another height the strip is first made at the skin's, so its ends keep their width, and
    // then stretched to the text area.
    skincore::TbsBitmap strip;
    skincore::CreateHSkinImage(lo, ro, strip, pixels, source, editRect_.Width(), client.Height(), e->Cut.StretchEffect);
    strip.Draw(target, cl::Rect(0, 0, target.Width(), target.Height()));
}

// Guards drawing only: layout and hit testing ask just for an index of zero or more.
bool TbsSkinEdit::ImageValid(int index) const {
    return Images() != nullptr && index >= 0 && index < Images()->Count();
}

// Lays the image buttons out in client coordinates and leaves the rest to the text. Example: a
// client 100 wide with images of 16 has them at 0 to 16 and 84 to 100, and the text from 18 to 82.
void TbsSkinEdit::CalcImageButtons(bool setEditRect) {
    if (Images() == nullptr || !HandleAllocated()) {
        left_.R = right_.R = cl::TRect{};
        return;
    }
    cl::TRect r = ClientRect();
    left_.R = right_.R = cl::TRect{};
    const int w = Images()->Width();
    if (left_.Index >= 0) {
        left_.R = cl::Rect(r.Left, r.Top, r.Left + w, r.Bottom);
        r.Left += w + 2;
    }
    if (right_.Index >= 0) {
        right_.R = cl::Rect(r.Right - w, r.Top, r.Right, r.Bottom);
        r.Right -= w + 2;
    }
    // Painting and hit testing want only the rectangles; EM_SETRECT makes the window redraw its
    // text, which would start a new paint from within one.
    if (!setEditRect) return;
    const RECT text{r.Left, r.Top, r.Right, r.Bottom};
    ::SendMessageW(Handle(), EM_SETRECT, 0, reinterpret_cast<LPARAM>(&text));
}

void TbsSkinEdit::DrawImageButtons(cl::TCanvas& canvas) {
    if (Images() == nullptr) return;
    CalcImageButtons(false);
    DrawImageButton(canvas, left_);
    DrawImageButton(canvas, right_);
}

// Pressed shows the down picture, under the mouse the hot one, when valid.
void TbsSkinEdit::DrawImageButton(cl::TCanvas& canvas, const ImageButton& button) {
    if (!ImageValid(button.Index)) return;
    int index = button.Index;
    // A press shows only while the mouse is on the image; without a valid down picture it falls to
    // the hot one, then to the normal one.
    if (button.Down && button.MouseIn && ImageValid(button.DownIndex))
        index = button.DownIndex;
    else if (button.MouseIn && ImageValid(button.HotIndex))
        index = button.HotIndex;
    // An image taller than the area starts at its top and loses its foot: 14 high with an image of
    // 20 would give -3, and becomes 0.
    const int y = std::max(button.R.Top, button.R.Top + button.R.Height() / 2 - Images()->Height() / 2);
    Images()->Draw(canvas, button.R.Left, y, index, Enabled());
}

void TbsSkinEdit::DrawButtonImage(cl::TCanvas& canvas) {
    if (!ImageValid(buttonImageIndex_)) return;
    // Centred on the button: from 98 to 120 with an image of 16, x is 98 + 11 - 8 = 101.
    const int x = buttonRect_.Left + buttonRect_.Width() / 2 - Images()->Width() / 2;
    const int y = buttonRect_.Top + buttonRect_.Height() / 2 - Images()->Height() / 2;
    Images()->Draw(canvas, x, y, buttonImageIndex_, Enabled());
}

// Besides answering, it keeps the hot state of both images up to date. Zero means neither was hit,
// and where the two overlap the left one wins.
LRESULT TbsSkinEdit::ImageHitTest(cl::TPoint client) {
    if (Images() == nullptr) return 0;
    CalcImageButtons(false);
    const bool inLeft = left_.Index >= 0 && left_.R.Contains(client);
    const bool inRight = !inLeft && right_.Index >= 0 && right_.R.Contains(client);
    SetImageMouseIn(left_, inLeft);
    SetImageMouseIn(right_, inRight);
    if (inLeft) return kHitLeftImage;
    return inRight ? kHitRightImage : 0;
}

void TbsSkinEdit::SetImageMouseIn(ImageButton& button, bool value) {
    // Hit tests come with each mouse move, so the edit is repainted only on a change.
    if (button.MouseIn == value) return;
    button.MouseIn = value;
    if (HandleAllocated()) Invalidate();
}

bool TbsSkinEdit::HandleImageButtonDown(cl::TMessage& m) {
    if (Images() == nullptr) return false;
    ImageButton* button = m.WParam == static_cast<WPARAM>(kHitLeftImage)    ? &left_
                          : m.WParam == static_cast<WPARAM>(kHitRightImage) ? &right_
                                                                            : nullptr;
    if (button == nullptr) return false;
    button->Down = true;
    // The true answer keeps the press from the base, so the focus is taken here.
    if (!Focused() && CanFocus()) SetFocus();
    Invalidate();
    return true;
}

// A release fires an image button only after its own press.
bool TbsSkinEdit::HandleImageButtonUp(cl::TMessage& m) {
    // Read before the flags are cleared, and cleared before the handlers run, so a handler finds
    // no button still down.
    const bool leftClick = m.WParam == static_cast<WPARAM>(kHitLeftImage) && left_.Down;
    const bool rightClick = m.WParam == static_cast<WPARAM>(kHitRightImage) && right_.Down;
    if (left_.Down || right_.Down) Invalidate();
    left_.Down = right_.Down = false;
    // The two are never both set: one hit test answers the release.
    if (leftClick)
        cl::CallOutLast(OnLeftButtonClick, this);
    else if (rightClick)
        cl::CallOutLast(OnRightButtonClick, this);
    // Only locals are read after the call-outs, because a handler may have destroyed the edit.
    return leftClick || rightClick;
}

} // namespace skincontrols
