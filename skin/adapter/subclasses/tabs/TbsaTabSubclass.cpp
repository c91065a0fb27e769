/*
 * Paints a tab control from the skin's "tab" element and keeps the picture in step with size,
 * scrolling and the pointer. Paint works from back to front: the strip, then the page background
 * or frame, then the tabs. PaintTab builds a face in an off-screen bitmap, lets PaintTabCaption
 * write on it, and only then turns it for a strip at the left or right. Dispatch runs the default
 * procedure before it reacts to sizing, scrolling and the mouse, and MouseMove keeps hotTab_,
 * which PaintTab reads to choose the lit face. InitSkin hands the control's scroll arrows to the
 * manager as a window of their own.
 */
#include "skin/adapter/subclasses/tabs/TbsaTabSubclass.h"

#include "classlib/gui/comctrls/TCustomTabControl.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/window/Messages.h"
#include "classlib/gui/window/TWinControl.h"
#include "skin/adapter/hooks/SubclassKinds.h"
#include "skin/adapter/hooks/TbsaSkinAdapter.h"
#include "skin/adapter/hooks/TbsaSkinManager.h"
#include "skin/adapter/model/faces/TabPageFrame.h"
#include "skin/adapter/subclasses/base/AdapterDrawing.h"
#include "skin/adapter/subclasses/base/SubclassFamily.h"
#include "skin/adapter/subclasses/buttons/TbsaPanelSubclass.h"
#include "skin/core/barelements/TbsDataSkinTabControl.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/SkinDivision.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/drawing/win/SkinDrawing.h"

#include <windowsx.h>

#include <algorithm>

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
    // Top is also the answer for a value the switch does not list.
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

// Width and height change places. A source 3 wide and 2 high gives a target 2 wide and 3 high:
// clockwise its pixel (0, 0) lands at (1, 0), the other way at (0, 2). So a caption reads
// downwards after a clockwise turn and upwards after the other.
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
    // Nothing is drawn unless the control is a tab control and the skin has both the element and
    // its picture. PaintTab and PaintTabCaption rely on this check when they cast the control
    // without testing it again.
    if (!tabs || !e || !picture || e->SkinRect.IsEmpty()) return;
    const cl::TSize size{ControlWidth(), ControlHeight()};
    const cl::TRect page = tabs->DisplayRect();
    const TabSide side = TabSideOf(tabs->TabPosition());
    const cl::TRect strip = TabStripRect(side, page, size);
    PaintStrip(canvas, *e, *picture, strip);
    const cl::TRect frame = TabPageFrameRect(side, page, size);
    if (e->BGPictureIndex >= 0) {
        // A skin with its own page picture fills the control with it, from
        // the corner its pages start their fill at too; no frame is drawn.
        FillElementBackground(canvas.Handle(), skin, {e->PictureIndex, e->SkinRect, &e->Cut, e->BGPictureIndex},
                              cl::Rect(0, 0, size.cx, size.cy), size);
    } else if (!frame.IsEmpty()) {
        const skincore::TbsNinePieceCut& cut = e->Cut;
        // The cut points are measured on the element's own size, so they are converted to the
        // frame's size before the frame is composed from its pieces.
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
    // TabIndex may be outside the list, for instance -1 with no tab selected; then the loop above
    // has painted every tab as an unselected one and nothing is left to do.
    if (selected >= 0 && selected < count) PaintTab(canvas, *e, *picture, selected, true);
}

void TbsaTabSubclass::PaintStrip(cl::TCanvas& canvas, const skincore::TbsDataSkinTabControl& e,
                                 const skincore::TbsSkinPicture& picture, const cl::TRect& strip) {
    if (strip.IsEmpty()) return;
    // With a see-through strip the parent's colour the buffer was cleared to shows.
    const TbsaSkinAdapter* adapter = Manager() ? Manager()->Adapter() : nullptr;
    // The loops below step by the tile's width and height, so an empty tile must not reach them:
    // they would not move forward.
    if ((adapter && adapter->TabsBGTransparent()) || e.TabsBGRect.IsEmpty()) return;
    // The strip's picture repeats from the strip's corner, the last column and row cut.
    const cl::TRect& tile = e.TabsBGRect;
    for (int y = strip.Top; y < strip.Bottom; y += tile.Height())
        for (int x = strip.Left; x < strip.Right; x += tile.Width()) {
            // At the right and bottom edges source and target shrink together, so the tile is
            // cropped and not squeezed. A strip 100 wide with a tile 30 wide gets columns at 0,
            // 30, 60 and 90, the last one 10 wide.
            const int w = std::min(tile.Width(), strip.Right - x);
            const int h = std::min(tile.Height(), strip.Bottom - y);
            StretchTabPiece(canvas, picture, cl::Rect(tile.Left, tile.Top, tile.Left + w, tile.Top + h),
                            cl::Rect(x, y, x + w, y + h));
        }
}

