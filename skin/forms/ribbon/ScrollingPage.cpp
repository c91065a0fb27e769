/*
 * Scrolls child controls along one axis and runs the two buttons that appear in the non-client
 * area when the content is too long. Size changes and steps both end in CalcScrollInfo, which lets
 * scroll_ work out position and range, moves the children and shows or hides the buttons. Showing
 * or hiding them recreates the window, so timers and hover state must survive being reset at that
 * point. Mouse input arrives through the hit codes answered to WM_NCHITTEST; these set the button
 * flags, which drive both the drawing and the scroll timer.
 */
#include "skin/forms/ribbon/ScrollingPage.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/handles/WindowDC.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/capture/CaptureMessages.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/elements/TbsDataSkinButtonControl.h"

#include <windowsx.h>

#include <algorithm>

namespace skinforms {

namespace {

constexpr cl::TColor kScrollNavy = 0x800000; // clNavy as BGR
constexpr cl::TColor kScrollPressedFill = 0xB59385; // (133, 147, 181)
constexpr cl::TColor kScrollHotFill = 0xD2BDB6; // (182, 189, 210)

} // namespace

// A horizontal page can scroll from the start, a vertical one only after SetCanScroll(true).
ScrollingPage::ScrollingPage(cl::TComponent* owner, bool vertical)
    : TCustomControl(owner), vertical_(vertical), canScroll_(!vertical) {
    SetBounds(0, 0, 150, 30);
    if (vertical_) scroll_.SetResetOldPositionOnFit(true);
}

// Switching off has to hide the buttons here, because GetScrollInfo does nothing in this class
// once canScroll_ is false.
void ScrollingPage::SetCanScroll(bool value) {
    if (canScroll_ == value) return;
    canScroll_ = value;
    if (!value) SetScrollButtonsVisible(false);
    GetScrollInfo();
}

void ScrollingPage::SetScrollOffset(int value) noexcept {
    if (value >= 0) scrollOffset_ = value;
}

void ScrollingPage::SetScrollTimerInterval(int value) noexcept {
    if (value > 0) scrollTimerInterval_ = value;
}

void ScrollingPage::GetScrollInfo() {
    if (canScroll_) CalcScrollInfo();
}

void ScrollingPage::SetBounds(int left, int top, int width, int height) {
    // Read before the base class changes the bounds, as scroll_ needs both the old and the new
    // size along the axis.
    const int oldSize = vertical_ ? Height() : Width();
    TCustomControl::SetBounds(left, top, width, height);
    scroll_.Resized(oldSize, vertical_ ? Height() : Width());
    GetScrollInfo();
}

// Far edge of the visible children, measured where they stand now. Scrolling moves the children,
// so 500 pixels of content scrolled by 100 measure 400 here. An empty page gives 0.
int ScrollingPage::ContentExtent() {
    int extent = 0;
    for (int i = 0; i < ControlCount(); ++i) {
        cl::TControl* c = Controls(i);
        if (!c->Visible()) continue;
        extent = std::max(extent, vertical_ ? c->Top() + c->Height() : c->Left() + c->Width());
    }
    return extent;
}

int ScrollingPage::ClientExtent() {
    const cl::TRect client = ClientRect();
    return vertical_ ? client.Height() : client.Width();
}

// The content moves before the buttons change, because changing them may recreate the window. When
// they appear, a 150-pixel page keeps 150 - 2 * 12 = 126 pixels of client, which is why the range
// is calculated a second time.
void ScrollingPage::CalcScrollInfo() {
    const int extent = ContentExtent();
    const bool wasShown = buttonsVisible_;
    PageScroll::Change change = scroll_.Calc(extent, ClientExtent());
    if (change.ContentDelta != 0) ScrollContent(change.ContentDelta);
    SetScrollButtonsVisible(change.ShowButtons);
    // The buttons took their room from the client: the range follows the new size.
    if (!wasShown && buttonsVisible_) scroll_.Calc(ContentExtent(), ClientExtent());
}

// A positive delta goes towards the end of the content, so the children move the opposite way. The
// hook runs after they have moved.
void ScrollingPage::ScrollContent(int delta) {
    if (vertical_)
        ScrollBy(0, -delta);
    else
        ScrollBy(-delta, 0);
    ContentScrolled();
}

void ScrollingPage::ScrollStep(PageScroll::Direction direction) {
    const int delta = scroll_.Step(direction, scrollOffset_, ClientExtent());
    // Nothing left to scroll in this direction, so a held or hovered button stops ticking.
    if (delta == 0) {
        StopScrollTimer();
        return;
    }
    ScrollContent(delta);
    CalcScrollInfo();
}

void ScrollingPage::SetScrollButtonsVisible(bool value) {
    // CalcScrollInfo calls this on every pass; without this return each resize or step would
    // recreate the window.
    if (buttonsVisible_ == value) return;
    buttonsVisible_ = value;
    mouseIn_ = false;
    // The non-client size is calculated when the window is made.
    if (HandleAllocated()) RecreateWnd();
}

// Gives aligned children the whole scrolled content as their area, starting at minus the position,
// so that realigning does not undo the scrolling. With position 40, range 500 and a 300-pixel
// client, the area runs from -40 to 460.
void ScrollingPage::AdjustClientRect(cl::TRect& rect) {
    if (canScroll_) {
        const cl::TRect client = ClientRect();
        if (vertical_)
            rect = cl::Bounds(0, -scroll_.Position(), client.Width(), std::max(scroll_.Max(), client.Height()));
        else
            rect = cl::Bounds(-scroll_.Position(), 0, std::max(scroll_.Max(), client.Width()), client.Height());
    }
    TCustomControl::AdjustClientRect(rect);
}

// Reports the same room that HandleNCCalcSize takes from the window; keep both in step.
cl::TFrameInsets ScrollingPage::SystemFrameInsets() {
    if (!buttonsVisible_) return {};
    if (vertical_) return {0, kButtonSize, 0, kButtonSize};
    return {kButtonSize, 0, kButtonSize, 0};
}

// --- messages

void ScrollingPage::WndProc(cl::TMessage& m) {
    switch (m.Msg) {
    case WM_NCCALCSIZE:
        HandleNCCalcSize(m);
        return;
    case WM_NCPAINT:
        if (canScroll_ && buttonsVisible_) {
            PaintButtons();
            return;
        }
        break;
    case WM_SIZE:
        // The base class handles the new size first, then HandleSize places the buttons from Width
        // and Height.
        TCustomControl::WndProc(m);
        HandleSize();
        return;
    case WM_TIMER:
        TCustomControl::WndProc(m);
        HandleTimer(m);
        return;
    case WM_DESTROY:
        // Also reached through RecreateWnd. The timers belong to the old handle, and clearing the
        // mode keeps the new window from believing that a scroll is still running.
        if (HandleAllocated()) {
            ::KillTimer(Handle(), kScrollTimer);
            ::KillTimer(Handle(), kLeaveTimer);
        }
        mouseIn_ = false;
        timerMode_ = 0;
        break;
    case WM_SETCURSOR:
        // The button codes are the page's own, so the base class is told HTCLIENT and picks the
        // cursor as it would over the client.
        if (canScroll_ && (LOWORD(m.LParam) == kHitStartButton || LOWORD(m.LParam) == kHitEndButton))
            m.LParam = MAKELPARAM(HTCLIENT, HIWORD(m.LParam));
        break;
    case skincore::WM_PAINTSKINTODC:
    case skincore::WM_PAINTSKINTODC2:
        if (HandlePaintSkinToDC(m)) return;
        break;
    default:
        if (canScroll_ && WindowProcScrolling(m)) return;
        break;
    }
    TCustomControl::WndProc(m);
}

// True ends the message here, which only a hit test on a button does. The mouse messages update
// the buttons and then still go to the base class.
bool ScrollingPage::WindowProcScrolling(cl::TMessage& m) {
    switch (m.Msg) {
    case WM_NCHITTEST:
        HandleNCHitTest(m);
        return m.Result == kHitStartButton || m.Result == kHitEndButton;
    case WM_NCMOUSEMOVE:
        HandleNCMouseMove(m);
        return false;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        HandleNCButton(m, true);
        return false;
    case WM_NCLBUTTONUP:
        HandleNCButton(m, false);
        return false;
    case WM_MOUSEMOVE:
        HandleClientMouseMove();
        return false;
    default:
        return false;
    }
}

void ScrollingPage::HandleNCCalcSize(cl::TMessage& m) {
    // With a nonzero WParam, LParam points to NCCALCSIZE_PARAMS, whose first member is this same
    // rectangle, so one cast serves both forms.
    auto* rect = reinterpret_cast<RECT*>(m.LParam);
    m.Result = 0;
    if (rect == nullptr || !buttonsVisible_) return;
    if (vertical_) {
        rect->top += kButtonSize;
        rect->bottom -= kButtonSize;
    } else {
        rect->left += kButtonSize;
        rect->right -= kButtonSize;
    }
}

void ScrollingPage::HandleNCHitTest(cl::TMessage& m) {
    m.Result = 0;
    // The hit test comes before any mouse message, so it serves as the sign that the pointer has
    // entered.
    if (!mouseIn_) MouseEnterPage();
    if (buttonsVisible_) {
        POINT p{GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)};
        ::ScreenToClient(Handle(), &p);
        // In client coordinates the start button lies below zero and the end button beyond the
        // client's extent: 5 pixels above a vertical page's client gives -5, the start button.
        const int at = vertical_ ? p.y : p.x;
        if (at < 0) {
            m.Result = kHitStartButton;
            return;
        }
        if (at > ClientExtent()) {
            m.Result = kHitEndButton;
            return;
        }
    }
    TCustomControl::WndProc(m);
}

