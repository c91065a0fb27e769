/*
 * Composes one list row at a time into an off-screen bitmap and tiles the list's background
 * straight onto a canvas. Both row composers size the target, lay down the ground, put font, text
 * colour and a clear brush on its canvas, and then call DrawListItemContent, which relies on that
 * state. A row's state arrives whole in a ListItemFace, so nothing is kept between calls. For
 * skinned rows, one helper picks the source picture and another the font colour, and the two must
 * agree on which state a look shows.
 */
#include "skin/controls/lists/ListBoxLooks.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/graphics/TFont.h"
#include "classlib/text/win/WideText.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/listelements/TbsDataSkinListBox.h"

#include <windows.h>

#include <algorithm>

namespace skincontrols {

namespace {

cl::TRect ShrunkBy1(cl::TRect r) noexcept {
    return cl::Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1);
}

// An element without an active or focus picture falls back to its plain one. Stretched lets focus
// win over selection, while the other looks show the focus picture only for a row that is also
// selected.
cl::TRect ItemPictureOf(const skincore::TbsDataSkinListBox& e, const ListItemFace& face, ListItemLook look) {
    const cl::TRect active = e.ActiveItemRect.IsEmpty() ? e.SItemRect : e.ActiveItemRect;
    const cl::TRect focus = e.FocusItemRect.IsEmpty() ? e.SItemRect : e.FocusItemRect;
    if (look == ListItemLook::Stretched) return face.Focused ? focus : (face.Selected ? active : e.SItemRect);
    if (face.Focused) return face.Selected ? focus : e.SItemRect;
    return face.Selected ? active : e.SItemRect;
}

cl::TColor ItemFontColor(const skincore::TbsDataSkinListBox& e, const ListItemFace& face, ListItemLook look) {
    // A strip row with focus but no selection stands on the plain picture, so it needs the plain
    // font colour to stay readable.
    if (look == ListItemLook::Strip && face.Focused) return face.Selected ? e.FocusFontColor : e.FontColor;
    if (face.Focused) return e.FocusFontColor;
    return face.Selected ? e.ActiveFontColor : e.FontColor;
}

// The row's image, centred from top to bottom at the text room's left edge
// less the scroll; the text's offset the images leave.
int DrawItemImage(cl::TCanvas& canvas, const ListItemFace& face, const cl::TRect& r) {
    if (face.Images == nullptr) return 0;
    if (face.ImageNumber >= 0 && face.ImageNumber < face.Images->Count()) {
        // A 16 pixel image in a 20 pixel row starts 2 below the top; a taller image sticks out
        // above and below.
        const int y = r.Top + (r.Height() - face.Images->Height()) / 2;
        face.Images->Draw(canvas, r.Left - face.ScrollOffset, y, face.ImageNumber);
    }
    return face.Images->Width() + 2;
}

// With tab stops the text expands its tabs from the text room's left edge,
// centred from top to bottom; one pixel higher for a font of odd height.
} // namespace

void DrawListItemContent(cl::TCanvas& canvas, const ListItemFace& face, const cl::TRect& room) {
    if (face.DrawContent) {
        face.DrawContent(canvas, room);
        return;
    }
    cl::TRect r = room;
    // An indent deeper than the room leaves it empty instead of inside out: a room from 2 to 98
    // with Indent 120 gets Left 98.
    r.Left = std::min(r.Right, r.Left + face.Indent);
    const int offset = DrawItemImage(canvas, face, r);
    if (face.TabStops.empty()) {
        skincore::DrawVCenteredTextOffset(canvas, face.Text, r, offset - face.ScrollOffset);
        return;
    }
    const int textHeight = canvas.TextHeight(u"Wg");
    // A room from 0 to 20 with a text height of 15 gives 10 - 7 = 3, and the odd height then lifts
    // it to 2. Measuring fixed letters keeps the height the same whatever the row's text.
    int y = r.Top + r.Height() / 2 - textHeight / 2;
    if (textHeight % 2 != 0) --y;
    // TabbedTextOutW takes no clipping rectangle, so the clip holds long text inside the room; the
    // saved state keeps that clip from outlasting this call.
    const cl::CanvasState saved = canvas.Save();
    canvas.IntersectClip(r);
    // TextHeight above left the font selected into the context.
    const HDC dc = canvas.Handle();
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, static_cast<COLORREF>(cl::ColorToRGB(canvas.Font().Color())));
    std::vector<INT> stops(face.TabStops.begin(), face.TabStops.end());
    TabbedTextOutW(dc, r.Left + offset + 2, y, cl::WideChars(face.Text), static_cast<int>(face.Text.size()),
                   static_cast<int>(stops.size()), stops.data(), 0);
}

