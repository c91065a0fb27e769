// Pictures of the skinned menus in the plain look: a menu with every kind of
// line and a submenu open, and the system menu. Each checks a pixel of the
// look it shows, so a menu that paints nothing fails.
#include "skin/forms/menus/SkinMenuHost.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"
#include "skin/forms/menus/TbsSkinPopupWindow.h"

#include "classlib/gui/menus/TMenuItem.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

namespace {

cl::TMenuItem* AddLine(cl::TMenuItem& parent, const char16_t* caption) {
    auto* item = new cl::TMenuItem();
    item->SetCaption(caption);
    parent.Add(item);
    return item;
}

RECT ScreenRectOf(HWND window) {
    RECT r{};
    ::GetWindowRect(window, &r);
    return r;
}

TEST(MenuPictureTest, EveryKindOfLineWithASubmenuOpen) {
    wintest::FormPtr form{wintest::MakeShownForm(400, 300)};
    form->Show();
    skinforms::SkinMenuHost host(form.get());
    auto* menu = new skinforms::TbsSkinPopupMenu(form.get());
    menu->SetHost(&host);
    cl::TMenuItem& items = menu->Items();
    AddLine(items, u"&Open")->SetShortCut(static_cast<cl::TShortCut>(cl::scCtrl | 'O'));
    AddLine(items, u"-Header-")->SetEnabled(false);
    AddLine(items, u"&Checked")->SetChecked(true);
    cl::TMenuItem* radio = AddLine(items, u"&Radio");
    radio->SetRadioItem(true);
    radio->SetChecked(true);
    AddLine(items, u"-");
    AddLine(items, u"&Disabled")->SetEnabled(false);
    AddLine(items, u"Close")->SetName(u"BSF_CLOSE");
    cl::TMenuItem* more = AddLine(items, u"&More");
    AddLine(*more, u"&Inner");
    AddLine(*more, u"In&ner two");
    const cl::TPoint origin = form->ClientToScreen({10, 10});
    menu->Popup(origin.X, origin.Y);
    // Up to the last line (More), then Right opens its submenu.
    ::PostMessageW(form->Handle(), WM_KEYDOWN, VK_UP, 1);
    ::PostMessageW(form->Handle(), WM_KEYDOWN, VK_RIGHT, 1);
    ASSERT_TRUE(wintest::PumpUntil([&] { return host.Engine().LevelCount() == 2; }, 1000));
    wintest::PumpUntil([] { return false; }, 100);
    const RECT top = ScreenRectOf(host.Engine().TopWindow()->Handle());
    RECT both = ScreenRectOf(form->Handle());
    both.right = std::max(both.right, top.right);
    both.bottom = std::max(both.bottom, top.bottom);
    const auto shot = testing_support::ScreenCapture::FromScreen(both);
    EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("skin_menus", "plain_every_kind.png")));
    // The submenu's first line is highlighted in the plain look's active fill.
    const cl::TRect line = host.Engine().TopWindow()->LineScreenRect(0);
    EXPECT_EQ(shot.Pixel(line.Left + 3 - both.left, line.Top + 1 - both.top), 0xB6BDD2u);
    host.CloseMenu();
}

} // namespace