void ScrollingPage::HandleNCMouseMove(cl::TMessage& m) {
    const int hit = static_cast<int>(m.WParam);
    const int index = hit == kHitStartButton ? 0 : hit == kHitEndButton ? 1 : -1;
    // Acts only when the pointer changes buttons; otherwise every small move would restart the
    // hot-scroll timer and delay its next tick.
    if (index < 0 || buttons_[index].MouseIn) return;
    buttons_[index].MouseIn = true;
    buttons_[1 - index].MouseIn = false;
    PaintButtons();
    // Timer modes are the button index plus one, leaving 0 for a stopped timer.
    if (hotScroll_) StartScrollTimer(index + 1);
}

void ScrollingPage::HandleNCButton(cl::TMessage& m, bool down) {
    const int hit = static_cast<int>(m.WParam);
    const int index = hit == kHitStartButton ? 0 : hit == kHitEndButton ? 1 : -1;
    if (index < 0) return;
    buttons_[index].Down = down;
    PaintButtons();
    if (down) {
        StartScrollTimer(index + 1);
        return;
    }
    // The step on release makes a click shorter than the timer interval still scroll once. A
    // longer press has already stepped on each tick.
    StopScrollTimer();
    ScrollStep(index == 0 ? PageScroll::Direction::Start : PageScroll::Direction::End);
}

