#include "skin/adapter/subclasses/base/TbsaPaintedSubclass.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/handles/PaintDC.h"
#include "classlib/gui/window/TControl.h"
#include "classlib/gui/window/TWinControl.h"
#include "skin/adapter/hooks/TbsaSkinManager.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/TbsNinePieceCut.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/elements/TbsDataSkinButtonControl.h"

#include <algorithm>

namespace skinadapter {

void TbsaPaintedSubclass::Dispatch(cl::TMessage& message) {
    switch (message.Msg) {
    case WM_PAINT:
        PaintMessage(message);
        break;
    case WM_ERASEBKGND:
        message.Result = 1;
        Handled = true;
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

void TbsaPaintedSubclass::KeepSkinHeight(const skincore::TbsNinePieceCut& cut, const cl::TRect& skinRect,
                                         bool useSkinSize) {
    cl::TControl* control = Control();
    if (!useSkinSize || !control || cut.RBPoint.X != 0 || cut.RBPoint.Y != 0 || skinRect.Height() <= 0) return;
    if (control->Height() != skinRect.Height()) control->SetHeight(skinRect.Height());
}

void TbsaPaintedSubclass::ButtonSkinChange(const cl::ustring& elementName, bool useSkinSize) {
    TbsaSubclass::SkinChange();
    if (!Manager() || !Manager()->HasSkin()) return;
    if (const auto* e = skincore::SkinControlNamed<skincore::TbsDataSkinButtonControl>(Skin(), elementName))
        KeepSkinHeight(e->Cut, e->SkinRect, useSkinSize);
}

bool TbsaPaintedSubclass::RefreshAfterChange(cl::TMessage& message, std::initializer_list<UINT> changing) {
    if (std::find(changing.begin(), changing.end(), message.Msg) == changing.end()) return false;
    CallDefaultProc(message);
    RefreshControl();
    Handled = true;
    return true;
}

void TbsaPaintedSubclass::QuietDefault(cl::TMessage& message) {
    const HWND window = WindowHandle();
    if (window) ::SendMessageW(window, WM_SETREDRAW, FALSE, 0);
    CallDefaultProc(message);
    if (window) ::SendMessageW(window, WM_SETREDRAW, TRUE, 0);
}

} // namespace skinadapter
