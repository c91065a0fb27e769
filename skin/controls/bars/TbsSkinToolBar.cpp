/*
 * Lays out a row of tool buttons, centres them vertically and scrolls them sideways when they
 * don't fit. UpdateRange measures the visible children and lets scroll_ decide how far they shift
 * and whether arrows are needed; ShowArrows then remakes the window so that NcCalcSize can reserve
 * a strip at each end. NcHitTest gives the strips hit codes of their own, by which WndProc routes
 * the mouse to the arrows, while one timer repeats the steps and another notices the pointer
 * leaving. Image lists, flatness, captions and skin data are kept here for the buttons or handed
 * on to them.
 */
#include "skin/controls/bars/TbsSkinToolBar.h"

#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "skin/controls/base/control/SkinElementBinding.h"
#include "skin/controls/base/control/TbsGraphicSkinControl.h"
#include "skin/controls/buttons/TbsSkinSpeedButton.h"
#include "skin/controls/panels/TbsSkinBevel.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/elements/TbsDataSkinButtonControl.h"

#include <windows.h>

#include <algorithm>

namespace skincontrols {

namespace {

constexpr UINT_PTR kToolBarScrollTimer = 1;
constexpr UINT_PTR kToolBarPointerTimer = 2;
constexpr UINT kToolBarPointerPollMs = 100;
constexpr cl::TColor kToolBarNavy = 0x800000;
constexpr cl::TColor kToolBarPressedFill = 0xB59385;
constexpr cl::TColor kToolBarHotFill = 0xD2BDB6;

bool IsSkinnedChild(cl::TControl* child) {
    return dynamic_cast<TbsSkinControl*>(child) != nullptr || dynamic_cast<TbsGraphicSkinControl*>(child) != nullptr;
}

} // namespace

TbsSkinToolBar::TbsSkinToolBar(cl::TComponent* owner) : TbsSkinPanel(owner) {
    SetForcebackGround(false);
    SetSkinDataName(u"toolpanel");
    SetDefaultHeight(0);
    SetBounds(Left(), Top(), Width(), 25);
    SetBorderStyle(skinmodel::PanelBorder::None);
}

TbsSkinToolBar::~TbsSkinToolBar() = default;

void TbsSkinToolBar::SetAdjustControls(bool value) {
    adjustControls_ = value;
    if (value) CenterChildren();
}

void TbsSkinToolBar::SetCanScroll(bool value) {
    canScroll_ = value;
    if (value) UpdateRange();
}

// Zero and negative values are ignored. A running timer keeps its old interval until
// StartScrollTimer sets it again.
void TbsSkinToolBar::SetScrollTimerInterval(int value) noexcept {
    if (value > 0) scrollTimerInterval_ = value;
}

// Returns top unchanged unless the parent is a tool bar that adjusts its controls, so it can be
// asked about any parent. Both halves round down: in a client area from 0 to 25 a child 22 high
// gets 0 + 12 - 11 = 1.
int TbsSkinToolBar::ChildTop(cl::TControl* parent, int top, int height) {
    auto* bar = dynamic_cast<TbsSkinToolBar*>(parent);
    if (bar == nullptr || !bar->adjustControls_) return top;
    const cl::TRect client = bar->GetSkinClientRect();
    return client.Top + client.Height() / 2 - height / 2;
}

// Skinned children centre themselves in their own SetBounds, which a call
// with their current bounds runs; plain ones the bar places.
void TbsSkinToolBar::CenterChildren() {
    if (!adjustControls_) return;
    for (int i = 0; i < ControlCount(); ++i) {
        cl::TControl* child = Controls(i);
        if (IsSkinnedChild(child)) {
            child->SetBounds(child->Left(), child->Top(), child->Width(), child->Height());
            continue;
        }
        // Aligned children are left where the panel's alignment put them.
        if (child->Align() != cl::TAlign::alNone) continue;
        const int top = ChildTop(this, child->Top(), child->Height());
        if (child->Top() != top) child->SetBounds(child->Left(), top, child->Width(), child->Height());
    }
}

void TbsSkinToolBar::SetBounds(int left, int top, int width, int height) {
    // The old width has to be read before the base call changes it; scroll_ learns of the change
    // before UpdateRange asks it for a new layout.
    const int oldWidth = Width();
    TbsSkinPanel::SetBounds(left, top, width, height);
    scroll_.WidthChanged(oldWidth, Width());
    CenterChildren();
    UpdateRange();
}

void TbsSkinToolBar::AlignControls(cl::TControl* control, cl::TRect& rect) {
    TbsSkinPanel::AlignControls(control, rect);
    CenterChildren();
}

void TbsSkinToolBar::MoveChildren(int dx) {
    if (dx == 0) return;
    // While this is set UpdateRange returns at once, so a resize set off by a child can't measure
    // a row that is only half moved.
    moving_ = true;
    for (int i = 0; i < ControlCount(); ++i) {
        cl::TControl* child = Controls(i);
        child->SetBounds(child->Left() + dx, child->Top(), child->Width(), child->Height());
    }
    moving_ = false;
}

void TbsSkinToolBar::UpdateRange() {
    if (!canScroll_ || moving_ || Width() == 0) return;
    // The right edge as the children now stand, with any scroll shift included. Visible children
    // ending at 80 and 140 give 140, even if a hidden one ends at 200.
    int contentRight = 0;
    for (int i = 0; i < ControlCount(); ++i) {
        cl::TControl* child = Controls(i);
        if (child->Visible()) contentRight = std::max(contentRight, child->Left() + child->Width());
    }
    const skinmodel::ToolBarRangeResult result = scroll_.UpdateRange(contentRight, ClientRect().Width(), arrowsShown_);
    MoveChildren(result.ChildrenDx);
    // Acts on a change only, because each ShowArrows call makes the window anew.
    if (result.ArrowsShown != arrowsShown_) ShowArrows(result.ArrowsShown);
}

// The focused control inside the bar gets the focus back once the window is
// made again.
void TbsSkinToolBar::ShowArrows(bool show) {
    cl::TWinControl* focused = nullptr;
    if (cl::TCustomForm* form = cl::GetParentForm(this)) {
        cl::TWinControl* active = form->ActiveControl();
        // Looks two levels deep: a direct child of the bar, or a control inside such a child.
        if (active != nullptr && (active->Parent() == this || (active->Parent() && active->Parent()->Parent() == this)))
            focused = active;
    }
    // Must be set before RecreateWnd, since the new window's WM_NCCALCSIZE reads it to reserve the
    // strips. Clearing mouseIn_ lets the next hit test start the pointer timer on the new window.
    arrowsShown_ = show;
    arrows_ = {};
    mouseIn_ = false;
    RecreateWnd();
    if (focused != nullptr && focused->Visible() && focused->CanFocus()) focused->SetFocus();
}

// Direction 1 scrolls left and any other value right. The same numbers serve as timerMode_, and an
// arrow's index plus one gives its direction.
void TbsSkinToolBar::Step(int direction) {
    const int clientWidth = ClientRect().Width();
    const skinmodel::ToolBarScrollResult result =
        direction == 1 ? scroll_.ScrollLeft(clientWidth) : scroll_.ScrollRight(clientWidth);
    // Nothing is moved in this case; the repeat just ends.
    if (result.StopTimer) {
        StopScrollTimer();
        return;
    }
    MoveChildren(result.ChildrenDx);
    Repaint();
    // Measures again after the move, which may shift the children further or change whether the
    // arrows show.
    UpdateRange();
}

void TbsSkinToolBar::ScrollLeft() {
    Step(1);
}

void TbsSkinToolBar::ScrollRight() {
    Step(2);
}

int TbsSkinToolBar::ArrowAt(WPARAM hit) const noexcept {
    if (hit == kHitLeftArrow) return 0;
    if (hit == kHitRightArrow) return 1;
    return -1;
}

void TbsSkinToolBar::StartScrollTimer(int direction) {
    timerMode_ = direction;
    SetTimer(Handle(), kToolBarScrollTimer, static_cast<UINT>(scrollTimerInterval_), nullptr);
}

void TbsSkinToolBar::StopScrollTimer() {
    if (HandleAllocated()) KillTimer(Handle(), kToolBarScrollTimer);
    timerMode_ = 0;
}

void TbsSkinToolBar::PointerGone() {
    mouseIn_ = false;
    KillTimer(Handle(), kToolBarPointerTimer);
    // NcMouseMove keeps at most one arrow hot, so the search can end at the first.
    for (Arrow& arrow : arrows_)
        if (arrow.Hot) {
            arrow.Hot = false;
            StopScrollTimer();
            PaintArrows();
            return;
        }
}

// --- non-client area

void TbsSkinToolBar::NcCalcSize(cl::TMessage& m) {
    TbsSkinPanel::WndProc(m);
    if (!arrowsShown_) return;
    // LParam points at a RECT in both forms of the message, as NCCALCSIZE_PARAMS begins with the
    // window rectangle. The panel has already turned it into the client area, from which the
    // strips are cut.
    auto* r = reinterpret_cast<RECT*>(m.LParam);
    r->left += kArrowWidth;
    r->right -= kArrowWidth;
}

void TbsSkinToolBar::NcHitTest(cl::TMessage& m) {
    if (ComponentState().Contains(cl::csDesigning) || !arrowsShown_) {
        TbsSkinPanel::WndProc(m);
        return;
    }
    // The first hit test after the pointer comes in starts the polling that later finds it gone.
    if (!mouseIn_) {
        mouseIn_ = true;
        SetTimer(Handle(), kToolBarPointerTimer, kToolBarPointerPollMs, nullptr);
    }
    RECT window{};
    GetWindowRect(Handle(), &window);
    // The cast keeps the sign for screens left of the primary one: a low word of 0xFFF6 is -10,
    // and with the window's left edge at -50 that gives x = 40.
    const int x = static_cast<short>(LOWORD(m.LParam)) - window.left;
    if (x < kArrowWidth) {
        m.Result = kHitLeftArrow;
    } else if (x >= Width() - kArrowWidth) {
        m.Result = kHitRightArrow;
    } else {
        TbsSkinPanel::WndProc(m);
    }
}

void TbsSkinToolBar::NcMouseMove(int which) {
    // Further moves over a hot arrow stop here; otherwise each would restart the hover timer and
    // put off its tick.
    if (which < 0 || arrows_[which].Hot) return;
    arrows_[which].Hot = true;
    arrows_[1 - which].Hot = false;
    PaintArrows();
    if (hotScroll_) StartScrollTimer(which + 1);
}

void TbsSkinToolBar::Timer(WPARAM id) {
    if (id == kToolBarScrollTimer) {
        // A tick already queued when the timer was killed still arrives, and the zero mode drops
        // it.
        if (timerMode_ != 0) Step(timerMode_);
        return;
    }
    if (id != kToolBarPointerTimer) return;
    POINT p{};
    GetCursorPos(&p);
    // A child window under the pointer counts as gone too, so moving from an arrow onto a windowed
    // button also ends the hover.
    if (WindowFromPoint(p) != Handle()) PointerGone();
}

void TbsSkinToolBar::DrawArrowPicture(skincore::TbsBitmap& target, int which) {
    const Arrow& arrow = arrows_[which];
    // A pressed arrow looks down only while the pointer is on it. With hotScroll_ hovering is
    // enough, as it already scrolls.
    const bool down = (arrow.Pressed && arrow.Hot) || (arrow.Hot && hotScroll_);
    const cl::TSize size{kArrowWidth, Height()};
    target.SetSize(size.cx, size.cy);
    cl::TColor color = cl::clBtnText;
    SkinElementBinding button;
    button.SetSkinData(SkinData());
    button.SetSkinDataName(u"resizebutton");
    const auto* e =
        FIndex() != -1 && button.Lookup() ? button.ElementAs<skincore::TbsDataSkinButtonControl>() : nullptr;
    if (e != nullptr) {
        cl::TRect picture = e->SkinRect;
        color = e->FontColor;
        // Down implies hot, so an element without a down picture falls back to its active one, and
        // then to its normal one.
        if (down && !e->DownSkinRect.IsEmpty()) {
            picture = e->DownSkinRect;
            color = e->DownFontColor;
        } else if (arrow.Hot && !e->ActiveSkinRect.IsEmpty()) {
            picture = e->ActiveSkinRect;
            color = e->ActiveFontColor;
        }
        button.Compose(target, picture, size);
    } else {
        cl::TCanvas& canvas = target.Canvas();
        const cl::TColor frame = down || arrow.Hot ? kToolBarNavy : cl::clBtnShadow;
        const cl::TColor fill = down ? kToolBarPressedFill : (arrow.Hot ? kToolBarHotFill : cl::clBtnFace);
        canvas.Brush().SetColor(frame);
        // The whole area is filled with the frame colour first; the inner fill leaves one pixel of
        // it showing all round.
        canvas.FillRect(cl::Rect(0, 0, size.cx, size.cy));
        canvas.Brush().SetColor(fill);
        canvas.FillRect(cl::Rect(1, 1, size.cx - 1, size.cy - 1));
    }
    skincore::DrawArrow(target.Canvas(), cl::Rect(0, 0, size.cx, size.cy), color,
                        which == 0 ? skincore::ArrowDirection::Left : skincore::ArrowDirection::Right);
}

void TbsSkinToolBar::PaintArrows() {
    if (!arrowsShown_ || !HandleAllocated()) return;
    // The strips lie outside the client area, so this needs the DC of the whole window, with its
    // origin at the window's corner.
    const HDC dc = GetWindowDC(Handle());
    if (dc == nullptr) return;
    for (int which = 0; which < 2; ++which) {
        skincore::TbsBitmap picture;
        DrawArrowPicture(picture, which);
        picture.Draw(dc, which == 0 ? 0 : Width() - kArrowWidth, 0);
    }
    ReleaseDC(Handle(), dc);
}

void TbsSkinToolBar::WndProc(cl::TMessage& message) {
    switch (message.Msg) {
    case WM_NCCALCSIZE:
        NcCalcSize(message);
        return;
    case WM_NCHITTEST:
        NcHitTest(message);
        return;
    case WM_NCPAINT:
        if (arrowsShown_) PaintArrows();
        message.Result = 0;
        return;
    case WM_SETCURSOR:
        // The strips' own hit codes mean nothing to the default handling, so the cursor is chosen
        // as for the client area. The high word, the mouse message, is kept.
        if (LOWORD(message.LParam) == kHitLeftArrow || LOWORD(message.LParam) == kHitRightArrow)
            message.LParam = MAKELPARAM(HTCLIENT, HIWORD(message.LParam));
        break;
    case WM_NCMOUSEMOVE:
        NcMouseMove(ArrowAt(message.WParam));
        break;
    case WM_NCLBUTTONDOWN:
    // The second of two quick clicks arrives as a double click and has to count as a press as
    // well.
    case WM_NCLBUTTONDBLCLK:
        if (const int which = ArrowAt(message.WParam); which >= 0) {
            arrows_[which].Pressed = true;
            PaintArrows();
            StartScrollTimer(which + 1);
            message.Result = 0;
            return;
        }
        break;
    case WM_NCLBUTTONUP:
        if (const int which = ArrowAt(message.WParam); which >= 0) {
            arrows_[which].Pressed = false;
            PaintArrows();
            // The press itself only starts the timer, and the release adds one step. A click
            // shorter than the interval thus scrolls once, and a hold of three ticks up to four
            // times.
            StopScrollTimer();
            Step(which + 1);
            message.Result = 0;
            return;
        }
        break;
    case WM_MOUSEMOVE:
        // This message comes from the client area, so the pointer has left the arrows.
        for (Arrow& arrow : arrows_)
            if (arrow.Hot) {
                arrow.Hot = false;
                StopScrollTimer();
                PaintArrows();
            }
        break;
    case WM_TIMER:
        TbsSkinPanel::WndProc(message);
        Timer(message.WParam);
        return;
    case WM_DESTROY:
        // Runs on each RecreateWnd too, while the handle is still valid.
        KillTimer(Handle(), kToolBarScrollTimer);
        KillTimer(Handle(), kToolBarPointerTimer);
        break;
    default:
        break;
    }
    TbsSkinPanel::WndProc(message);
}

// --- what the bar hands its buttons

template <class F>
void TbsSkinToolBar::ForEachSpeedButton(F&& f) {
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* button = dynamic_cast<TbsSkinSpeedButton*>(Controls(i))) f(*button);
}

