/*
 * Builds the description of a flat skin: it draws the pictures in code and records, section by
 * section, the rectangles, colours, stretch points and names that go with them. DescribeSkinLayout
 * is the way in; it fills the version and picture sections, then has helpers do the frame, the
 * caption and menu objects, the popup and hint windows and finally the controls. A control helper
 * makes painters from the palette, opens a section on the builder and hands it tiles with their
 * sizes. A painter must draw relative to the rectangle it is given.
 */
#include "skin/core/skins/SkinLayout.h"

#include "skin/core/ini/SkinKeywords.h"

#include <array>

namespace skincore {

namespace {

using R = cl::TRect;
using P = SkinPalette;

// These sizes fix the frame picture, its mask and the form's geometry together. The width must
// leave room for five caption buttons: the right top corner point lies at 300 - 5 * 34 - 4 - 4 =
// 122 and has to stay right of the left top one at 40.
constexpr int kFrameWidth = 300;
constexpr int kFrameHeight = 140;
constexpr int kCaptionHeight = 30;
constexpr int kBorder = 4;
// Caption buttons follow each other at a step of 34, this width plus a gap of 2. The gap is a
// plain 2 in CaptionButtonPlace, in the FORMINFO and caption rectangles and in buttonsoffset, so a
// new gap has to reach all of these.
constexpr int kCaptionButtonWidth = 32;
constexpr int kCaptionButtonHeight = 22;
// With the height of 22 the buttons take rows 4 to 25, inside the 30 rows of the caption.
constexpr int kCaptionButtonTop = 4;
// The system-menu button opens the caption at this x.
constexpr int kSysMenuLeft = 6;
constexpr int kSysMenuWidth = 22;

// A cut at the corner points and client rectangle given, nothing stretched.
TbsNinePieceCut CutAt(cl::TPoint lt, cl::TPoint rt, cl::TPoint lb, cl::TPoint rb, cl::TRect client = {}) {
    // The braces are filled by position: left top, right top, left bottom, right bottom, client.
    // Two swapped points would still compile and only show as a wrongly stretched element.
    return TbsNinePieceCut::Of({lt, rt, lb, rb, client});
}

// The corner points and client rectangle that let an element of w x h stretch
// with corners of c pixels kept as drawn.
SkinSection& Stretchable(SkinSection& s, int w, int h, int c) {
    // For the 75 x 25 push button with c = 3 the points are (3, 3), (72, 3), (3, 22) and (72, 22),
    // and the client rectangle runs from (3, 3) to (72, 22). Both w and h must be larger than
    // twice c, or the points meet or cross and no middle is left to stretch.
    return s.Cut(CutAt({c, c}, {w - c, c}, {c, h - c}, {w - c, h - c}, cl::Rect(c, c, w - c, h - c)),
                 NinePieceRows::Division);
}

// Callers pass as back the colour the element will stand on, and Box gets it together with the
// radius. The painter holds its colours by value, so it does not depend on the palette living on.
TilePaint BoxPaint(std::uint32_t fill, std::uint32_t border, std::uint32_t back, int radius = 2) {
    return [=](SkinPainter& p, const R& r) { p.Box(r, fill, border, radius, back); };
}

// A tile drawn by base, then an arrow in the middle.
TilePaint WithArrow(TilePaint base, ArrowDirection direction, std::uint32_t color, int size = 4) {
    return [=](SkinPainter& p, const R& r) {
        // The base has to come first: it covers the tile and would wipe out an arrow drawn before
        // it.
        base(p, r);
        p.Arrow(r, direction, size, color);
    };
}

// ButtonStates, FlatStates and WithArrows fill this by position, so the order normal, hot,
// pressed, disabled, focused is a contract. The members share one type, so a swapped pair would
// compile and merely show the wrong face.
struct States {
    TilePaint normal, hot, pressed, disabled, focused;
};

States ButtonStates(const P& c) {
    const std::uint32_t back = c.Panel;
    return {BoxPaint(c.Face, c.Border, back), BoxPaint(c.FaceHot, c.BorderHot, back),
            BoxPaint(c.FacePressed, c.Accent, back), BoxPaint(c.FaceDisabled, Blend(c.Border, c.Panel, 50), back),
            [=](SkinPainter& p, const R& r) {
                p.Box(r, c.Face, c.Accent, 2, back);
                // The ring is inset by one pixel on each side, so the accent outline stays whole
                // around it: on a 75 x 25 tile it runs from (1, 1) to (74, 24).
                p.Frame(cl::Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1), Blend(c.Accent, c.Face, 55));
            }};
}

// Tool buttons lie flat on their panel until the mouse comes.
States FlatStates(const P& c) {
    const std::uint32_t back = c.Panel;
    // Normal and disabled use the panel colour for face, border and ground with radius 0, which
    // leaves a plain patch of panel. The two pictures are the same, so a disabled tool button
    // differs only in the text colour that ButtonElement sets.
    return {BoxPaint(c.Panel, c.Panel, back, 0), BoxPaint(c.AccentLight, c.BorderHot, back),
            BoxPaint(c.FacePressed, c.Accent, back), BoxPaint(c.Panel, c.Panel, back, 0),
            BoxPaint(c.AccentLight, c.Accent, back)};
}

States WithArrows(const States& s, ArrowDirection direction, const P& c) {
    // The wrapped painters must follow the member order of States. The disabled arrow alone takes
    // TextDisabled, so it fades along with the button's text.
    return {WithArrow(s.normal, direction, c.Text), WithArrow(s.hot, direction, c.Text),
            WithArrow(s.pressed, direction, c.Text), WithArrow(s.disabled, direction, c.TextDisabled),
            WithArrow(s.focused, direction, c.Text)};
}

// Writes the entries that plain, tool and menu buttons share and returns the section, so that
// MenuButtonElement can add its own. There is one set of corner points, measured for w x h, and
// therefore the tiles for the other states are asked for in that same size.
SkinSection& ButtonElement(SkinBuilder& b, cl::ustring name, int w, int h, const States& st, const P& c,
                           cl::ustring_view kind = u"button") {
    SkinSection& s = b.Control(std::move(name), kind);
    s.Picture(u"pictureindex", 0).Tile(u"skinrect", w, h, st.normal);
    Stretchable(s, w, h, 3);
    return s.Font(c.Text)
        .Colour(u"activefontcolor", c.Text)
        .Colour(u"downfontcolor", c.Text)
        .Colour(u"disabledfontcolor", c.TextDisabled)
        .Tile(u"activeskinrect", w, h, st.hot)
        .Tile(u"downskinrect", w, h, st.pressed)
        .Tile(u"disabledskinrect", w, h, st.disabled)
        .Tile(u"focusedskinrect", w, h, st.focused)
        .Bool(u"showfocus", false);
}

// A menu button's drop marker: a small arrow on the sheet's key colour.
TilePaint Marker(std::uint32_t key, std::uint32_t color) {
    return [=](SkinPainter& p, const R& r) {
        // The ground around the arrow gets the key colour, and MenuButtonElement names the same
        // colour as menumarkertransparentcolor. If the two came from different values, the marker
        // would show as a small coloured box.
        p.Fill(r, key);
        p.Arrow(r, ArrowDirection::Down, 3, color);
    };
}

void MenuButtonElement(SkinBuilder& b, cl::ustring name, int w, int h, const States& st, const P& c) {
    SkinSection& s = ButtonElement(b, std::move(name), w, h, st, c, u"menubutton");
    // The drop part is a strip 12 pixels wide at the right over the full height. For a 37 x 25
    // button it runs from (25, 0) to (37, 25) and leaves a 25 x 25 square to its left.
    s.Rect(u"trackbuttonrect", cl::Rect(w - 12, 0, w, h))
        .Tile(u"menumarkerrect", 7, 4, Marker(b.SheetBackground, c.Text))
        .Tile(u"menumarkeractiverect", 7, 4, Marker(b.SheetBackground, c.Accent))
        .Tile(u"menumarkerdownrect", 7, 4, Marker(b.SheetBackground, c.Accent))
        .Tile(u"menumarkerflatrect", 7, 4, Marker(b.SheetBackground, c.TextDisabled))
        .Colour(u"menumarkertransparentcolor", b.SheetBackground);
}

// A 13 x 13 check box or radio picture.
TilePaint CheckImage(const P& c, bool radio, int mark, bool hot, bool enabled) {
    // mark is 0 for an empty image, 1 for a checked one and 2 for the grayed state, for which a
    // radio image gets no inner sign. hot has no effect on a disabled image, because each colour
    // choice looks at enabled before it looks at hot.
    return [=](SkinPainter& p, const R& r) {
        const std::uint32_t border = !enabled ? Blend(c.Border, c.Panel, 50) : hot ? c.Accent : c.Border;
        // A checked, enabled image is drawn reversed: accent face with TextOnAccent ink. A checked
        // but disabled one fails this test and gets a FaceDisabled face with a TextDisabled mark,
        // while the grayed state keeps the light face and shows an accent square.
        const bool filled = mark == 1 && enabled;
        const std::uint32_t fill = filled ? c.Accent : enabled ? (hot ? c.AccentLight : c.Window) : c.FaceDisabled;
        const std::uint32_t ink = filled ? c.TextOnAccent : enabled ? c.Accent : c.TextDisabled;
        if (radio) {
            p.Circle(r, fill, filled ? c.Accent : border, c.Panel);
            if (mark == 1) p.Dot(r, 2, ink);
        } else {
            p.Box(r, fill, filled ? c.Accent : border, 1, c.Panel);
            if (mark == 1) p.CheckMark(r, ink);
            // The inset of 3 leaves a 7 x 7 square in the middle of the 13 x 13 image.
            if (mark == 2) p.Fill(cl::Rect(r.Left + 3, r.Top + 3, r.Right - 3, r.Bottom - 3), ink);
        }
    };
}

void CheckRadioElement(SkinBuilder& b, cl::ustring name, bool radio, const P& c) {
    SkinSection& s = b.Control(std::move(name), u"checkradio");
    // One flat patch of panel serves as both the normal and the active face, so hovering shows in
    // the check image alone, through the active image tiles below.
    const TilePaint back = BoxPaint(c.Panel, c.Panel, c.Panel, 0);
    s.Picture(u"pictureindex", 0).Tile(u"skinrect", 150, 20, back);
    Stretchable(s, 150, 20, 2);
    // The image area from (2, 4) to (15, 17) is 13 x 13, the size of the image tiles, so the two
    // must change together. The text begins at x 20, five pixels after the image.
    s.Font(c.Text)
        .Colour(u"activefontcolor", c.Text)
        .Colour(u"unenabledfontcolor", c.TextDisabled)
        .Colour(u"framefontcolor", c.Text)
        .Tile(u"activeskinrect", 150, 20, back)
        .Rect(u"checkimagearea", cl::Rect(2, 4, 15, 17))
        .Rect(u"textarea", cl::Rect(20, 0, 148, 20));
    // Each row holds a key and the mark, hot and enabled arguments for CheckImage. The row {2, 1,
    // 1}, for example, draws the grayed state, hot and enabled; {1, 0, 0} draws a checked image
    // that is disabled.
    const std::array<std::pair<cl::ustring_view, std::array<int, 3>>, 8> images{{
        {u"checkimagerect", {1, 0, 1}},
        {u"uncheckimagerect", {0, 0, 1}},
        {u"activecheckimagerect", {1, 1, 1}},
        {u"activeuncheckimagerect", {0, 1, 1}},
        {u"unenabledcheckimagerect", {1, 0, 0}},
        {u"unenableduncheckimagerect", {0, 0, 0}},
        {u"grayedcheckimagerect", {2, 0, 1}},
        {u"activegrayedcheckimagerect", {2, 1, 1}},
    }};
    for (const auto& [key, how] : images) s.Tile(key, 13, 13, CheckImage(c, radio, how[0], how[1] != 0, how[2] != 0));
}

// A panel filled with fill, outlined in border (none when equal).
SkinSection& PanelElement(SkinBuilder& b, cl::ustring name, int w, int h, TilePaint paint, const P& c, int corner = 3) {
    // The look comes wholly from paint; this helper adds the tile, the corner points and the text
    // colour. corner must cover the lines paint draws along the edges, since what lies between the
    // corner points is stretched. A one-pixel outline fits within the 2 that the callers pass as
    // well as within the default of 3.
    SkinSection& s = b.Control(std::move(name), u"panel");
    s.Picture(u"pictureindex", 0).Tile(u"skinrect", w, h, std::move(paint));
    Stretchable(s, w, h, corner);
    return s.Font(c.Text);
}

void GroupBoxElement(SkinBuilder& b, const P& c) {
    // band sets the caption's height: its fill takes rows 1 to 21 and the line below it row 22.
    // The caption rectangle therefore ends at 23, which is band + 1.
    const int w = 120, h = 80, band = 22;
    const TilePaint paint = [=](SkinPainter& p, const R& r) {
        p.Box(r, c.Panel, c.PanelBorder, 2, c.Panel);
        p.Fill(cl::Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Top + band), Blend(c.Panel, c.AccentLight, 55));
        p.HLine(r.Left + 1, r.Right - 2, r.Top + band, c.PanelBorder);
    };
    SkinSection& s = b.Control(u"groupbox", u"panel");
    s.Picture(u"pictureindex", 0).Tile(u"skinrect", w, h, paint);
    // The upper corner points lie at y 23, just below the caption line, so a taller group box
    // keeps its band and line at the drawn height. The client part starts two pixels further down,
    // at 25.
    s.Cut(CutAt({4, band + 1}, {w - 4, band + 1}, {4, h - 4}, {w - 4, h - 4}, cl::Rect(4, band + 3, w - 4, h - 4)),
          NinePieceRows::Division)
        .Rect(u"captionrect", cl::Rect(0, 0, w, band + 1))
        .Font(c.Accent, true);
}

