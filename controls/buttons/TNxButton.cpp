/*
 * Draws a push button and turns window messages into clicks. Mouse, key, focus and enabled
 * notifications go to the behaviour, which asks back for a repaint or a Click; dialog keys and
 * accelerators get to Click straight from WndProc. Which button answers Enter is settled by
 * active_, worked out afresh when CM_FOCUSCHANGED arrives. Paint builds face, glyph, caption and
 * arrow in a bitmap and copies it to the window in one go, taking the disabled glyph from a copy
 * that GlyphChanged keeps in step with the original.
 */
#include "controls/buttons/TNxButton.h"

#include "classlib/gui/extctrls/TCustomPanel.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/handles/WinGeometry.h"
#include "classlib/gui/window/TThemeServices.h"
#include "controls/drawing/NxText.h"
#include "controls/drawing/TDrawProvider.h"

#include <vsstyle.h>

#include <array>

namespace nx {

TNxButton::TNxButton(cl::TComponent* owner)
    : TCustomControl(owner), glyph_(std::make_unique<cl::TBitmap>()), grayGlyph_(std::make_unique<cl::TBitmap>()) {
    SetBounds(0, 0, 75, 23);
    SetTabStop(true);
    IncludeControlStyle(cl::csSetCaption);
    // Matches the initial true of enableDblClick_; SetEnableDblClick keeps flag and style together
    // from here on.
    IncludeControlStyle(cl::csDoubleClicks);
    // The behaviour clicks on a release inside; the class library must not too.
    ExcludeControlStyle(cl::csClickEvents);
    behaviour_.OnChange = [this] { Invalidate(); };
    behaviour_.OnClick = [this] { Click(); };
    glyph_->OnChange = [this] { GlyphChanged(); };
}

TNxButton::~TNxButton() {
    BeforeDestruction();
    // Members are destroyed in reverse order, so grayGlyph_ goes before glyph_. A late
    // notification from glyph_ would otherwise run GlyphChanged against the freed copy.
    glyph_->OnChange = nullptr;
}

// --- properties

void TNxButton::SetDefault(bool value) {
    default_ = value;
    // Without a window there is nothing to tell the form yet: CreateHandleDone copies default_
    // into active_ later.
    if (!HandleAllocated()) return;
    // Every button of the form works out again which one Enter reaches.
    if (cl::TCustomForm* form = GetParentForm())
        form->Perform(cl::CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(form->ActiveControl()));
}

void TNxButton::SetDown(bool value) {
    down_ = value;
    Invalidate();
}

void TNxButton::SetGlyph(const cl::TBitmap& glyph) {
    // The disabled copy and the repaint hang on the glyph's OnChange, not on this method.
    glyph_->Assign(&glyph);
}

void TNxButton::SetGlyphSpacing(int value) {
    glyphSpacing_ = value;
    Invalidate();
}

void TNxButton::SetLayout(TNxButtonLayout value) {
    layout_ = value;
    Invalidate();
}

void TNxButton::SetShowArrow(bool value) {
    showArrow_ = value;
    Invalidate();
}

void TNxButton::SetTransparent(bool value) {
    transparent_ = value;
    // An empty glyph has nothing to rebuild; the new flag is applied the next time GlyphChanged
    // runs.
    if (glyph_->Empty()) return;
    GlyphChanged();
}

void TNxButton::SetEnableDblClick(bool value) {
    enableDblClick_ = value;
    if (value)
        IncludeControlStyle(cl::csDoubleClicks);
    else
        ExcludeControlStyle(cl::csDoubleClicks);
}

cl::TBasicAction* TNxButton::Action() const noexcept {
    return actionLink_ ? actionLink_->Action() : nullptr;
}

void TNxButton::SetAction(cl::TBasicAction* action) {
    // Clearing an action that was never set must not create a link. Once made, the link is kept
    // and a null action is handed to it.
    if (!action && !actionLink_) return;
    if (!actionLink_) actionLink_ = std::make_unique<cl::TControlActionLink>(this);
    actionLink_->SetAction(action);
}

void TNxButton::ApplyTransparency(cl::TBitmap& bitmap) const {
    if (transparent_) bitmap.SetTransparentMode(cl::tmAuto);
    bitmap.SetTransparent(transparent_);
}

void TNxButton::GlyphChanged() {
    // Setting the glyph's transparency notifies again: one rebuild is enough.
    const auto notify = std::exchange(glyph_->OnChange, nullptr);
    ApplyTransparency(*glyph_);
    // The copy is taken from the coloured glyph each time, never from the last gray one, so the
    // disabled look is not applied twice over.
    grayGlyph_->Assign(glyph_.get());
    ApplyTransparency(*grayGlyph_);
    MakeDisabledGlyph(*grayGlyph_);
    glyph_->OnChange = notify;
    Invalidate();
}

void TNxButton::Click() {
    // The result is set before the inherited call, so a click handler finds it on the form and can
    // still change it. A button left at mrNone writes mrNone too. Nothing may touch the button
    // after the inherited call, as the handler may have freed it.
    if (cl::TCustomForm* form = GetParentForm()) form->SetModalResult(modalResult_);
    TCustomControl::Click();
}

// --- messages

void TNxButton::WndProc(cl::TMessage& m) {
    switch (m.Msg) {
    case WM_ERASEBKGND:
        // A result of 1 tells Windows that the background is done. Paint covers the whole client
        // area anyway, and erasing first would flicker.
        m.Result = 1;
        return;
    case WM_CAPTURECHANGED:
        // The inherited handling runs first, because HoldChanged judges the press by who holds the
        // mouse afterwards. The return keeps the message from being handled twice.
        TCustomControl::WndProc(m);
        behaviour_.HoldChanged();
        return;
    case cl::CM_DIALOGKEY:
        HandleDialogKey(m);
        return;
    case cl::CM_DIALOGCHAR:
        HandleDialogChar(m);
        return;
    case cl::CM_FOCUSCHANGED:
        // Unlike the dialog messages above, this one goes on to the inherited handling as well.
        HandleFocusChanged(m);
        break;
    case cl::CM_TEXTCHANGED:
    case cl::CM_ENTER:
    case cl::CM_EXIT:
        Invalidate();
        break;
    case cl::CM_ACTIONCHANGE:
        return;
    default:
        break;
    }
    TCustomControl::WndProc(m);
}

void TNxButton::CreateHandleDone() {
    TCustomControl::CreateHandleDone();
    active_ = default_;
    OpenTheme();
}

bool TNxButton::HasThemeData() {
    // Only looks in the cache, so asking does not open theme data; OpenTheme and PaintFace do
    // that.
    return HandleAllocated() && cl::ThemeServices().CachedWindowTheme(Handle(), L"button") != nullptr;
}

void TNxButton::OpenTheme() {
    if (HandleAllocated()) cl::ThemeServices().WindowTheme(Handle(), L"button");
}

// Whatever the new style, the old theme data goes; new data only when themes
// are still on.
void TNxButton::ThemeChanged() {
    cl::ThemeServices().ReleaseWindowThemes(Handle());
    OpenTheme();
    Invalidate();
}

void TNxButton::HandleDialogKey(cl::TMessage& m) {
    const cl::TShiftState shift = cl::KeyDataToShiftState(m.LParam);
    const bool noShift = !shift.Contains(cl::ssShift) && !shift.Contains(cl::ssCtrl) && !shift.Contains(cl::ssAlt);
    // Enter counts only for the button that is active now, Escape for one marked as cancel. With
    // Shift, Ctrl or Alt down neither is answered.
    const bool answers = (m.WParam == VK_RETURN && active_) || (m.WParam == VK_ESCAPE && cancel_);
    m.Result = 0;
    // A button the user cannot reach (hidden or disabled, itself or a
    // container) answers no key for it.
    if (noShift && answers && CanFocus()) {
        Click();
        // Written through the message and not a member, since the click's handler may have freed
        // the button.
        m.Result = 1;
    }
}

void TNxButton::HandleDialogChar(cl::TMessage& m) {
    m.Result = 0;
    if (cl::IsAccel(static_cast<WORD>(m.WParam), Caption()) && CanFocus()) {
        Click();
        m.Result = 1;
    }
}

void TNxButton::HandleFocusChanged(cl::TMessage& m) {
    auto* focused = reinterpret_cast<cl::TWinControl*>(m.LParam);
    // A focused button takes Enter for itself, and the default button gets it back when focus
    // moves to something else. With OK as default, focusing a second TNxButton makes OK inactive;
    // focusing an edit box, or nothing (a null pointer fails the cast), makes OK active again.
    if (dynamic_cast<TNxButton*>(focused))
        active_ = focused == this;
    else
        active_ = default_;
    m.Result = 0;
}

void TNxButton::MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    behaviour_.MouseDown(button, x, y);
    if (!Focused() && CanFocus()) SetFocus();
    TCustomControl::MouseDown(button, shift, x, y);
}

