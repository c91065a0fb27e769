/*
 * Turns a ComboFace, a snapshot of a combo box's state, into pixels in a target bitmap: body
 * first, then button, item area and text over it. The default looks need only system colours and a
 * font, while the skinned ones read their rectangles, fonts and colours from skin elements. The
 * skinned boxed looks build the item area in a bitmap of its own, with the text in that bitmap's
 * coordinates, and copy it to the corner of Item. The small helpers at the top serve several looks
 * at once, so a change in one shows in all of its callers.
 */
#include "skin/controls/lists/ComboBoxLooks.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TFont.h"
#include "skin/controls/base/control/SkinElementBinding.h"
#include "skin/controls/buttons/MenuButtonDrawing.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/PixelCopy.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/elements/TbsDataSkinButtonControl.h"
#include "skin/core/listelements/TbsDataSkinComboBox.h"

namespace skincontrols {

namespace {

// The blue part is the high byte, so this is blue 128 with no red or green.
constexpr cl::TColor kComboNavy = 0x800000;
constexpr cl::TColor kComboPressedFill = 0xB59385; // red 133, green 147, blue 181
constexpr cl::TColor kComboHotFill = 0xD2BDB6; // red 182, green 189, blue 210
// ToolButtonTextRect ends 17 pixels from the right edge, which is this width plus a gap of 2. The
// two numbers must change together.
constexpr int kComboMarkerWidth = 15;

// Fills the whole rectangle with the frame colour and then all but its outermost pixels with the
// fill, which leaves a frame one pixel wide.
void FrameAndFillComboPart(cl::TCanvas& canvas, const cl::TRect& r, cl::TColor frame, cl::TColor fill) {
    canvas.Brush().SetColor(frame);
    canvas.FillRect(r);
    canvas.Brush().SetColor(fill);
    canvas.FillRect(cl::Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1));
}

void DrawComboText(cl::TCanvas& canvas, const ComboFace& face, const cl::TRect& r) {
    if (r.IsEmpty()) return;
    if (face.Text.empty() && !face.Content.DrawContent) return;
    // A clear brush keeps the text from painting a box over the picture behind it.
    canvas.Brush().SetStyle(cl::bsClear);
    // Works on a copy so that the text can be put in while the caller's face stays as it was.
    ListItemFace content = face.Content;
    content.Text = face.Text;
    DrawListItemContent(canvas, content, r);
}

// No item chosen and nothing the owner draws: the field is empty.
bool NothingShown(const ComboFace& face) {
    // A blank item in a list with images still counts as shown, so it gets the normal focused
    // look.
    return face.Text.empty() && !face.Content.DrawContent && face.Content.Images == nullptr;
}

// Changes only these three properties; the rest stays from the font set on the canvas before. The
// colour is left to the caller, which sets it afterwards.
void TakeElementFont(cl::TCanvas& canvas, const cl::ustring& name, cl::TFontStyles style, int height) {
    canvas.Font().SetName(name);
    canvas.Font().SetStyle(style);
    canvas.Font().SetHeight(height);
}

// The tool-button element the look composes from; none when the skin has
// neither of the two.
bool FindToolButtonElement(SkinElementBinding& binding) {
    // The order is the preference. On success the binding stays on the element found, and the
    // caller reads it from there. An element with the right name but of another kind is passed
    // over.
    for (const char16_t* name : {u"resizetoolbutton", u"resizebutton"}) {
        binding.SetSkinDataName(name);
        if (binding.Lookup() && binding.ElementAs<skincore::TbsDataSkinButtonControl>() != nullptr) return true;
    }
    return false;
}

cl::TRect ToolButtonStateRect(const skincore::TbsDataSkinButtonControl& e, const ComboFace& face) {
    cl::TRect chosen = e.SkinRect;
    if (face.DroppedDown)
        chosen = e.DownSkinRect;
    else if (face.MouseIn || face.Focused)
        chosen = e.ActiveSkinRect;
    // A state without a picture goes straight back to the normal one: an open list with an empty
    // DownSkinRect shows SkinRect, even when there is an active picture.
    return chosen.IsEmpty() ? e.SkinRect : chosen;
}

// Tests the states in the order of ToolButtonStateRect, so colour and picture agree. The disabled
// colour is reached only when the list is closed and there is neither pointer nor focus.
cl::TColor ToolButtonFontColor(const skincore::TbsDataSkinButtonControl& e, const ComboFace& face) {
    if (face.DroppedDown) return e.DownFontColor;
    if (face.MouseIn || face.Focused) return e.ActiveFontColor;
    return face.Enabled ? e.FontColor : e.DisabledFontColor;
}

} // namespace