TilePaint FieldPaint(std::uint32_t fill, std::uint32_t border, const P& c) {
    return BoxPaint(fill, border, c.Panel, 1);
}

// A field with a button: the button's place lies inside the element, right of
// the client part, and its normal face is drawn there; its other states are
// pictures of the button's size.
void EditElement(SkinBuilder& b, cl::ustring name, int h, bool withButton, const P& c) {
    // The button is a square four pixels lower than the field. For a height of 21 it is 17 x 17
    // and lies from (101, 2) to (118, 19), which leaves two pixels free above, below and to the
    // right.
    const int w = 120, bw = h - 4;
    const R button = cl::Rect(w - bw - 2, 2, w - 2, h - 2);
    // Lays the grip marks over whatever face it is given. The normal face inside the field and the
    // separate button tiles all pass through here, so they carry the same sign.
    const auto dots = [](TilePaint base, std::uint32_t ink) -> TilePaint {
        return [=](SkinPainter& p, const R& r) {
            base(p, r);
            p.Grip(r, false, ink);
        };
    };
    // Makes a field tile for one border colour; the normal and the active field differ in nothing
    // else. The button's place is relative to the element, so it must be shifted by r.Left and
    // r.Top, or it would be painted near the picture's origin instead of inside this tile.
    const auto field = [=](std::uint32_t border) -> TilePaint {
        const TilePaint plain = FieldPaint(c.Window, border, c);
        if (!withButton) return plain;
        return [=](SkinPainter& p, const R& r) {
            plain(p, r);
            dots(BoxPaint(c.Face, c.Face, c.Window, 0), c.Text)(
                p, cl::Rect(r.Left + button.Left, r.Top + button.Top, r.Left + button.Right, r.Top + button.Bottom));
        };
    };
    SkinSection& s = b.Control(std::move(name), u"edit");
    s.Picture(u"pictureindex", 0).Tile(u"skinrect", w, h, field(c.Border));
    // With a button at x 101 the right corner points move in to 99. The button then lies wholly in
    // the fixed right part and keeps its width when the field grows wider. Without a button they
    // stay three pixels from the edge, at 117.
    const int right = withButton ? button.Left - 2 : w - 3;
    s.Cut(CutAt({3, 3}, {right, 3}, {3, h - 3}, {right, h - 3}, cl::Rect(3, 3, right, h - 3)), NinePieceRows::Division);
    s.Font(c.Text)
        .Colour(u"disabledfontcolor", c.TextDisabled)
        .Colour(u"activefontcolor", c.Text)
        .Tile(u"activeskinrect", w, h, field(c.Accent));
    // What follows belongs to the button alone, so a plain field stops here. The state tiles are
    // bw x (h - 4), exactly the size of buttonrect, because they replace the face that is drawn
    // into the field.
    if (!withButton) return;
    s.Rect(u"buttonrect", button)
        .Tile(u"activebuttonrect", bw, h - 4, dots(BoxPaint(c.FaceHot, c.BorderHot, c.Window, 1), c.Text))
        .Tile(u"downbuttonrect", bw, h - 4, dots(BoxPaint(c.FacePressed, c.Accent, c.Window, 1), c.Text))
        .Tile(u"unenabledbuttonrect", bw, h - 4,
              dots(BoxPaint(c.FaceDisabled, c.FaceDisabled, c.Window, 0), c.TextDisabled));
}

void EditElements(SkinBuilder& b, const P& c) {
    EditElement(b, u"edit", 21, false, c);
    EditElement(b, u"buttonedit", 21, true, c);
    SkinSection& memo = b.Control(u"memo", u"memo");
    memo.Picture(u"pictureindex", 0).Tile(u"skinrect", 120, 60, FieldPaint(c.Window, c.Border, c));
    Stretchable(memo, 120, 60, 3);
    memo.Font(c.Text)
        .Colour(u"disabledfontcolor", c.TextDisabled)
        .Colour(u"activefontcolor", c.Text)
        .Tile(u"activeskinrect", 120, 60, FieldPaint(c.Window, c.Accent, c))
        .Colour(u"bgcolor", c.Window)
        .Colour(u"activebgcolor", c.Window);
}

// Up and down (or left and right) halves drawn into a field or a bar.
TilePaint SpinHalf(std::uint32_t fill, std::uint32_t border, std::uint32_t back, ArrowDirection direction,
                   std::uint32_t ink) {
    // Radius 0 keeps the halves square, so no rounded corners open gaps between them. The arrow
    // has size 3 because a half can be as low as 7 rows, in the status bar's spin edit.
    return WithArrow(BoxPaint(fill, border, back, 0), direction, ink, 3);
}

void SpinEditElement(SkinBuilder& b, cl::ustring name, int h, const P& c) {
    // The division rounds down: a field 18 high gives halves of 7 rows, up on rows 2 to 8 and down
    // on rows 9 to 15. The down half is measured from the bottom edge, so the margin of two pixels
    // there holds for odd heights too.
    const int w = 120, bw = 16, bh = (h - 3) / 2;
    const R up = cl::Rect(w - bw - 2, 2, w - 2, 2 + bh);
    const R down = cl::Rect(w - bw - 2, h - 2 - bh, w - 2, h - 2);
    // The resting buttons are part of the field picture. They are painted at up and down, the same
    // rectangles that are written as upbuttonrect and downbuttonrect, so the drawn and the
    // recorded places cannot drift apart.
    const TilePaint field = [=](SkinPainter& p, const R& r) {
        p.Box(r, c.Window, c.Border, 1, c.Panel);
        SpinHalf(c.Face, c.Face, c.Window, ArrowDirection::Up,
                 c.Text)(p, cl::Rect(r.Left + up.Left, r.Top + up.Top, r.Left + up.Right, r.Top + up.Bottom));
        SpinHalf(c.Face, c.Face, c.Window, ArrowDirection::Down,
                 c.Text)(p, cl::Rect(r.Left + down.Left, r.Top + down.Top, r.Left + down.Right, r.Top + down.Bottom));
    };
    SkinSection& s = b.Control(std::move(name), u"spinedit");
    s.Picture(u"pictureindex", 0).Tile(u"skinrect", w, h, field);
    // The right corner points lie at 120 - 16 - 4 = 100 and the buttons start at 102, so both
    // buttons belong to the fixed right part and follow the field's right edge.
    s.Cut(CutAt({3, 3}, {w - bw - 4, 3}, {3, h - 3}, {w - bw - 4, h - 3}, cl::Rect(3, 3, w - bw - 4, h - 3)),
          NinePieceRows::Division)
        .Font(c.Text)
        .Colour(u"activefontcolor", c.Text)
        .Colour(u"disabledfontcolor", c.TextDisabled)
        .Tile(u"activeskinrect", w, h, field)
        .Rect(u"upbuttonrect", up)
        .Tile(u"activeupbuttonrect", bw, bh, SpinHalf(c.FaceHot, c.BorderHot, c.Window, ArrowDirection::Up, c.Text))
        .Tile(u"downupbuttonrect", bw, bh, SpinHalf(c.FacePressed, c.Accent, c.Window, ArrowDirection::Up, c.Text))
        .Rect(u"downbuttonrect", down)
        .Tile(u"activedownbuttonrect", bw, bh, SpinHalf(c.FaceHot, c.BorderHot, c.Window, ArrowDirection::Down, c.Text))
        .Tile(u"downdownbuttonrect", bw, bh, SpinHalf(c.FacePressed, c.Accent, c.Window, ArrowDirection::Down, c.Text));
}

