/*
 * Draws a panel's background, border and caption from skin data, and passes word of a new size
 * down to the child controls. Paint takes one of two routes: a bevelled panel whose element has no
 * background picture of its own gets border pieces and a separately clipped fill, other panels get
 * one fill over the whole area. The caption goes on last in both. Dispatch deals with WM_SIZE
 * itself and hands the rest to the base class.
 */
#include "skin/adapter/subclasses/buttons/TbsaPanelSubclass.h"

#include "classlib/gui/extctrls/TCustomPanel.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "skin/adapter/subclasses/base/AdapterDrawing.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/SkinDivision.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/elements/TbsDataSkinPanelControl.h"

namespace skinadapter {

// Reaches direct children, not grandchildren. A child with a window gets a sent message, a
// windowless one is called through Perform, and a windowed child without a handle yet is skipped.
void TellChildrenBackgroundChanged(cl::TControl* control) {
    auto* container = dynamic_cast<cl::TWinControl*>(control);
    if (!container) return;
    for (int i = 0; i < container->ControlCount(); ++i) {
        cl::TControl* child = container->Controls(i);
        auto* windowed = dynamic_cast<cl::TWinControl*>(child);
        if (windowed && windowed->HandleAllocated())
            ::SendMessageW(windowed->Handle(), WM_PARENTBACKGROUNDCHANGED, 0, 0);
        else if (!windowed)
            child->Perform(WM_PARENTBACKGROUNDCHANGED, 0, 0);
    }
}

void TbsaPanelSubclass::Paint(cl::TCanvas& canvas) {
    skincore::TbsSkinData* skin = Skin();
    const auto* e = skincore::SkinControlNamed<skincore::TbsDataSkinPanelControl>(skin, u"panel");
    const int w = ControlWidth();
    const int h = ControlHeight();
    if (!e || w <= 0 || h <= 0) return;
    auto* panel = dynamic_cast<cl::TCustomPanel*>(Control());
    const bool bevel = panel && (panel->BevelInner() != cl::bvNone || panel->BevelOuter() != cl::bvNone);
    const ElementBackground background{e->PictureIndex, e->SkinRect, &e->Cut, e->BGPictureIndex};
    const HDC dc = canvas.Handle();
    const skincore::TbsSkinPicture* picture = skincore::SkinActivePicture(skin, e->PictureIndex);
    if (e->BGPictureIndex < 0 && bevel && picture) {
        const skincore::TbsSkinDivision fresh =
            skincore::ResizedDivision(e->Cut.Division(), e->SkinRect.Width(), e->SkinRect.Height(), w, h);
        skincore::TbsBitmap border;
        border.SetSize(w, h);
        skincore::CreateSkinImage(e->Cut, fresh, border, skincore::ViewOf(picture->Pixels()), e->SkinRect, w, h, false);
        const cl::TRect c = fresh.ClRect;
        // The border bitmap spans the whole panel, so the client rectangle is cut out of the clip
        // while it is drawn. The clip must be restored before the fill, or the intersection below
        // would be empty.
        const int saved = ::SaveDC(dc);
        ::ExcludeClipRect(dc, c.Left, c.Top, c.Right, c.Bottom);
        border.Draw(dc, 0, 0);
        ::RestoreDC(dc, saved);
        const int inside = ::SaveDC(dc);
        ::IntersectClipRect(dc, c.Left, c.Top, c.Right, c.Bottom);
        // With StretchEffect the background is laid out over the whole panel and the clip shows
        // its middle; otherwise it starts at the client rectangle.
        FillElementBackground(dc, skin, background, e->Cut.StretchEffect ? cl::Rect(0, 0, w, h) : c, {w, h});
        ::RestoreDC(dc, inside);
    } else {
        FillElementBackground(dc, skin, background, cl::Rect(0, 0, w, h), {w, h});
    }
    cl::ustring caption = GetCaptionText();
    if (caption.empty()) return;
    if (Control()) canvas.Font().Assign(Control()->Font());
    canvas.Font().SetColor(StdLabelColor(skin));
    canvas.Brush().SetStyle(cl::TBrushStyle::bsClear);
    skincore::DrawSingleLineTextAligned(canvas, caption, cl::Rect(0, 0, w, h),
                                        panel ? panel->Alignment() : cl::taCenter);
}

void TbsaPanelSubclass::Dispatch(cl::TMessage& message) {
    if (message.Msg == WM_SIZE) {
        // The default handling runs first, so the children hear of the change after the panel has
        // dealt with its new size.
        CallDefaultProc(message);
        TellChildrenBackgroundChanged(Control());
        Handled = true;
        return;
    }
    TbsaPaintedSubclass::Dispatch(message);
}

} // namespace skinadapter
