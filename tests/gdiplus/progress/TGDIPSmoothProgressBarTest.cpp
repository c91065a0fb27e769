/*
 * Runs the progress bar as a real control on a shown form, with its timers, window messages and
 * painting. AddBar gives each bar the program's look and turns the glow off, so that nothing but
 * the behaviour under test changes the picture. Timers advance only while a test pumps messages;
 * between pumps the bar stands still and its state can be compared with what was painted.
 * ReadWindow copies the window's pixels into a bitmap for the checks.
 */
#include "gdiplus/progress/TGDIPSmoothProgressBar.h"

#include "classlib/core/components/TComponent.h"
#include "tests/gdiplus/GdipTestSupport.h"
#include "tests/gdiplus/progress/ProgramBar.h"
#include "tests/support/gui/WinTestSupport.h"

#include <memory>
#include <vector>

using namespace gdip;

namespace {

// Forms are released through FreeComponent instead of a plain delete, which a unique_ptr would use
// by default.
struct FormDeleter {
    void operator()(cl::TCustomForm* form) const { cl::FreeComponent(form); }
};
using FormPtr = std::unique_ptr<cl::TCustomForm, FormDeleter>;

class TGDIPSmoothProgressBarTest : public gdiptest::GdipTest {
protected:
    TGDIPSmoothProgressBar* AddBar(cl::TCustomForm* form, int top) {
        // The form is passed as the bar's owner and the tests never delete the bar themselves. The
        // plain pointer is good only as long as the form lives.
        auto* bar = new TGDIPSmoothProgressBar(form);
        bar->SetParent(form);
        bar->SetBounds(8, top, 378, 15);
        gdiptest::ApplyProgramLook(bar->Appearance());
        bar->SetGlowAnimation(false);
        return bar;
    }
};

// The size of the target decides how much is copied; left and top choose where in the window's
// client area the copying starts. Call Repaint first, or the window may still hold an older
// picture.
void ReadWindow(HWND window, gdiptest::DibSurface& into, int left = 0, int top = 0) {
    const HDC dc = ::GetDC(window);
    ::BitBlt(into.DC(), 0, 0, into.Width(), into.Height(), dc, left, top, SRCCOPY);
    ::ReleaseDC(window, dc);
}

TEST_F(TGDIPSmoothProgressBarTest, WithoutAnimationThePositionChangesOnceAndAtOnce) {
    FormPtr form(wintest::MakeShownForm(400, 40));
    auto* bar = AddBar(form.get(), 10);
    bar->SetProgressAnimation(false);
    std::vector<double> values;
    bar->OnPositionChanged = [&](cl::TObject*, double v) { values.push_back(v); };
    form->Show();
    bar->SetPosition(150);
    // The value is clamped to 100 before the event is raised, so the handler does not see 150.
    EXPECT_EQ(values, (std::vector<double>{100}));
    // A pause the check needs: no step of an animation follows.
    wintest::PumpFor(100);
    EXPECT_EQ(values.size(), 1u);
    EXPECT_EQ(bar->Position(), 100);
}

TEST_F(TGDIPSmoothProgressBarTest, WithAnimationTheTimerCarriesThePositionExactlyToItsTarget) {
    FormPtr form(wintest::MakeShownForm(400, 40));
    auto* bar = AddBar(form.get(), 10);
    std::vector<double> values;
    bar->OnPositionChanged = [&](cl::TObject*, double v) { values.push_back(v); };
    form->Show();
    bar->SetPosition(100);
    // The write alone shows nothing: until messages are pumped the timer cannot tick, and the
    // position is still 0.
    EXPECT_EQ(bar->Position(), 0);
    ASSERT_TRUE(wintest::PumpUntil([&] { return !values.empty() && values.back() == 100; }, 8000));
    // Several events show that the position travelled there in steps instead of jumping.
    EXPECT_GT(values.size(), 5u);
    EXPECT_EQ(bar->Position(), 100);
    EXPECT_FALSE(bar->AnimationInProgress());
}

TEST_F(TGDIPSmoothProgressBarTest, ErasingIsAnsweredWithoutTouchingThePixels) {
    FormPtr form(wintest::MakeShownForm(400, 40));
    auto* bar = AddBar(form.get(), 10);
    form->Show();
    // Without the animation no later step can change the picture between the two readings.
    bar->SetProgressAnimation(false);
    bar->SetPosition(50);
    bar->Repaint();
    gdiptest::DibSurface before(378, 15);
    ReadWindow(bar->Handle(), before);
    const HDC dc = ::GetDC(bar->Handle());
    // A result of 1 tells Windows that the background has been dealt with, so it is not erased
    // before painting, which would make the bar flicker.
    EXPECT_EQ(bar->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 1);
    ::ReleaseDC(bar->Handle(), dc);
    gdiptest::DibSurface after(378, 15);
    ReadWindow(bar->Handle(), after);
    EXPECT_EQ(after.Pixels(), before.Pixels());
}

TEST_F(TGDIPSmoothProgressBarTest, TheMarqueeBandMovesWithItsTimer) {
    FormPtr form(wintest::MakeShownForm(400, 40));
    auto* bar = AddBar(form.get(), 10);
    bar->SetStyle(pbstMarquee);
    form->Show();
    const double start = bar->GlowPos();
    // Waiting for more than 40 pixels takes several ticks, so a single move does not satisfy it.
    ASSERT_TRUE(wintest::PumpUntil([&] { return bar->GlowPos() > start + 40; }, 5000));
    bar->Repaint();
    gdiptest::DibSurface shot(378, 15);
    ReadWindow(bar->Handle(), shot);
    shot.SavePng("marquee");
    // No messages are pumped between Repaint and this line, so the position read here is the one
    // that was painted.
    const int centre = int(bar->GlowPos());
    // The band may lie outside the bar, where there is no pixel to look at.
    if (centre > 5 && centre < 370) {
        EXPECT_NE(shot.Pixel(centre, 7), 0xFFFFFFu);
    }
    bar->SetStyle(pbstNormal);
    const double parked = bar->GlowPos();
    // A pause the check needs: the band's timer has stopped.
    wintest::PumpFor(100);
    EXPECT_EQ(bar->GlowPos(), parked);
}

TEST_F(TGDIPSmoothProgressBarTest, ASemiTransparentBarShowsItsParentUnderIt) {
    FormPtr form(wintest::MakeShownForm(400, 40));
    form->SetColor(cl::clNavy);
    auto* bar = AddBar(form.get(), 10);
    // Both colours of the background are made fully transparent. With overlays, shadows and text
    // off and the position at 0, nothing of the bar's own covers the pixel checked below.
    bar->Appearance().BackGroundFill().SetOpacity(0);
    bar->Appearance().BackGroundFill().SetOpacityTo(0);
    bar->Appearance().SetOverlays(false);
    bar->Appearance().SetShadows(false);
    bar->Appearance().SetValueVisible(false);
    bar->SetProgressAnimation(false);
    form->Show();
    bar->Repaint();
    gdiptest::DibSurface shot(378, 15);
    ReadWindow(bar->Handle(), shot);
    // This is the navy of the form, seen through the bar.
    EXPECT_EQ(shot.Pixel(200, 7), 0x000080u);
}

TEST_F(TGDIPSmoothProgressBarTest, StylePresetsAndPositionsSideBySide) {
    FormPtr form(wintest::MakeShownForm(400, 200));
    const struct {
        TGDIPStyle style;
        double position;
    } rows[] = {{tsCustom, 10},   {tsCustom, 37},         {tsCustom, 100}, {tsOffice2007Luna, 60},
                {tsWindows7, 45}, {tsOffice2010Blue, 80}, {tsTerminal, 25}};
    // Seven bars 25 pixels apart start at 5, so the last one covers rows 155 to 169 and fits the
    // picture of 180 rows.
    int top = 5;
    std::vector<TGDIPSmoothProgressBar*> bars;
    for (const auto& row : rows) {
        auto* bar = AddBar(form.get(), top);
        bar->SetProgressAnimation(false);
        // The style is applied after the program's look, so a preset can replace parts of it, as
        // the check of the fourth bar's mirror gradient shows.
        bar->SetComponentStyle(row.style);
        bar->SetPosition(row.position);
        bars.push_back(bar);
        top += 25;
    }
    form->Show();
    for (auto* bar : bars) bar->Repaint();
    gdiptest::DibSurface shot(400, 180);
    ReadWindow(form->Handle(), shot);
    shot.SavePng("progress_bars");
    EXPECT_EQ(bars[3]->Appearance().ProgressFill().GradientMirrorType(), gtVertical);
    EXPECT_EQ(bars[6]->Appearance().ProgressFill().GradientMirrorType(), gtForwardDiagonal);
    EXPECT_EQ(bars[0]->Version(), u"1.5.1.0");
    // The version can be written, but the value is ignored and the old one is still reported.
    bars[0]->SetVersion(u"9");
    EXPECT_EQ(bars[0]->Version(), u"1.5.1.0");
    // The first bar starts at column 8 and row 5, so this is column 100 of its top frame line.
    EXPECT_EQ(shot.Pixel(8 + 100, 5), 0xC0C0C0u);
}

} // namespace

