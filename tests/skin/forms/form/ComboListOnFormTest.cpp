// The open list of a skinned combo box against its form's caption, on a plain
// and on a skinned form, by real input under Wine.
#include "skin/controls/lists/TbsSkinComboBox.h"

#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/text/StrUtils.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/SyntheticFormSkin.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <memory>

// A press on the caption that does not move the form closes the open list,
// as a press anywhere else on the form does; the form stays where it was.
TEST(ComboListOnFormTest, APressOnTheFormsCaptionClosesTheOpenList) {
    for (const bool skinned : {false, true}) {
        SCOPED_TRACE(skinned ? "skinned form" : "plain form");
        std::unique_ptr<skincore::TbsSkinData> skin = testing_support::MakeSyntheticSkin();
        testing_support::AddSyntheticFormFrame(*skin);
        wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
        if (skinned) (new skinforms::TbsBusinessSkinForm(form.get()))->SetSkinData(skin.get());
        auto* combo = new skincontrols::TbsSkinComboBox(form.get());
        combo->SetParent(form.get());
        combo->SetBounds(10, 10, 150, 22);
        for (int i = 0; i < 6; ++i) combo->Items().Add(u"Item " + cl::IntToStr(i));
        const HWND window = form->Handle();
        SetWindowPos(window, nullptr, 100, 100, 320, 240, SWP_NOZORDER);
        form->Show();
        SetForegroundWindow(window);
        wintest::WaitUntilOnScreen(window);
        RECT before{};
        GetWindowRect(window, &before);
        const cl::TPoint grip{before.left + 40, before.top + 10};
        ASSERT_EQ(SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(grip.X, grip.Y)), HTCAPTION);
        combo->DropDown();
        ASSERT_TRUE(combo->DroppedDown());
        {
            testing_support::InputDriver driver(*form);
            EXPECT_TRUE(driver.PlayThroughModalLoop({{"over the caption", grip, 0},
                                                     {"press", grip, MOUSEEVENTF_LEFTDOWN},
                                                     {"release", grip, MOUSEEVENTF_LEFTUP}}));
        }
        EXPECT_FALSE(combo->DroppedDown());
        EXPECT_FALSE(IsWindowVisible(combo->List().Popup().Handle()));
        RECT after{};
        GetWindowRect(window, &after);
        EXPECT_EQ(after.left, before.left);
        EXPECT_EQ(after.top, before.top);
    }
}