void ScrollingPage::HandleClientMouseMove() {
    ClearHotButton();
}

void ScrollingPage::HandleTimer(cl::TMessage& m) {
    if (m.WParam == kScrollTimer) {
        if (timerMode_ == 1) ScrollStep(PageScroll::Direction::Start);
        if (timerMode_ == 2) ScrollStep(PageScroll::Direction::End);
        return;
    }
    // The leave timer polls the pointer, because moving from a button straight out of the window
    // brings no client mouse move that would clear the hover.
    if (m.WParam != kLeaveTimer) return;
    POINT p;
    ::GetCursorPos(&p);
    if (::WindowFromPoint(p) == Handle()) return;
    ::KillTimer(Handle(), kLeaveTimer);
    MouseLeavePage();
}

void ScrollingPage::HandleSize() {
    if (!canScroll_ || !buttonsVisible_) return;
    // Width and Height cover the whole window, buttons included, so these are window coordinates:
    // a 150-pixel horizontal page has its buttons at 0 to 12 and 138 to 150.
    const int w = Width();
    const int h = Height();
    if (vertical_) {
        buttons_[0].R = cl::Rect(0, 0, w, kButtonSize);
        buttons_[1].R = cl::Rect(0, h - kButtonSize, w, h);
    } else {
        buttons_[0].R = cl::Rect(0, 0, kButtonSize, h);
        buttons_[1].R = cl::Rect(w - kButtonSize, 0, w, h);
    }
    PaintButtons();
}

void ScrollingPage::StartScrollTimer(int mode) {
    timerMode_ = mode;
    // SetTimer with an id already in use replaces that timer, so changing direction needs no stop
    // first.
    if (HandleAllocated()) ::SetTimer(Handle(), kScrollTimer, static_cast<UINT>(scrollTimerInterval_), nullptr);
}

void ScrollingPage::StopScrollTimer() {
    if (timerMode_ == 0) return;
    timerMode_ = 0;
    if (HandleAllocated()) ::KillTimer(Handle(), kScrollTimer);
}

void ScrollingPage::MouseEnterPage() {
    mouseIn_ = true;
    if (buttonsVisible_ && canScroll_ && HandleAllocated()) ::SetTimer(Handle(), kLeaveTimer, 100, nullptr);
}

void ScrollingPage::MouseLeavePage() {
    mouseIn_ = false;
    if (!canScroll_ || !HandleAllocated()) return;
    POINT p;
    ::GetCursorPos(&p);
    RECT r;
    ::GetWindowRect(Handle(), &r);
    if (::PtInRect(&r, p)) return;
    ClearHotButton();
}

// HandleNCMouseMove keeps at most one button hot, so finding the first is enough. Stopping the
// timer here also ends the repeat when the pointer slides off a held button.
void ScrollingPage::ClearHotButton() {
    const int hot = buttons_[0].MouseIn ? 0 : buttons_[1].MouseIn ? 1 : -1;
    if (hot < 0) return;
    buttons_[hot].MouseIn = false;
    StopScrollTimer();
    PaintButtons();
}