cl::TRect ToolButtonTextRect(const ComboFace& face, bool shifted) noexcept {
    // A face of 100 by 22 gives (2, 2, 83, 20), and shifted (4, 4, 85, 22).
    const cl::TRect r = cl::Rect(2, 2, face.Size.cx - 17, face.Size.cy - 2);
    return shifted ? cl::OffsetRect(r, 2, 2) : r;
}

cl::TRect ToolButtonMarkerRect(const ComboFace& face, bool shifted) noexcept {
    // The same face of 100 by 22 gives (85, 0, 100, 22), so the marker takes the full height.
    const cl::TRect r = cl::Rect(face.Size.cx - kComboMarkerWidth, 0, face.Size.cx, face.Size.cy);
    return shifted ? cl::OffsetRect(r, 2, 2) : r;
}

void DrawDefaultToolButtonCombo(skincore::TbsBitmap& target, const ComboFace& face, cl::TFont& font) {
    cl::TCanvas& canvas = target.Canvas();
    const cl::TRect all = cl::Rect(0, 0, face.Size.cx, face.Size.cy);
    if (face.DroppedDown)
        FrameAndFillComboPart(canvas, all, kComboNavy, kComboPressedFill);
    else if (face.MouseIn || face.Focused)
        FrameAndFillComboPart(canvas, all, kComboNavy, kComboHotFill);
    else
        FrameAndFillComboPart(canvas, all, cl::clBtnShadow, cl::clBtnFace);
    canvas.SetFont(font);
    DrawComboText(canvas, face, ToolButtonTextRect(face, face.DroppedDown));
    skincore::DrawDropDownArrow(canvas, ToolButtonMarkerRect(face, face.DroppedDown), font.Color());
}

bool DrawSkinToolButtonCombo(skincore::TbsBitmap& target, const skincore::TbsSkinData* skin, const ComboFace& face,
                             cl::TFont& font, bool useSkinFont) {
    SkinElementBinding button;
    // The const is cast away only to fit the binding's setter.
    button.SetSkinData(const_cast<skincore::TbsSkinData*>(skin));
    if (!FindToolButtonElement(button)) return false;
    const auto& e = *button.ElementAs<skincore::TbsDataSkinButtonControl>();
    // A failed composition also returns false, before any text or marker is drawn.
    if (!button.Compose(target, ToolButtonStateRect(e, face), face.Size)) return false;
    cl::TCanvas& canvas = target.Canvas();
    canvas.SetFont(font);
    if (useSkinFont) TakeElementFont(canvas, e.FontName, e.FontStyle, e.FontHeight);
    const cl::TColor color = ToolButtonFontColor(e, face);
    // Set after both font steps, so the element's colour applies whether or not its font is used.
    canvas.Font().SetColor(color);
    DrawComboText(canvas, face, ToolButtonTextRect(face, false));
    const cl::TRect marker = ToolButtonMarkerRect(face, false);
    const skincore::TbsSkinPicture* picture = button.Picture();
    const bool active = face.MouseIn || face.DroppedDown;
    // The plain arrow stands in when the element has no marker, there is no picture, or the marker
    // could not be drawn. The null test must stay ahead of the call, which dereferences the
    // picture.
    if (e.MenuMarkerRect.IsEmpty() || picture == nullptr ||
        !DrawMenuMarker(target, marker, e, *picture, active, face.DroppedDown))
        skincore::DrawDropDownArrow(canvas, marker, face.DroppedDown ? e.DownFontColor : color);
    return true;
}

