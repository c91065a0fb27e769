#include "skin/adapter/subclasses/tabs/TbsaTabSubclass.h"

#include "classlib/gui/comctrls/TCustomTabControl.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "skin/adapter/model/faces/TabPageFrame.h"
#include "skin/core/barelements/TbsDataSkinTabControl.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/SkinDivision.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/drawing/win/SkinDrawing.h"

namespace skinadapter {
namespace {

TabSide TabSideOf(cl::TTabPosition position) {
    switch (position) {
    case cl::tpBottom:
        return TabSide::Bottom;
    case cl::tpLeft:
        return TabSide::Left;
    case cl::tpRight:
        return TabSide::Right;
    case cl::tpTop:
        break;
    }
    return TabSide::Top;
}

// source stretched over target of canvas.
void StretchTabPiece(cl::TCanvas& canvas, const skincore::TbsSkinPicture& picture, const cl::TRect& source,
                     const cl::TRect& target) {
    if (source.IsEmpty() || target.IsEmpty()) return;
    skincore::TbsBitmap piece;
    piece.SetSize(target.Width(), target.Height());
    skincore::CreateStretchImage(piece, skincore::ViewOf(picture.Pixels()), source,
                                 cl::Rect(0, 0, source.Width(), source.Height()), true);
    piece.Draw(canvas, target.Left, target.Top);
}

} // namespace

void TurnQuarter(const skincore::TbsBitmap& source, skincore::TbsBitmap& target, bool clockwise) {
    const int w = source.Width();
    const int h = source.Height();
    target.SetSize(h, w);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Clockwise the top edge becomes the right edge; the other way the left edge.
            const int tx = clockwise ? h - 1 - y : y;
            const int ty = clockwise ? x : w - 1 - x;
            *target.PixelPtr(tx, ty) = *source.PixelPtr(x, y);
        }
    }
}

void TbsaTabSubclass::Paint(cl::TCanvas& canvas) {
    auto* tabs = dynamic_cast<cl::TCustomTabControl*>(Control());
    skincore::TbsSkinData* skin = Skin();
    const auto* e = skincore::SkinControlNamed<skincore::TbsDataSkinTabControl>(skin, u"tab");
    const skincore::TbsSkinPicture* picture = e ? skincore::SkinActivePicture(skin, e->PictureIndex) : nullptr;
    if (!tabs || !e || !picture || e->SkinRect.IsEmpty()) return;
    const cl::TSize size{ControlWidth(), ControlHeight()};
    const cl::TRect page = tabs->DisplayRect();
    const TabSide side = TabSideOf(tabs->TabPosition());
    const cl::TRect strip = TabStripRect(side, page, size);
    if (!e->TabsBGRect.IsEmpty()) StretchTabPiece(canvas, *picture, e->TabsBGRect, strip);
    const cl::TRect frame = TabPageFrameRect(side, page, size);
    if (!frame.IsEmpty()) {
        const skincore::TbsNinePieceCut& cut = e->Cut;
        const skincore::TbsSkinDivision stored{cut.LTPoint, cut.RTPoint, cut.LBPoint, cut.RBPoint, cut.ClRect};
        skincore::TbsBitmap framed;
        framed.SetSize(frame.Width(), frame.Height());
        skincore::CreateSkinImage(
            cut,
            skincore::ResizedDivision(stored, e->SkinRect.Width(), e->SkinRect.Height(), frame.Width(), frame.Height()),
            framed, skincore::ViewOf(picture->Pixels()), e->SkinRect, frame.Width(), frame.Height());
        framed.Draw(canvas, frame.Left, frame.Top);
    }
    const int count = tabs->Tabs().Count();
    const int selected = tabs->TabIndex();
    for (int i = 0; i < count; ++i)
        if (i != selected) PaintTab(canvas, *e, *picture, i, false);
    if (selected >= 0 && selected < count) PaintTab(canvas, *e, *picture, selected, true);
}

void TbsaTabSubclass::PaintTab(cl::TCanvas& canvas, const skincore::TbsDataSkinTabControl& e,
                               const skincore::TbsSkinPicture& picture, int index, bool selected) {
    auto* tabs = static_cast<cl::TCustomTabControl*>(Control());
    cl::TRect r = tabs->TabRect(index);
    if (selected) r = cl::InflateRect(r, 1, 1);
    const cl::TRect source = selected && !e.ActiveTabRect.IsEmpty() ? e.ActiveTabRect : e.TabRect;
    if (source.IsEmpty() || r.IsEmpty()) return;
    // Every tab is built lying as a top tab would, then turned to its side.
    const TabSide side = TabSideOf(tabs->TabPosition());
    const bool sideways = side == TabSide::Left || side == TabSide::Right;
    skincore::TbsBitmap tab;
    tab.SetSize(sideways ? r.Height() : r.Width(), sideways ? r.Width() : r.Height());
    skincore::CreateStretchImage(tab, skincore::ViewOf(picture.Pixels()), source,
                                 cl::Rect(0, 0, source.Width(), source.Height()), true);
    if (side == TabSide::Bottom) tab.FlipVert();
    cl::ustring caption = tabs->Tabs().Get(index);
    cl::TCanvas& face = tab.Canvas();
    face.Font().Assign(tabs->Font());
    face.Font().SetColor(selected ? e.ActiveFontColor : e.FontColor);
    face.Brush().SetStyle(cl::TBrushStyle::bsClear);
    skincore::CutTextToWidth(face, caption, tab.Width() - 4);
    skincore::DrawCaptionCentered(face, caption, cl::Rect(0, selected ? 0 : 1, tab.Width(), tab.Height()));
    if (!sideways) {
        tab.Draw(canvas, r.Left, r.Top);
        return;
    }
    skincore::TbsBitmap turned;
    TurnQuarter(tab, turned, side == TabSide::Right);
    turned.Draw(canvas, r.Left, r.Top);
}

void TbsaTabSubclass::Dispatch(cl::TMessage& message) {
    if (message.Msg == WM_SIZE || message.Msg == WM_HSCROLL) {
        CallDefaultProc(message);
        RefreshControl();
        Handled = true;
        return;
    }
    TbsaPaintedSubclass::Dispatch(message);
}

} // namespace skinadapter
