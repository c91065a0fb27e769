/*
 * Turns a control's paint messages into one buffered draw of the derived kind's face, followed by
 * the windowless children. The same drawing path serves the screen, a device context handed in
 * with the message, and a child that asks for the picture behind it. That request climbs by
 * itself: a parent whose face shows its own parent's background can pass the question on in the
 * same way. The remaining helpers let derived kinds run the control's own handling without its
 * platform look appearing and keep the control at the height of its skin element.
 */
#include "skin/adapter/subclasses/base/TbsaPaintedSubclass.h"

#include "classlib/core/ScopeGuard.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/handles/PaintDC.h"
#include "classlib/gui/window/ClientOffset.h"
#include "classlib/gui/window/ParentBackground.h"
#include "classlib/gui/window/TControl.h"
#include "classlib/gui/window/TWinControl.h"
#include "skin/adapter/hooks/TbsaSkinManager.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/TbsNinePieceCut.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/elements/TbsDataSkinButtonControl.h"

#include <algorithm>

namespace skinadapter {

namespace {

// Reads the whole state set, changes one flag and writes the set back, so the control's other
// state flags survive.
void SetPaintCopy(cl::TControl& control, bool on) {
    cl::TControlState state = control.ControlState();
    if (on)
        state.Include(cl::csPaintCopy);
    else
        state.Exclude(cl::csPaintCopy);
    control.SetControlState(state);
}

} // namespace

// A parent without a window handle is not asked, since asking must not be what creates its window;
// the class library's painting is used then.
void PaintSkinnedParentBackground(cl::TControl& control, cl::TCanvas& canvas) {
    // The class library paints a parent's surface by its own paint method,
    // which a skinned parent's hook never sees: the child would show the
    // parent's unskinned face. The parent is asked first.
    if (cl::TWinControl* parent = control.Parent(); parent && parent->HandleAllocated()) {
        // The parent draws in its own client coordinates, so the origin is moved until the
        // control's client corner meets (0, 0). With Left 10, Top 20 and a client offset of 2 on
        // both axes the shift is (-12, -22), and the parent's point (12, 22) lands on the
        // control's first pixel.
        const cl::TPoint edge = cl::ClientOffsetInWindow(control);
        // The shift must not outlast this block: the fallback below expects the canvas in the
        // control's own coordinates.
        const cl::CanvasState saved = canvas.Save();
        canvas.Translate(-(control.Left() + edge.X), -(control.Top() + edge.Y));
        // A nonzero answer means the parent has painted its face; zero comes from a parent without
        // one.
        if (parent->Perform(WM_PAINTSKINNEDBACKGROUND, reinterpret_cast<WPARAM>(canvas.Handle()), 0) != 0) return;
    }
    cl::PaintParentBackground(control, canvas);
}

// Derived kinds handle their own messages first and send the rest here, so a kind that stops
// forwarding also loses its painting.
void TbsaPaintedSubclass::Dispatch(cl::TMessage& message) {
    switch (message.Msg) {
    case WM_PAINT:
        PaintMessage(message);
        break;
    // Answering 1 tells Windows that the background is done. Nothing is filled here, because the
    // buffer covers the whole control and a separate erase would flicker.
    case WM_ERASEBKGND:
        message.Result = 1;
        Handled = true;
        break;
    case WM_PAINTSKINNEDBACKGROUND:
        PaintBackgroundForChild(message);
        break;
    default:
        TbsaSubclass::Dispatch(message);
        break;
    }
}

void TbsaPaintedSubclass::PaintMessage(cl::TMessage& message) {
    const HWND window = WindowHandle();
    if (!window) return;
    // The face replaces the control's own painting, which would also have
    // painted its windowless children: they are painted over the face.
    auto* container = dynamic_cast<cl::TWinControl*>(Control());
    // A device context in wParam comes from a caller that wants the picture drawn there, so no
    // paint cycle is begun. Otherwise PaintDC supplies one: a window whose update region is never
    // validated would keep receiving WM_PAINT.
    if (message.WParam) {
        PaintBuffered(reinterpret_cast<HDC>(message.WParam));
        if (container) container->PaintControls(reinterpret_cast<HDC>(message.WParam), nullptr);
    } else {
        cl::PaintDC dc(window);
        PaintBuffered(dc.Handle());
        if (container) container->PaintControls(dc.Handle(), nullptr);
    }
    message.Result = 0;
    Handled = true;
}

void TbsaPaintedSubclass::PaintBackgroundForChild(cl::TMessage& message) {
    const HDC dc = reinterpret_cast<HDC>(message.WParam);
    // Leaves Result untouched, so a sender that started with 0 falls back to its other way of
    // painting.
    if (!dc || !Control()) return;
    PaintBuffered(dc);
    // Windowless children lie under every child window; marked as painting a
    // copy, as the class library marks them for a parent's background.
    if (auto* container = dynamic_cast<cl::TWinControl*>(Control())) {
        // The earlier mark is remembered because this call may run inside another that has already
        // set it; clearing it outright would unmark the control too soon for the outer one.
        const bool wasMarked = container->ControlState().Contains(cl::csPaintCopy);
        SetPaintCopy(*container, true);
        // Restores the mark on every way out, including an exception thrown by a child's painting.
        const cl::ScopeGuard unmark([container, wasMarked] { SetPaintCopy(*container, wasMarked); });
        container->PaintControls(dc, nullptr);
    }
    message.Result = 1;
    Handled = true;
}

// Composes off screen and copies the result in one step, so the cleared background is not seen
// before the face. A control with no area is skipped, and with it the buffer.
void TbsaPaintedSubclass::PaintBuffered(HDC dc) {
    const int width = ControlWidth();
    const int height = ControlHeight();
    if (width <= 0 || height <= 0) return;
    skincore::TbsBitmap buffer;
    buffer.SetSize(width, height);
    buffer.Canvas().Brush().SetColor(ParentBackground());
    buffer.Canvas().FillRect(cl::Rect(0, 0, width, height));
    Paint(buffer.Canvas());
    buffer.Draw(dc, 0, 0);
}

cl::TColor TbsaPaintedSubclass::ParentBackground() const {
    if (Control() && Control()->Parent()) return Control()->Parent()->Color();
    return static_cast<cl::TColor>(::GetSysColor(COLOR_BTNFACE));
}

skincore::TbsSkinData* TbsaPaintedSubclass::Skin() const {
    return Manager() ? Manager()->SkinData() : nullptr;
}

// Acts only when both coordinates of the bottom-right point are 0. For an element 25 pixels high,
// a control of height 30 is set to 25, and one already at 25 is left alone. That comparison
// matters because painting calls this too and would otherwise set the height again at each paint.
void TbsaPaintedSubclass::KeepSkinHeight(const skincore::TbsNinePieceCut& cut, const cl::TRect& skinRect,
                                         bool useSkinSize) {
    cl::TControl* control = Control();
    if (!useSkinSize || !control || cut.RBPoint.X != 0 || cut.RBPoint.Y != 0 || skinRect.Height() <= 0) return;
    if (control->Height() != skinRect.Height()) control->SetHeight(skinRect.Height());
}

// The base class reacts first; without a loaded skin or a matching element the height stays as it
// is.
void TbsaPaintedSubclass::ButtonSkinChange(const cl::ustring& elementName, bool useSkinSize) {
    TbsaSubclass::SkinChange();
    if (!Manager() || !Manager()->HasSkin()) return;
    if (const auto* e = skincore::SkinControlNamed<skincore::TbsDataSkinButtonControl>(Skin(), elementName))
        KeepSkinHeight(e->Cut, e->SkinRect, useSkinSize);
}

// The control handles the message before the repaint, so that the face is drawn from the new
// state.
bool TbsaPaintedSubclass::RefreshAfterChange(cl::TMessage& message, std::initializer_list<UINT> changing) {
    if (std::find(changing.begin(), changing.end(), message.Msg) == changing.end()) return false;
    CallDefaultProc(message);
    RefreshControl();
    Handled = true;
    return true;
}

// Order matters throughout: the visibility is read first, because switching redraw off clears the
// WS_VISIBLE style that it is read from.
void TbsaPaintedSubclass::QuietDefault(cl::TMessage& message) {
    const HWND window = WindowHandle();
    const bool wasVisible = window && (::GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE) != 0;
    if (window) ::SendMessageW(window, WM_SETREDRAW, FALSE, 0);
    CallDefaultProc(message);
    // The control's own handling can run a click handler that destroys the window, and the handle
    // must not be used after that.
    if (!window || !::IsWindow(window)) return;
    ::SendMessageW(window, WM_SETREDRAW, TRUE, 0);
    // Turning the redraw on shows the window: one that was hidden, or that a
    // handler the platform's call ran hid meanwhile, stays hidden.
    const cl::TControl* control = Control();
    // Only the WS_VISIBLE bit is removed. The second test covers a control that was visible at the
    // start and was hidden by a handler during the call.
    if (!wasVisible || (control && !control->Visible()))
        ::SetWindowLongPtrW(window, GWL_STYLE,
                            ::GetWindowLongPtrW(window, GWL_STYLE) & ~static_cast<LONG_PTR>(WS_VISIBLE));
}

} // namespace skinadapter
