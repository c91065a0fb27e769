/*
 * Draws a group box as a caption and a one-pixel frame over the parent's background, with the
 * frame's colour sampled from the skin's panel element. Since the inside shows what lies behind
 * the box, moving the box or changing the parent's background makes its picture stale. The message
 * handling therefore repaints the box in those cases, and tells its children when its size or
 * background changes.
 */
#include "skin/adapter/subclasses/buttons/TbsaGroupBoxSubclass.h"

#include "classlib/gui/buttons/TRadioGroup.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/window/TControl.h"
#include "skin/adapter/subclasses/base/AdapterDrawing.h"
#include "skin/adapter/subclasses/buttons/TbsaPanelSubclass.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/elements/TbsDataSkinPanelControl.h"

namespace skinadapter {

void TbsaGroupBoxSubclass::Paint(cl::TCanvas& canvas) {
    skincore::TbsSkinData* skin = Skin();
    const auto* e = skincore::SkinControlNamed<skincore::TbsDataSkinPanelControl>(skin, u"panel");
    const skincore::TbsSkinPicture* picture = e ? skincore::SkinActivePicture(skin, e->PictureIndex) : nullptr;
    const int w = ControlWidth();
    const int h = ControlHeight();
    // Testing the picture covers the element as well, because the picture is null whenever the
    // element is.
    if (!picture || e->SkinRect.IsEmpty() || w <= 0 || h <= 0) return;
    if (Control()) {
        // The background goes first, as everything after is drawn over it. The font is taken over
        // before any text is measured, or the gap in the frame would not fit the caption.
        PaintSkinnedParentBackground(*Control(), canvas);
        canvas.Font().Assign(Control()->Font());
    }
    const cl::ustring caption = GetCaptionText();
    // An empty caption is measured as "Wg", so the frame's top edge keeps its place whether or not
    // there is text.
    const int textHeight = skincore::WideTextHeight(canvas, caption.empty() ? cl::ustring(u"Wg") : caption);
    const cl::TRect text =
        caption.empty() ? cl::TRect{} : cl::Rect(12, 0, 12 + skincore::WideTextWidth(canvas, caption), textHeight);
    if (!caption.empty()) {
        canvas.Font().SetColor(StdLabelColor(skin));
        canvas.Brush().SetStyle(cl::TBrushStyle::bsClear);
        skincore::DrawCaptionCentered(canvas, caption, text);
    }
    // Takes the pixel in the middle of the element's bottom edge. For a rectangle from (0, 0) to
    // (40, 30) that is (20, 29), as the bottom bound lies one past the last row.
    const int x = e->SkinRect.Left + e->SkinRect.Width() / 2;
    const cl::TColor frame = cl::PixelToColor(picture->Pixels().Pixel(x, e->SkinRect.Bottom - 1));
    canvas.Pen().SetColor(frame);
    canvas.Pen().SetWidth(1);
    // The top edge runs through the middle of the caption's line: a text height of 13 puts it at y
    // = 6.
    const int y0 = textHeight / 2;
    if (caption.empty()) {
        canvas.MoveTo(0, y0);
    } else {
        // Leaves a gap of 2 pixels on each side of the caption. Text 50 wide spans 12 to 62, so
        // the line stops at 10 and resumes at 64.
        canvas.MoveTo(0, y0);
        canvas.LineTo(text.Left - 2, y0);
        canvas.MoveTo(text.Right + 2, y0);
    }
    // Both branches leave the pen on the top edge and share the rest of the outline. LineTo omits
    // its end pixel, which the next line then draws as its start; the last one returns to the
    // pixel where the outline began.
    canvas.LineTo(w - 1, y0);
    canvas.LineTo(w - 1, h - 1);
    canvas.LineTo(0, h - 1);
    canvas.LineTo(0, y0);
}

void TbsaGroupBoxSubclass::Dispatch(cl::TMessage& message) {
    // A radio group's buttons are its own; they need no word of the change.
    const bool tellChildren = !dynamic_cast<cl::TRadioGroup*>(Control());
    switch (message.Msg) {
    case WM_SIZE:
        // The box takes its new size first, so that children who then ask for their background get
        // it drawn at that size.
        CallDefaultProc(message);
        if (tellChildren) TellChildrenBackgroundChanged(Control());
        Handled = true;
        break;
    case WM_MOVE:
        CallDefaultProc(message);
        // After a move a different part of the parent lies behind the box, so its old picture no
        // longer fits.
        if (Control()) Control()->Invalidate();
        Handled = true;
        break;
    case WM_PARENTBACKGROUNDCHANGED:
        if (Control()) Control()->Invalidate();
        // Passed on because children that show the box's background also show the parent through
        // it.
        if (tellChildren) TellChildrenBackgroundChanged(Control());
        break;
    default:
        TbsaPaintedSubclass::Dispatch(message);
        break;
    }
}

} // namespace skinadapter