void SpinAndUpDownElements(SkinBuilder& b, const P& c) {
    SpinEditElement(b, u"spinedit", 21, c);
    for (const bool vertical : {false, true}) {
        // The picture is two squares of 17 pixels: side by side in 34 x 17 for the horizontal
        // form, one above the other in 17 x 34 for the vertical one.
        const int uw = vertical ? 17 : 34, uh = vertical ? 34 : 17;
        const R first = vertical ? cl::Rect(0, 0, 17, 17) : cl::Rect(0, 0, 17, 17);
        const R second = vertical ? cl::Rect(0, 17, 17, 34) : cl::Rect(17, 0, 34, 17);
        const ArrowDirection d1 = vertical ? ArrowDirection::Up : ArrowDirection::Left;
        const ArrowDirection d2 = vertical ? ArrowDirection::Down : ArrowDirection::Right;
        // Bounds takes a width and a height where Rect takes the right and bottom edges. The
        // second square of the horizontal form thus starts at x 17 and is again 17 wide.
        const TilePaint whole = [=](SkinPainter& p, const R& r) {
            SpinHalf(c.Face, c.Border, c.Panel, d1, c.Text)(p,
                                                            cl::Bounds(r.Left + first.Left, r.Top + first.Top, 17, 17));
            SpinHalf(c.Face, c.Border, c.Panel, d2,
                     c.Text)(p, cl::Bounds(r.Left + second.Left, r.Top + second.Top, 17, 17));
        };
        SkinSection& u = b.Control(vertical ? u"vupdown" : u"hupdown", u"updown");
        // No nine-piece cut: the up-down's reader keeps none (its buttons are whole pictures).
        u.Picture(u"pictureindex", 0).Tile(u"skinrect", uw, uh, whole);
        // The state tiles reuse d1 and d2, the directions drawn in the whole picture, so a button
        // keeps its arrow when it turns hot or pressed.
        u.Rect(u"upbuttonrect", first)
            .Tile(u"activeupbuttonrect", 17, 17, SpinHalf(c.FaceHot, c.BorderHot, c.Panel, d1, c.Text))
            .Tile(u"downupbuttonrect", 17, 17, SpinHalf(c.FacePressed, c.Accent, c.Panel, d1, c.Text))
            .Rect(u"downbuttonrect", second)
            .Tile(u"activedownbuttonrect", 17, 17, SpinHalf(c.FaceHot, c.BorderHot, c.Panel, d2, c.Text))
            .Tile(u"downdownbuttonrect", 17, 17, SpinHalf(c.FacePressed, c.Accent, c.Panel, d2, c.Text));
    }
}

// A scroll bar: the up button, which raises the position, at the right or
// bottom end, the down button at the left or top end, each in a fixed end part
// of the picture, so that only the track between them stretches and the
// up button follows the far end when the bar grows.
void ScrollBarElement(SkinBuilder& b, cl::ustring name, bool vertical, const P& c) {
    // len is just the drawn length; the bar stretches from it. The horizontal form is 120 x 17
    // with the down button at x 0 to 17 and the up button at 103 to 120, which leaves a track of
    // 86 pixels between them.
    const int len = 120, th = 17;
    const int w = vertical ? th : len, h = vertical ? len : th;
    const R down = cl::Rect(0, 0, th, th);
    const R up = vertical ? cl::Rect(0, len - th, th, len) : cl::Rect(len - th, 0, len, th);
    // The arrows point away from the track, not in the sense of the button names. The down button
    // sits at the left or top end, so its arrow points left or up.
    const ArrowDirection toDown = vertical ? ArrowDirection::Up : ArrowDirection::Left;
    const ArrowDirection toUp = vertical ? ArrowDirection::Down : ArrowDirection::Right;
    // The track colour is also the ground of the button and thumb tiles, so a tile laid over the
    // bar shows no seam around its shape.
    const std::uint32_t track = Blend(c.Panel, c.Border, 18);
    const auto button = [&](std::uint32_t fill, std::uint32_t ink, ArrowDirection direction) {
        return WithArrow(BoxPaint(fill, fill, track, 0), direction, ink, 4);
    };
    const TilePaint whole = [=](SkinPainter& p, const R& r) {
        p.Fill(r, track);
        // At rest a button has the track colour as its face and TextDisabled as its ink, so just a
        // faint arrow shows until an active or down tile takes its place.
        button(track, c.TextDisabled, toDown)(p, cl::Bounds(r.Left + down.Left, r.Top + down.Top, th, th));
        button(track, c.TextDisabled, toUp)(p, cl::Bounds(r.Left + up.Left, r.Top + up.Top, th, th));
    };
    const int tw = vertical ? th : 30, tht = vertical ? 30 : th;
    const auto thumb = [&](std::uint32_t fill) {
        return [=](SkinPainter& p, const R& r) {
            p.Fill(r, track);
            // The visible thumb is narrower than its tile: 4 pixels are left free on each side
            // across the bar and 1 at each end along it. In the horizontal 30 x 17 tile that gives
            // a body of 28 x 9, and the rest shows the track colour.
            const R inner = vertical ? cl::Rect(r.Left + 4, r.Top + 1, r.Right - 4, r.Bottom - 1)
                                     : cl::Rect(r.Left + 1, r.Top + 4, r.Right - 1, r.Bottom - 4);
            p.Box(inner, fill, fill, 1, track);
        };
    };
    SkinSection& s = b.Control(std::move(name), u"scrollbar");
    s.Picture(u"pictureindex", 0).Tile(u"skinrect", w, h, whole);
    // The end parts reach one pixel into the track, so that a button's edge
    // lies beyond the corner point and the button moves with the far end.
    const int end = th + 1, across = 2;
    // For the horizontal bar the corner points come to x 18 and 102, and the up button starts at
    // 103, one pixel past the right ones. The vertical bar uses the same numbers along y, with the
    // roles of end and across exchanged.
    if (vertical)
        s.Cut(CutAt({across, end}, {w - across, end}, {across, h - end}, {w - across, h - end},
                    cl::Rect(across, end, w - across, h - end)),
              NinePieceRows::Division);
    else
        s.Cut(CutAt({end, across}, {w - end, across}, {end, h - across}, {w - end, h - across},
                    cl::Rect(end, across, w - end, h - across)),
              NinePieceRows::Division);
    // The track area is the exact gap between the buttons, x 17 to 103 in the horizontal form. It
    // is one pixel longer at each end than the stretched middle, because the fixed end parts reach
    // that far into the track.
    s.Rect(u"trackarea", vertical ? cl::Rect(0, th, th, len - th) : cl::Rect(th, 0, len - th, th))
        .Rect(u"upbuttonrect", up)
        .Tile(u"activeupbuttonrect", th, th, button(Blend(track, c.Border, 35), c.Text, toUp))
        .Tile(u"downupbuttonrect", th, th, button(c.BorderHot, c.TextOnAccent, toUp))
        .Rect(u"downbuttonrect", down)
        .Tile(u"activedownbuttonrect", th, th, button(Blend(track, c.Border, 35), c.Text, toDown))
        .Tile(u"downdownbuttonrect", th, th, button(c.BorderHot, c.TextOnAccent, toDown))
        .Tile(u"thumbrect", tw, tht, thumb(Blend(c.Border, track, 20)))
        .Tile(u"activethumbrect", tw, tht, thumb(Blend(c.Border, c.Text, 25)))
        .Tile(u"downthumbrect", tw, tht, thumb(c.Accent))
        .Int(u"thumboffset1", 4)
        .Int(u"thumboffset2", 4)
        .Bool(u"thumbstretcheffect", false)
        .Int(u"thumbminsize", 14);
}

// A list, with a caption band above the items when `caption`.
void ListElement(SkinBuilder& b, cl::ustring name, cl::ustring_view kind, const P& c, bool caption = false) {
    // band is 0 without a caption, and the code that uses it runs just when there is one. With a
    // caption the band's fill takes rows 1 to 19 and its line row 20.
    const int w = 120, h = 80, iw = 100, ih = 18, band = caption ? 20 : 0;
    const TilePaint field = FieldPaint(c.Window, c.Border, c);
    const TilePaint paint = !caption ? field : [=](SkinPainter& p, const R& r) {
        // The plain field is painted first and the band goes on top. The band is inset by one
        // pixel at the top and sides, which keeps the field's outline visible around it.
        field(p, r);
        p.Fill(cl::Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Top + band), Blend(c.Panel, c.AccentLight, 55));
        p.HLine(r.Left + 1, r.Right - 2, r.Top + band, c.Border);
    };
    SkinSection& s = b.Control(std::move(name), kind);
    s.Picture(u"pictureindex", 0).Tile(u"skinrect", w, h, paint);
    if (caption) {
        // The upper corner points lie at y 21, below the band and its line, so both keep their
        // height when the list grows. The font named caption is written here besides the item font
        // that follows for both forms.
        s.Cut(CutAt({2, band + 1}, {w - 2, band + 1}, {2, h - 2}, {w - 2, h - 2}, cl::Rect(2, band + 1, w - 2, h - 2)),
              NinePieceRows::Division)
            .Rect(u"captionrect", cl::Rect(0, 0, w, band))
            .Font(c.Text, true, u"caption");
    } else {
        Stretchable(s, w, h, 2);
    }
    // Item faces and text colours go in pairs: the active item is full accent with TextOnAccent,
    // the focused one light accent with normal text. Changing one of a pair alone can make the
    // text unreadable. The scroll bar names refer to the sections that ControlElements creates
    // through ScrollBarElement, so a renamed bar must be renamed here too.
    s.Tile(u"itemrect", iw, ih, BoxPaint(c.Window, c.Window, c.Window, 0))
        .Tile(u"activeitemrect", iw, ih, BoxPaint(c.Accent, c.Accent, c.Window, 0))
        .Tile(u"focusitemrect", iw, ih, BoxPaint(c.AccentLight, c.BorderHot, c.Window, 0))
        .Int(u"itemleftoffset", 2)
        .Int(u"itemrightoffset", 2)
        .Rect(u"itemtextrect", cl::Rect(4, 0, iw - 4, ih))
        .Font(c.Text)
        .Colour(u"activefontcolor", c.TextOnAccent)
        .Colour(u"focusfontcolor", c.Text)
        .Str(u"hscrollbarname", u"hscrollbar")
        .Str(u"vscrollbarname", u"vscrollbar")
        .Str(u"bothhscrollbarname", u"bothhscrollbar")
        .Bool(u"showfocus", false);
    // The kind decides, not the name, so captionchecklistbox gets its check images as well. The
    // check place from (3, 2) to (16, 15) is 13 x 13, the size CheckImage is drawn for.
    if (kind == u"checklistbox")
        s.Rect(u"itemcheckrect", cl::Rect(3, 2, 16, 15))
            .Tile(u"checkimagerect", 13, 13, CheckImage(c, false, 1, false, true))
            .Tile(u"uncheckimagerect", 13, 13, CheckImage(c, false, 0, false, true));
}

