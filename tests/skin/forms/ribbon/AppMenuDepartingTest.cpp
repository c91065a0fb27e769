// The application menu opened by a press on the ribbon's application button,
// when the menu's OnShowMenu handler releases the form or the ribbon: the
// released one still stands when the handler returns, but it is on its way
// out, so no menu opens, the button comes up, nothing faults, and it goes
// once the queued free runs.
#include "tests/skin/forms/ribbon/RibbonTestForm.h"

#include "classlib/core/components/CallOut.h"
#include "skin/forms/ribbon/TbsAppButton.h"
#include "tests/support/FreedMemoryScrub.h"

#include <gtest/gtest.h>

using ribbontest::RibbonForm;

TEST(AppMenuDeparting, AShowHandlerThatReleasesTheFormOrTheRibbonOpensNoMenu) {
    for (const bool releaseForm : {true, false}) {
        SCOPED_TRACE(releaseForm ? "Release the form" : "Release the ribbon");
        RibbonForm f;
        f.Show();
        const cl::Survival formAlive{f.form.get()};
        const cl::Survival ribbonAlive{f.ribbon};
        int calls = 0;
        f.menu->OnShowMenu = [&](cl::TObject*) {
            if (++calls > 1) return;
            if (releaseForm)
                f.form.release()->Release();
            else
                f.ribbon->Release();
        };
        skinforms::TbsAppButton& button = f.ribbon->AppButton();
        const HWND window = button.Handle();
        ::SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        ::SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        ::ReleaseCapture();
        EXPECT_EQ(calls, 1);
        ASSERT_TRUE(ribbonAlive) << "freed only once the handler and the press are over";
        EXPECT_FALSE(f.ribbon->AppMenuShown());
        EXPECT_FALSE(f.menu->Visible()) << "the menu opened for a ribbon on its way out";
        EXPECT_FALSE(button.Down()) << "the button stays down with no menu open";
        EXPECT_FALSE(button.MenuTracked());

        EXPECT_TRUE(wintest::PumpUntil([&] { return !ribbonAlive; }, 4000)) << "the ribbon never went";
        EXPECT_EQ(static_cast<bool>(formAlive), !releaseForm);
        testing_support::FreedMemoryScrub scrub;
        scrub.Scrub({sizeof(skinforms::TbsRibbon), sizeof(skinforms::TbsAppButton), sizeof(skinforms::TbsAppMenu),
                     sizeof(cl::TForm)});
        wintest::App().ProcessMessages();
        EXPECT_TRUE(scrub.Untouched()) << "something wrote into a freed block";
        if (formAlive) {
            // The form the ribbon left stays usable and paints.
            EXPECT_TRUE(f.form->Visible());
            ::RedrawWindow(f.form->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        }
    }
}
