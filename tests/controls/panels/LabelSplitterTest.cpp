/*
 * Checks where a label places itself beside an associated control, how it watches that control,
 * and which pixels a splitter paints. The label tests share one scene of fixed sizes and read
 * positions back as numbers. They also count the window procedure hooks on the associate, because
 * the label follows it through such a hook and has to take out exactly that one. The splitter
 * tests capture the form and sample single pixels across the bar.
 */
#include "tests/support/gui/ControlsTestSupport.h"
#include "tests/support/gui/StdControlTestSupport.h"

#include "controls/common/ColorMixing.h"
#include "controls/panels/TNxLabel.h"
#include "controls/panels/TNxSplitter.h"

#include <gtest/gtest.h>

using namespace nx;
using stdtest::CaptureClient;
using stdtest::ShownForm;
using wintest::Rgb;

namespace {

// The label starts without an associate; each test links the two when it needs to.
struct LabelScene {
    stdtest::FormPtr form = ShownForm(400, 200);
    wintest::ColorPanel* associate = nullptr;
    TNxLabel* label = nullptr;

    LabelScene() {
        associate = new wintest::ColorPanel(form.get());
        associate->SetParent(form.get());
        // Covers x 100 to 300 and y 50 to 70, the edges that the expected positions are worked out
        // from.
        associate->SetBounds(100, 50, 200, 20);
        label = new TNxLabel(form.get());
        label->SetParent(form.get());
        // A fixed size of 40 by 13 keeps the expected positions independent of the font.
        label->SetAutoSize(false);
        label->SetBounds(0, 0, 40, 13);
    }
};

} // namespace

TEST(Label, PlacesItselfForEachPositionKind) {
    LabelScene s;
    s.label->SetAssociate(s.associate);
    struct Case {
        THorizontalPosition h;
        TVerticalPosition v;
        bool inner;
        int x, y;
    };
    // Inner right is 300 - 40 = 260 and outer right is 300; outer left is 100 - 40 = 60. The
    // vertical margin is 2, so inner top is 50 + 2 = 52 and outer top is 50 - 13 - 2 = 35.
    const Case cases[] = {
        {hpRight, vpTop, true, 260, 52},   {hpRight, vpTop, false, 300, 35},    {hpLeft, vpTop, true, 100, 52},
        {hpLeft, vpTop, false, 60, 35},    {hpCenter, vpMiddle, true, 180, 56}, {hpLeft, vpBottom, true, 100, 59},
        {hpLeft, vpBottom, false, 60, 72},
    };
    for (const Case& c : cases) {
        s.label->SetHorizontalPosition(c.h);
        s.label->SetVerticalPosition(c.v);
        s.label->SetInnerHorizontal(c.inner);
        s.label->SetInnerVertical(c.inner);
        EXPECT_EQ(s.label->Left(), c.x) << static_cast<int>(c.h) << "/" << static_cast<int>(c.v) << "/" << c.inner;
        EXPECT_EQ(s.label->Top(), c.y) << static_cast<int>(c.h) << "/" << static_cast<int>(c.v) << "/" << c.inner;
        // Placing may move the label but must not resize it.
        EXPECT_EQ(s.label->Width(), 40);
        EXPECT_EQ(s.label->Height(), 13);
    }
}

TEST(Label, FollowsTheAssociateAndItsMargins) {
    LabelScene s;
    s.label->SetHorizontalPosition(hpRight);
    s.label->SetAssociate(s.associate);
    // Inside horizontally, above the associate by default.
    EXPECT_EQ(s.label->BoundsRect(), cl::Rect(260, 35, 300, 48));
    // The associate's right edge is now 320 and its top 70, so the label goes to 320 - 40 = 280
    // and 70 - 13 - 2 = 55.
    s.associate->SetBounds(120, 70, 200, 20);
    EXPECT_EQ(s.label->BoundsRect(), cl::Rect(280, 55, 320, 68));
    s.associate->SetWidth(100);
    EXPECT_EQ(s.label->Left(), 180);
    // A change of the margins moves the label at once.
    s.label->InnerMargins().SetVertical(5);
    // The vertical margin now counts as 5: 70 - 13 - 5 = 52. The horizontal one then gives 220 -
    // 40 - 4 = 176.
    EXPECT_EQ(s.label->Top(), 52);
    s.label->InnerMargins().SetHorizontal(4);
    EXPECT_EQ(s.label->Left(), 176);
}

TEST(Label, AssociatingWithItselfDoesNothing) {
    LabelScene s;
    s.label->SetAssociate(s.label);
    EXPECT_EQ(s.label->Associate(), nullptr);
    s.label->SetAssociate(s.associate);
    // Counted with the label already linked, so that linking the same associate again must not add
    // a second hook.
    const int hooks = s.associate->WindowProcHookCount();
    s.label->SetAssociate(s.label);
    EXPECT_EQ(s.label->Associate(), s.associate);
    s.label->SetAssociate(s.associate);
    EXPECT_EQ(s.associate->WindowProcHookCount(), hooks);
}

TEST(Label, FreeingTheAssociateLeavesTheLabelInPlace) {
    LabelScene s;
    s.label->SetAssociate(s.associate);
    const cl::TRect where = s.label->BoundsRect();
    cl::FreeComponent(s.associate);
    EXPECT_EQ(s.label->Associate(), nullptr);
    EXPECT_EQ(s.label->BoundsRect(), where);
}

