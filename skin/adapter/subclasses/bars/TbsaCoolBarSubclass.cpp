/*
 * Paints a rebar window from the skin. Paint lays the panel background first, then asks the window
 * for its band count and draws every band over it. Band rectangles, borders and captions are read
 * from the window by message at each paint, so nothing is cached here and a repaint is enough
 * after a layout change.
 */
#include "skin/adapter/subclasses/bars/TbsaCoolBarSubclass.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/window/TControl.h"
#include "skin/adapter/subclasses/base/AdapterDrawing.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/elements/TbsDataSkinPanelControl.h"

#include <commctrl.h>

#include <array>

namespace skinadapter {

void TbsaCoolBarSubclass::PaintBand(cl::TCanvas& canvas, int index) {
    const HWND window = WindowHandle();
    const skincore::TbsSkinColors& colors = Skin()->SkinColors();
    RECT band{};
    ::SendMessageW(window, RB_GETRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&band));
    skincore::DrawFrame3D(canvas, cl::Rect(band.left - 1, band.top - 1, band.right + 1, band.bottom + 1),
                          colors.FcBtnHighLight, colors.FcBtnShadow);
    RECT borders{};
    ::SendMessageW(window, RB_GETBANDBORDERS, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&borders));
    std::array<wchar_t, 300> text{};
    REBARBANDINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = RBBIM_TEXT;
    info.lpText = text.data();
    info.cch = static_cast<UINT>(text.size());
    ::SendMessageW(window, RB_GETBANDINFOW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&info));
    // The buffer starts zeroed, so a band that gives no text ends up with an empty caption and
    // gets only its frame and grooves.
    const cl::ustring caption(reinterpret_cast<const char16_t*>(text.data()));
    if (!caption.empty()) {
        canvas.Font().SetColor(colors.FcBtnText);
        canvas.Brush().SetStyle(cl::TBrushStyle::bsClear);
        // The caption runs from just right of the grooves to the band's left border: with
        // band.left 0 and borders.left 60 it gets x 10 to 60.
        skincore::DrawCaptionLeft(canvas, caption,
                                  cl::Rect(band.left + 10, band.top, band.left + borders.left, band.bottom));
    }
    // Two grooves, each 2 pixels wide, at x 3 to 5 and 6 to 8 from the band's left, which keeps
    // them clear of the caption at 10.
    for (int x : {3, 6})
        skincore::DrawFrame3D(canvas, cl::Rect(band.left + x, band.top + 2, band.left + x + 2, band.bottom - 2),
                              colors.FcBtnHighLight, colors.FcBtnShadow);
}

void TbsaCoolBarSubclass::Paint(cl::TCanvas& canvas) {
    skincore::TbsSkinData* skin = Skin();
    const int w = ControlWidth();
    const int h = ControlHeight();
    const auto* panel = skincore::SkinControlNamed<skincore::TbsDataSkinPanelControl>(skin, u"panel");
    // PaintBand uses the skin without a check, so it must stay behind this return.
    if (!panel || w <= 0 || h <= 0) return;
    FillElementBackground(canvas.Handle(), skin,
                          {panel->PictureIndex, panel->SkinRect, &panel->Cut, panel->BGPictureIndex},
                          cl::Rect(0, 0, w, h), {w, h});
    if (Control()) canvas.Font().Assign(Control()->Font());
    const int count = static_cast<int>(::SendMessageW(WindowHandle(), RB_GETBANDCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) PaintBand(canvas, i);
}

void TbsaCoolBarSubclass::Dispatch(cl::TMessage& message) {
    if (message.Msg == WM_SIZE) {
        // The default procedure goes first so that the bands have their new rectangles before the
        // repaint reads them.
        CallDefaultProc(message);
        Handled = true;
        RefreshControl();
        return;
    }
    TbsaPaintedSubclass::Dispatch(message);
}

} // namespace skinadapter
