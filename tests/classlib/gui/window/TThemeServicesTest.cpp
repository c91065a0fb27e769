// Theme services: the forced classic look turns every themed path off; with
// themes on (as Wine has them) parts are drawn and measured, and a window's
// theme data is opened once and closed with the window.
#include "classlib/gui/window/TThemeServices.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <type_traits>

using cl::ThemeServices;

// A copied handle would be closed twice, so ownership can only move.
static_assert(!std::is_copy_constructible_v<cl::UniqueTheme> && std::is_nothrow_move_constructible_v<cl::UniqueTheme>);

// The forced flag lives in the shared service, so it outlasts a test. TearDown clears it, or tests
// that run later in the same process would still see the classic look.
class ForcedClassic : public ::testing::Test {
protected:
    void SetUp() override { ThemeServices().SetForcedClassic(true); }
    void TearDown() override { ThemeServices().SetForcedClassic(false); }
};

namespace {

// Counts pixels that are not pure white. The mask drops the top byte, so 0xFFFFFFFF and 0x00FFFFFF
// both count as blank, and each differing pixel adds 1.
int InkOnWhite(cl::TBitmap& bitmap) {
    const cl::PixelBuffer pixels = bitmap.ToPixelBuffer();
    int ink = 0;
    for (int y = 0; y < pixels.Height(); ++y)
        for (int x = 0; x < pixels.Width(); ++x) ink += (pixels.Pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return ink;
}

} // namespace

TEST_F(ForcedClassic, EveryThemedPathIsOff) {
    EXPECT_FALSE(ThemeServices().ThemesEnabled());
    EXPECT_FALSE(ThemeServices().OpenThemeData(nullptr, L"BUTTON"));
    EXPECT_EQ(ThemeServices().WindowTheme(nullptr, L"BUTTON"), nullptr);
    // The white fill is the baseline: with themes off DrawElement must leave all 576 pixels
    // untouched, so the ink count stays 0.
    cl::TBitmap bitmap(24, 24);
    bitmap.Canvas().Brush().SetColor(cl::clWhite);
    bitmap.Canvas().FillRect(cl::Rect(0, 0, 24, 24));
    ThemeServices().DrawElement(bitmap.Canvas().Handle(), cl::TThemeServices::PushButton(PBS_NORMAL),
                                cl::Rect(0, 0, 24, 24));
    EXPECT_EQ(InkOnWhite(bitmap), 0);
    // With no theme to measure, the size comes back as zero width and height instead of a classic
    // default.
    EXPECT_EQ(ThemeServices().PartSize(bitmap.Canvas().Handle(), cl::TThemeServices::CheckBox(CBS_CHECKEDNORMAL)),
              cl::TSize{});
}

TEST(ThemeServices, FollowsThePlatformUnlessForced) {
    // Both calls must agree: a theme may be active on the desktop while this process is not
    // themed. This relies on the forced flag being off.
    EXPECT_EQ(ThemeServices().ThemesEnabled(), ::IsThemeActive() && ::IsAppThemed());
}

TEST(ThemeServices, DrawsAndMeasuresParts) {
    if (!ThemeServices().ThemesEnabled()) GTEST_SKIP() << "visual styles are off on this desktop";
    cl::TBitmap bitmap(40, 24);
    bitmap.Canvas().Brush().SetColor(cl::clWhite);
    bitmap.Canvas().FillRect(cl::Rect(0, 0, 40, 24));
    ThemeServices().DrawElement(bitmap.Canvas().Handle(), cl::TThemeServices::PushButton(PBS_NORMAL),
                                cl::Rect(0, 0, 40, 24));
    EXPECT_GT(InkOnWhite(bitmap), 0);
    const cl::TSize box =
        ThemeServices().PartSize(bitmap.Canvas().Handle(), cl::TThemeServices::CheckBox(CBS_CHECKEDNORMAL));
    EXPECT_GT(box.cx, 0);
    EXPECT_GT(box.cy, 0);
    // Measuring again after the refresh shows that the service still works afterwards and gives
    // the same size for an unchanged theme.
    ThemeServices().UpdateThemes();
    EXPECT_EQ(ThemeServices().PartSize(bitmap.Canvas().Handle(), cl::TThemeServices::CheckBox(CBS_CHECKEDNORMAL)), box);
}

// Pins the element, and the two numbers after it, that each helper yields. For the tree glyphs the
// flag picks the last number, true giving 2 and false 1; HeaderItemRight and CheckBox pass their
// argument through, so 9 stays 9.
TEST(ThemeServices, ElementDetailsCarryThePlatformNumbers) {
    using cl::TThemeServices;
    EXPECT_EQ(TThemeServices::TreeGlyph(true), (cl::TThemedElementDetails{cl::teTreeview, 2, 2}));
    EXPECT_EQ(TThemeServices::TreeHotGlyph(false), (cl::TThemedElementDetails{cl::teTreeview, 4, 1}));
    EXPECT_EQ(TThemeServices::HeaderItemRight(1), (cl::TThemedElementDetails{cl::teHeader, 3, 1}));
    EXPECT_EQ(TThemeServices::CheckBox(9), (cl::TThemedElementDetails{cl::teButton, 3, 9}));
}

TEST(ThemeServices, AWindowsThemeDataIsOpenedOnceAndClosedWithTheWindow) {
    if (!ThemeServices().ThemesEnabled()) GTEST_SKIP() << "visual styles are off on this desktop";
    wintest::FormPtr form(wintest::MakeShownForm(100, 60));
    const HWND window = form->Handle();
    // The count is shared by the whole process, so the checks below are relative to this starting
    // value, not to zero.
    const int open = cl::TThemeServices::OpenCount();
    const HTHEME button = ThemeServices().WindowTheme(window, L"BUTTON");
    ASSERT_NE(button, nullptr);
    // The second request returns the same handle, and the count rises by one for both calls
    // together.
    EXPECT_EQ(ThemeServices().WindowTheme(window, L"BUTTON"), button);
    EXPECT_EQ(cl::TThemeServices::OpenCount(), open + 1);
    EXPECT_NE(ThemeServices().WindowTheme(window, L"EDIT"), nullptr); // one per class list
    EXPECT_EQ(cl::TThemeServices::OpenCount(), open + 2);
    // The window's theme changed: closed, and opened again on the next use.
    ThemeServices().ReleaseWindowThemes(window);
    // CachedWindowTheme only looks up and does not open; asking WindowTheme here would reopen the
    // data and spoil the count on the next line. Both entries, BUTTON and EDIT, are gone, so the
    // count drops by two.
    EXPECT_EQ(ThemeServices().CachedWindowTheme(window, L"BUTTON"), nullptr);
    EXPECT_EQ(cl::TThemeServices::OpenCount(), open);
    EXPECT_NE(ThemeServices().WindowTheme(window, L"BUTTON"), nullptr);
    EXPECT_EQ(cl::TThemeServices::OpenCount(), open + 1);
    ::SendMessageW(window, WM_THEMECHANGED, 0, 0);
    // SendMessage returns after the window has handled the message, so the release can be checked
    // at once. It has the same effect as the direct ReleaseWindowThemes call above.
    EXPECT_EQ(ThemeServices().CachedWindowTheme(window, L"BUTTON"), nullptr);
    EXPECT_EQ(cl::TThemeServices::OpenCount(), open);
    // Opened once more so that destroying the form has an entry to close; otherwise the last two
    // checks would pass without proving anything.
    EXPECT_NE(ThemeServices().WindowTheme(window, L"BUTTON"), nullptr);
    form.reset();
    EXPECT_EQ(ThemeServices().CachedWindowTheme(window, L"BUTTON"), nullptr);
    EXPECT_EQ(cl::TThemeServices::OpenCount(), open);
}