void TbsaTabSubclass::PaintTab(cl::TCanvas& canvas, const skincore::TbsDataSkinTabControl& e,
                               const skincore::TbsSkinPicture& picture, int index, bool selected) {
    auto* tabs = static_cast<cl::TCustomTabControl*>(Control());
    cl::TRect r = tabs->TabRect(index);
    // The selected tab grows by one pixel on every side and so overlaps its neighbours: 60 by 20
    // becomes 62 by 22. This is why Paint draws it after the others.
    if (selected) r = cl::InflateRect(r, 1, 1);
    const auto* windowed = dynamic_cast<const cl::TWinControl*>(Control());
    const bool focused = windowed && windowed->Focused();
    cl::TRect source = e.TabRect;
    cl::TColor color = e.FontColor;
    // The order of the tests is the order of precedence: selected with the focus, selected, then
    // under the pointer. A selected tab therefore never takes the hot face. A skin without a focus
    // picture falls through to the active one, and one without that keeps the plain picture but
    // still uses the active font colour.
    if (selected && focused && !e.FocusTabRect.IsEmpty()) {
        source = e.FocusTabRect;
        color = e.FocusFontColor;
    } else if (selected) {
        source = e.ActiveTabRect.IsEmpty() ? e.TabRect : e.ActiveTabRect;
        color = e.ActiveFontColor;
    } else if (index == hotTab_ && !e.MouseInTabRect.IsEmpty()) {
        source = e.MouseInTabRect;
        color = e.MouseInFontColor;
    }
    if (source.IsEmpty() || r.IsEmpty()) return;
    // Every tab is built lying as a top tab would, then turned to its side.
    const TabSide side = TabSideOf(tabs->TabPosition());
    const bool sideways = side == TabSide::Left || side == TabSide::Right;
    // For a side strip the tab's height on screen is its length while it is built lying down, so
    // the two sizes are swapped here and swapped back by the turn.
    const int w = sideways ? r.Height() : r.Width();
    const int h = sideways ? r.Width() : r.Height();
    // The ends keep their pictures; only the middle grows, then the strip is
    // stretched to the tab's height.
    skincore::TbsBitmap strip;
    strip.SetSize(w, source.Height());
    skincore::CreateHSkinImage(e.TabLeftOffset, e.TabRightOffset, strip, skincore::ViewOf(picture.Pixels()), source, w,
                               source.Height(), e.TabStretchEffect);
    skincore::TbsBitmap tab;
    tab.SetSize(w, h);
    strip.Draw(tab, cl::Rect(0, 0, w, h));
    // The flip has to come before the caption is written, or the text would be mirrored with the
    // face.
    if (side == TabSide::Bottom) tab.FlipVert();
    cl::TCanvas& face = tab.Canvas();
    face.Font().Assign(tabs->Font());
    face.Font().SetColor(color);
    face.Brush().SetStyle(cl::TBrushStyle::bsClear);
    if (e.ShowFocus && focused && selected) {
        // With w 62, h 22 and offsets 4 and 3 the rectangle runs from (4, 3) to (58, 18); the
        // bottom edge gives up one pixel more than the top.
        const cl::TRect focus = cl::Rect(e.FocusOffsetX, e.FocusOffsetY, w - e.FocusOffsetX, h - e.FocusOffsetY - 1);
        face.Brush().SetStyle(cl::TBrushStyle::bsSolid);
        face.Brush().SetColor(Skin()->SkinColors().FcBtnFace);
        skincore::DrawSkinFocusRect(face, focus);
        // Back to a clear brush, so that the caption is drawn without a filled box behind its
        // letters.
        face.Brush().SetStyle(cl::TBrushStyle::bsClear);
    }
    PaintTabCaption(face, cl::Rect(0, selected ? 0 : 1, w, h), index);
    if (!sideways) {
        tab.Draw(canvas, r.Left, r.Top);
        return;
    }
    skincore::TbsBitmap turned;
    // Only the right side turns clockwise; both turns leave the tab's top edge facing away from
    // the page. The caption is already on the face and turns with it.
    TurnQuarter(tab, turned, side == TabSide::Right);
    turned.Draw(canvas, r.Left, r.Top);
}