void TNxButton::MouseMove(cl::TShiftState shift, int x, int y) {
    behaviour_.MouseMove(x, y);
    TCustomControl::MouseMove(shift, x, y);
}

void TNxButton::MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) {
    // The click's handler may free the button.
    const cl::Survival alive{this};
    behaviour_.MouseUp(button, x, y);
    if (alive) TCustomControl::MouseUp(button, shift, x, y);
}

void TNxButton::MouseEnter() {
    behaviour_.MouseEnter();
}

void TNxButton::MouseLeave() {
    behaviour_.MouseLeave();
}

void TNxButton::FocusChanged(bool focused) {
    behaviour_.FocusChanged(focused);
}

void TNxButton::EnabledChanged() {
    behaviour_.EnabledChanged();
}

void TNxButton::KeyDown(WORD& key, cl::TShiftState shift) {
    const cl::Survival alive{this};
    // Only Space is passed on. The behaviour would click on Enter too, and here Enter belongs to
    // HandleDialogKey.
    if (key == VK_SPACE) behaviour_.KeyDown(key);
    if (alive) TCustomControl::KeyDown(key, shift);
}

void TNxButton::KeyUp(WORD& key, cl::TShiftState shift) {
    // The inherited call gets the key by reference and may change it. The behaviour needs the key
    // that really came up, or a press held by Space would not end.
    const WORD released = key;
    const cl::Survival alive{this};
    TCustomControl::KeyUp(key, shift);
    if (alive) behaviour_.KeyUp(released);
}

