/*
 * Drives one popup from first show through handle re-creation to removal of its region, asking
 * Windows itself about styles, owner, activation and shape rather than the wrapper's own fields.
 */
#include "tests/support/gui/WinTestSupport.h"

#include "classlib/gui/window/TPopupWindow.h"

#include <gtest/gtest.h>

using namespace cl;
using wintest::App;
using wintest::FormPtr;

namespace {

// A popup shaped as its left half, shown over the active form, clicked and
// re-created: the form stays active and the shape stays.
TEST(PopupWindowTest, TakesNoActivationAndKeepsItsShapeAcrossRecreation) {
    FormPtr form(wintest::MakeShownForm());
    ::SetForegroundWindow(form->Handle());
    ::SetActiveWindow(form->Handle());
    // Baseline taken before the popup exists; the later comparison means something only because
    // the form was activated first.
    const HWND active = ::GetActiveWindow();
    ComponentPtr<TPopupWindow> popup(new TPopupWindow(nullptr));
    popup->SetOwnerWindow(form->Handle());
    popup->SetRegion(UniqueRegion(::CreateRectRgn(0, 0, 20, 30)));
    popup->SetBounds(100, 100, 40, 30);
    popup->Show();
    const HWND window = popup->Handle();
    EXPECT_TRUE(::IsWindowVisible(window));
    EXPECT_EQ(::GetWindow(window, GW_OWNER), form->Handle());
    const LONG_PTR style = ::GetWindowLongPtrW(window, GWL_STYLE);
    EXPECT_TRUE(style & WS_POPUP);
    // WS_CAPTION spans two bits, WS_BORDER and WS_DLGFRAME, so a plain border alone would fail
    // this too.
    EXPECT_FALSE(style & (WS_CHILD | WS_CAPTION));
    EXPECT_TRUE(::GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_NOACTIVATE);
    EXPECT_EQ(::SendMessageW(window, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(form->Handle()),
                             MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)),
              MA_NOACTIVATE);
    EXPECT_EQ(::GetActiveWindow(), active);

    // Asks for the handle on each call, since the saved one is stale after RecreateWnd.
    // GetWindowRgn copies into an existing region, hence the empty one; when it returns ERROR the
    // box stays all zero.
    auto shape = [&] {
        UniqueRegion region(::CreateRectRgn(0, 0, 0, 0));
        RECT box{};
        if (::GetWindowRgn(popup->Handle(), region.Get()) != ERROR) ::GetRgnBox(region.Get(), &box);
        return box;
    };
    EXPECT_EQ(shape().right, 20);
    popup->RecreateWnd();
    EXPECT_NE(popup->Handle(), window);
    EXPECT_EQ(shape().right, 20);
    EXPECT_EQ(shape().bottom, 30);
    popup->SetRegion({});
    EXPECT_EQ(shape().right, 0); // no region: the whole rectangle
}

} // namespace