// --- painting

// A capture asks for what lies outside the client: the scroll buttons, when
// they show. The second form of the request answers its tag either way; with
// another lParam it is no request of ours.
bool ScrollingPage::HandlePaintSkinToDC(cl::TMessage& m) {
    const bool second = m.Msg == skincore::WM_PAINTSKINTODC2;
    if (second && m.LParam != skincore::PaintSkinToDC2Tag) return false;
    const bool painted = m.WParam != 0 && buttonsVisible_;
    if (painted) {
        DrawScrollButton(reinterpret_cast<HDC>(m.WParam), 0);
        DrawScrollButton(reinterpret_cast<HDC>(m.WParam), 1);
    }
    m.Result = second ? skincore::PaintSkinToDC2Tag : painted ? skincore::PaintedSkinToDCReply : 0;
    return true;
}

void ScrollingPage::PaintButtons() {
    if (!HandleAllocated() || !buttonsVisible_) return;
    // A window DC has its origin at the window's corner, matching the button rectangles, and
    // reaches the non-client area, which a client DC does not.
    const cl::WindowDC dc = cl::WindowDC::TryGet(Handle());
    if (!dc) return;
    DrawScrollButton(dc.Handle(), 0);
    DrawScrollButton(dc.Handle(), 1);
}

void ScrollingPage::DrawScrollButton(HDC dc, int index) {
    const ScrollButton& b = buttons_[index];
    // The rectangles stay empty until HandleSize has run with the buttons showing.
    if (b.R.IsEmpty()) return;
    const bool hot = b.MouseIn;
    // A held button looks pressed only while the pointer is on it. With hot scrolling, hovering
    // alone already scrolls, so it gets the pressed look too.
    const bool pressedLook = hot && (b.Down || hotScroll_);
    skincore::TbsBitmap face;
    face.SetSize(b.R.Width(), b.R.Height());
    cl::TColor arrow = cl::clBtnText;
    const auto* e = skincore::SkinControlNamed<skincore::TbsDataSkinButtonControl>(ButtonsSkin(), u"resizetoolbutton");
    const skincore::TbsSkinPicture* picture = e ? skincore::SkinActivePicture(ButtonsSkin(), e->PictureIndex) : nullptr;
    if (picture != nullptr) {
        cl::TRect source = e->SkinRect;
        arrow = e->FontColor;
        // A skin without a pressed picture falls back to the hot one, and without that to the
        // normal one; the arrow colour follows the same choice.
        if (!e->DownSkinRect.IsEmpty() && pressedLook) {
            source = e->DownSkinRect;
            arrow = e->DownFontColor;
        } else if (hot && !e->ActiveSkinRect.IsEmpty()) {
            source = e->ActiveSkinRect;
            arrow = e->ActiveFontColor;
        }
        // The element's corners keep their size; its sides and middle
        // stretch or tile as the element says.
        const skincore::TbsSkinDivision fresh = skincore::ResizedDivision(
            e->Cut.Division(), e->SkinRect.Width(), e->SkinRect.Height(), face.Width(), face.Height());
        skincore::CreateSkinImage(e->Cut, fresh, face, skincore::ViewOf(picture->Pixels()), source, face.Width(),
                                  face.Height());
    } else {
        const cl::TColor frame = hot ? kScrollNavy : cl::clBtnShadow;
        const cl::TColor fill = pressedLook ? kScrollPressedFill : hot ? kScrollHotFill : cl::clBtnFace;
        cl::TCanvas& c = face.Canvas();
        c.Brush().SetColor(frame);
        // Filled whole in the frame colour, then again one pixel smaller on each side, which
        // leaves a one-pixel border.
        c.FillRect(cl::Rect(0, 0, face.Width(), face.Height()));
        c.Brush().SetColor(fill);
        c.FillRect(cl::Rect(1, 1, face.Width() - 1, face.Height() - 1));
    }
    const skincore::ArrowDirection direction =
        vertical_ ? (index == 0 ? skincore::ArrowDirection::Up : skincore::ArrowDirection::Down)
                  : (index == 0 ? skincore::ArrowDirection::Left : skincore::ArrowDirection::Right);
    skincore::DrawArrow(face.Canvas(), cl::Rect(0, 0, face.Width(), face.Height()), arrow, direction);
    // The face is composed off screen and copied in one go, so the button does not flicker while
    // its layers are drawn.
    face.Draw(dc, b.R.Left, b.R.Top);
}

} // namespace skinforms