void DrawDefaultCombo(skincore::TbsBitmap& target, const ComboFace& face, cl::TFont& font, cl::TColor defaultColor) {
    cl::TCanvas& canvas = target.Canvas();
    const cl::TRect all = cl::Rect(0, 0, face.Size.cx, face.Size.cy);
    FrameAndFillComboPart(canvas, all, cl::clBtnShadow, cl::clBtnFace);
    canvas.Brush().SetColor(defaultColor);
    // Starting 2 pixels in leaves a ring of button face, one pixel wide, between the outer frame
    // and the field.
    canvas.FillRect(cl::Rect(2, 2, face.Size.cx - 2, face.Size.cy - 2));
    // The button looks pressed only while the pointer is over it. Dragging off with the mouse held
    // brings back the plain look.
    if (face.ButtonDown && face.ButtonMouseIn)
        FrameAndFillComboPart(canvas, face.Button, kComboNavy, kComboPressedFill);
    else if (face.ButtonMouseIn)
        FrameAndFillComboPart(canvas, face.Button, kComboNavy, kComboHotFill);
    else
        FrameAndFillComboPart(canvas, face.Button, cl::clBtnShadow, cl::clBtnFace);
    skincore::DrawArrow(canvas, face.Button, face.Enabled ? cl::clBlack : cl::clBtnShadow,
                        skincore::ArrowDirection::Down);
    // The frame, field and button are complete by now, so a box without an item area or with an
    // inner edit ends here.
    if (face.Item.Width() <= 0 || !face.ItemArea) return;
    canvas.SetFont(font);
    // An empty field keeps its plain colours under focus and gets only the focus frame.
    const bool chosenFocused = face.Focused && !NothingShown(face);
    canvas.Brush().SetColor(chosenFocused ? cl::clHighlight : defaultColor);
    canvas.Font().SetColor(chosenFocused ? cl::clHighlightText : font.Color());
    canvas.FillRect(face.Item);
    const cl::TRect text = cl::Rect(face.Item.Left + 2, face.Item.Top, face.Item.Right - 2, face.Item.Bottom);
    DrawComboText(canvas, face, text);
    if (face.Focused) skincore::DrawSkinFocusRect(canvas, face.Item);
}

void DrawSkinComboParts(skincore::TbsBitmap& target, const skincore::TbsDataSkinComboBox& element,
                        const skincore::TbsSkinPicture& picture, const ComboFace& face, cl::TFont& font,
                        bool useSkinFont) {
    const skincore::ConstSkinPixels pixels = skincore::ViewOf(picture.Pixels());
    // Left empty when no state applies, and then the button already in the composed body stays as
    // it is. A disabled picture, if the element has one, wins over pressed and hot.
    cl::TRect buttonPicture;
    if (!face.Enabled && !element.UnEnabledButtonRect.IsEmpty())
        buttonPicture = element.UnEnabledButtonRect;
    else if (face.ButtonDown && face.ButtonMouseIn)
        buttonPicture = element.DownButtonRect;
    else if (face.ButtonMouseIn)
        buttonPicture = element.ActiveButtonRect;
    if (!buttonPicture.IsEmpty())
        skincore::CopyPixels(
            skincore::ViewOf(target),
            cl::Bounds(face.Button.Left, face.Button.Top, buttonPicture.Width(), buttonPicture.Height()), pixels,
            buttonPicture);
    const int w = face.Item.Width();
    if (w <= 0 || !face.ItemArea) return;
    // The hot picture needs both active rectangles in the element, and focus takes precedence over
    // it.
    const bool hotItem =
        face.MouseIn && !element.ActiveItemRect.IsEmpty() && !element.ActiveSkinRect.IsEmpty() && !face.Focused;
    // With nothing chosen the focused picture would be a bare bar of the
    // selection colour: the plain field takes a focus frame instead.
    const bool emptyFocus = face.Focused && NothingShown(face);
    const bool focusLook = face.Focused && !emptyFocus;
    const cl::TRect itemPicture =
        focusLook ? element.FocusItemRect : (hotItem ? element.ActiveItemRect : element.SItemRect);
    // The strip keeps the height of the skin's picture, not that of the item area. With an
    // SItemRect 18 high and an Item 20 high it is 18; Item's height counts only when neither
    // picture has one.
    int h = element.SItemRect.Height();
    if (h == 0) h = element.FocusItemRect.Height();
    if (h == 0) h = face.Item.Height();
    skincore::TbsBitmap item;
    item.SetSize(w, h);
    if (itemPicture.IsEmpty()) {
        // The strip is copied back over the target at the end, so without a picture it first takes
        // in the body that lies there. Otherwise the text would stand on an unpainted bitmap.
        target.Draw(item, cl::Rect(0, 0, w, h), cl::Bounds(face.Item.Left, face.Item.Top, w, h));
    } else {
        skincore::CreateHSkinImage(element.ItemLeftOffset, element.ItemRightOffset, item, pixels, itemPicture, w, h,
                                   focusLook ? element.FocusItemStretchEffect : element.ItemStretchEffect);
    }
    const int widthBase = element.SItemRect.IsEmpty() ? element.Cut.ClRect.Width() : element.SItemRect.Width();
    cl::TRect text = element.ItemTextRect;
    // Keeps the skin's right margin as the strip widens: with a base of 100, a width of 140 and a
    // text right of 95, the new right is 135, still 5 from the edge.
    text.Right += w - widthBase;
    cl::TCanvas& canvas = item.Canvas();
    canvas.SetFont(font);
    if (useSkinFont) TakeElementFont(canvas, element.FontName, element.FontStyle, element.FontHeight);
    cl::TColor color = element.FontColor;
    if (focusLook)
        color = element.FocusFontColor;
    else if (face.MouseIn && !element.ActiveSkinRect.IsEmpty())
        color = element.ActiveFontColor;
    canvas.Font().SetColor(face.Enabled ? color : face.DisabledColor);
    DrawComboText(canvas, face, text);
    if (emptyFocus) skincore::DrawSkinFocusRect(canvas, cl::Rect(0, 0, w, h));
    item.Draw(target, face.Item.Left, face.Item.Top);
}