void ComboBoxElement(SkinBuilder& b, cl::ustring name, int h, const P& c) {
    const int w = 120, bw = 17;
    // The button lies inside the field's one-pixel outline: for a height of 21 it runs from (102,
    // 1) to (119, 20). That is 17 x 19, the bw x (h - 2) of the button tiles below.
    const R button = cl::Rect(w - bw - 1, 1, w - 1, h - 1);
    // Fill and border are the same colour here, so the button has no outline of its own and at
    // rest merges with the field.
    const auto face = [&](std::uint32_t fill, std::uint32_t ink) {
        return WithArrow(BoxPaint(fill, fill, c.Window, 0), ArrowDirection::Down, ink, 4);
    };
    const auto field = [=](std::uint32_t border) -> TilePaint {
        return [=](SkinPainter& p, const R& r) {
            p.Box(r, c.Window, border, 1, c.Panel);
            face(c.Window, c.Text)(
                p, cl::Rect(r.Left + button.Left, r.Top + button.Top, r.Left + button.Right, r.Top + button.Bottom));
        };
    };
    SkinSection& s = b.Control(std::move(name), u"combobox");
    s.Picture(u"pictureindex", 0).Tile(u"skinrect", w, h, field(c.Border));
    // The right corner points lie at 101, one pixel before the button, which therefore stays fixed
    // at the right. The item tiles fill the client part: for a height of 21 that is (3, 3) to
    // (101, 18), hence 98 x 15. Active and focused are the other way round from ListElement: here
    // the focused item is full accent with TextOnAccent. The drop-down list is found by name, in
    // the section listbox.
    s.Cut(CutAt({3, 3}, {w - bw - 2, 3}, {3, h - 3}, {w - bw - 2, h - 3}, cl::Rect(3, 3, w - bw - 2, h - 3)),
          NinePieceRows::Division)
        .Tile(u"activeskinrect", w, h, field(c.Accent))
        .Tile(u"itemrect", 98, h - 6, BoxPaint(c.Window, c.Window, c.Window, 0))
        .Tile(u"activeitemrect", 98, h - 6, BoxPaint(c.AccentLight, c.AccentLight, c.Window, 0))
        .Tile(u"focusitemrect", 98, h - 6, BoxPaint(c.Accent, c.Accent, c.Window, 0))
        .Int(u"itemleftoffset", 1)
        .Int(u"itemrightoffset", 1)
        .Rect(u"itemtextrect", cl::Rect(3, 0, 95, h - 6))
        .Font(c.Text)
        .Colour(u"focusfontcolor", c.TextOnAccent)
        .Colour(u"activefontcolor", c.Text)
        .Rect(u"buttonrect", button)
        .Tile(u"activebuttonrect", bw, h - 2, face(c.AccentLight, c.Accent))
        .Tile(u"downbuttonrect", bw, h - 2, face(c.FacePressed, c.Accent))
        .Tile(u"unenabledbuttonrect", bw, h - 2, face(c.FaceDisabled, c.TextDisabled))
        .Bool(u"itemstretcheffect", true)
        .Bool(u"focusitemstretcheffect", true)
        .Str(u"listboxname", u"listbox")
        .Bool(u"showfocus", false);
}

void TabElement(SkinBuilder& b, cl::ustring name, const P& c) {
    const int w = 120, h = 80, tw = 60, th = 24;
    const auto tab = [=](std::uint32_t fill, std::uint32_t line, bool raised) -> TilePaint {
        return [=](SkinPainter& p, const R& r) {
            p.Fill(r, c.Panel);
            // A tab that is not raised starts two pixels lower inside a tile of the same size, so
            // the active and focused tabs stand out above their neighbours.
            const R shape = cl::Rect(r.Left, r.Top + (raised ? 0 : 2), r.Right, r.Bottom);
            p.Box(shape, fill, c.PanelBorder, 2, c.Panel);
            // This repaints the bottom row that Box has just outlined. A raised tab gets its own
            // fill there and opens into the page below; the others get the border colour and look
            // closed.
            p.Fill(cl::Rect(shape.Left + 1, shape.Bottom - 1, shape.Right - 1, shape.Bottom),
                   raised ? fill : c.PanelBorder);
            // Passing the fill as line means no stripe, which is how the resting tab asks for
            // none. Otherwise the stripe takes the top two rows of the shape.
            if (line != fill) p.Fill(cl::Rect(shape.Left + 1, shape.Top, shape.Right - 1, shape.Top + 2), line);
        };
    };
    SkinSection& s = b.Control(std::move(name), u"tab");
    s.Picture(u"pictureindex", 0).Tile(u"skinrect", w, h, BoxPaint(c.Window, c.PanelBorder, c.Panel, 0));
    Stretchable(s, w, h, 2);
    s.Tile(u"tabrect", tw, th, tab(c.Face, c.Face, false))
        .Tile(u"activetabrect", tw, th, tab(c.Window, c.Accent, true))
        .Tile(u"focustabrect", tw, th, tab(c.Window, c.Accent, true))
        .Tile(u"mouseintabrect", tw, th, tab(c.FaceHot, c.BorderHot, false))
        .Int(u"tableftoffset", 4)
        .Int(u"tabrightoffset", 4)
        .Font(c.Text)
        .Colour(u"activefontcolor", c.Accent)
        .Colour(u"focusfontcolor", c.Accent)
        .Colour(u"mouseinfontcolor", c.Text)
        .Str(u"updown", u"hupdown")
        .Bool(u"showfocus", false);
}

void GaugeElement(SkinBuilder& b, cl::ustring name, bool vertical, const P& c, int thickness = 16) {
    const int w = vertical ? thickness : 150, h = vertical ? 150 : thickness;
    SkinSection& s = b.Control(std::move(name), u"gauge");
    s.Picture(u"pictureindex", 0).Tile(u"skinrect", w, h, FieldPaint(Blend(c.Window, c.Panel, 60), c.Border, c));
    Stretchable(s, w, h, 3);
    // The progress area is inset by two pixels on each side, so the progress tile is four pixels
    // thinner than the gauge: 12 for the default thickness of 16 and 10 for the status bar's 14.
    // In the vertical form width and height change places.
    s.Rect(u"progressarea", cl::Rect(2, 2, w - 2, h - 2))
        .Tile(u"progressrect", vertical ? thickness - 4 : 20, vertical ? 20 : thickness - 4,
              BoxPaint(c.Accent, c.Accent, c.Accent, 0))
        .Bool(u"vertical", vertical)
        .Int(u"beginoffset", 0)
        .Int(u"endoffset", 0)
        .Bool(u"progressstretch", true)
        .Font(c.Text);
}

void LabelElement(SkinBuilder& b, cl::ustring name, int w, int h, TilePaint paint, std::uint32_t text, bool bold) {
    SkinSection& s = b.Control(std::move(name), u"label");
    s.Picture(u"pictureindex", 0).Tile(u"skinrect", w, h, std::move(paint));
    Stretchable(s, w, h, 2);
    s.Font(text, bold);
}

void TreeAndPlainElements(SkinBuilder& b, const P& c) {
    const auto plusMinus = [=](bool plus) -> TilePaint {
        return [=](SkinPainter& p, const R& r) {
            p.Box(r, c.Window, c.Border, 0, c.Window);
            // The line ends are given as the last pixel to paint. In the 9 x 9 tile the bar covers
            // x 2 to 6 in row 4, and the upright of the plus covers y 2 to 6 in column 4, so both
            // cross in the exact middle.
            p.HLine(r.Left + 2, r.Right - 3, r.Top + 4, c.Text);
            if (plus) p.VLine(r.Left + 4, r.Top + 2, r.Bottom - 3, c.Text);
        };
    };
    // The tree, list view and rich edit tiles are a single colour without an outline, so they need
    // no corner points: there is no edge that stretching could distort. The same colour is
    // repeated as bgcolor and has to change with the tile.
    SkinSection& tree = b.Control(u"treeview", u"treeview");
    tree.Picture(u"pictureindex", 0)
        .Tile(u"skinrect", 8, 8, BoxPaint(c.Window, c.Window, c.Window, 0))
        .Font(c.Text)
        .Colour(u"bgcolor", c.Window)
        .Tile(u"expandimagerect", 9, 9, plusMinus(true))
        .Tile(u"noexpandimagerect", 9, 9, plusMinus(false));
    SkinSection& list = b.Control(u"listview", u"listview");
    list.Picture(u"pictureindex", 0)
        .Tile(u"skinrect", 8, 8, BoxPaint(c.Window, c.Window, c.Window, 0))
        .Font(c.Text)
        .Colour(u"bgcolor", c.Window);
    SkinSection& rich = b.Control(u"richedit", u"richedit");
    rich.Picture(u"pictureindex", 0)
        .Tile(u"skinrect", 8, 8, BoxPaint(c.Window, c.Window, c.Window, 0))
        .Font(c.Text)
        .Colour(u"bgcolor", c.Window);
    SkinSection& std = b.Control(u"stdlabel", u"stdlabel");
    std.Picture(u"pictureindex", 0)
        .Tile(u"skinrect", 8, 8, BoxPaint(c.Panel, c.Panel, c.Panel, 0))
        .Font(c.Text)
        .Colour(u"activefontcolor", c.Accent);
    SkinSection& bevel = b.Control(u"bevel", u"bevel");
    bevel.Picture(u"pictureindex", 0)
        .Tile(u"skinrect", 8, 8, BoxPaint(c.Panel, c.PanelBorder, c.Panel, 0))
        .Colour(u"lightcolor", c.Window)
        .Colour(u"darkcolor", c.PanelBorder);
}

