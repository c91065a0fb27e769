/*
 * Draws a bevel in two colours taken from a skin element, or from the system colours when there is
 * none. ChangeSkinData looks the element up through the binding, stores both colours and repaints,
 * so it must run after the linked skin data changes. Paint then orders the colours by style and
 * hands the lines of the current shape to two drawing helpers.
 */
#include "skin/controls/panels/TbsSkinBevel.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "skin/core/elements/TbsDataSkinBevel.h"

namespace skincontrols {

TbsSkinBevel::TbsSkinBevel(cl::TComponent* owner) : TBevel(owner) {
    binding_.SetSkinDataName(u"bevel");
}

TbsSkinBevel::~TbsSkinBevel() {
    // Undoes the link while this component still exists as the binding's owner.
    binding_.Unlink(*this);
}

void TbsSkinBevel::SetSkinData(skincore::TbsSkinData* value) {
    binding_.Link(*this, value);
    ChangeSkinData();
}

void TbsSkinBevel::Notification(cl::TComponent* component, cl::TOperation operation) {
    TBevel::Notification(component, operation);
    if (operation == cl::opRemove && component != nullptr && component == SkinData()) {
        // Cleared before ChangeSkinData, so the lookup no longer uses the component being removed.
        binding_.SetSkinData(nullptr);
        ChangeSkinData();
    }
}

void TbsSkinBevel::ChangeSkinData() {
    if (!binding_.LookupNamed()) {
        lightColor_ = cl::clBtnHighlight;
        // An element found under the name but of another type leaves the colours as they were.
        darkColor_ = cl::clBtnShadow;
    } else if (const auto* e = binding_.ElementAs<skincore::TbsDataSkinBevel>()) {
        lightColor_ = e->LightColor;
        darkColor_ = e->DarkColor;
    }
    Repaint();
}

void TbsSkinBevel::SetDividerMode(bool value) {
    dividerMode_ = value;
    Repaint();
}

void TbsSkinBevel::DrawLine(int x1, int y1, int x2, int y2, cl::TColor color) {
    cl::TCanvas& canvas = Canvas();
    canvas.Pen().SetColor(color);
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

// Draws the left and top sides in c1, then the right and bottom in c2, going on from the corner
// the first pair reached. The right and bottom of r are drawn on, so callers pass the last column
// and row, such as w - 1 and h - 1.
void TbsSkinBevel::DrawTwoColoured(const cl::TRect& r, cl::TColor c1, cl::TColor c2) {
    cl::TCanvas& canvas = Canvas();
    canvas.Pen().SetColor(c1);
    canvas.MoveTo(r.Left, r.Bottom);
    canvas.LineTo(r.Left, r.Top);
    canvas.LineTo(r.Right, r.Top);
    canvas.Pen().SetColor(c2);
    canvas.LineTo(r.Right, r.Bottom);
    canvas.LineTo(r.Left, r.Bottom);
}

void TbsSkinBevel::Paint() {
    cl::TCanvas& canvas = Canvas();
    // Set once here, as the helpers change only the pen's colour.
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetStyle(cl::psSolid);
    // Lowered puts the dark colour at the left and top; any other style puts the light one there.
    const bool lowered = Style() == cl::bsLowered;
    const cl::TColor c1 = lowered ? darkColor_ : lightColor_;
    const cl::TColor c2 = lowered ? lightColor_ : darkColor_;
    const int w = Width();
    const int h = Height();
    // Divider mode centres a thin pair of lines: 20 high gives rows 9 and 10. Box and frame shapes
    // get the upright divider too.
    if (dividerMode_) {
        if (Shape() == cl::bsTopLine || Shape() == cl::bsBottomLine)
            DrawTwoColoured(cl::Rect(2, h / 2 - 1, w - 2, h / 2), c1, c2);
        else if (Shape() != cl::bsSpacer)
            DrawTwoColoured(cl::Rect(w / 2 - 1, 2, w / 2, h - 2), c1, c2);
        return;
    }
    switch (Shape()) {
    case cl::bsBox:
        DrawTwoColoured(cl::Rect(0, 0, w - 1, h - 1), c1, c2);
        break;
    case cl::bsFrame:
        // Drawn first, one pixel right and down, so that the c1 rectangle covers it where the two
        // cross.
        DrawTwoColoured(cl::Rect(1, 1, w - 1, h - 1), c2, c2);
        DrawTwoColoured(cl::Rect(0, 0, w - 2, h - 2), c1, c1);
        break;
    case cl::bsTopLine:
        DrawLine(0, 0, w, 0, c1);
        DrawLine(0, 1, w, 1, c2);
        break;
    case cl::bsBottomLine:
        DrawLine(0, h - 2, w, h - 2, c1);
        DrawLine(0, h - 1, w, h - 1, c2);
        break;
    case cl::bsLeftLine:
        DrawLine(0, 0, 0, h, c1);
        DrawLine(1, 0, 1, h, c2);
        break;
    case cl::bsRightLine:
        DrawLine(w - 2, 0, w - 2, h, c1);
        DrawLine(w - 1, 0, w - 1, h, c2);
        break;
    case cl::bsSpacer:
        break;
    }
}

} // namespace skincontrols