// --- painting

int TNxButton::ThemedState() {
    // The order of the tests is the order of precedence: disabled beats everything, pressed beats
    // hot, and hot beats focused. A button that is down looks pressed with or without the pointer
    // over it.
    if (!Enabled()) return PBS_DISABLED;
    if (behaviour_.Pressed()) return PBS_PRESSED;
    if (behaviour_.Hot()) return down_ ? PBS_PRESSED : PBS_HOT;
    if (down_) return PBS_PRESSED;
    if (Focused()) return PBS_DEFAULTED;
    return PBS_NORMAL;
}

void TNxButton::PaintFace(cl::TCanvas& canvas) {
    const cl::TRect client = cl::Rect(0, 0, Width(), Height());
    if (const HTHEME theme = HandleAllocated() ? cl::ThemeServices().WindowTheme(Handle(), L"button") : nullptr) {
        // The themed face can leave its corners see-through, so the control's colour is laid under
        // it first.
        canvas.Brush().SetColor(Color());
        canvas.FillRect(client);
        const RECT r = cl::ToRECT(client);
        ::DrawThemeBackground(theme, canvas.Handle(), BP_PUSHBUTTON, ThemedState(), &r, nullptr);
        return;
    }
    PaintClassicFace(canvas, client);
}

void TNxButton::PaintClassicFace(cl::TCanvas& canvas, cl::TRect r) {
    // The focus frame takes the outermost pixel on each side, and the rest of the face is drawn
    // one pixel further in.
    if (Focused()) {
        canvas.Brush().SetColor(cl::clWindowFrame);
        canvas.FrameRect(r);
        r = cl::InflateRect(r, -1, -1);
    }
    canvas.Brush().SetColor(cl::clBtnFace);
    canvas.FillRect(r);
    if (behaviour_.Pressed() || down_) {
        canvas.Brush().SetColor(cl::clBtnShadow);
        canvas.FrameRect(r);
        return;
    }
    cl::Frame3D(canvas.Handle(), r, cl::clBtnHighlight, cl::cl3DDkShadow, 1);
    r = cl::InflateRect(r, -1, -1);
    canvas.Pen().SetColor(cl::clBtnShadow);
    canvas.Pen().SetWidth(1);
    const std::array<cl::TPoint, 3> shadow{cl::TPoint{r.Right, r.Top - 1}, cl::TPoint{r.Right, r.Bottom},
                                           cl::TPoint{r.Left - 2, r.Bottom}};
    canvas.Polyline(shadow);
}

