/*
 * Paints a windowless button from a named skin button element: first the face, then the glyph or
 * image with the caption. Paint works out the face and the text colour from the button's state,
 * sets up the canvas font, and then hands over to one of two helpers, depending on whether the
 * button carries a glyph of its own. The helpers rely on that font and colour being set already.
 * Dispatch catches the paint request that comes with a DC and sends it through the buffered
 * painting of the base class.
 */
#include "skin/adapter/subclasses/buttons/TbsaSpeedButtonSubclass.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/window/TControl.h"
#include "skin/adapter/hooks/TbsaSkinAdapter.h"
#include "skin/adapter/model/faces/GlyphLayout.h"
#include "skin/adapter/subclasses/base/AdapterDrawing.h"
#include "skin/controls/buttons/TbsSkinSpeedButton.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/elements/TbsDataSkinButtonControl.h"

namespace skinadapter {
namespace {

// blGlyphLeft shares the final return with values outside the enumeration, so the result is
// defined for those too.
GlyphLayout LayoutOf(skincore::TbsButtonLayout layout) {
    switch (layout) {
    case skincore::blGlyphRight:
        return GlyphLayout::Right;
    case skincore::blGlyphTop:
        return GlyphLayout::Top;
    case skincore::blGlyphBottom:
        return GlyphLayout::Bottom;
    case skincore::blGlyphLeft:
        break;
    }
    return GlyphLayout::Left;
}

} // namespace

void TbsaSpeedButtonSubclass::SkinChange() {
    const TbsaSkinAdapter* adapter = Adapter();
    // The same element name and fallback are used in Paint. The two must stay in step, so that
    // size and face come from one element.
    ButtonSkinChange(adapter ? adapter->SpeedButtonSkinDataName() : cl::ustring(u"resizetoolbutton"),
                     adapter && adapter->SpeedButtonUseSkinSize());
}

void TbsaSpeedButtonSubclass::Paint(cl::TCanvas& canvas) {
    skincore::TbsSkinData* skin = Skin();
    const TbsaSkinAdapter* adapter = Adapter();
    const auto* e = skincore::SkinControlNamed<skincore::TbsDataSkinButtonControl>(
        skin, adapter ? adapter->SpeedButtonSkinDataName() : cl::ustring(u"resizetoolbutton"));
    // Comes before the width and height are read, so that a height changed here is the one the
    // rest of the painting works with.
    if (e) KeepSkinHeight(e->Cut, e->SkinRect, adapter && adapter->SpeedButtonUseSkinSize());
    const int w = ControlWidth();
    const int h = ControlHeight();
    if (!e || w <= 0 || h <= 0) return;
    // Another windowless control of the kind is read as a plain button that is up.
    auto* button = dynamic_cast<skincontrols::TbsSkinSpeedButton*>(Control());
    const bool down = button && button->Down();
    const bool flat = button && button->Flat();
    const bool enabled = ControlEnabled();
    cl::TRect source;
    cl::TColor color = StdLabelColor(skin);
    // The order decides: down wins over hot, and a skin without a down picture lets a pressed
    // button fall through to the hot test. A disabled button fails both tests, so it ends in the
    // last branch or, if flat, keeps the empty source and the label colour.
    if (down && enabled && !e->DownSkinRect.IsEmpty()) {
        source = e->DownSkinRect;
        color = e->DownFontColor;
    } else if (IsMouseInControl() && enabled && !e->ActiveSkinRect.IsEmpty()) {
        source = e->ActiveSkinRect;
        color = e->ActiveFontColor;
    } else if (!flat) {
        // A disabled button in a skin without a disabled picture shows the normal face, but its
        // text still takes the disabled colour.
        source = enabled || e->DisabledSkinRect.IsEmpty() ? e->SkinRect : e->DisabledSkinRect;
        color = enabled ? e->FontColor : e->DisabledFontColor;
    }
    if (!source.IsEmpty()) DrawElementFace(canvas.Handle(), skin, *e, source, cl::Rect(0, 0, w, h));
    // Assign replaces the whole font, colour included, so the skin's colour has to be set after
    // it.
    if (Control()) canvas.Font().Assign(Control()->Font());
    canvas.Font().SetColor(color);
    canvas.Brush().SetStyle(cl::TBrushStyle::bsClear);
    if (button && !button->Glyph().Empty())
        PaintGlyphStrip(canvas, *button, down, enabled);
    else
        PaintImageAndCaption(canvas, button, enabled);
}

void TbsaSpeedButtonSubclass::PaintGlyphStrip(cl::TCanvas& canvas, skincontrols::TbsSkinSpeedButton& button, bool down,
                                              bool enabled) {
    // A strip of the button's states: the frame of the present one.
    const int frame = ButtonGlyphFrame(down, IsMouseInControl(), enabled, button.NumGlyphs());
    DrawGlyphAndText(canvas, cl::Rect(0, 0, ControlWidth(), ControlHeight()), button.Margin(), false, frame,
                     button.NumGlyphs(), &button.Glyph(), GetCaptionText(), LayoutOf(button.Layout()),
                     button.Spacing());
}

void TbsaSpeedButtonSubclass::PaintImageAndCaption(cl::TCanvas& canvas, skincontrols::TbsSkinSpeedButton* button,
                                                   bool enabled) {
    const int w = ControlWidth();
    const int h = ControlHeight();
    cl::ustring caption = GetCaptionText();
    // Measured with the font that Paint put on the canvas. The measurements further down use the
    // shortened text.
    skincore::CutTextToWidth(canvas, caption, w - 4);
    cl::TCustomImageList* images = button ? button->ImageList() : nullptr;
    const int image = button ? button->ImageIndex() : -1;
    // The index is checked against the list's count, so an index of -1 or one past the end gives a
    // button without an image and a zero glyph size.
    const bool hasImage = images && image >= 0 && image < images->Count();
    const cl::TSize glyph = hasImage ? cl::TSize{images->Width(), images->Height()} : cl::TSize{};
    const cl::TSize text{caption.empty() ? 0 : skincore::WideTextWidth(canvas, caption),
                         caption.empty() ? 0 : skincore::WideTextHeight(canvas, caption)};
    // The gap of 4 pixels applies when there are both an image and a caption; either one alone is
    // placed without it.
    const int spacing = hasImage && !caption.empty() ? 4 : 0;
    const GlyphTextPlaces places = CalcGlyphLayout(GlyphLayout::Left, cl::Rect(0, 0, w, h), glyph, text, -1, spacing);
    if (hasImage) images->Draw(canvas, places.Glyph.X, places.Glyph.Y, image, enabled);
    // The text rectangle is 2 pixels wider than the measured text: a caption 40 wide placed at X
    // 10 gets a right edge of 52.
    if (!caption.empty())
        skincore::DrawCaptionLeft(
            canvas, caption,
            cl::Rect(places.Text.X, places.Text.Y, places.Text.X + text.cx + 2, places.Text.Y + text.cy));
}

void TbsaSpeedButtonSubclass::Dispatch(cl::TMessage& message) {
    // A windowless button paints into the DC its parent hands it.
    if (message.Msg == WM_PAINT && message.WParam && !WindowHandle()) {
        // An orphan paints nothing, yet the message still counts as handled and goes no further.
        if (!Orphan()) PaintBuffered(reinterpret_cast<HDC>(message.WParam));
        message.Result = 0;
        Handled = true;
        return;
    }
    TbsaPaintedSubclass::Dispatch(message);
}

} // namespace skinadapter
