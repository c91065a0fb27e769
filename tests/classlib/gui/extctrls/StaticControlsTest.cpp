/*
 * Tests labels, panels, bevels, images and paint boxes mainly by what they put on screen: a
 * capture of the form or panel is taken and single pixels are compared with expected colours.
 * Sample points are chosen so that text or a neighbouring part cannot cover them. A capture is a
 * snapshot, so it has to be taken again after each change. Sizes, focus moves and clicks are
 * checked through the controls themselves.
 */
#include "tests/support/gui/StdControlTestSupport.h"

#include "classlib/gui/extctrls/TBevel.h"
#include "classlib/gui/extctrls/TImage.h"
#include "classlib/gui/extctrls/TLabel.h"
#include "classlib/gui/extctrls/TPaintBox.h"
#include "classlib/gui/extctrls/TPanel.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/stdctrls/TEdit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace cl;
using stdtest::CaptureClient;
using stdtest::ShownForm;
using stdtest::SysRgb;
using wintest::Rgb;

namespace {

// A label that records how it is asked to draw.
class TracingLabel : public TLabel {
public:
    using TLabel::TLabel;
    // One entry for each call, the newest last.
    std::vector<UINT> flags;

protected:
    void DoDrawText(TRect& rect, UINT drawFlags) override {
        flags.push_back(drawFlags);
        // The base class still has to measure and draw, or automatic sizing would have no result
        // to work with.
        TLabel::DoDrawText(rect, drawFlags);
    }
};

TEST(LabelTest, AutoSizeFitsTheCaptionAndWordWrapGrowsDownwards) {
    auto form = ShownForm();
    auto* label = new TracingLabel(form.get());
    label->SetParent(form.get());
    label->SetCaption(u"Krótki");
    const int shortWidth = label->Width();
    const int lineHeight = label->Height();
    EXPECT_GT(shortWidth, 10);
    EXPECT_GT(lineHeight, 5);
    // Setting the caption alone leads to a measuring call, recognised by DT_CALCRECT.
    EXPECT_NE(label->flags.back() & DT_CALCRECT, 0u);
    label->SetCaption(u"Krótki, ale dłuższy opis zmiennej");
    EXPECT_GT(label->Width(), shortWidth * 3);
    EXPECT_EQ(label->Height(), lineHeight);

    // Automatic sizing is off while the width is set, so that the label does not fit itself to the
    // caption again. Once wrapping is on, it may grow in height within the 60 pixels.
    label->SetAutoSize(false);
    label->SetWidth(60);
    label->SetWordWrap(true);
    label->SetAutoSize(true);
    EXPECT_LE(label->Width(), 60);
    EXPECT_GE(label->Height(), 3 * lineHeight);

    // An empty caption keeps one line of height.
    label->SetWordWrap(false);
    label->SetCaption(u"");
    EXPECT_EQ(label->Height(), lineHeight);
}

// The text is measured and drawn in the label's font, not in whatever font
// the device context held.
TEST(LabelTest, MeasuresAndDrawsInItsOwnFont) {
    auto form = ShownForm(300, 120);
    auto makeLabel = [&](int left, int fontHeight) {
        auto* label = new TLabel(form.get());
        label->SetParent(form.get());
        label->SetLeft(left);
        label->Font().SetName(u"Arial");
        // In Windows font terms a negative height asks for the height of the characters rather
        // than of the whole line cell.
        label->Font().SetHeight(fontHeight);
        label->SetCaption(u"Hg");
        return label;
    };
    TLabel* small = makeLabel(10, -10);
    TLabel* large = makeLabel(100, -48);
    EXPECT_GT(large->Height(), small->Height() + 25);
    const auto shot = CaptureClient(*form);
    // Counts the rows in which the large label's columns hold anything but the white background.
    // More than 30 such rows are out of reach for text drawn at the small label's size.
    int inkRows = 0;
    for (int y = 0; y < shot.Height(); ++y) {
        bool ink = false;
        for (int x = large->Left(); x < large->Left() + large->Width(); ++x)
            if (shot.Pixel(x, y) != Rgb(clWhite)) ink = true;
        if (ink) ++inkRows;
    }
    EXPECT_GT(inkRows, 30);
}

TEST(LabelTest, RightAlignedAutoSizeKeepsTheRightEdge) {
    auto form = ShownForm();
    auto* label = new TLabel(form.get());
    label->SetParent(form.get());
    label->SetAlignment(taRightJustify);
    label->SetCaption(u"abc");
    // Puts the right edge at 200; the longer caption must then push the left edge outwards.
    label->SetLeft(200 - label->Width());
    label->SetCaption(u"abcdefghijkl");
    EXPECT_EQ(label->Left() + label->Width(), 200);
}

TEST(LabelTest, OpaqueAndTransparentBackgroundsOnScreen) {
    auto form = ShownForm(200, 100);
    auto* label = new TLabel(form.get());
    label->SetParent(form.get());
    label->SetAutoSize(false);
    label->SetBounds(10, 10, 100, 30);
    label->SetCaption(u"x");
    label->SetColor(clYellow);
    // Moves the "x" to the bottom. Together with its place at the left this keeps the sample point
    // 100, 15 clear of text, so it shows background only.
    label->SetLayout(tlBottom);
    auto shot = CaptureClient(*form);
    EXPECT_EQ(shot.Pixel(100, 15), Rgb(clYellow));
    label->SetTransparent(true);
    shot = CaptureClient(*form);
    EXPECT_EQ(shot.Pixel(100, 15), Rgb(clWhite));
    // An opaque label takes its parent's colour unless given its own.
    label->SetTransparent(false);
    label->SetParentColor(true);
    // The colour is changed on the form, not on the label, so the label can only have got it
    // through ParentColor.
    form->SetColor(clAqua);
    shot = CaptureClient(*form);
    EXPECT_EQ(label->Color(), clAqua);
    EXPECT_EQ(shot.Pixel(100, 15), Rgb(clAqua));
}

TEST(LabelTest, TheAcceleratorFocusesTheFocusControlAndAClickFiresOnClick) {
    auto form = ShownForm();
    auto* first = new TEdit(form.get());
    first->SetParent(form.get());
    auto* label = new TLabel(form.get());
    label->SetParent(form.get());
    label->SetTop(50);
    label->SetCaption(u"&Nazwa pliku");
    auto* target = new TEdit(form.get());
    target->SetParent(form.get());
    target->SetTop(80);
    label->SetFocusControl(target);
    // Focus starts on the other edit, so finding it on the target proves that the accelerator
    // moved it. In the message's lParam, bit 29 says that Alt is down and the low part is a repeat
    // count of 1.
    first->SetFocus();
    ::SendMessageW(first->Handle(), WM_SYSCHAR, u'n', 0x20000001);
    EXPECT_TRUE(target->Focused());
    // "&&" is a plain ampersand, not an accelerator.
    label->SetCaption(u"R&&D");
    first->SetFocus();
    ::SendMessageW(first->Handle(), WM_SYSCHAR, u'd', 0x20000001);
    // Had the second ampersand marked the D, focus would have gone to the target.
    EXPECT_TRUE(first->Focused());

    int clicks = 0;
    label->OnClick = [&](TObject*) { ++clicks; };
    // The click goes to the form's window at the label's coordinates, and the form has to pass it
    // on.
    stdtest::ClickAt(form->Handle(), label->Left() + 2, label->Top() + 2);
    EXPECT_EQ(clicks, 1);

    // The focus control going away leaves no dangling link.
    FreeComponent(target);
    EXPECT_EQ(label->FocusControl(), nullptr);
}

TEST(PanelTest, RaisedBevelFillAndAlignedChildrenInsideTheBevels) {
    auto form = ShownForm(200, 120);
    auto* panel = new TPanel(form.get());
    panel->SetParent(form.get());
    panel->SetBounds(10, 10, 150, 80);
    panel->SetColor(clAqua);
    panel->SetBevelInner(bvLowered);
    auto* child = new TPanel(form.get());
    child->SetParent(panel);
    child->SetAlign(alClient);
    child->SetBevelOuter(bvNone);
    child->SetColor(clRed);
    // Two bevels of one pixel on each side leave 2 to 148 of the 150 across and 2 to 78 of the 80
    // down.
    EXPECT_EQ(child->BoundsRect(), Rect(2, 2, 148, 78));

    // The child covers the whole inside, so it is hidden to let the panel's own fill be seen.
    child->SetVisible(false);
    auto shot = CaptureClient(*panel);
    EXPECT_EQ(shot.Pixel(0, 0), SysRgb(COLOR_BTNHIGHLIGHT));
    // The last pixel of the 150 by 80 panel. A raised edge is light at the top left and dark at
    // the bottom right.
    EXPECT_EQ(shot.Pixel(149, 79), SysRgb(COLOR_BTNSHADOW));
    EXPECT_EQ(shot.Pixel(1, 1), SysRgb(COLOR_BTNSHADOW)); // the lowered inner bevel
    EXPECT_EQ(shot.Pixel(75, 40), Rgb(clAqua));
    child->SetVisible(true);
    shot = CaptureClient(*panel);
    EXPECT_EQ(shot.Pixel(75, 40), Rgb(clRed));
    EXPECT_EQ(stdtest::ClassOf(panel->Handle()), u"TPanel");
}

// The caption is drawn in the panel's own font: its letters stand as tall as
// that font makes them, not as the device's stock font would.
TEST(PanelTest, TheCaptionIsDrawnInThePanelsFont) {
    auto form = ShownForm(300, 120);
    auto* panel = new TPanel(form.get());
    panel->SetParent(form.get());
    panel->SetBounds(10, 10, 280, 100);
    panel->Font().SetName(u"Arial");
    panel->Font().SetHeight(60);
    panel->Font().SetColor(clRed);
    // Upright letters of full height, so the red rows span the height of a capital.
    panel->SetCaption(u"HIH");
    const auto shot = CaptureClient(*panel);
    // Starting values that the first red pixel replaces. If none is found, bottom - top is
    // negative and the check fails.
    int top = shot.Height(), bottom = -1;
    for (int y = 0; y < shot.Height(); ++y) {
        for (int x = 0; x < shot.Width(); ++x) {
            // Only pure red counts; blended pixels at the edges of the letters are passed over.
            if (shot.Pixel(x, y) != Rgb(clRed)) continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    EXPECT_GT(bottom - top, 30) << top << ".." << bottom;
}

TEST(BevelTest, ShapesDrawTheirShadowAndHighlightLines) {
    auto form = ShownForm(200, 120);
    auto* bevel = new TBevel(form.get());
    bevel->SetParent(form.get());
    bevel->SetBounds(20, 20, 60, 40);
    auto shot = CaptureClient(*form);
    EXPECT_EQ(shot.Pixel(20, 20), SysRgb(COLOR_BTNSHADOW));
    // The last pixel inside the bounds: 20 + 60 - 1 and 20 + 40 - 1.
    EXPECT_EQ(shot.Pixel(79, 59), SysRgb(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(shot.Pixel(50, 40), Rgb(clWhite));

    bevel->SetShape(bsTopLine);
    bevel->SetStyle(bsRaised);
    shot = CaptureClient(*form);
    EXPECT_EQ(shot.Pixel(50, 20), SysRgb(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(shot.Pixel(50, 21), SysRgb(COLOR_BTNSHADOW));
    // This pixel lay on the left edge of the box shape; a top line must leave it unpainted.
    EXPECT_EQ(shot.Pixel(20, 50), Rgb(clWhite));
}

TEST(ImageTest, ShowsItsPictureAsIsCentredOrStretchedInProportion) {
    auto form = ShownForm(200, 120);
    auto* image = new TImage(form.get());
    image->SetParent(form.get());
    image->SetBounds(0, 0, 100, 100);
    auto bitmap = std::make_unique<TBitmap>(40, 20);
    bitmap->Canvas().Brush().SetColor(clBlue);
    bitmap->Canvas().FillRect(Rect(0, 0, 40, 20));
    // The picture takes ownership, so bitmap is empty from here on.
    image->Picture().SetGraphic(std::move(bitmap));
    EXPECT_EQ(image->DestRect(), Rect(0, 0, 40, 20));
    auto shot = CaptureClient(*form);
    EXPECT_EQ(shot.Pixel(39, 19), Rgb(clBlue));
    EXPECT_EQ(shot.Pixel(41, 21), Rgb(clWhite));

    image->SetCenter(true);
    // Half of the spare room on each side: (100 - 40) / 2 = 30 and (100 - 20) / 2 = 40.
    EXPECT_EQ(image->DestRect(), Rect(30, 40, 70, 60));
    image->SetStretch(true);
    image->SetProportional(true);
    // The width sets the scale: 100 / 40 = 2.5, so the picture becomes 100 by 50, and centring
    // leaves 25 above and below.
    EXPECT_EQ(image->DestRect(), Rect(0, 25, 100, 75));
    shot = CaptureClient(*form);
    EXPECT_EQ(shot.Pixel(99, 30), Rgb(clBlue));
    EXPECT_EQ(shot.Pixel(50, 20), Rgb(clWhite));

    // Automatic sizing goes by the picture's own 40 by 20, not by the stretched size.
    image->SetAutoSize(true);
    EXPECT_EQ(image->Width(), 40);
    EXPECT_EQ(image->Height(), 20);
}

TEST(PaintBoxTest, OnPaintDrawsOnItsCanvasAtItsPlace) {
    auto form = ShownForm(200, 120);
    auto* box = new TPaintBox(form.get());
    box->SetParent(form.get());
    box->SetBounds(50, 30, 40, 40);
    int paints = 0;
    box->OnPaint = [&](TObject*) {
        ++paints;
        box->Canvas().Brush().SetColor(clGreen);
        // Coordinates count from the box's own corner, so the fill lands at 50 to 70 across and 30
        // to 50 down on the form.
        box->Canvas().FillRect(Rect(0, 0, 20, 20));
    };
    auto shot = CaptureClient(*form);
    // At least one, since the platform may ask for more than one paint.
    EXPECT_GE(paints, 1);
    EXPECT_EQ(shot.Pixel(55, 35), Rgb(clGreen));
    // Inside the box but outside the filled square, so the form's white shows through.
    EXPECT_EQ(shot.Pixel(75, 55), Rgb(clWhite));
}

} // namespace