// Unhooking takes out only the label's own link: a hook installed after the
// label keeps seeing the associate's messages, and nothing is restored over it.
TEST(Label, UnhookingKeepsLaterHooks) {
    LabelScene s;
    // Kept as a base, since the associate may carry hooks of its own; the checks below count only
    // what is added.
    const int before = s.associate->WindowProcHookCount();
    s.label->SetAssociate(s.associate);
    int seen = 0;
    s.associate->InstallWindowProcHook([&](cl::TMessage& m, const cl::TWndMethod& next) {
        if (m.Msg == WM_SIZE) ++seen;
        // Passes the message on; without this the associate would never handle it.
        next(m);
    });
    EXPECT_EQ(s.associate->WindowProcHookCount(), before + 2);
    s.label->SetAssociate(nullptr);
    EXPECT_EQ(s.associate->WindowProcHookCount(), before + 1);
    s.associate->SetWidth(150);
    EXPECT_GE(seen, 1);

    // Freeing a label that still watches takes its link out too.
    s.label->SetAssociate(s.associate);
    cl::FreeComponent(s.label);
    EXPECT_EQ(s.associate->WindowProcHookCount(), before + 1);
    const int seenBefore = seen;
    s.associate->SetWidth(120);
    EXPECT_GT(seen, seenBefore);
}

TEST(Splitter, BlueSchemeBarBetweenEdgeLines) {
    auto form = ShownForm(300, 100);
    auto* left = new wintest::ColorPanel(form.get(), cl::clWhite);
    left->SetParent(form.get());
    left->SetBounds(0, 0, 100, 100);
    left->SetAlign(cl::alLeft);
    auto* splitter = new TNxSplitter(form.get());
    // The default width is read before SetBounds replaces it with 5.
    EXPECT_EQ(splitter->Width(), 9);
    splitter->SetParent(form.get());
    splitter->SetBounds(100, 0, 5, 100);
    splitter->SetAlign(cl::alLeft);
    splitter->SetColorScheme(csBlue);
    const auto shot = CaptureClient(*form);
    const int x0 = splitter->Left();
    ASSERT_EQ(x0, 100);
    EXPECT_EQ(shot.Pixel(x0, 5), Rgb(0xCF9365));
    EXPECT_EQ(shot.Pixel(x0 + 1, 5), Rgb(cl::clWhite));
    EXPECT_EQ(shot.Pixel(x0 + 2, 5), Rgb(0xFFEFE3));
    // Between the white line and the far edge the gradient has two columns, and column i of n is
    // blended at i / n, so the second one is at 1 / 2.
    EXPECT_EQ(shot.Pixel(x0 + 3, 5), Rgb(BlendColors(0xFFEFE3, 0xFFD6B6, 0.5)));
    EXPECT_EQ(shot.Pixel(x0 + 4, 5), Rgb(0xCF9365));
    // Five dots in a column, centred: the first at (1, 50 - 9).
    for (int dot = 0; dot < 5; ++dot) {
        // The dots start at y 41, 45, 49, 53 and 57, so the samples at y 5 above miss them. Each
        // dot is checked along its diagonal, one colour per pixel.
        const int y = 41 + 4 * dot;
        EXPECT_EQ(shot.Pixel(x0 + 1, y), Rgb(0xCF9365)) << dot;
        EXPECT_EQ(shot.Pixel(x0 + 2, y + 1), Rgb(0xFFD1AD)) << dot;
        EXPECT_EQ(shot.Pixel(x0 + 3, y + 2), Rgb(0xFBF9F9)) << dot;
    }
}

TEST(Splitter, HorizontalBarWithoutAdaptiveColours) {
    auto form = ShownForm(100, 100);
    auto* top = new wintest::ColorPanel(form.get(), cl::clWhite);
    top->SetParent(form.get());
    top->SetBounds(0, 0, 100, 40);
    top->SetAlign(cl::alTop);
    auto* splitter = new TNxSplitter(form.get());
    splitter->SetParent(form.get());
    splitter->SetAlign(cl::alTop);
    splitter->SetBounds(0, 40, 100, 8);
    // Without adaptive colours the gradient runs to the splitter's own red, while the edge lines
    // still come from the scheme.
    splitter->SetAdaptiveColors(false);
    splitter->SetColor(cl::clRed);
    splitter->SetColorScheme(csBlack);
    const auto shot = CaptureClient(*form);
    const int y0 = splitter->Top();
    EXPECT_EQ(shot.Pixel(5, y0), Rgb(0x5C534C));
    EXPECT_EQ(shot.Pixel(5, y0 + 1), Rgb(cl::clWhite));
    EXPECT_EQ(shot.Pixel(5, y0 + 2), Rgb(cl::clWhite)); // the gradient starts white
    // Rows 2 to 6 hold the gradient, five in all; the last has index 4 and is blended at 4 / 5, so
    // pure red is never reached.
    EXPECT_EQ(shot.Pixel(5, y0 + 6), Rgb(BlendColors(cl::clWhite, cl::clRed, 4 / 5.0)));
    EXPECT_EQ(shot.Pixel(5, y0 + 7), Rgb(0x5C534C));
}
