/*
 * Fills a tab page with the background of the skin's "tab" element, drawing nothing without one,
 * and after a resize repaints the page and tells its children when that background stretches.
 */
#include "skin/adapter/subclasses/tabs/TbsaTabSheetSubclass.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/window/TControl.h"
#include "skin/adapter/subclasses/base/AdapterDrawing.h"
#include "skin/adapter/subclasses/buttons/TbsaPanelSubclass.h"
#include "skin/core/barelements/TbsDataSkinTabControl.h"
#include "skin/core/data/SkinElementLookup.h"

namespace skinadapter {

void TbsaTabSheetSubclass::Paint(cl::TCanvas& canvas) {
    const int w = ControlWidth();
    const int h = ControlHeight();
    const auto* e = skincore::SkinControlNamed<skincore::TbsDataSkinTabControl>(Skin(), u"tab");
    if (!e || w <= 0 || h <= 0) return;
    FillElementBackground(canvas.Handle(), Skin(), {e->PictureIndex, e->SkinRect, &e->Cut, e->BGPictureIndex},
                          cl::Rect(0, 0, w, h), {w, h});
}

void TbsaTabSheetSubclass::Dispatch(cl::TMessage& message) {
    if (message.Msg != WM_SIZE) {
        TbsaPaintedSubclass::Dispatch(message);
        return;
    }
    // The default procedure runs first, so the page already has its new size when it is repainted.
    CallDefaultProc(message);
    Handled = true;
    const auto* e = skincore::SkinControlNamed<skincore::TbsDataSkinTabControl>(Skin(), u"tab");
    // A background that does not stretch keeps its scale at a new size, so no full refresh is
    // asked for.
    if (!e || !e->Cut.StretchEffect) return;
    RefreshControl();
    TellChildrenBackgroundChanged(Control());
}

} // namespace skinadapter
