// The caption button that dropped a skinned menu shows pressed while the
// menu is open and is let go however the menu ends, under Wine with the real
// mouse and keyboard: Esc, a command, a click on the form, another window
// activated, another menu of the form opened over it.
#include "skin/forms/form/component/SkinFormMenus.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"

#include "classlib/gui/menus/TMenuItem.h"
#include "skin/core/data/TbsSkinData.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/SyntheticFormSkin.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using skinforms::TbsBusinessSkinForm;

namespace {

// Builds a shown, skinned form whose maximize button drops a one-line popup menu, so that a test
// can drive the button with injected input and read its state back through the component. The
// constructor returns only after waiting for the form to become active. The test then hovers,
// clicks, ends the menu one way per case, and compares the pressed button index and the count of
// line clicks.
struct OpenerForm {
    std::unique_ptr<skincore::TbsSkinData> skin = testing_support::MakeSyntheticSkin();
    wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
    TbsBusinessSkinForm* component = nullptr;
    skinforms::TbsSkinPopupMenu* menu = nullptr;
    int ran = 0;

    OpenerForm() {
        // The frame goes into the skin data before the component is given that data.
        testing_support::AddSyntheticFormFrame(*skin, true, false);
        form->Show();
        wintest::WaitUntilOnScreen(form->Handle());
        component = new TbsBusinessSkinForm(form.get());
        component->SetSkinData(skin.get());
        menu = new skinforms::TbsSkinPopupMenu(form.get());
        auto* line = new cl::TMenuItem();
        line->SetCaption(u"&Line");
        line->OnClick = [this](cl::TObject*) { ++ran; };
        menu->Items().Add(line);
        // The link is by skin object name, the same "maxbutton" the test looks up for its index.
        component->Mouse().LinkMenu(u"maxbutton", menu, false);
        ::SetForegroundWindow(form->Handle());
        wintest::PumpUntil([&] { return component->FormActive(); });
    }
    ~OpenerForm() {
        // Closes whatever menu a case left open, such as the system menu, while the component
        // still exists.
        component->Menus().Host().CloseMenu();
        testing_support::ParkPointer();
        // Members are destroyed in reverse order, so the form goes before the skin; the component
        // lets go of the skin data while both still stand.
        component->SetSkinData(nullptr);
    }
    // The maximize button's centre on the screen: the second from the right.
    cl::TPoint MaximizeButton() const {
        RECT r{};
        ::GetWindowRect(form->Handle(), &r);
        // Right edge of the second button, measured from the window's left edge. With a width of
        // 300, a border of 4, buttons 20 wide and a gap of 2, it is 300 - 4 - 22 = 274, and the
        // centre is 264.
        const int right = (r.right - r.left) - testing_support::kFormBorder -
                          (testing_support::kCaptionButtonWidth + testing_support::kButtonsGap);
        return {r.left + right - testing_support::kCaptionButtonWidth / 2,
                r.top + testing_support::kButtonsTop + testing_support::kCaptionButtonHeight / 2};
    }
    skinforms::TbsSkinMenu& Engine() { return component->Menus().Host().Engine(); }
};

} // namespace

TEST(MenuOpenerRelease, TheButtonIsLetGoHoweverItsMenuEnds) {
    struct Case {
        const char* how;
        std::function<void(OpenerForm&)> end;
        // Expected clicks of the menu line: 1 only where the case runs the command.
        int ran;
    };
    const Case cases[] = {
        {"Esc", [](OpenerForm&) { testing_support::InjectKey(VK_ESCAPE); }, 0},
        {"its command", [](OpenerForm&) { testing_support::InjectKey(VK_RETURN); }, 1},
        {"a click on the form",
         [](OpenerForm& f) {
             const cl::TPoint at = f.form->ClientToScreen({150, 120});
             testing_support::InjectMouse(at, MOUSEEVENTF_LEFTDOWN);
             testing_support::InjectMouse(at, MOUSEEVENTF_LEFTUP);
         },
         0},
        {"another window activated",
         [](OpenerForm& f) {
             wintest::FormPtr other{wintest::MakeShownForm(120, 80)};
             other->Show();
             ::SetForegroundWindow(other->Handle());
             // The other window is destroyed when this lambda returns, so the menu's closing is
             // awaited while that window still exists.
             wintest::PumpUntil([&] { return f.Engine().LevelCount() == 0; }, 2000);
         },
         0},
        {"the system menu opened over it",
         [](OpenerForm& f) {
             f.component->PopupSysMenu({60, 60});
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // A fresh form for each case starts the click count at 0 and carries no menu over.
        OpenerForm f;
        const int maximize = f.component->Mouse().GetIndex(u"maxbutton");
        testing_support::InjectMouse(f.MaximizeButton());
        // The button must be hot before the press is injected.
        ASSERT_TRUE(wintest::PumpUntil([&] { return f.component->Buttons().Hot() == maximize; }));
        testing_support::InjectMouse(f.MaximizeButton(), MOUSEEVENTF_LEFTDOWN);
        testing_support::InjectMouse(f.MaximizeButton(), MOUSEEVENTF_LEFTUP);
        ASSERT_TRUE(wintest::PumpUntil([&] { return f.Engine().Visible(); }));
        // A pause the check needs: the button stays down while the menu stays open.
        wintest::PumpFor(60);
        EXPECT_EQ(f.component->Buttons().Pressed(), maximize) << "down while its menu is open";
        c.end(f);
        // Index -1 means no button is pressed; injected input arrives through the message queue,
        // so the release is polled for up to 2000 ms.
        EXPECT_TRUE(wintest::PumpUntil([&] { return f.component->Buttons().Pressed() == -1; }, 2000));
        EXPECT_EQ(f.ran, c.ran);
        EXPECT_EQ(f.component->WindowState(), cl::TWindowState::wsNormal) << "the menu, not the button's command";
    }
}
