// One form holding every control of the set in its main states, written as a
// PNG below the build folder for review by eye.
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ControlsTestSupport.h"
#include "tests/support/gui/StdControlTestSupport.h"

#include "classlib/gui/window/services/TScopedClassicLook.h"
#include "controls/buttons/TNxButton.h"
#include "controls/edits/TNxEdit.h"
#include "controls/edits/TNxMemo.h"
#include "controls/panels/TNxLabel.h"
#include "controls/panels/TNxPanel.h"
#include "controls/panels/TNxSplitter.h"

#include <gtest/gtest.h>

#include <array>

using namespace nx;

namespace {

// A glyph pixel left in this colour counts as transparent, so the drawings below must not paint
// with it.
constexpr cl::TColor GlyphKey = cl::clFuchsia;

// Small glyphs of our own, drawn on the transparent key colour.
std::unique_ptr<cl::TBitmap> FolderGlyph() {
    auto g = controlstest::FilledBitmap(16, 16, GlyphKey);
    cl::TCanvas& c = g->Canvas();
    c.Pen().SetColor(0x006A9C);
    c.Brush().SetColor(0x40C8F8);
    c.Rectangle(1, 4, 15, 14);
    c.Brush().SetColor(0x70DCFF);
    // The folder's tab starts one row above the body and overlaps its top edge, so it has to be
    // drawn after the body.
    c.Rectangle(1, 3, 7, 6);
    return g;
}

std::unique_ptr<cl::TBitmap> DiskGlyph() {
    auto g = controlstest::FilledBitmap(16, 16, GlyphKey);
    cl::TCanvas& c = g->Canvas();
    c.Pen().SetColor(0x803000);
    c.Brush().SetColor(0xD07830);
    c.Rectangle(1, 1, 15, 15);
    c.Brush().SetColor(cl::clWhite);
    c.Rectangle(4, 2, 12, 7);
    c.Brush().SetColor(0x603010);
    // FillRect uses the brush alone, so this part gets no outline, unlike the two rectangles
    // before it.
    c.FillRect(cl::Rect(5, 10, 11, 14));
    return g;
}

std::unique_ptr<cl::TBitmap> PlayGlyph() {
    auto g = controlstest::FilledBitmap(16, 16, GlyphKey);
    cl::TCanvas& c = g->Canvas();
    c.Pen().SetColor(0x106010);
    c.Brush().SetColor(0x30B040);
    // Three corners are enough: Polygon closes the shape from the last point back to the first,
    // which gives the arrow its upright left edge.
    const std::array<cl::TPoint, 3> arrow{cl::TPoint{4, 2}, cl::TPoint{13, 8}, cl::TPoint{4, 14}};
    c.Polygon(arrow);
    return g;
}

// Holds the form and the helpers that put controls on it. The controls are created with the form
// as their owner, so the form frees them and the plain pointers here must not be deleted. A parent
// may be the form or a panel, but the owner stays the form.
struct Showcase {
    stdtest::FormPtr form = stdtest::ShownForm(640, 400);

    // The size is a height for panels aligned to the top or bottom and a width for the others.
    // With alClient the alignment sets both, which is why the right panel can pass 0.
    TNxPanel* Panel(cl::TWinControl* parent, TNxPanelBackgroundStyle style, cl::TAlign align, int size) {
        auto* p = new TNxPanel(form.get());
        p->SetParent(parent);
        p->SetBackgroundStyle(style);
        p->SetAlign(align);
        if (align == cl::alTop || align == cl::alBottom)
            p->SetHeight(size);
        else
            p->SetWidth(size);
        return p;
    }

    // A null glyph is allowed and leaves the button with its caption alone, as for Menu.
    TNxButton* Button(cl::TWinControl* parent, int x, int y, int w, int h, cl::ustring caption,
                      const cl::TBitmap* glyph) {
        auto* b = new TNxButton(form.get());
        b->SetParent(parent);
        b->SetBounds(x, y, w, h);
        b->SetColor(0xF5ECE0);
        b->SetCaption(std::move(caption));
        if (glyph) b->SetGlyph(*glyph);
        b->SetTransparent(true);
        return b;
    }