namespace {

// The drop-down button of the any-size look, with its arrow or its element's
// marker.
void DrawAnySizeComboButton(skincore::TbsBitmap& target, const skincore::TbsSkinData* skin, const ComboFace& face) {
    SkinElementBinding button;
    button.SetSkinData(const_cast<skincore::TbsSkinData*>(skin));
    const skincore::TbsDataSkinButtonControl* e = nullptr;
    // Tried in order of preference. The element pointer is non-null only if the loop broke out on
    // a match, which the test below relies on.
    for (const char16_t* name : {u"combobutton", u"editbutton", u"resizebutton"}) {
        button.SetSkinDataName(name);
        if (button.Lookup() && (e = button.ElementAs<skincore::TbsDataSkinButtonControl>()) != nullptr) break;
    }
    if (e == nullptr || face.Button.IsEmpty()) return;
    const bool pressed = face.ButtonDown && face.ButtonMouseIn;
    // Missing states fall back step by step, pressed to hot to normal, so an element with SkinRect
    // alone looks the same in all three.
    const cl::TRect active = e->ActiveSkinRect.IsEmpty() ? e->SkinRect : e->ActiveSkinRect;
    const cl::TRect down = e->DownSkinRect.IsEmpty() ? active : e->DownSkinRect;
    const cl::TRect state = pressed ? down : (face.ButtonMouseIn ? active : e->SkinRect);
    skincore::TbsBitmap picture;
    // Composed at the button's size in a separate bitmap, so the coordinates below start at zero.
    // On failure the target keeps the body without a button.
    if (!button.Compose(picture, state, {face.Button.Width(), face.Button.Height()})) return;
    const cl::TRect whole = cl::Rect(0, 0, face.Button.Width(), face.Button.Height());
    const skincore::TbsSkinPicture* source = button.Picture();
    const bool marked = !e->MenuMarkerRect.IsEmpty() && source != nullptr &&
                        DrawMenuMarker(picture, whole, *e, *source, face.ButtonMouseIn, pressed);
    // A disabled box without a marker picture shows no arrow.
    if (!marked && face.Enabled) {
        const cl::TColor color = pressed ? e->DownFontColor : (face.ButtonMouseIn ? e->ActiveFontColor : e->FontColor);
        cl::TRect arrow = whole;
        // Lowers only the top edge, so the pressed arrow is placed in a rectangle 2 pixels
        // shorter.
        if (pressed) arrow.Top += 2;
        skincore::DrawArrow(picture.Canvas(), arrow, color, skincore::ArrowDirection::Down);
    }
    picture.Draw(target, face.Button.Left, face.Button.Top);
}

// The item picture stretched over the item area, its text room growing with
// it; an empty picture leaves what lies underneath.
void DrawAnySizeComboItem(skincore::TbsBitmap& target, const skincore::TbsDataSkinComboBox& element,
                          const skincore::TbsSkinPicture& picture, const ComboFace& face, cl::TFont& font,
                          bool useSkinFont) {
    const int w = face.Item.Width();
    const int h = face.Item.Height();
    if (w <= 0 || h <= 0 || !face.ItemArea) return;
    // As at the skin's size: an empty focused field is the plain one with a
    // focus frame, not a bare bar of the selection colour.
    const bool emptyFocus = face.Focused && NothingShown(face);
    const bool focusLook = face.Focused && !emptyFocus;
    const bool hot =
        face.MouseIn && !element.ActiveItemRect.IsEmpty() && !element.ActiveSkinRect.IsEmpty() && !face.Focused;
    const cl::TRect source = focusLook ? element.FocusItemRect : (hot ? element.ActiveItemRect : element.SItemRect);
    skincore::TbsBitmap item;
    item.SetSize(w, h);
    if (source.IsEmpty()) {
        // Takes in the stretched body under the item, so that copying the bitmap back leaves it
        // visible around the text.
        target.Draw(item, cl::Rect(0, 0, w, h), face.Item);
    } else {
        cl::TRect client = element.ItemTextRect;
        if (focusLook) client = cl::Rect(client.Left + 1, client.Top + 1, client.Right - 1, client.Bottom - 1);
        // A smaller state picture keeps its client room inside itself.
        client.Right -= std::max(element.SItemRect.Width() - source.Width(), 0);
        client.Top -= std::max(element.SItemRect.Height() - source.Height(), 0);
        skincore::CreateStretchImage(item, skincore::ViewOf(picture.Pixels()), source, client, true);
    }
    cl::TRect text = element.ItemTextRect;
    // The text room grows by as much as the item outgrows the skin's picture. From 100 by 18 to
    // 140 by 26, the right edge moves by 40 and the bottom by 8, while left and top stay.
    text.Right += w - element.SItemRect.Width();
    text.Bottom += h - element.SItemRect.Height();
    cl::TCanvas& canvas = item.Canvas();
    canvas.SetFont(font);
    if (useSkinFont) TakeElementFont(canvas, element.FontName, element.FontStyle, element.FontHeight);
    cl::TColor color = element.FontColor;
    if (focusLook)
        color = element.FocusFontColor;
    else if (hot)
        color = element.ActiveFontColor;
    canvas.Font().SetColor(color);
    DrawComboText(canvas, face, text);
    if (emptyFocus) skincore::DrawSkinFocusRect(canvas, cl::Rect(0, 0, w, h));
    item.Draw(target, face.Item.Left, face.Item.Top);
}

} // namespace

void DrawSkinComboAnySize(skincore::TbsBitmap& target, const skincore::TbsSkinData* skin,
                          const skincore::TbsDataSkinComboBox& element, const skincore::TbsSkinPicture& picture,
                          const ComboFace& face, cl::TFont& font, bool useSkinFont) {
    // Focus lights the body just as the pointer does, but only if the element has an active
    // picture.
    const bool active = !element.ActiveSkinRect.IsEmpty() && (face.MouseIn || face.Focused);
    const cl::TRect& c = element.Cut.ClRect;
    // Takes the element's client rectangle in by 3 at the sides and 1 at top and bottom: (4, 3,
    // 96, 19) becomes (7, 4, 93, 18).
    const cl::TRect client = cl::Rect(c.Left + 3, c.Top + 1, c.Right - 3, c.Bottom - 1);
    // No size is passed, so target must arrive at the control's size. The body has to come first,
    // because an item without a picture copies its background from it.
    skincore::CreateStretchImage(target, skincore::ViewOf(picture.Pixels()),
                                 active ? element.ActiveSkinRect : element.SkinRect, client, true);
    DrawAnySizeComboButton(target, skin, face);
    DrawAnySizeComboItem(target, element, picture, face, font, useSkinFont);
}

} // namespace skincontrols