void BarElements(SkinBuilder& b, const P& c) {
    const auto bar = [=](bool lineBelow) -> TilePaint {
        return [=](SkinPainter& p, const R& r) {
            p.Fill(r, c.Panel);
            p.HLine(r.Left, r.Right - 1, lineBelow ? r.Bottom - 1 : r.Top, c.PanelBorder);
        };
    };
    // The items area ends at y 21 because bar(true) draws its line in row 21, the last of the 22,
    // and the items would otherwise cover it. The item and button names must match the objects
    // that MenuObjects and MenuBarButtons create.
    SkinSection& menuBar = b.Control(u"mainmenubar", u"mainmenubar");
    menuBar.Picture(u"pictureindex", 0)
        .Tile(u"skinrect", 100, 22, bar(true))
        .Rect(u"itemsrect", cl::Rect(2, 0, 98, 21))
        .Str(u"menubaritem", u"mainmenubaritem")
        .Str(u"closebutton", u"menubarclosebutton")
        .Str(u"maxbutton", u"menubarmaxbutton")
        .Str(u"minbutton", u"menubarminbutton")
        .Str(u"sysmenubutton", u"menubarsysmenubutton")
        .Colour(u"trackmarkcolor", c.TextDisabled)
        .Colour(u"trackmarkactivecolor", c.Accent)
        .Bool(u"stretcheffect", false)
        .Bool(u"itemtransparent", false);
    SkinSection& app = b.Control(u"appmenu", u"appmenu");
    app.Picture(u"pictureindex", 0).Tile(u"skinrect", 60, 40, BoxPaint(c.Panel, c.PanelBorder, c.Panel, 0));
    Stretchable(app, 60, 40, 3);
    app.Font(c.Text).Colour(u"activefontcolor", c.Accent).Colour(u"disabledfontcolor", c.TextDisabled);
}

// A groove along the middle and a thumb that lies across it.
void TrackBarElement(SkinBuilder& b, cl::ustring name, bool vertical, const P& c) {
    const std::uint32_t key = b.SheetBackground;
    const int len = 120, th = 22, tw = 11;
    const int w = vertical ? th : len, h = vertical ? len : th;
    const TilePaint groove = [=](SkinPainter& p, const R& r) {
        p.Fill(r, c.Panel);
        // The groove is four pixels thick around the middle: in the horizontal form th / 2 is 11,
        // so it takes rows 9 to 12. It stops six pixels before each end, the same six that
        // trackarea leaves out below.
        const int mid = vertical ? r.Left + th / 2 : r.Top + th / 2;
        const R line = vertical ? cl::Rect(mid - 2, r.Top + 6, mid + 2, r.Bottom - 6)
                                : cl::Rect(r.Left + 6, mid - 2, r.Right - 6, mid + 2);
        p.Box(line, Blend(c.Panel, c.Border, 35), c.Border, 1, c.Panel);
    };
    const TilePaint hotGroove = [=](SkinPainter& p, const R& r) {
        groove(p, r);
        p.Frame(r, Blend(c.Panel, c.BorderHot, 40));
    };
    const auto thumb = [=](std::uint32_t fill, std::uint32_t border) -> TilePaint {
        return [=](SkinPainter& p, const R& r) {
            // The tile is filled with the key colour and Box gets it as its ground, so the pixels
            // outside the rounded corners keep the colour that buttontransparentcolor names. Any
            // other ground would show as corners around the thumb.
            p.Fill(r, key);
            p.Box(r, fill, border, 2, key);
        };
    };
    SkinSection& s = b.Control(std::move(name), u"trackbar");
    s.Picture(u"pictureindex", 0).Tile(u"skinrect", w, h, groove);
    Stretchable(s, w, h, 6);
    // The thumb is th - 4 = 18 across the bar and 11 along it, so it is 11 x 18 in the horizontal
    // form and 18 x 11 in the vertical one. It covers the four-pixel groove with room to spare on
    // both sides.
    s.Tile(u"activeskinrect", w, h, hotGroove)
        .Rect(u"trackarea", vertical ? cl::Rect(0, 6, th, len - 6) : cl::Rect(6, 0, len - 6, th))
        .Tile(u"buttonrect", vertical ? th - 4 : tw, vertical ? tw : th - 4, thumb(c.Face, c.Border))
        .Tile(u"activebuttonrect", vertical ? th - 4 : tw, vertical ? tw : th - 4, thumb(c.FaceHot, c.BorderHot))
        .Bool(u"vertical", vertical)
        .Bool(u"buttontransparent", true)
        .Colour(u"buttontransparentcolor", key);
}

void GridElement(SkinBuilder& b, const P& c) {
    const int cw = 60, ch = 18;
    const TilePaint fixed = [=](SkinPainter& p, const R& r) {
        p.Fill(r, Blend(c.Panel, c.PanelBorder, 20));
        // A fixed cell draws just its bottom and right lines. Its neighbours supply the other two,
        // so adjoining cells are parted by one line and not by a double one.
        p.HLine(r.Left, r.Right - 1, r.Bottom - 1, c.PanelBorder);
        p.VLine(r.Right - 1, r.Top, r.Bottom - 1, c.PanelBorder);
    };
    SkinSection& s = b.Control(u"grid", u"grid");
    // The selected cell is full accent and needs the TextOnAccent set as selectfontcolor; the
    // focused one is light accent and keeps the normal text. The second Font call writes a bold
    // font named fixed beside the cells' own font.
    s.Picture(u"pictureindex", 0)
        .Tile(u"skinrect", 8, 8, BoxPaint(c.Window, c.Window, c.Window, 0))
        .Tile(u"fixedcellrect", cw, ch, fixed)
        .Tile(u"selectcellrect", cw, ch, BoxPaint(c.Accent, c.Accent, c.Window, 0))
        .Tile(u"focuscellrect", cw, ch, BoxPaint(c.AccentLight, c.BorderHot, c.Window, 0))
        .Int(u"fixedcellleftoffset", 2)
        .Int(u"fixedcellrightoffset", 2)
        .Rect(u"fixedcelltextrect", cl::Rect(3, 0, cw - 3, ch))
        .Int(u"cellleftoffset", 1)
        .Int(u"cellrightoffset", 1)
        .Rect(u"celltextrect", cl::Rect(3, 0, cw - 3, ch))
        .Colour(u"linescolor", Blend(c.Window, c.PanelBorder, 60))
        .Colour(u"bgcolor", c.Window)
        .Font(c.Text)
        .Colour(u"selectfontcolor", c.TextOnAccent)
        .Colour(u"focusfontcolor", c.Text)
        .Font(c.Text, true, u"fixed")
        .Bool(u"fixedcellstretcheffect", true)
        .Bool(u"cellstretcheffect", true)
        .Bool(u"showfocus", false);
}

void ControlBarElement(SkinBuilder& b, const P& c) {
    const std::uint32_t key = b.SheetBackground;
    const TilePaint bar = BoxPaint(c.Panel, c.Panel, c.Panel, 0);
    const TilePaint item = [=](SkinPainter& p, const R& r) {
        // Item and grip tiles are laid on the key colour, which is given again below as
        // itemtransparentcolor and griptransparentcolor. All of these come from the one key
        // variable and should stay that way.
        p.Fill(r, key);
        p.Box(r, c.Panel, c.PanelBorder, 2, key);
    };
    const auto grip = [=](bool vertical) -> TilePaint {
        return [=](SkinPainter& p, const R& r) {
            p.Fill(r, key);
            p.Grip(r, vertical, c.PanelBorder);
        };
    };
    SkinSection& s = b.Control(u"controlbar", u"controlbar");
    s.Picture(u"pictureindex", 0).Tile(u"skinrect", 100, 30, bar);
    Stretchable(s, 100, 30, 2);
    // The h and v in the grip keys do not match the shape of the grips: hgriprect is an upright 6
    // x 20 tile and takes the vertical grip, while vgriprect is 20 x 6 and takes the other one.
    s.Tile(u"itemrect", 60, 26, item)
        .Tile(u"hgriprect", 6, 20, grip(true))
        .Tile(u"vgriprect", 20, 6, grip(false))
        .Int(u"gripoffset1", 2)
        .Int(u"gripoffset2", 2)
        .Bool(u"itemstretcheffect", true)
        .Int(u"itemoffset1", 3)
        .Int(u"itemoffset2", 3)
        .Bool(u"itemtransparent", true)
        .Colour(u"itemtransparentcolor", key)
        .Bool(u"griptransparent", true)
        .Colour(u"griptransparentcolor", key);
}

void SplitterElement(SkinBuilder& b, cl::ustring name, bool vertical, const P& c) {
    const std::uint32_t key = b.SheetBackground;
    // vertical means that the splitter itself stands upright: 6 wide and 60 long. Its gripper has
    // the full thickness of 6 but a length of 20, and swaps its sides in the same way.
    const int w = vertical ? 6 : 60, h = vertical ? 60 : 6;
    SkinSection& s = b.Control(std::move(name), u"splitter");
    s.Picture(u"pictureindex", 0).Tile(u"skinrect", w, h, BoxPaint(c.Panel, c.Panel, c.Panel, 0));
    Stretchable(s, w, h, 1);
    s.Tile(u"gripperrect", vertical ? 6 : 20, vertical ? 20 : 6,
           [=](SkinPainter& p, const R& r) {
               p.Fill(r, key);
               p.Grip(r, vertical, c.PanelBorder);
           })
        .Bool(u"grippertransparent", true)
        .Colour(u"grippertransparentcolor", key);
}