    // Places a label relative to its associate: h and v pick the side, and an inner flag keeps the
    // label within the associate's extent in that direction. So hpLeft with vpMiddle and no inner
    // flag stands to the left of an edit, while hpLeft with vpTop and innerH stands above the
    // memo, flush with its left edge.
    TNxLabel* Label(cl::TWinControl* parent, cl::ustring caption, cl::TControl* associate, THorizontalPosition h,
                    TVerticalPosition v, bool innerH, bool innerV) {
        auto* l = new TNxLabel(form.get());
        l->SetParent(parent);
        l->SetTransparent(true);
        l->SetCaption(std::move(caption));
        l->SetHorizontalPosition(h);
        l->SetVerticalPosition(v);
        l->SetInnerHorizontal(innerH);
        l->SetInnerVertical(innerV);
        l->SetAssociate(associate);
        return l;
    }

    // Fills the form from the edges inward: the strips at the top, bottom and left come first, and
    // the client panel then takes the space they leave.
    void Build() {
        auto folder = FolderGlyph();
        auto disk = DiskGlyph();
        auto play = PlayGlyph();

        TNxPanel* tools = Panel(form.get(), pbVertGradient, cl::alTop, 70);
        tools->SetColorScheme(csBlue);
        tools->SetPanelBorders({boBottom});
        tools->BorderPen().SetColor(0xCF9365);
        struct Face {
            const char16_t* caption;
            // Shown in the label under the button. It only names the state; the calls after the
            // loop bring it about, so the two must be kept in step.
            const char16_t* state;
            const cl::TBitmap* glyph;
        };
        const Face faces[] = {
            {u"Open", u"normal", folder.get()},  {u"Save", u"hot", disk.get()},      {u"Run", u"pressed", play.get()},
            {u"Open", u"focused", folder.get()}, {u"Save", u"disabled", disk.get()}, {u"", u"glyph only", play.get()},
            {u"Menu", u"drop arrow", nullptr},
        };
        // Kept in the order of faces, because the states below are set by index.
        std::vector<TNxButton*> buttons;
        int x = 8;
        for (const Face& f : faces) {
            // An empty caption marks the glyph-only button, which is 40 wide instead of 80. From 8
            // on, with gaps of 10, the seventh button starts at 508 and ends at 588, within the
            // form's 640.
            const int w = f.caption[0] ? 80 : 40;
            TNxButton* b = Button(tools, x, 8, w, 24, f.caption, f.glyph);
            buttons.push_back(b);
            Label(tools, f.state, b, hpCenter, vpBottom, false, false);
            x += w + 10;
        }
        // The states are brought about by calls, not by real input, so the picture does not depend
        // on where the mouse is. Buttons 0 and 5 stay as they were made.
        buttons[1]->Perform(cl::CM_MOUSEENTER);
        buttons[2]->SetDown(true);
        buttons[3]->SetFocus();
        buttons[4]->SetEnabled(false);
        buttons[6]->SetShowArrow(true);
        buttons[6]->SetLayout(blGlyphLeft);

        auto* topSplit = new TNxSplitter(form.get());
        topSplit->SetParent(form.get());
        topSplit->SetAlign(cl::alTop);
        // Controls with the same alignment are stacked by their position, so a top equal to the
        // height of the tool panel, 70, keeps the splitter below it. The left splitter does the
        // same with 200.
        topSplit->SetTop(70);
        topSplit->SetHeight(5);
        topSplit->SetColorScheme(csBlue);

        TNxPanel* info = Panel(form.get(), pbVertGradient, cl::alBottom, 18);
        // Panels that are given a colour of their own switch the adaptive colours off first; those
        // with a colour scheme leave them alone.
        info->SetAdaptiveColors(false);
        info->SetColor(cl::clSilver);
        info->SetPanelBorders({boTop});
        info->BorderPen().SetColor(cl::clGray);
        info->SetCaption(u"Gradient panel with a top border");

        TNxPanel* left = Panel(form.get(), pbVertGradient, cl::alLeft, 200);
        left->SetAdaptiveColors(false);
        left->SetColor(0xE0E8F0);
        left->SetPanelBorders({});
        left->InnerMargins().SetRect(3, 3, 3, 3);
        auto* vsplit = new TNxSplitter(form.get());
        vsplit->SetParent(form.get());
        vsplit->SetAlign(cl::alLeft);
        vsplit->SetLeft(200);
        vsplit->SetWidth(5);
        vsplit->SetColorScheme(csBlue);

        // The left side: one panel of each background, stacked inside margins.
        struct Background {
            TNxPanelBackgroundStyle style;
            const char16_t* caption;
        };
        const Background backgrounds[] = {
            {pbSolid, u"Solid, blue scheme"},       {pbHorzGradient, u"Horizontal gradient"},
            {pbVertGradient, u"Vertical gradient"}, {pbControl, u"Themed edit background"},
            {pbTransparent, u"Transparent"},
        };
        // Walked backwards because a newly aligned panel goes in above those already at the top,
        // so the first row of the table ends up uppermost. Five panels of 46 with 5 below each
        // take 255 pixels.
        for (auto it = std::rbegin(backgrounds); it != std::rend(backgrounds); ++it) {
            TNxPanel* p = Panel(left, it->style, cl::alTop, 46);
            p->SetCaption(it->caption);
            p->SetColorScheme(csBlue);
            p->BorderPen().SetColor(0xCF9365);
            p->SetAlignWithMargins(true);
            p->Margins().SetBounds(0, 0, 0, 5);
        }

        // The right side: edits and a memo with labels placed beside them.
        TNxPanel* right = Panel(form.get(), pbSolid, cl::alClient, 0);
        right->SetAdaptiveColors(false);
        right->SetColor(cl::clWhite);
        right->SetPanelBorders({});
        auto* edit = new TNxEdit(form.get());
        edit->SetParent(right);
        edit->SetBounds(110, 30, 200, 22);
        edit->SetGlyph(*folder);
        edit->SetText(u"Edit with a glyph");
        // Label returns the new label, so its margin can be set on the spot; the 6 pixels keep the
        // text off the edit.
        Label(right, u"Variable file:", edit, hpLeft, vpMiddle, false, false)->InnerMargins().SetHorizontal(6);
        auto* preview = new TNxEdit(form.get());
        preview->SetParent(right);
        preview->SetBounds(110, 70, 200, 22);
        preview->SetGlyph(*disk);
        preview->SetShowPreview(true);
        preview->OnCustomPreviewDraw = [](cl::TObject*, cl::TCanvas& c, const cl::TRect& r) {
            c.Brush().SetColor(0x3060D0);
            // Drawn one pixel smaller on each side, so a thin rim of the preview area stays
            // visible around the colour.
            c.FillRect(cl::InflateRect(r, -1, -1));
        };
        preview->SetText(u"With a preview");
        Label(right, u"Colour:", preview, hpLeft, vpMiddle, false, false)->InnerMargins().SetHorizontal(6);
        auto* memo = new TNxMemo(form.get());
        memo->SetParent(right);
        memo->SetBounds(20, 130, 390, 100);
        memo->SetMargin(8);
        memo->Add(u"Q1 \"Single choice\"");
        // The arguments fill the placeholders in order, giving "Memo with an 8-pixel margin of 12
        // variables".
        memo->Add(u"%s of %d variables", {u"Memo with an 8-pixel margin", 12});
        Label(right, u"Output (a label above the memo, flush left):", memo, hpLeft, vpTop, true, false);
        auto* corner = new TNxPanel(form.get());
        corner->SetParent(right);
        corner->SetBounds(20, 245, 390, 30);
        corner->SetBackgroundStyle(pbHorzGradient);
        corner->SetColorScheme(csBlue);
        corner->SetCaption(u"Horizontal gradient, blue scheme");
        Label(right, u"a label below, flush right", corner, hpRight, vpBottom, true, false);
    }
};

// Captures the form twice and saves the second picture, so a change set off by the first painting
// is already in it. A failed ASSERT_TRUE leaves this function and not the calling test, and it
// needs the void return type.
void Shoot(Showcase& s, const std::string& name) {
    stdtest::CaptureClient(*s.form);
    const auto shot = stdtest::CaptureClient(*s.form);
    ASSERT_TRUE(shot.SavePng(testing_support::ScreenshotPath("controls", name)));
}

} // namespace

// Passes once the picture is written; no pixel is compared.
TEST(ControlSet, ShowcaseThemed) {
    Showcase s;
    s.Build();
    Shoot(s, "control_set.png");
}

TEST(ControlSet, ShowcaseClassic) {
    // Must be declared before the form: locals are destroyed in reverse order, so the form is
    // built, captured and destroyed while the classic look is in force.
    cl::TScopedClassicLook classic;
    Showcase s;
    s.Build();
    Shoot(s, "control_set_classic.png");
}
