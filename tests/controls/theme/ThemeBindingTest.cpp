// The plain controls draw visual styles through the class library's theme
// services: a window's theme data is cached there, and the one classic-look
// switch (the one the tree's tests use too) turns every themed path off.
#include "tests/support/gui/ControlsTestSupport.h"
#include "tests/support/gui/StdControlTestSupport.h"

#include "classlib/gui/window/TThemeServices.h"
#include "classlib/gui/window/services/TScopedClassicLook.h"
#include "controls/buttons/TNxButton.h"
#include "controls/panels/TNxPanel.h"
#include "controls/panels/TNxSplitter.h"
#include "controls/theme/NxThemesSupport.h"

#include <gtest/gtest.h>

using namespace nx;
using stdtest::CaptureClient;
using stdtest::ShownForm;

// Paints a button and a panel inside and then outside the classic look, and checks whether
// painting left theme data behind. The styles must be on at the start, or the classic half would
// prove nothing.
TEST(ThemeBinding, TheClassicSwitchTurnsOffEveryThemedPath) {
    ASSERT_TRUE(cl::ThemeServices().ThemesEnabled()); // Wine's visual styles are on by default
    auto form = ShownForm(240, 100);
    auto* button = new TNxButton(form.get());
    button->SetParent(form.get());
    button->SetBounds(10, 10, 75, 23);
    auto* panel = new TNxPanel(form.get());
    panel->SetParent(form.get());
    panel->SetBounds(100, 10, 60, 40);
    panel->SetBackgroundStyle(pbControl);
    {
        const cl::TScopedClassicLook classic;
        EXPECT_FALSE(cl::ThemeServices().ThemesEnabled());
        // New windows: nothing cached from before the switch.
        button->RecreateWnd();
        panel->RecreateWnd();
        // Taken after the windows are made anew, so the comparison below covers only the two
        // captures: painting in the classic look must open no theme data.
        const int open = cl::ThemeServices().OpenCount();
        CaptureClient(*button);
        CaptureClient(*panel);
        EXPECT_FALSE(button->HasThemeData());
        EXPECT_EQ(cl::ThemeServices().CachedWindowTheme(panel->Handle(), L"edit"), nullptr);
        EXPECT_EQ(cl::ThemeServices().OpenCount(), open);
    }
    EXPECT_TRUE(cl::ThemeServices().ThemesEnabled());
    // The windows stay the same here; painting them once is enough to open and cache their theme
    // data.
    CaptureClient(*button);
    CaptureClient(*panel);
    EXPECT_TRUE(button->HasThemeData());
    EXPECT_NE(cl::ThemeServices().CachedWindowTheme(panel->Handle(), L"edit"), nullptr);
}

TEST(ThemeBinding, WindowPartsAreDrawnClippedThroughCachedThemeData) {
    auto target = controlstest::FilledBitmap(40, 20, 0x00FF00);
    const cl::TRect all = cl::Rect(0, 0, 40, 20);
    // A null window serves as the cache key, so no form is needed. The last two arguments are the
    // area to draw and the clip.
    cl::ThemeServices().DrawWindowPart(nullptr, L"edit", target->Canvas().Handle(), EP_EDITTEXT, 0, all, &all);
    const HTHEME cached = cl::ThemeServices().CachedWindowTheme(nullptr, L"edit");
    ASSERT_NE(cached, nullptr);
    // The first draw has opened the data by now, so later draws must leave this count alone.
    const int open = cl::ThemeServices().OpenCount();
    EXPECT_NE(target->Canvas().Pixel(20, 10), cl::TColor{0x00FF00});
    // Drawn clipped to its rectangle, with the data already open.
    auto untouched = controlstest::FilledBitmap(40, 20, 0x00FF00);
    const cl::TRect corner = cl::Rect(0, 0, 10, 10);
    cl::ThemeServices().DrawWindowPart(nullptr, L"edit", untouched->Canvas().Handle(), EP_EDITTEXT, 0, corner, &corner);
    // The point (15, 15) is outside the 10 by 10 corner, so it has to keep its green.
    EXPECT_EQ(untouched->Canvas().Pixel(15, 15), cl::TColor{0x00FF00});
    EXPECT_EQ(cl::ThemeServices().CachedWindowTheme(nullptr, L"edit"), cached);
    EXPECT_EQ(cl::ThemeServices().OpenCount(), open);
    {
        const cl::TScopedClassicLook classic;
        auto plain = controlstest::FilledBitmap(40, 20, 0x00FF00);
        cl::ThemeServices().DrawWindowPart(nullptr, L"edit", plain->Canvas().Handle(), EP_EDITTEXT, 0, all, &all);
        // In the classic look the same call draws nothing, although the cache was filled earlier.
        EXPECT_EQ(plain->Canvas().Pixel(20, 10), cl::TColor{0x00FF00});
    }
}

TEST(ThemeBinding, PanelsAndSplittersJoinAndLeaveTheSchemeList) {
    // The list may already hold other controls, so the checks work from its present size.
    const std::vector<cl::TControl*> before = SchemeControls();
    // With no owner given, the test has to free both controls itself, as it does below.
    auto* panel = new TNxPanel(nullptr);
    auto* splitter = new TNxSplitter(nullptr);
    // Asserted before the two indexed reads, which would run past the end of a shorter list. New
    // controls join at the end, in the order they were made.
    ASSERT_EQ(SchemeControls().size(), before.size() + 2);
    EXPECT_EQ(SchemeControls()[before.size()], panel);
    EXPECT_EQ(SchemeControls()[before.size() + 1], splitter);
    cl::FreeComponent(panel);
    cl::FreeComponent(splitter);
    EXPECT_EQ(SchemeControls(), before);
}