void SliderElement(SkinBuilder& b, const P& c) {
    const auto ruler = [=](bool vertical) -> TilePaint {
        return [=](SkinPainter& p, const R& r) {
            p.Fill(r, c.Panel);
            // Eight pixels are left free on both sides of the 20-pixel tile, which leaves a groove
            // four pixels thick in the middle. Along its length it reaches the tile's edges.
            if (vertical)
                p.Box(cl::Rect(r.Left + 8, r.Top, r.Right - 8, r.Bottom), c.Window, c.Border, 1, c.Panel);
            else
                p.Box(cl::Rect(r.Left, r.Top + 8, r.Right, r.Bottom - 8), c.Window, c.Border, 1, c.Panel);
        };
    };
    // One painter serves both thumb tiles, since it takes its size from the rectangle it is given.
    // The thumb stands on the panel colour and not on the sheet's key colour, as no transparent
    // colour is set for the slider.
    const TilePaint thumb = BoxPaint(c.Face, c.Border, c.Panel, 2);
    SkinSection& s = b.Control(u"slider", u"slider");
    s.Picture(u"pictureindex", 0)
        .Tile(u"skinrect", 8, 8, BoxPaint(c.Panel, c.Panel, c.Panel, 0))
        .Tile(u"hrulerrect", 100, 20, ruler(false))
        .Tile(u"hthumbrect", 11, 20, thumb)
        .Tile(u"vrulerrect", 20, 100, ruler(true))
        .Tile(u"vthumbrect", 20, 11, thumb)
        .Int(u"edgesize", 4)
        .Colour(u"bgcolor", c.Panel)
        .Colour(u"pointscolor", c.PanelBorder);
}

void ScrollBoxElement(SkinBuilder& b, const P& c) {
    SkinSection& s = b.Control(u"scrollbox", u"scrollbox");
    s.Picture(u"pictureindex", 0).Tile(u"skinrect", 60, 60, BoxPaint(c.Panel, c.PanelBorder, c.Panel, 0));
    Stretchable(s, 60, 60, 2);
    // The pictures listed under PICTURES are numbered 0 to 2, so -1 names none of them.
    s.Picture(u"bgpictureindex", -1);
}

// The fields and the gauge that sit on a status bar, a little lower than
// their plain forms.
void StatusBarFields(SkinBuilder& b, const P& c) {
    // A height of 18 leaves 4 of the status bar's 22 rows free. The button inside the edit shrinks
    // with it, to 14 x 14, because EditElement derives it from the height.
    EditElement(b, u"statusedit", 18, false, c);
    EditElement(b, u"statusbuttonedit", 18, true, c);
    ComboBoxElement(b, u"statuscombobox", 18, c);
    SpinEditElement(b, u"statusspinedit", 18, c);
    GaugeElement(b, u"statusgauge", false, c, 14);
}

void ControlElements(SkinBuilder& b, const P& c) {
    // The names given to elements from here on are also what other sections refer to: hscrollbar,
    // vscrollbar and bothhscrollbar in the lists, listbox in the combo boxes and hupdown in the
    // tabs. A renamed element has to be renamed in those places as well.
    const States buttons = ButtonStates(c);
    const States flat = FlatStates(c);
    ButtonElement(b, u"button", 75, 25, buttons, c);
    for (const auto& [name, size] : std::array<std::pair<cl::ustring_view, int>, 6>{{{u"toolbutton", 25},
                                                                                     {u"resizebutton", 25},
                                                                                     {u"resizetoolbutton", 25},
                                                                                     {u"bigtoolbutton", 40},
                                                                                     {u"officeribbonbutton", 40},
                                                                                     {u"officequickbutton", 22}}})
        ButtonElement(b, cl::ustring(name), size, size, flat, c);
    ButtonElement(b, u"menuitembutton", 25, 22, flat, c);
    ButtonElement(b, u"editbutton", 17, 19, ButtonStates(c), c);
    ButtonElement(b, u"combobutton", 17, 19, WithArrows(ButtonStates(c), ArrowDirection::Down, c), c);
    // Each entry is a name with its full size including the 12-pixel drop strip. That strip is cut
    // from the right in all of them, so the upright 25 x 37 button has it at x 13 to 25.
    for (const auto& [name, w, h] :
         std::array<std::tuple<cl::ustring_view, int, int>, 7>{{{u"toolmenubutton", 37, 25},
                                                                {u"toolmenutrackbutton", 37, 25},
                                                                {u"bigtoolmenubutton", 52, 40},
                                                                {u"bigtoolmenutrackbutton", 52, 40},
                                                                {u"officemenubutton", 52, 40},
                                                                {u"htracktoolbutton", 37, 25},
                                                                {u"vtracktoolbutton", 25, 37}}})
        MenuButtonElement(b, cl::ustring(name), w, h, flat, c);
    CheckRadioElement(b, u"checkbox", false, c);
    CheckRadioElement(b, u"radiobox", true, c);

    const TilePaint plainPanel = BoxPaint(c.Panel, c.PanelBorder, c.Panel, 0);
    PanelElement(b, u"panel", 100, 60, plainPanel, c, 2);
    GroupBoxElement(b, c);
    const TilePaint toolPanel = [=](SkinPainter& p, const R& r) {
        p.Fill(r, c.Panel);
        p.HLine(r.Left, r.Right - 1, r.Bottom - 1, c.PanelBorder);
    };
    for (const cl::ustring_view name : {u"toolpanel", u"resizetoolpanel", u"bigtoolpanel"})
        PanelElement(b, cl::ustring(name), 100, 30, toolPanel, c, 2);
    const TilePaint statusBar = [=](SkinPainter& p, const R& r) {
        p.Fill(r, Blend(c.Panel, c.PanelBorder, 25));
        p.HLine(r.Left, r.Right - 1, r.Top, c.PanelBorder);
    };
    PanelElement(b, u"statusbar", 100, 22, statusBar, c, 2);
    SkinSection& expanel = b.Control(u"expanel", u"expanel");
    expanel.Picture(u"pictureindex", 0).Tile(u"skinrect", 120, 80, plainPanel);
    Stretchable(expanel, 120, 80, 3);
    expanel.Rect(u"captionrect", cl::Rect(0, 0, 120, 21)).Font(c.Text, true);

    LabelElement(b, u"label", 60, 20, BoxPaint(c.Panel, c.Panel, c.Panel, 0), c.Text, false);
    LabelElement(b, u"menuheader", 100, 20, BoxPaint(c.AccentLight, c.AccentLight, c.Panel, 0), c.Accent, true);
    // The panel repeats the status bar's own painter and adds a separator at its left edge, so it
    // merges with the bar it sits on. The separator covers rows 3 to 18 of 22 and so leaves three
    // rows free at both ends.
    const TilePaint statusPanel = [=](SkinPainter& p, const R& r) {
        statusBar(p, r);
        p.VLine(r.Left, r.Top + 3, r.Bottom - 4, c.PanelBorder);
    };
    LabelElement(b, u"statuspanel", 60, 22, statusPanel, c.Text, false);

    ScrollBarElement(b, u"hscrollbar", false, c);
    ScrollBarElement(b, u"vscrollbar", true, c);
    ScrollBarElement(b, u"bothhscrollbar", false, c);
    EditElements(b, c);
    SpinAndUpDownElements(b, c);
    ListElement(b, u"listbox", u"listbox", c);
    ListElement(b, u"checklistbox", u"checklistbox", c);
    ListElement(b, u"captionlistbox", u"listbox", c, true);
    ListElement(b, u"captionchecklistbox", u"checklistbox", c, true);
    // combobox and captioncombobox get identical pictures and entries under two names, as do tab
    // and officetab below. A change in the helper reaches both of a pair.
    ComboBoxElement(b, u"combobox", 21, c);
    ComboBoxElement(b, u"captioncombobox", 21, c);
    TabElement(b, u"tab", c);
    TabElement(b, u"officetab", c);
    GaugeElement(b, u"gauge", false, c);
    GaugeElement(b, u"vgauge", true, c);
    TreeAndPlainElements(b, c);
    BarElements(b, c);
    TrackBarElement(b, u"trackbar", true, c);
    TrackBarElement(b, u"htrackbar", false, c);
    GridElement(b, c);
    ControlBarElement(b, c);
    SplitterElement(b, u"vsplitter", true, c);
    SplitterElement(b, u"hsplitter", false, c);
    ScrollBoxElement(b, c);
    SliderElement(b, c);
    StatusBarFields(b, c);
}

// ---- the form: frame picture, mask, caption and caption buttons

R CaptionButtonPlace(int slot) {
    // Slots count from the right edge leftwards at a step of 34. Slot 0 gives right = 300 - 4 - 2
    // = 294 and left = 262; slot 4 gives right = 158 and left = 126.
    const int right = kFrameWidth - kBorder - 2 - slot * (kCaptionButtonWidth + 2);
    return cl::Rect(right - kCaptionButtonWidth, kCaptionButtonTop, right, kCaptionButtonTop + kCaptionButtonHeight);
}

enum class Glyph { Close, Maximize, Restore, Minimize, RollUp, Tray, Menu };