void ComposeDefaultListItem(skincore::TbsBitmap& target, const ListItemFace& face, cl::TFont& font) {
    target.SetSize(face.Size.cx, face.Size.cy);
    cl::TCanvas& canvas = target.Canvas();
    canvas.Brush().SetColor(face.Selected ? cl::clHighlight : cl::clWindow);
    canvas.FillRect(cl::Rect(0, 0, face.Size.cx, face.Size.cy));
    canvas.SetFont(font);
    canvas.Font().SetColor(face.Selected ? cl::clHighlightText : font.Color());
    canvas.Brush().SetStyle(cl::bsClear);
    DrawListItemContent(canvas, face, cl::Rect(2, 0, face.Size.cx - 2, face.Size.cy));
    if (face.Focused) canvas.DrawFocusRect(cl::Rect(0, 0, face.Size.cx, face.Size.cy));
}

void ComposeSkinListItem(skincore::TbsBitmap& target, const skincore::TbsDataSkinListBox& element,
                         const skincore::TbsSkinPicture& picture, ListItemLook look, const ListItemFace& face,
                         cl::TFont& font, bool useSkinFont) {
    const skincore::ConstSkinPixels pixels = skincore::ViewOf(picture.Pixels());
    const cl::TRect source = ItemPictureOf(element, face, look);
    const int w = face.Size.cx;
    cl::TRect text = element.ItemTextRect;
    // The text room is measured in the item picture, so its right edge moves by the width the row
    // gains: a room from 4 to 96 in a 100 pixel picture ends at 146 in a row of 150.
    text.Right += w - element.SItemRect.Width();
    if (look == ListItemLook::Strip) {
        const int h = element.SItemRect.Height();
        target.SetSize(w, h);
        const bool stretch = (face.Focused || face.Selected) && element.Cut.StretchEffect;
        skincore::CreateHSkinImage(element.ItemLeftOffset, element.ItemRightOffset, target, pixels, source, w, h,
                                   stretch);
        // The plain picture chosen for this state shows no focus, so a rectangle marks it.
        if (face.Focused && !face.Selected) skincore::DrawSkinFocusRect(target.Canvas(), cl::Rect(0, 0, w, h));
    } else {
        target.SetSize(w, face.Size.cy);
        cl::TRect client = ShrunkBy1(element.ItemTextRect);
        skincore::CreateStretchImage(target, pixels, source, client, true);
        text.Bottom += face.Size.cy - element.SItemRect.Height();
    }
    cl::TCanvas& canvas = target.Canvas();
    canvas.SetFont(font);
    // Without the skin font the caller's name, style and height stay, but the colour below is
    // still the element's.
    if (useSkinFont) {
        canvas.Font().SetName(element.FontName);
        canvas.Font().SetStyle(element.FontStyle);
        canvas.Font().SetHeight(element.FontHeight);
    }
    canvas.Font().SetColor(ItemFontColor(element, face, look));
    canvas.Brush().SetStyle(cl::bsClear);
    DrawListItemContent(canvas, face, text);
}

void PaintListBackground(cl::TCanvas& canvas, const cl::TRect& area, const skincore::TbsDataSkinListBox* element,
                         const skincore::TbsSkinPicture* picture) {
    if (area.IsEmpty()) return;
    // ClRect counts from the element's own corner, and SkinRect places that corner in the whole
    // picture.
    const cl::TRect tile = element != nullptr
                               ? cl::OffsetRect(element->Cut.ClRect, element->SkinRect.Left, element->SkinRect.Top)
                               : cl::TRect{};
    // The empty test also protects the loops below, which would never advance by a tile of zero
    // width or height.
    if (element == nullptr || picture == nullptr || tile.IsEmpty()) {
        canvas.Brush().SetStyle(cl::bsSolid);
        canvas.Brush().SetColor(cl::clWindow);
        canvas.FillRect(area);
        return;
    }
    skincore::TbsBitmap source;
    picture->AssignTo(source);
    for (int y = area.Top; y < area.Bottom; y += tile.Height())
        for (int x = area.Left; x < area.Right; x += tile.Width()) {
            // The last column and row are cut to fit: an area 100 wide with a 30 pixel tile draws
            // at 0, 30, 60 and 90, the last one 10 wide.
            const int w = std::min(tile.Width(), area.Right - x);
            const int h = std::min(tile.Height(), area.Bottom - y);
            source.Draw(canvas, cl::Bounds(x, y, w, h), cl::Bounds(tile.Left, tile.Top, w, h));
        }
}

} // namespace skincontrols