// Keeps the bar registered with the list in the slot, so that Notification can empty the slot when
// the list is freed.
void TbsSkinToolBar::Watch(cl::TCustomImageList*& slot, cl::TCustomImageList* value) {
    if (slot != nullptr) slot->RemoveFreeNotification(this);
    slot = value;
    if (value != nullptr) value->FreeNotification(this);
}

void TbsSkinToolBar::SetImages(cl::TCustomImageList* value) {
    Watch(images_, value);
    // The buttons read the bar's lists as they paint.
    ForEachSpeedButton([](TbsSkinSpeedButton& b) { b.Invalidate(); });
}

void TbsSkinToolBar::SetHotImages(cl::TCustomImageList* value) {
    Watch(hotImages_, value);
}

void TbsSkinToolBar::SetDisabledImages(cl::TCustomImageList* value) {
    Watch(disabledImages_, value);
}

void TbsSkinToolBar::SetFlat(bool value) {
    flat_ = value;
    ForEachSpeedButton([value](TbsSkinSpeedButton& b) { b.SetFlat(value); });
}

void TbsSkinToolBar::SetShowCaptions(bool value) {
    if (value == showCaptions_) return;
    showCaptions_ = value;
    if (autoShowHideCaptions_) ForEachSpeedButton([value](TbsSkinSpeedButton& b) { b.SetShowCaption(value); });
    // The bar switches width only when both widths are set. With 300 and 120, hiding the captions
    // makes it 120 wide, and SetBounds then works out the scroll range anew.
    if (widthWithCaptions_ != 0 && widthWithoutCaptions_ != 0)
        SetBounds(Left(), Top(), value ? widthWithCaptions_ : widthWithoutCaptions_, Height());
}

void TbsSkinToolBar::SetSkinData(skincore::TbsSkinData* value) {
    TbsSkinPanel::SetSkinData(value);
    for (int i = 0; i < ControlCount(); ++i) {
        if (auto* button = dynamic_cast<TbsSkinSpeedButton*>(Controls(i))) button->SetSkinData(value);
        if (auto* bevel = dynamic_cast<TbsSkinBevel*>(Controls(i))) bevel->SetSkinData(value);
    }
}

void TbsSkinToolBar::Notification(cl::TComponent* component, cl::TOperation operation) {
    TbsSkinPanel::Notification(component, operation);
    if (operation != cl::opRemove) return;
    // Each slot is checked by itself, because one list may fill several of them.
    if (component == images_) SetImages(nullptr);
    if (component == hotImages_) SetHotImages(nullptr);
    if (component == disabledImages_) SetDisabledImages(nullptr);
}

} // namespace skincontrols