void DrawGlyph(SkinPainter& p, const R& r, Glyph glyph, std::uint32_t ink) {
    // The glyphs are placed around this centre, which rounds down. In a 32 x 22 tile at the origin
    // it is (16, 11), and the offsets below assume a tile large enough to hold about five pixels
    // in each direction.
    const int cx = r.Left + r.Width() / 2, cy = r.Top + r.Height() / 2;
    switch (glyph) {
    case Glyph::Close:
        // Each diagonal is drawn twice, the second time one pixel to the right, which makes the
        // strokes two pixels wide. The cross covers x from cx - 4 to cx + 5 and y from cy - 4 to
        // cy + 4.
        for (int k = -4; k <= 4; ++k) {
            p.Pixel(cx + k, cy + k, ink);
            p.Pixel(cx + k, cy - k, ink);
            p.Pixel(cx + k + 1, cy + k, ink);
            p.Pixel(cx + k + 1, cy - k, ink);
        }
        break;
    case Glyph::Maximize:
        p.Frame(cl::Rect(cx - 5, cy - 4, cx + 5, cy + 5), ink);
        // A second row right under the top edge thickens it, so that the frame reads as a window
        // with a title bar.
        p.HLine(cx - 5, cx + 4, cy - 3, ink);
        break;
    case Glyph::Restore:
        // The front window is drawn as a full frame, 8 x 7. Of the one behind it just the visible
        // parts follow: the top edge, the right side and a short piece at the left that ends at cy
        // - 3, directly above the front window's top row.
        p.Frame(cl::Rect(cx - 5, cy - 2, cx + 3, cy + 5), ink);
        p.HLine(cx - 3, cx + 4, cy - 5, ink);
        p.VLine(cx + 4, cy - 5, cy + 2, ink);
        p.VLine(cx - 3, cy - 5, cy - 3, ink);
        break;
    case Glyph::Minimize:
        p.Fill(cl::Rect(cx - 5, cy + 3, cx + 5, cy + 5), ink);
        break;
    case Glyph::RollUp:
        p.Arrow(r, ArrowDirection::Up, 5, ink);
        break;
    case Glyph::Tray:
        // The arrow's rectangle is moved up by two pixels to make room for the line at cy + 4.
        p.Arrow(cl::Rect(r.Left, r.Top - 2, r.Right, r.Bottom - 2), ArrowDirection::Down, 4, ink);
        p.HLine(cx - 4, cx + 4, cy + 4, ink);
        break;
    case Glyph::Menu:
        for (int i = -3; i <= 3; i += 3) p.HLine(cx - 5, cx + 4, cy + i, ink);
        break;
    }
}

TilePaint CaptionButtonPaint(std::uint32_t back, std::uint32_t fill, Glyph glyph, std::uint32_t ink) {
    return [=](SkinPainter& p, const R& r) {
        p.Fill(r, back);
        // A fill equal to the ground means a button at rest, which then shows nothing but its
        // glyph. The glyph comes last, since the box would cover it.
        if (fill != back) p.Box(r, fill, fill, 2, back);
        DrawGlyph(p, r, glyph, ink);
    };
}

void PaintFrame(SkinBuilder& b, const P& c) {
    cl::PixelBuffer& frame = b.Frame();
    // The buffer is replaced before the painter is made on it, so that the drawing below goes into
    // the new picture.
    frame = cl::PixelBuffer(kFrameWidth, kFrameHeight, 0xFF000000u | c.Caption);
    SkinPainter p(frame);
    p.Fill(cl::Rect(kBorder, kCaptionHeight, kFrameWidth - kBorder, kFrameHeight - kBorder), c.Panel);
    p.Frame(cl::Rect(0, 0, kFrameWidth, kFrameHeight), Blend(c.Caption, 0x000000, 25));
    // This frame runs one pixel outside the panel area: the panel covers (4, 30) to (296, 136) and
    // the line lies around it on the caption colour, from (3, 29) to (297, 137).
    p.Frame(cl::Rect(kBorder - 1, kCaptionHeight - 1, kFrameWidth - kBorder + 1, kFrameHeight - kBorder + 1),
            Blend(c.Caption, 0x000000, 12));
    // The caption buttons have pictures of their own: a form shows only the
    // buttons its border icons ask for, so none is baked into the frame.
    // Black is inside the window; the outermost corner pixels round it off.
    cl::PixelBuffer& mask = b.Mask();
    mask = cl::PixelBuffer(kFrameWidth, kFrameHeight, 0xFF000000u);
    // Three pixels are cut at each of the two upper corners; the lower corners are not listed and
    // stay square.
    for (const auto& [x, y] : std::array<std::pair<int, int>, 6>{
             {{0, 0}, {1, 0}, {0, 1}, {kFrameWidth - 1, 0}, {kFrameWidth - 2, 0}, {kFrameWidth - 1, 1}}})
        mask.SetPixel(x, y, 0xFFFFFFFFu);
}

void FormSections(SkinBuilder& b, const P& c) {
    // With the constants above the corner points are (40, 30), (122, 30), (4, 136) and (296, 136).
    // The caption runs from x 6 to 122 and the button row from 126 to 294, which is five buttons
    // of 32 and four gaps of 2. The factor 5 and the slots 4 and 0 describe the same row, so
    // another button means changing them together, here and in the caption object's rectangle. The
    // least height is 30 + 2 * 4 = 38, the caption and two borders.
    b.Section(u"FORMINFO")
        .Cut(CutAt({40, kCaptionHeight}, {kFrameWidth - 5 * (kCaptionButtonWidth + 2) - kBorder - 4, kCaptionHeight},
                   {kBorder, kFrameHeight - kBorder}, {kFrameWidth - kBorder, kFrameHeight - kBorder},
                   cl::Rect(kBorder, kCaptionHeight, kFrameWidth - kBorder, kFrameHeight - kBorder)),
             NinePieceRows::Division)
        .Rect(u"captionrect",
              cl::Rect(kSysMenuLeft, 0, kFrameWidth - 5 * (kCaptionButtonWidth + 2) - kBorder - 4, kCaptionHeight))
        .Rect(u"buttonsrect", cl::Rect(CaptionButtonPlace(4).Left, kCaptionButtonTop, CaptionButtonPlace(0).Right,
                                       kCaptionButtonTop + kCaptionButtonHeight))
        .Int(u"buttonsoffset", 2)
        .Int(u"borderwidth", kBorder)
        .Int(u"formminwidth", 200)
        .Int(u"formminheight", kCaptionHeight + 2 * kBorder)
        .Point(u"hittestlefttoppoint", {kBorder, kBorder})
        .Point(u"hittestrighttoppoint", {kFrameWidth - kBorder, kBorder})
        .Point(u"hittestleftbottompoint", {kBorder, kFrameHeight - kBorder})
        .Point(u"hittestrightbottompoint", {kFrameWidth - kBorder, kFrameHeight - kBorder})
        .Bool(u"autorenderinginactiveimage", true)
        .Value(u"inactiveeffect", SkinValueKind::InActiveEffect, ieBrightness);
    // The section is opened without entries of its own, ahead of the first Object call.
    b.Section(u"SKINOBJECTS");
    // The title's rectangle reaches from the top-left corner piece into the
    // top-right one but ends above the corner point's row, so the title widens
    // with the window instead of keeping the picture's width.
    SkinSection& caption = b.Object(u"caption", u"caption");
    // The rectangle runs from (30, 0) to (122, 29) and is 92 wide. The text rectangle is relative
    // to it: 2 to 90 leaves two pixels free at either end.
    caption
        .Rect(u"skinrect",
              cl::Rect(30, 0, kFrameWidth - 5 * (kCaptionButtonWidth + 2) - kBorder - 4, kCaptionHeight - 1))
        .Font(c.CaptionText, true)
        .Colour(u"activefontcolor", c.CaptionText)
        .Value(u"alignment", SkinValueKind::Alignment, cl::taLeftJustify)
        .Rect(u"textrect", cl::Rect(2, 0, 90, kCaptionHeight - 1));
    const std::uint32_t inactive = c.CaptionInactive;
    struct Button {
        cl::ustring_view name;
        TbsStdCommand command;
        Glyph glyph;
        int slot;
    };
    // dialogclosebutton repeats the close button under a second name. The loop below reads just
    // the sign of slot: -1 picks the narrower width of the system-menu button, while the others
    // take the common width.
    const std::array<Button, 7> buttons{{{u"closebutton", cmClose, Glyph::Close, 0},
                                         {u"maxbutton", cmMaximize, Glyph::Maximize, 1},
                                         {u"minbutton", cmMinimize, Glyph::Minimize, 2},
                                         {u"rollupbutton", cmRollUp, Glyph::RollUp, 3},
                                         {u"traybutton", cmMinimizeToTray, Glyph::Tray, 4},
                                         {u"sysmenubutton", cmSysMenu, Glyph::Menu, -1},
                                         {u"dialogclosebutton", cmClose, Glyph::Close, 0}}};
    for (const Button& button : buttons) {
        // The buttons row and the caption's left end place each button; its
        // pictures only give its size.
        const int w = button.slot < 0 ? kSysMenuWidth : kCaptionButtonWidth, h = kCaptionButtonHeight;
        // The choice goes by glyph, not by name, so both close buttons get the CloseHot colour.
        // The pressed face is derived from it by blending towards black and so follows along.
        const std::uint32_t hot = button.glyph == Glyph::Close ? c.CloseHot : c.CaptionButtonHot;
        SkinSection& s = b.Object(cl::ustring(button.name), u"stdbutton");
        s.Bool(u"skinrectinapicture", true)
            .Picture(u"activepictureindex", 0)
            .Tile(u"skinrect", w, h, CaptionButtonPaint(c.Caption, c.Caption, button.glyph, c.CaptionText))
            .Tile(u"activeskinrect", w, h, CaptionButtonPaint(c.Caption, hot, button.glyph, c.CaptionText))
            .Tile(u"downrect", w, h,
                  CaptionButtonPaint(c.Caption, Blend(hot, 0x000000, 20), button.glyph, c.CaptionText))
            .Tile(u"inactiveskinrect", w, h, CaptionButtonPaint(c.Caption, c.Caption, button.glyph, inactive))
            .Value(u"command", SkinValueKind::Command, button.command);
        // The maximise button needs a second set of pictures with the restore glyph. It mirrors
        // the four states above, in the same size and colours, so a change to those states has to
        // be repeated here.
        if (button.glyph == Glyph::Maximize)
            s.Tile(u"restorerect", w, h, CaptionButtonPaint(c.Caption, c.Caption, Glyph::Restore, c.CaptionText))
                .Tile(u"restoreactiverect", w, h, CaptionButtonPaint(c.Caption, hot, Glyph::Restore, c.CaptionText))
                .Tile(u"restoredownrect", w, h,
                      CaptionButtonPaint(c.Caption, Blend(hot, 0x000000, 20), Glyph::Restore, c.CaptionText))
                .Tile(u"restoreinactiverect", w, h, CaptionButtonPaint(c.Caption, c.Caption, Glyph::Restore, inactive));
    }
}

