// The menu speed button with the real menu engine behind it: pressing its
// track part opens its skinned menu for it, and once the menu is closed from
// the keyboard the button is up and not hot though the pointer is over it.
#include "skin/controls/buttons/TbsSkinMenuSpeedButton.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/forms/menus/SkinMenuHost.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"

#include "classlib/gui/menus/TMenuItem.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(MenuButtonEngineTest, TheMenuSpeedButtonOpensItsRealMenuAndIsNotHotAfterItCloses) {
    wintest::FormPtr form{wintest::MakeShownForm(400, 200)};
    form->Show();
    std::unique_ptr<skincore::TbsSkinData> skin = testing_support::MakeSyntheticSkin();
    skinforms::SkinMenuHost host(form.get());
    auto* menu = new skinforms::TbsSkinPopupMenu(form.get());
    menu->SetHost(&host);
    auto* item = new cl::TMenuItem();
    item->SetCaption(u"&Copy");
    menu->Items().Add(item);

    auto* button = new skincontrols::TbsSkinMenuSpeedButton(form.get());
    button->SetParent(form.get());
    button->SetSkinDataName(u"resizetoolbutton");
    button->SetBounds(20, 20, 100, 30);
    button->SetSkinData(skin.get());
    button->SetTrackButtonMode(true);
    button->SetSkinPopupMenu(menu);

    testing_support::InputDriver input(*button);
    const cl::TPoint track{92, 15};
    ASSERT_TRUE(input.Hover(track));
    ASSERT_TRUE(input.PressAndHold(track));
    ASSERT_EQ(host.Engine().LevelCount(), 1);
    EXPECT_EQ(host.Engine().PopupCtrl(), button);
    const cl::TPoint corner = button->ClientOrigin();
    EXPECT_EQ(menu->PopupPoint(), corner);
    ASSERT_TRUE(input.Release());

    ::PostMessageW(form->Handle(), WM_KEYDOWN, VK_ESCAPE, 1);
    EXPECT_TRUE(wintest::PumpUntil([&] { return host.Engine().LevelCount() == 0; }, 1000));
    EXPECT_FALSE(button->MouseIn()) << "not hot until the pointer next enters";
    EXPECT_FALSE(button->Down());
    EXPECT_FALSE(button->MenuTracked());
    EXPECT_FALSE(host.Mode().Hooked());
}

} // namespace
