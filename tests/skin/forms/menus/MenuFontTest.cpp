// Menus in the skin's font and at its sizes: in each of the program's skins a
// menu's lines take the skin's menu-line font and height, and with the skin's
// font or size switched off the engine's default font and line height; a
// picture of each skin's menu is kept.
#include "skin/forms/menus/MenuLineSkin.h"
#include "skin/forms/menus/MenuWindowSkin.h"
#include "skin/forms/menus/SkinMenuHost.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"
#include "skin/forms/menus/TbsSkinPopupWindow.h"

#include "classlib/gui/menus/TMenuItem.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/objects/TbsDataSkinMenuItem.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/ProgramSkin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

class MenuFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        form->Show();
        menu->SetHost(&host);
        for (const char16_t* caption : {u"&Open a data file", u"-", u"&Save the project", u"E&xit"}) {
            auto* item = new cl::TMenuItem();
            item->SetCaption(caption);
            menu->Items().Add(item);
        }
        menu->Items().Items(2)->SetChecked(true);
        host.Engine().DefaultMenuItemHeight = 30;
    }
    void TearDown() override { host.CloseMenu(); }

    skinforms::TbsSkinPopupWindow& Open(skincore::TbsSkinData* skin) {
        host.CloseMenu();
        menu->SetSkinData(skin);
        const cl::TPoint at = form->ClientToScreen({10, 10});
        menu->Popup(at.X, at.Y);
        EXPECT_EQ(host.Engine().LevelCount(), 1);
        return *host.Engine().TopWindow();
    }

    wintest::FormPtr form{wintest::MakeShownForm(400, 300)};
    skinforms::SkinMenuHost host{form.get()};
    skinforms::TbsSkinPopupMenu* menu = new skinforms::TbsSkinPopupMenu(form.get());
};

// The lines are measured in the font they are drawn in: a larger default font
// makes a wider menu, not one cut to the width of the device's stock font.
TEST_F(MenuFontTest, TheMenusWidthFollowsItsFont) {
    const auto widthAt = [&](int height) {
        host.Engine().DefaultMenuItemFont().SetHeight(height);
        RECT r{};
        ::GetWindowRect(Open(nullptr).Handle(), &r);
        return r.right - r.left;
    };
    const int narrow = widthAt(14);
    const int wide = widthAt(40);
    // "Open a data file" alone grows by well over a hundred pixels.
    EXPECT_GT(wide - narrow, 100) << narrow << " -> " << wide;
}

TEST_F(MenuFontTest, EachProgramSkinsMenuTakesItsFontAndLineHeight) {
    for (int index = 0; index < testing_support::kProgramSkins; ++index) {
        SCOPED_TRACE(index);
        skincore::TbsSkinData& skin = testing_support::ProgramSkin(index);
        const skinforms::MenuLineSkin line(&skin);
        const bool skinned = line.Usable() && skinforms::MenuWindowSkin(&skin).Usable();
        skinforms::TbsSkinPopupWindow& window = Open(&skin);
        EXPECT_EQ(window.Canvas().Font().Name(), skinned ? line.Element().FontName : cl::ustring(u"Arial"));
        EXPECT_EQ(window.Canvas().Font().Height(), skinned ? line.Element().FontHeight : 14);
        if (line.Usable()) {
            EXPECT_EQ(window.Level().LineRect(0).Height(), line.Element().SkinRect.Height());
        }

        // Once the screen shows the menu as it paints (the form beside it was there before).
        wintest::CaptureClientAsPainted(window);
        RECT r{};
        ::GetWindowRect(window.Handle(), &r);
        RECT both{};
        ::GetWindowRect(form->Handle(), &both);
        both.right = std::max(both.right, r.right);
        both.bottom = std::max(both.bottom, r.bottom);
        const auto shot = testing_support::ScreenCapture::FromScreen(both);
        const std::string file = "skin" + std::to_string(index) + "_menu_font.png";
        EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("skin/forms/menus", file)));
    }
}

TEST_F(MenuFontTest, WithoutTheSkinsFontAndSizeTheLinesTakeTheEnginesDefaults) {
    skincore::TbsSkinData& skin = testing_support::ProgramSkin(0);
    const skinforms::MenuLineSkin line(&skin);
    ASSERT_TRUE(line.Usable());
    host.Engine().UseSkinFont = false;
    host.Engine().UseSkinSize = false;
    skinforms::TbsSkinPopupWindow& window = Open(&skin);
    EXPECT_EQ(window.Canvas().Font().Name(), u"Arial");
    EXPECT_EQ(window.Canvas().Font().Height(), 14);
    EXPECT_EQ(window.Level().LineRect(0).Height(), 30);
    EXPECT_EQ(window.Level().LineRect(1).Height(), line.Element().DividerRect.Height())
        << "a separator keeps its height";
}

} // namespace
