/*
 * Covers a panel or a whole form with a freeze window and checks where it sits, what it paints and
 * when it goes. A panel's cover is a child of the panel's own parent, a form's is a separate
 * popup. FrozenControlCount is asked of no particular form, so each test removes its cover or
 * destroys what it covers before ending.
 */
#include "skin/core/animation/win/FreezeList.h"

#include "skin/core/animation/win/TseLockPopup.h"
#include "tests/skin/core/support/SolidBitmap.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace skincore;
using skin_core_test::SolidBitmap;

namespace {

using FormPtr = std::unique_ptr<cl::TForm, cl::ComponentDeleter>;

} // namespace

TEST(FreezeListTest, AControlIsFrozenOnceOverItsRectangle) {
    FormPtr form(wintest::MakeShownForm(200, 120));
    auto* panel = new wintest::ColorPanel(form.get());
    panel->SetParent(form.get());
    panel->SetBounds(20, 10, 100, 80);
    auto image = SolidBitmap(50, 40, 0xFF00FF00);
    TseLockControl* first = CreateFreezeWindow(*panel, cl::TRect{5, 6, 55, 46}, image.get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Parent(), form.get());
    // The rectangle is given in the panel's coordinates and moved by its position: 20 + 5 = 25 and
    // 10 + 6 = 16, up to 75 and 56.
    EXPECT_EQ(first->BoundsRect(), (cl::TRect{25, 16, 75, 56}));
    // A second freeze is refused even for another rectangle, and the first window stays the one on
    // record.
    EXPECT_EQ(CreateFreezeWindow(*panel, cl::TRect{0, 0, 10, 10}, image.get()), nullptr);
    EXPECT_EQ(FreezeWindowOf(*panel), first);
    RemoveFreezeWindow(*panel);
    EXPECT_EQ(FreezeWindowOf(*panel), nullptr);
    EXPECT_EQ(FrozenControlCount(), 0);
}

TEST(FreezeListTest, EraseAndPaintBothDrawTheFrozenPicture) {
    FormPtr form(wintest::MakeShownForm(200, 120));
    auto* panel = new wintest::ColorPanel(form.get(), cl::clBlue);
    panel->SetParent(form.get());
    panel->SetBounds(0, 0, 60, 40);
    auto image = SolidBitmap(60, 40, 0xFF00FF00);
    TseLockControl* lock = CreateFreezeWindow(*panel, cl::TRect{0, 0, 60, 40}, image.get());
    TseBitmap surface;
    surface.SetSize(60, 40);
    surface.Clear(0xFF000000);
    EXPECT_EQ(lock->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(surface.DC()), 0), 1);
    // The pixel at column 30, row 20 is the middle of the picture. Green can come only from the
    // image, as the panel is blue and the surface was cleared to black; the mask leaves alpha out.
    EXPECT_EQ(surface.Bits()[30 + 20 * 60] & kRgbMask, 0x00FF00u);
    // Cleared again so that green left by the erase can't pass for the paint's work.
    surface.Clear(0xFF000000);
    lock->Perform(WM_PAINT, reinterpret_cast<WPARAM>(surface.DC()), 0);
    EXPECT_EQ(surface.Bits()[30 + 20 * 60] & kRgbMask, 0x00FF00u);
    RemoveFreezeWindow(*panel);
}

TEST(FreezeListTest, AFormsFreezeWindowIsTopmostAndNeverActive) {
    FormPtr form(wintest::MakeShownForm(200, 120));
    form->Show();
    ASSERT_TRUE(wintest::WaitUntilOnScreen(form->Handle()));
    // Taken before the popup exists, to show below that its appearing did not move the activation.
    const HWND active = ::GetActiveWindow();
    auto image = SolidBitmap(form->Width(), form->Height(), 0xFF336699);
    TseLockControl* popup = CreateFreezeWindow(*form, cl::TRect{0, 0, form->Width(), form->Height()}, image.get());
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(dynamic_cast<TseLockPopup*>(popup), nullptr);
    // Kept as a bare handle so that the last check can ask the system about the window without
    // going through the popup object.
    const HWND handle = popup->Handle();
    const LONG_PTR style = ::GetWindowLongPtrW(handle, GWL_STYLE);
    const LONG_PTR exStyle = ::GetWindowLongPtrW(handle, GWL_EXSTYLE);
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_FALSE(style & WS_CHILD);
    EXPECT_TRUE(exStyle & WS_EX_TOPMOST);
    EXPECT_TRUE(exStyle & WS_EX_TOOLWINDOW);
    EXPECT_TRUE(::IsWindowVisible(handle));
    EXPECT_EQ(::GetActiveWindow(), active);
    RECT r{};
    ::GetWindowRect(handle, &r);
    EXPECT_EQ(r.left, form->Left());
    EXPECT_EQ(r.top, form->Top());
    RemoveFreezeWindow(*form);
    EXPECT_FALSE(::IsWindow(handle));
}

TEST(FreezeListTest, AControlDestroyedWhileFrozenLeavesNoEntry) {
    FormPtr form(wintest::MakeShownForm(200, 120));
    auto* panel = new wintest::ColorPanel(form.get());
    panel->SetParent(form.get());
    panel->SetBounds(0, 0, 60, 40);
    auto image = SolidBitmap(60, 40, 0xFF00FF00);
    const HWND lock = CreateFreezeWindow(*panel, cl::TRect{0, 0, 60, 40}, image.get())->Handle();
    ASSERT_EQ(FrozenControlCount(), 1);
    // The panel is destroyed with no call to RemoveFreezeWindow while its form lives on, so its
    // destruction alone must take away both the entry and the window.
    cl::ComponentDeleter{}(panel);
    EXPECT_EQ(FrozenControlCount(), 0);
    EXPECT_FALSE(::IsWindow(lock));

    // The whole form going away, freeze window and control with it.
    auto* other = new wintest::ColorPanel(form.get());
    other->SetParent(form.get());
    other->SetBounds(0, 0, 60, 40);
    CreateFreezeWindow(*other, cl::TRect{0, 0, 60, 40}, image.get());
    form.reset();
    EXPECT_EQ(FrozenControlCount(), 0);
}