void TNxButton::Paint() {
    const int w = Width();
    const int h = Height();
    // With no area there is nothing to copy, and no bitmap is created.
    if (w <= 0 || h <= 0) return;
    cl::TBitmap buffer(w, h, cl::pf24bit);
    cl::TCanvas& canvas = buffer.Canvas();
    PaintFace(canvas);
    canvas.SetFont(Font());
    cl::TBitmap& glyph = Enabled() ? *glyph_ : *grayGlyph_;
    if (glyph.Empty()) {
        const cl::TRect r = cl::Rect(0, 0, w, h - 1);
        if (Enabled())
            DrawTextAligned(canvas, r, cl::taCenter, Caption(), false);
        else
            DrawEmbossedText(canvas, r, Caption(), cl::taCenter, false);
    } else {
        PaintGlyphAndCaption(canvas, glyph, w, h);
    }
    if (showArrow_) PaintArrow(canvas, w, h);
    ::BitBlt(Canvas().Handle(), 0, 0, w, h, canvas.Handle(), 0, 0, SRCCOPY);
}

void TNxButton::PaintGlyphAndCaption(cl::TCanvas& canvas, cl::TBitmap& glyph, int w, int h) {
    if (!Enabled()) canvas.Font().SetColor(cl::clGrayText);
    // An empty caption counts as zero by zero, which leaves the glyph centred on its own in every
    // layout.
    const cl::TSize text = Caption().empty() ? cl::TSize{} : canvas.TextExtent(Caption());
    const int tw = text.cx;
    const int th = text.cy;
    const int gw = glyph.Width();
    const int gh = glyph.Height();
    const int spacing = Caption().empty() ? 0 : glyphSpacing_;
    int gx = w / 2 - gw / 2;
    int gy = h / 2 - gh / 2;
    cl::TRect r;
    cl::TAlignment alignment = cl::taLeftJustify;
    switch (layout_) {
    case blGlyphLeft:
        // Glyph and caption are each moved by half the caption's width. In a 100 by 30 button with
        // a 16 by 16 glyph, a 40 by 13 caption and spacing 3, gx goes from 42 to 22 and the
        // caption starts at 41; with the glyph on the right gx is 62 and the caption starts at 19.
        gx -= tw / 2;
        r = cl::Rect(gx + gw + spacing, 0, w, h - 1);
        break;
    case blGlyphRight:
        gx += tw / 2;
        r = cl::Rect(gx - spacing - tw, 0, w, h - 1);
        break;
    case blGlyphTop:
        // With the same sizes gy goes from 7 to 1 and the caption's box runs from 17 to 30. The
        // spacing plays no part when glyph and caption are stacked.
        gy -= th / 2;
        r = cl::Rect(0, gy + gh, w - 1, gy + gh + th);
        alignment = cl::taCenter;
        break;
    case blGlyphBottom:
        gy += th / 2;
        r = cl::Rect(0, gy - th, w - 1, gy);
        alignment = cl::taCenter;
        break;
    }
    TDrawProvider::ApplyBitmap(canvas, gx, gy, glyph);
    if (Caption().empty()) return;
    if (Enabled())
        DrawTextAligned(canvas, r, alignment, Caption(), false);
    else
        DrawEmbossedText(canvas, r, Caption(), alignment, false);
}

void TNxButton::PaintArrow(cl::TCanvas& canvas, int w, int h) {
    canvas.Brush().SetColor(cl::clBlack);
    canvas.Pen().SetColor(cl::clBlack);
    // The arrow keeps 20 pixels from the right edge; a drop button narrower
    // than that would cut it, so there it is centred instead.
    constexpr int ArrowWidth = 9;
    const int ax = w >= 20 ? w - 20 : (w - ArrowWidth) / 2;
    // At 75 by 23, ax is 55 and ay is 9: the flat top runs from 55 to 63 and the tip points down
    // to (59, 13).
    const int ay = h / 2 - 2;
    const std::array<cl::TPoint, 4> arrow{cl::TPoint{ax + 1, ay}, cl::TPoint{ax + 8, ay}, cl::TPoint{ax + 4, ay + 4},
                                          cl::TPoint{ax, ay}};
    canvas.Polygon(arrow);
}

void TNxButton::NameChanged(const cl::ustring& oldName) {
    TakeNameAsCaption(oldName);
}

} // namespace nx
