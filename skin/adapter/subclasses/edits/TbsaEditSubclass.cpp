/*
 * Draws the skinned border and sets the colours of a control that goes on painting its own text.
 * The border goes to the window itself on WM_NCPAINT, or into a DC supplied by one of two capture
 * messages. A capture message gets its reply value when the frame was really drawn.
 */
#include "skin/adapter/subclasses/edits/TbsaEditSubclass.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/window/TControl.h"
#include "skin/adapter/hooks/LentCanvas.h"
#include "skin/adapter/hooks/TbsaSkinManager.h"
#include "skin/adapter/subclasses/base/AdapterDrawing.h"
#include "skin/core/capture/CaptureMessages.h"
#include "skin/core/data/TbsSkinData.h"

namespace skinadapter {

skincore::TbsSkinData* TbsaEditSubclass::Skin() const {
    return Manager() ? Manager()->SkinData() : nullptr;
}

void TbsaEditSubclass::ApplyColors() {
    // HasSkin is asked as well, so that the system colours return once no skin is in effect.
    skincore::TbsSkinData* skin = Manager() && Manager()->HasSkin() ? Skin() : nullptr;
    if (cl::TControl* control = Control()) {
        control->SetColor(skin ? skin->SkinColors().FcWindow : cl::clWindow);
        control->Font().SetColor(skin ? skin->SkinColors().FcWindowText : cl::clWindowText);
    }
}

void TbsaEditSubclass::SkinChange() {
    TbsaSubclass::SkinChange();
    ApplyColors();
    if (!Manager() || !Manager()->HasSkin()) {
        // RDW_FRAME brings a WM_NCPAINT, which lets the control's own border replace the skinned
        // one.
        if (const HWND window = WindowHandle()) ::RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
    }
}

// The memo border at the window's size; false without the skin's "memo".
bool TbsaEditSubclass::PaintFrameInto(HDC dc) {
    LentCanvas canvas(dc);
    RECT bounds{};
    ::GetWindowRect(WindowHandle(), &bounds);
    // Screen coordinates become a size: a window from (100, 50) to (300, 74) gives a frame of 0,
    // 0, 200, 24.
    return DrawMemoFrame(canvas, Skin(), cl::Rect(0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top));
}

void TbsaEditSubclass::Dispatch(cl::TMessage& message) {
    switch (message.Msg) {
    case WM_NCPAINT:
        // Without the element the control draws its own border.
        Handled = DrawWindowMemoFrame(WindowHandle(), Skin());
        break;
    case skincore::WM_PAINTSKINTODC:
        if (message.LParam != 0 || message.WParam == 0) break;
        Handled = PaintFrameInto(reinterpret_cast<HDC>(message.WParam));
        if (Handled) message.Result = skincore::PaintedSkinToDCReply;
        break;
    case skincore::WM_PAINTSKINTODC2:
        // This variant wants its tag in LParam, where the one above wants 0.
        if (message.LParam != skincore::PaintSkinToDC2Tag || message.WParam == 0) break;
        Handled = PaintFrameInto(reinterpret_cast<HDC>(message.WParam));
        if (Handled) message.Result = skincore::PaintSkinToDC2Tag;
        break;
    default:
        TbsaSubclass::Dispatch(message);
        break;
    }
}

} // namespace skinadapter
