/*
 * Builds the picture of a menu button, whole or split into a main and a track part, from an
 * element's state pictures or, for the default look, from framed rectangles. Both ways start from
 * a look per part: MenuPartRect turns it into a source rectangle in the skin picture, FramePart
 * into a ButtonFace look. In track mode the skinned parts are composed in bitmaps of their own and
 * then drawn side by side. Nothing is kept between calls, but a marker or a pressed track part
 * goes over a face that must already be in the target.
 */
#include "skin/controls/buttons/MenuButtonDrawing.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "skin/controls/base/control/SkinElementBinding.h"
#include "skin/controls/buttons/ButtonFace.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/PixelCopy.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/elements/TbsDataSkinButtonControl.h"

namespace skincontrols {

namespace {

// Leaves part as it was when the picture or the button element is missing or the size has no area,
// so a caller's new bitmap stays empty and can be tested for that.
void ComposePart(skincore::TbsBitmap& part, SkinElementBinding& binding, const cl::TRect& rect, cl::TSize size,
                 bool stretched) {
    const skincore::TbsSkinPicture* picture = binding.Picture();
    const auto* e = binding.ElementAs<skincore::TbsDataSkinButtonControl>();
    if (picture == nullptr || e == nullptr || size.cx <= 0 || size.cy <= 0) return;
    const skincore::ConstSkinPixels pixels = skincore::ViewOf(picture->Pixels());
    if (stretched) {
        part.SetSize(size.cx, size.cy);
        skincore::CreateStretchImage(part, pixels, rect, e->Cut.ClRect, true);
        return;
    }
    // CalcSize works on a copy, so the cut points found for this part do not replace those in the
    // binding's own sizing.
    skinmodel::ElementSizing sizing = binding.Sizing();
    sizing.CalcSize(size);
    const skinmodel::SizedCut& fresh = sizing.Sized();
    skincore::CreateSkinImage(e->Cut,
                              {fresh.Points.LT, fresh.Points.RT, fresh.Points.LB, fresh.Points.RB, fresh.ClRect}, part,
                              pixels, rect, size.cx, size.cy);
}

// flat only decides between the two unpressed, cold looks. Down and Hot override it, so a flat
// part under the mouse is drawn Hot.
void FramePart(cl::TCanvas& canvas, const cl::TRect& r, skinmodel::PartLook look, bool flat) {
    using Look = ButtonFace::DefaultLook;
    Look face = flat ? Look::Flat : Look::Plain;
    if (look == skinmodel::PartLook::Down)
        face = Look::Pressed;
    else if (look == skinmodel::PartLook::Hot)
        face = Look::Hot;
    ButtonFace::DrawDefault(canvas, r, face);
}

} // namespace

bool DrawMenuButtonPart(skincore::TbsBitmap& target, skincore::TbsSkinData* skin, const cl::ustring& name,
                        const cl::TRect& place, skinmodel::PartLook look) {
    SkinElementBinding part;
    part.SetSkinData(skin);
    part.SetSkinDataName(name);
    if (place.IsEmpty() || !part.Lookup()) return false;
    const auto* e = part.ElementAs<skincore::TbsDataSkinButtonControl>();
    if (e == nullptr) return false;
    // MenuPartRect answers with one of the first three pictures, so the other two are left empty.
    const skinmodel::StateRects rects{e->SkinRect, e->ActiveSkinRect, e->DownSkinRect, {}, {}};
    skincore::TbsBitmap piece;
    if (!part.Compose(piece, MenuPartRect(rects, look), {place.Width(), place.Height()})) return false;
    piece.Draw(target.Canvas().Handle(), place.Left, place.Top);
    return true;
}

cl::TRect MenuPartRect(const skinmodel::StateRects& rects, skinmodel::PartLook look) {
    // The fallbacks run before the choice, so an element with nothing but a normal picture answers
    // that one for all three looks.
    const skinmodel::StateRects r = skinmodel::ApplyStateFallbacks(rects);
    switch (look) {
    case skinmodel::PartLook::Hot:
        return r.ActiveSkinRect;
    case skinmodel::PartLook::Down:
        return r.DownSkinRect;
    case skinmodel::PartLook::Normal:
        break;
    }
    return r.SkinRect;
}

void ComposeMenuFace(skincore::TbsBitmap& target, SkinElementBinding& binding, const skinmodel::StateRects& rects,
                     skinmodel::MenuButtonLook look, bool trackMode, cl::TSize size, bool stretched) {
    target.SetSize(size.cx, size.cy);
    if (!trackMode) {
        ComposePart(target, binding, MenuPartRect(rects, look.Main), size, stretched);
        return;
    }
    // The track part keeps its width and the main part takes the rest: were the track 15 wide, a
    // face of 100 would split at x = 85. On a button no wider than the track, mainWidth is zero or
    // less, ComposePart does nothing for main, and the Empty test below skips it.
    const int mainWidth = size.cx - skinmodel::kMenuTrackWidth;
    skincore::TbsBitmap main, track;
    ComposePart(main, binding, MenuPartRect(rects, look.Main), {mainWidth, size.cy}, stretched);
    ComposePart(track, binding, MenuPartRect(rects, look.Track), {skinmodel::kMenuTrackWidth, size.cy}, stretched);
    if (!main.Empty()) main.Draw(target, 0, 0);
    if (!track.Empty()) track.Draw(target, mainWidth, 0);
}

void DrawPressedTrackPart(skincore::TbsBitmap& target, const skincore::TbsSkinPicture& picture,
                          const skinmodel::StateRects& rects, const cl::TRect& trackRect, const cl::TRect& place) {
    const cl::TRect down = MenuPartRect(rects, skinmodel::PartLook::Down);
    // Moves the track rectangle from the element's origin to the pressed picture's corner: a track
    // from 80 to 95 with the pressed picture at Left 200 is read from 280 to 295.
    const cl::TRect source = cl::OffsetRect(trackRect, down.Left, down.Top);
    skincore::CopyPixels(skincore::ViewOf(target), place, skincore::ViewOf(picture.Pixels()), source);
}

bool DrawMenuMarker(skincore::TbsBitmap& target, const cl::TRect& area,
                    const skincore::TbsDataSkinButtonControl& element, const skincore::TbsSkinPicture& picture,
                    bool active, bool down, bool flat) {
    // The order is pressed, hot, flat, normal. A state without a picture of its own falls to the
    // next test that holds: pressed and hot without a pressed marker takes the hot one.
    cl::TRect marker = element.MenuMarkerRect;
    if (down && !element.MenuMarkerDownRect.IsEmpty())
        marker = element.MenuMarkerDownRect;
    else if (active && !element.MenuMarkerActiveRect.IsEmpty())
        marker = element.MenuMarkerActiveRect;
    else if (flat && !element.MenuMarkerFlatRect.IsEmpty())
        marker = element.MenuMarkerFlatRect;
    if (marker.IsEmpty()) return false;
    const std::uint32_t transparent = cl::ColorToPixel(element.MenuMarkerTransparentColor) & 0xFFFFFFu;
    // Each half is rounded down by itself: an area from 80, 15 wide, and a marker 7 wide give 80 +
    // 7 - 3 = 84, which leaves 4 pixels on either side.
    const int left = area.Left + area.Width() / 2 - marker.Width() / 2;
    const int top = area.Top + area.Height() / 2 - marker.Height() / 2;
    const skincore::SkinPixels out = skincore::ViewOf(target);
    const cl::PixelBuffer& source = picture.Pixels();
    for (int y = 0; y < marker.Height(); ++y)
        for (int x = 0; x < marker.Width(); ++x) {
            const int tx = left + x;
            const int ty = top + y;
            // Clips to the target, not to area: a marker larger than the strip runs over its
            // edges.
            if (tx < 0 || ty < 0 || tx >= out.Width || ty >= out.Height) continue;
            const std::uint32_t pixel = source.Pixel(marker.Left + x, marker.Top + y);
            // Colours are compared without the alpha byte, and a copied pixel is made fully opaque
            // whatever alpha the source had.
            if ((pixel & 0xFFFFFFu) != transparent) out.Row(ty)[tx] = pixel | 0xFF000000u;
        }
    return true;
}

void DrawDefaultMenuFace(cl::TCanvas& canvas, cl::TSize size, skinmodel::MenuButtonLook look, bool trackMode,
                         bool flat) {
    if (!trackMode) {
        FramePart(canvas, cl::Rect(0, 0, size.cx, size.cy), look.Main, flat);
        return;
    }
    const int mainWidth = size.cx - skinmodel::kMenuTrackWidth;
    FramePart(canvas, cl::Rect(0, 0, mainWidth, size.cy), look.Main, flat);
    FramePart(canvas, cl::Rect(mainWidth, 0, size.cx, size.cy), look.Track, flat);
}

void DrawDefaultMenuFaceAt(cl::TCanvas& canvas, cl::TSize size, skinmodel::MenuButtonLook look, const cl::TRect& strip,
                           bool split, bool flat) {
    cl::TRect main = cl::Rect(0, 0, size.cx, size.cy);
    if (!split) {
        FramePart(canvas, main, look.Main, flat);
        return;
    }
    // A strip that starts below the top edge lies at the bottom, so the main part ends above it; a
    // strip with Top 0 lies at the right, so the main part ends at its left edge.
    if (strip.Top > 0)
        main.Bottom = strip.Top;
    else
        main.Right = strip.Left;
    FramePart(canvas, main, look.Main, flat);
    FramePart(canvas, strip, look.Track, flat);
}

} // namespace skincontrols
