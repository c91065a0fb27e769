#include "tests/classlib/gui/StdControlTestSupport.h"
#include "tests/controls/ControlsTestSupport.h"

#include "controls/panels/TNxPanel.h"
#include "controls/panels/TNxSplitter.h"
#include "controls/theme/NxThemesSupport.h"
#include "controls/theme/ThemeLibrary.h"

#include <gtest/gtest.h>

using namespace nx;

TEST(ThemeBinding, TheLibraryIsBoundAndTheSeamSwitchesItOff) {
    BindThemeLibrary();
    EXPECT_TRUE(ThemeLibrary::Instance().Available());
    EXPECT_TRUE(AppThemesActive()); // Wine's visual styles are on by default
    {
        ScopedThemesUnavailable off;
        EXPECT_FALSE(AppThemesActive());
        EXPECT_EQ(ThemeLibrary::Instance().Open(nullptr, L"button"), nullptr);
    }
    EXPECT_TRUE(AppThemesActive());
}

TEST(ThemeBinding, DrawThemedClosesWhatItOpens) {
    auto target = controlstest::FilledBitmap(40, 20, 0x00FF00);
    const int open = ThemeLibrary::Instance().OpenCount();
    DrawThemed(nullptr, target->Canvas().Handle(), cl::Rect(0, 0, 40, 20), L"edit", 1, 0);
    EXPECT_EQ(ThemeLibrary::Instance().OpenCount(), open);
    EXPECT_NE(target->Canvas().Pixel(20, 10), cl::TColor{0x00FF00});
    // Drawn clipped to its rectangle.
    DrawThemed(nullptr, target->Canvas().Handle(), cl::Rect(0, 0, 10, 10), L"edit", 1, 0);
    auto untouched = controlstest::FilledBitmap(40, 20, 0x00FF00);
    DrawThemed(nullptr, untouched->Canvas().Handle(), cl::Rect(0, 0, 10, 10), L"edit", 1, 0);
    EXPECT_EQ(untouched->Canvas().Pixel(15, 15), cl::TColor{0x00FF00});
    {
        ScopedThemesUnavailable off;
        auto plain = controlstest::FilledBitmap(40, 20, 0x00FF00);
        DrawThemed(nullptr, plain->Canvas().Handle(), cl::Rect(0, 0, 40, 20), L"edit", 1, 0);
        EXPECT_EQ(plain->Canvas().Pixel(20, 10), cl::TColor{0x00FF00});
    }
}

TEST(ThemeBinding, PanelsAndSplittersJoinAndLeaveTheSchemeList) {
    const std::vector<cl::TControl*> before = SchemeControls();
    auto* panel = new TNxPanel(nullptr);
    auto* splitter = new TNxSplitter(nullptr);
    ASSERT_EQ(SchemeControls().size(), before.size() + 2);
    EXPECT_EQ(SchemeControls()[before.size()], panel);
    EXPECT_EQ(SchemeControls()[before.size() + 1], splitter);
    cl::FreeComponent(panel);
    cl::FreeComponent(splitter);
    EXPECT_EQ(SchemeControls(), before);
}