void TbsaTabSubclass::PaintTabCaption(cl::TCanvas& face, const cl::TRect& area, int index) {
    auto* tabs = static_cast<cl::TCustomTabControl*>(Control());
    cl::ustring caption = tabs->Tabs().Get(index);
    cl::TCustomImageList* images = tabs->Images();
    const int image = images ? tabs->GetImageIndex(index) : -1;
    // An index outside the image list counts as no image, and the tab gets its caption alone.
    if (!images || image < 0 || image >= images->Count()) {
        // Four pixels of the width are kept free, so a tab 80 wide leaves 76 for the text before
        // it is cut.
        skincore::CutTextToWidth(face, caption, area.Width() - 4);
        skincore::DrawCaptionCentered(face, caption, area);
        return;
    }
    // The picture and the caption centred together as one group.
    const int tw = face.TextWidth(caption);
    const int th = face.TextHeight(caption);
    // Two pixels separate picture and caption and two more follow the text. A picture 16 wide with
    // a text 40 wide makes a group of 60; in a tab 100 wide it starts at 20, the caption at 38,
    // and it ends at 80, leaving 20 on both sides.
    const int group = images->Width() + tw + 2 + 2;
    const int x0 = area.Width() / 2 - group / 2;
    const int h = area.Bottom;
    images->Draw(face, x0, h / 2 - images->Height() / 2, image);
    const int tx = x0 + images->Width() + 2;
    skincore::DrawCaptionCentered(face, caption, cl::Rect(tx, h / 2 - th / 2, tx + tw + 2, h / 2 - th / 2 + th));
}

void TbsaTabSubclass::InitSkin() {
    const HWND window = WindowHandle();
    const HWND arrows = window ? ::FindWindowExW(window, nullptr, L"msctls_updown32", nullptr) : nullptr;
    const SubclassKind* kind = FindSubclassKind(kUpDownKind);
    // Windows creates the arrows only when the tabs do not fit, so finding none is normal.
    // Comparing with upDown_ keeps the same arrows from being collected a second time when this
    // runs again, while a newly created pair is still picked up.
    if (!arrows || arrows == upDown_ || !kind || !Manager()) return;
    upDown_ = arrows;
    Manager()->CollectWindow(arrows, *kind);
}

void TbsaTabSubclass::MouseMove(cl::TMessage& message) {
    auto* tabs = dynamic_cast<cl::TCustomTabControl*>(Control());
    if (!tabs) return;
    // These macros keep the sign of the coordinates, which are negative when the mouse is captured
    // and moves left of or above the control.
    const int hit = tabs->IndexOfTabAt(GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam));
    // Mouse messages arrive in a stream, so the control is refreshed only when the pointer has
    // changed tabs.
    if (hit == hotTab_) return;
    hotTab_ = hit;
    RefreshControl();
}

void TbsaTabSubclass::Dispatch(cl::TMessage& message) {
    switch (message.Msg) {
    case WM_SIZE:
    case WM_HSCROLL:
        // The tabs must be laid out or scrolled by the default procedure before the refresh,
        // because Paint asks the control for their rectangles.
        CallDefaultProc(message);
        RefreshControl();
        Handled = true;
        break;
    case WM_MOUSEMOVE:
        CallDefaultProc(message);
        MouseMove(message);
        Handled = true;
        break;
    case cl::CM_MOUSELEAVE:
        CallDefaultProc(message);
        // -1 stands for no hot tab; without one the face has not changed and no refresh is needed.
        if (hotTab_ >= 0) {
            hotTab_ = -1;
            RefreshControl();
        }
        Handled = true;
        break;
    case WM_PARENTBACKGROUNDCHANGED:
        // The parent's background shows only through a see-through strip, so otherwise a change of
        // it leaves this control's picture as it is.
        if (Manager() && Manager()->Adapter() && Manager()->Adapter()->TabsBGTransparent()) RefreshControl();
        break;
    default:
        TbsaPaintedSubclass::Dispatch(message);
        break;
    }
}

} // namespace skinadapter