namespace {

TEST_F(TGDIPSmoothProgressBarTest, AssigningCopiesTheNumbersAndTheShownPositionWithoutEvents) {
    FormPtr form(wintest::MakeShownForm(400, 60));
    auto* source = AddBar(form.get(), 5);
    source->SetProgressAnimation(false);
    source->SetMaximum(200);
    // 120 lies above the default maximum of 100, so it arrives in the copy only if the new maximum
    // is in force by then.
    source->SetPosition(120);
    source->SetStep(7);
    source->Appearance().SetShadows(false);
    auto* copy = AddBar(form.get(), 30);
    int events = 0;
    // Attached before Assign, so an event raised while copying would be counted.
    copy->OnPositionChanged = [&](cl::TObject*, double) { ++events; };
    copy->Assign(source);
    EXPECT_EQ(copy->Maximum(), 200);
    EXPECT_EQ(copy->Position(), 120);
    EXPECT_EQ(copy->Step(), 7);
    EXPECT_FALSE(copy->ProgressAnimation());
    EXPECT_FALSE(copy->Appearance().Shadows());
    EXPECT_EQ(events, 0);
}

} // namespace

namespace {

// The marquee shows the look of value 0 whatever Position holds: outside its
// moving band it paints what a normal bar at 0 paints.
TEST_F(TGDIPSmoothProgressBarTest, TheMarqueeShowsTheLookOfValueZero) {
    FormPtr form(wintest::MakeShownForm(400, 60));
    auto* empty = AddBar(form.get(), 5);
    empty->SetProgressAnimation(false);
    auto* marquee = AddBar(form.get(), 30);
    marquee->SetProgressAnimation(false);
    // At 80 a normal bar would be filled over most of its width, which makes a marquee that used
    // its position easy to tell from the empty bar.
    marquee->SetPosition(80);
    marquee->SetMarqueeSize(20);
    marquee->SetStyle(pbstMarquee);
    form->Show();
    empty->Repaint();
    marquee->Repaint();
    gdiptest::DibSurface expected(378, 15), shown(378, 15);
    ReadWindow(empty->Handle(), expected);
    ReadWindow(marquee->Handle(), shown);
    const double band = marquee->GlowPos();
    int compared = 0;
    for (int x = 0; x < 378; ++x) {
        // The band is left out with a margin of 22 on each side of its centre. That drops at most
        // 45 of the 378 columns, so at least 333 are compared and the check for more than 300
        // holds.
        if (x >= band - 22 && x <= band + 22) continue;
        ++compared;
        for (int y = 0; y < 15; ++y) EXPECT_EQ(shown.Pixel(x, y), expected.Pixel(x, y)) << x << ", " << y;
    }
    EXPECT_GT(compared, 300);
}

// GoToValue, GoToStart and GoToEnd write the position as Position does,
// held to the range.
TEST_F(TGDIPSmoothProgressBarTest, GoToWritesThePosition) {
    FormPtr form(wintest::MakeShownForm(400, 40));
    auto* bar = AddBar(form.get(), 10);
    bar->SetProgressAnimation(false);
    // The limits are set before the handler is attached, so only the calls in the table are
    // recorded.
    bar->SetMinimum(10);
    bar->SetMaximum(50);
    std::vector<double> values;
    bar->OnPositionChanged = [&](cl::TObject*, double v) { values.push_back(v); };
    const struct {
        const char* what;
        // The lambdas capture nothing and so convert to plain function pointers; the bar is handed
        // to them as an argument.
        void (*go)(TGDIPSmoothProgressBar&);
        double position;
    } cases[] = {
        {"to the end", [](TGDIPSmoothProgressBar& b) { b.GoToEnd(); }, 50},
        {"to a value", [](TGDIPSmoothProgressBar& b) { b.GoToValue(30); }, 30},
        {"to the start", [](TGDIPSmoothProgressBar& b) { b.GoToStart(); }, 10},
        {"past the end", [](TGDIPSmoothProgressBar& b) { b.GoToValue(99); }, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        values.clear();
        c.go(*bar);
        EXPECT_EQ(bar->Position(), c.position);
        // Each call must raise exactly one event carrying the clamped value: 99 is reported as 50.
        EXPECT_EQ(values, (std::vector<double>{c.position}));
    }
}

// The appearance's value text goes through the bar's own OnDrawValue, with
// the appearance as sender.
TEST_F(TGDIPSmoothProgressBarTest, TheValueTextIsHandedToTheBarsOwnEvent) {
    FormPtr form(wintest::MakeShownForm(400, 40));
    auto* bar = AddBar(form.get(), 10);
    bar->SetProgressAnimation(false);
    bar->SetPosition(40);
    std::vector<cl::TObject*> senders;
    cl::ustring offered;
    bar->OnDrawValue = [&](cl::TObject* sender, const cl::ustring&, cl::ustring& text) {
        senders.push_back(sender);
        offered = text;
    };
    form->Show();
    bar->Repaint();
    // Showing and repainting may each paint the bar, so the number of calls is left open and only
    // the last sender is checked.
    ASSERT_FALSE(senders.empty());
    EXPECT_EQ(senders.back(), &bar->Appearance());
    EXPECT_EQ(offered, u"40%");
}

} // namespace