// The buttons a maximised child form leaves on its parent's menu bar: flat on
// the bar until the mouse comes, like the bar's items.
void MenuBarButtons(SkinBuilder& b, const P& c) {
    const int size = 18;
    struct Button {
        cl::ustring_view name;
        TbsStdCommand command;
        Glyph glyph;
    };
    // These names are the ones the mainmenubar section gives for its buttons in BarElements and
    // must stay equal to them.
    const std::array<Button, 4> buttons{{{u"menubarsysmenubutton", cmSysMenu, Glyph::Menu},
                                         {u"menubarminbutton", cmMinimize, Glyph::Minimize},
                                         {u"menubarmaxbutton", cmMaximize, Glyph::Maximize},
                                         {u"menubarclosebutton", cmClose, Glyph::Close}}};
    // The caption buttons' painter is reused with the panel colour as its ground. A resting button
    // passes the same colour as its fill, so no box is drawn and it lies flat on the bar.
    const auto face = [=](std::uint32_t fill, Glyph glyph, std::uint32_t ink) {
        return CaptionButtonPaint(c.Panel, fill, glyph, ink);
    };
    for (const Button& button : buttons) {
        SkinSection& s = b.Object(cl::ustring(button.name), u"mainmenubarbutton");
        s.Bool(u"skinrectinapicture", true)
            .Picture(u"activepictureindex", 0)
            .Tile(u"skinrect", size, size, face(c.Panel, button.glyph, c.Text))
            .Tile(u"activeskinrect", size, size, face(c.AccentLight, button.glyph, c.Text))
            .Tile(u"downrect", size, size, face(c.FacePressed, button.glyph, c.Text))
            .Tile(u"inactiveskinrect", size, size, face(c.Panel, button.glyph, c.TextDisabled))
            .Value(u"command", SkinValueKind::Command, button.command);
        // As with the caption's maximise button, the restore glyph needs its own tile for each of
        // the four states.
        if (button.glyph == Glyph::Maximize)
            s.Tile(u"restorerect", size, size, face(c.Panel, Glyph::Restore, c.Text))
                .Tile(u"restoreactiverect", size, size, face(c.AccentLight, Glyph::Restore, c.Text))
                .Tile(u"restoredownrect", size, size, face(c.FacePressed, Glyph::Restore, c.Text))
                .Tile(u"restoreinactiverect", size, size, face(c.Panel, Glyph::Restore, c.TextDisabled));
    }
}

void MenuObjects(SkinBuilder& b, const P& c) {
    const int w = 100, h = 22;
    const TilePaint item = BoxPaint(c.Window, c.Window, c.Window, 0);
    const TilePaint hot = BoxPaint(c.AccentLight, c.BorderHot, c.Window, 2);
    // Draws a mark over a background painter. The background is a parameter because the marks are
    // needed twice, on the resting item and on the highlighted one.
    const auto withGlyph = [](TilePaint base, std::function<void(SkinPainter&, const R&)> glyph) -> TilePaint {
        return [=](SkinPainter& p, const R& r) {
            base(p, r);
            glyph(p, r);
        };
    };
    const auto check = [=](SkinPainter& p, const R& r) { p.CheckMark(r, c.Accent); };
    const auto radio = [=](SkinPainter& p, const R& r) { p.Dot(r, 2, c.Accent); };
    const auto arrow = [=](SkinPainter& p, const R& r) { p.Arrow(r, ArrowDirection::Right, 4, c.Text); };
    SkinSection& s = b.Object(u"menuitem", u"menuitem");
    // The check tiles are 16 x 16, the size of imagerect from (4, 3) to (20, 19), and the text
    // starts after it at 26. The active marks stand on unframed AccentLight, so they merge with
    // the inside of the highlighted row. The divider is 7 high with its line in row 3, the middle,
    // and the line keeps 4 pixels from each end, which the divider offsets repeat.
    s.Bool(u"skinrectinapicture", true)
        .Picture(u"activepictureindex", 0)
        .Tile(u"skinrect", w, h, item)
        .Tile(u"activeskinrect", w, h, hot)
        .Tile(u"dividerrect", w, 7,
              [=](SkinPainter& p, const R& r) {
                  p.Fill(r, c.Window);
                  p.HLine(r.Left + 4, r.Right - 5, r.Top + 3, c.PanelBorder);
              })
        .Int(u"dividerleftoffset", 4)
        .Int(u"dividerrightoffset", 4)
        .Int(u"itemleftoffset", 3)
        .Int(u"itemrightoffset", 3)
        .Font(c.Text)
        .Colour(u"activefontcolor", c.Text)
        .Colour(u"unenabledfontcolor", c.TextDisabled)
        .Rect(u"textrect", cl::Rect(26, 0, w - 16, h))
        .Rect(u"imagerect", cl::Rect(4, 3, 20, 19))
        .Bool(u"stretcheffect", true)
        .Tile(u"checkimagerect", 16, 16, withGlyph(item, check))
        .Tile(u"activecheckimagerect", 16, 16,
              withGlyph(BoxPaint(c.AccentLight, c.AccentLight, c.AccentLight, 0), check))
        .Tile(u"radioimagerect", 16, 16, withGlyph(item, radio))
        .Tile(u"activeradioimagerect", 16, 16,
              withGlyph(BoxPaint(c.AccentLight, c.AccentLight, c.AccentLight, 0), radio))
        .Tile(u"arrowimagerect", 8, 8, withGlyph(item, arrow))
        .Tile(u"activearrowimagerect", 8, 8,
              withGlyph(BoxPaint(c.AccentLight, c.AccentLight, c.AccentLight, 0), arrow));
    SkinSection& bar = b.Object(u"mainmenubaritem", u"mainmenubaritem");
    // The item is drawn 22 high like the menu bar, on the panel colour, so a resting item cannot
    // be told from the bar. The frame appears with the active and down tiles.
    bar.Bool(u"skinrectinapicture", true)
        .Picture(u"activepictureindex", 0)
        .Tile(u"skinrect", 60, h, BoxPaint(c.Panel, c.Panel, c.Panel, 0))
        .Tile(u"activeskinrect", 60, h, BoxPaint(c.AccentLight, c.BorderHot, c.Panel, 2))
        .Tile(u"downrect", 60, h, BoxPaint(c.FacePressed, c.Accent, c.Panel, 2))
        .Font(c.Text)
        .Colour(u"activefontcolor", c.Text)
        .Colour(u"downfontcolor", c.Text)
        .Rect(u"textrect", cl::Rect(4, 0, 56, h))
        .Int(u"itemleftoffset", 3)
        .Int(u"itemrightoffset", 3)
        .Bool(u"stretcheffect", true);
    MenuBarButtons(b, c);
}

// A popup or hint window picture: a light face with a thin border and, for
// hints, the accent along the left.
int WindowPicture(SkinBuilder& b, std::uint32_t fill, std::uint32_t border, std::uint32_t stripe) {
    cl::PixelBuffer picture(40, 40, 0xFF000000u | fill);
    SkinPainter p(picture);
    p.Frame(cl::Rect(0, 0, 40, 40), border);
    // Passing the fill as stripe means no stripe, as the popup window does. Otherwise it takes
    // columns 1 to 3 and rows 1 to 38, inside the border.
    if (stripe != fill) p.Fill(cl::Rect(1, 1, 4, 39), stripe);
    // The picture is given up to the builder here, so the painter, which works on it, must not be
    // used after this line. The returned index is what a section needs to refer to the picture.
    return b.AddPicture(std::move(picture));
}

void WindowSections(SkinBuilder& b, const P& c) {
    // Both pictures are made before the sections, which store the returned indexes as
    // windowpictureindex. Each call adds one picture to those counted under PICTURES.
    const int popup = WindowPicture(b, c.Window, c.Border, c.Window);
    const int hint = WindowPicture(b, Blend(c.Window, c.AccentLight, 50), c.BorderHot, c.Accent);
    SkinSection& popupSection = b.Section(u"POPUPWINDOW");
    // The corner pieces end where the items area starts, so the lines never
    // cover a corner.
    popupSection.Picture(u"windowpictureindex", popup)
        .Cut(CutAt({3, 3}, {37, 3}, {3, 37}, {37, 37}), NinePieceRows::Corners)
        .Rect(u"itemsrect", cl::Rect(3, 3, 37, 37))
        .Colour(u"scrollmarkercolor", c.TextDisabled)
        .Colour(u"scrollmarkeractivecolor", c.Accent);
    SkinSection& hintSection = b.Section(u"HINTWINDOW");
    // The left corner pieces are 6 wide and hold the border and the accent stripe in columns 0 to
    // 3, so the stripe keeps its width when the hint grows. The text area starts at x 8, clear of
    // it.
    hintSection.Picture(u"windowpictureindex", hint)
        .Cut(CutAt({6, 5}, {34, 5}, {6, 35}, {34, 35}, cl::Rect(8, 4, 36, 36)), NinePieceRows::Division)
        .Font(c.Text);
    b.Section(u"SKINCOLORS")
        .Colour(u"cbtnface", c.Panel)
        .Colour(u"cbtntext", c.Text)
        .Colour(u"cwindow", c.Window)
        .Colour(u"cwindowtext", c.Text)
        .Colour(u"chighlight", c.Accent)
        .Colour(u"chighlighttext", c.TextOnAccent)
        .Colour(u"cbtnhighlight", c.Window)
        .Colour(u"cbtnshadow", c.PanelBorder);
}

} // namespace

void DescribeSkinLayout(SkinBuilder& b, const SkinPalette& c) {
    b.Section(u"VERSION")
        .Int(u"ver", 1)
        .Str(u"skinname", c.Name)
        .Str(u"skinauthor", u"Zyr")
        .Str(u"skincomments", u"Flat skin of the Zyr program");
    // The count must agree with the names listed after it and with the pictures made: picture 0
    // holds the tiles of the controls and objects, and WindowSections adds two more for the popup
    // and hint windows. Another AddPicture call needs a higher count and a further name here.
    b.Section(u"PICTURES")
        .Str(u"picture", cl::ustring(kFramePictureName))
        .Str(u"inactivepicture", u"")
        .Str(u"mask", cl::ustring(kMaskPictureName))
        .Int(u"activepicturescount", 3)
        .Str(u"0", ActivePictureName(0))
        .Str(u"1", ActivePictureName(1))
        .Str(u"2", ActivePictureName(2));
    PaintFrame(b, c);
    FormSections(b, c);
    MenuObjects(b, c);
    WindowSections(b, c);
    // This section is opened ahead of the Control calls in ControlElements, just as SKINOBJECTS is
    // opened ahead of the Object calls.
    b.Section(u"SKINCONTROLS");
    ControlElements(b, c);
}

} // namespace skincore
