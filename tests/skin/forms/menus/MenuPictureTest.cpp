// Pictures of the skinned menus: a menu with every kind of line and a submenu
// open, in the plain look and in each of the program's skins. Each checks a pixel of the
// look it shows, so a menu that paints nothing fails.
#include "skin/forms/form/component/SkinFormMenus.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/menus/MenuLineSkin.h"
#include "skin/forms/menus/SkinMenuHost.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"
#include "skin/forms/menus/TbsSkinPopupWindow.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/objects/TbsDataSkinMenuItem.h"
#include "skin/core/sections/TbsDataSkinPopupWindow.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/ProgramSkin.h"
#include "tests/support/gui/skin/SyntheticMenuSkin.h"

#include <algorithm>
#include <string>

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

// Opens a menu with every kind of line, then its submenu, and takes a
// picture of the form and both windows.
testing_support::ScreenCapture EveryKindOfLine(skincore::TbsSkinData* skin, const char* file, RECT& both,
                                               cl::TRect& activeLine) {
    wintest::FormPtr form{wintest::MakeShownForm(400, 300)};
    form->Show();
    skinforms::SkinMenuHost host(form.get());
    auto* menu = new skinforms::TbsSkinPopupMenu(form.get());
    menu->SetHost(&host);
    menu->SetSkinData(skin);
    cl::TMenuItem& items = menu->Items();
    AddLine(items, u"&Open")->SetShortCut(static_cast<cl::TShortCut>(cl::scCtrl | 'O'));
    AddLine(items, u"-Header-")->SetEnabled(false);
    AddLine(items, u"&Checked")->SetChecked(true);
    cl::TMenuItem* radio = AddLine(items, u"&Radio");
    radio->SetRadioItem(true);
    radio->SetChecked(true);
    AddLine(items, u"-");
    AddLine(items, u"&Disabled")->SetEnabled(false);
    // A picture, and the same greyed on a disabled line.
    auto* images = new cl::TCustomImageList(form.get(), 16, 16);
    cl::TBitmap picture;
    picture.SetSize(16, 16);
    picture.Canvas().Brush().SetColor(cl::clTeal);
    picture.Canvas().FillRect(cl::Rect(0, 0, 16, 16));
    picture.Canvas().Brush().SetColor(cl::clYellow);
    picture.Canvas().FillRect(cl::Rect(4, 4, 12, 12));
    images->Add(picture, nullptr);
    menu->SetImages(images);
    AddLine(items, u"&Picture")->SetImageIndex(0);
    cl::TMenuItem* greyed = AddLine(items, u"&Greyed picture");
    greyed->SetImageIndex(0);
    greyed->SetEnabled(false);
    AddLine(items, u"Close")->SetName(u"BSF_CLOSE");
    cl::TMenuItem* more = AddLine(items, u"&More");
    AddLine(*more, u"&Inner");
    AddLine(*more, u"In&ner two");
    const cl::TPoint origin = form->ClientToScreen({10, 10});
    menu->Popup(origin.X, origin.Y);
    // Up to the last line (More), then Right opens its submenu.
    ::PostMessageW(form->Handle(), WM_KEYDOWN, VK_UP, 1);
    ::PostMessageW(form->Handle(), WM_KEYDOWN, VK_RIGHT, 1);
    EXPECT_TRUE(wintest::PumpUntil([&] { return host.Engine().LevelCount() == 2; }, 1000));
    // Once the screen shows the submenu as it paints; its parent went there before it.
    wintest::CaptureClientAsPainted(*host.Engine().TopWindow());
    const RECT top = ScreenRectOf(host.Engine().TopWindow()->Handle());
    both = ScreenRectOf(form->Handle());
    both.right = std::max(both.right, top.right);
    both.bottom = std::max(both.bottom, top.bottom);
    auto shot = testing_support::ScreenCapture::FromScreen(both);
    EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("skin_menus", file)));
    activeLine = host.Engine().TopWindow()->LineScreenRect(0);
    host.CloseMenu();
    return shot;
}

TEST(MenuPictureTest, EveryKindOfLineWithASubmenuOpen) {
    RECT both{};
    cl::TRect line;
    const auto shot = EveryKindOfLine(nullptr, "plain_every_kind.png", both, line);
    // The submenu's first line is highlighted in the plain look's active fill.
    EXPECT_EQ(shot.Pixel(line.Left + 3 - both.left, line.Top + 1 - both.top), 0xB6BDD2u);
}

// On the synthetic skin's colour-coded menus the highlighted line shows the
// element's active picture.
TEST(MenuPictureTest, EveryKindOfLineOnTheSyntheticSkin) {
    skincore::TbsSkinData skin(nullptr);
    testing_support::AddSyntheticMenus(skin);
    RECT both{};
    cl::TRect line;
    const auto shot = EveryKindOfLine(&skin, "synthetic_every_kind.png", both, line);
    EXPECT_EQ(shot.Pixel(line.Left + 1 - both.left, line.Top + 1 - both.top), testing_support::kMenuActiveLineColor);
}

// In a skin with a menu-item element the highlighted line shows the corner of
// the element's active picture; in one without, the plain look's fill.
TEST(MenuPictureTest, EveryKindOfLineInEachProgramSkin) {
    for (int index = 0; index < testing_support::kProgramSkins; ++index) {
        SCOPED_TRACE(index);
        skincore::TbsSkinData& skin = testing_support::ProgramSkin(index);
        const std::string file = "skin" + std::to_string(index) + "_every_kind.png";
        RECT both{};
        cl::TRect line;
        const auto shot = EveryKindOfLine(&skin, file.c_str(), both, line);
        const skinforms::MenuLineSkin lineSkin(&skin);
        std::uint32_t expected = 0xB6BDD2u;
        cl::TPoint at{line.Left + 3, line.Top + 1};
        if (lineSkin.Usable()) {
            const skincore::TbsDataSkinMenuItem& e = lineSkin.Element();
            const cl::TRect& source = e.ActiveSkinRect.IsEmpty() ? e.SkinRect : e.ActiveSkinRect;
            at = cl::TPoint{line.Left, line.Top + source.Height() / 2};
            expected = lineSkin.Picture().Pixels().Pixel(source.Left, source.Top + source.Height() / 2) & 0xFFFFFFu;
        }
        EXPECT_EQ(shot.Pixel(at.X - both.left, at.Y - both.top), expected);
    }
}

// The window's frame shows the skin's top-left corner piece as it is, just
// outside the items area, at any size.
TEST(MenuPictureTest, TheSystemMenuInEachProgramSkin) {
    for (int index = 0; index < testing_support::kProgramSkins; ++index) {
        SCOPED_TRACE(index);
        skincore::TbsSkinData& skin = testing_support::ProgramSkin(index);
        wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
        form->Show();
        auto* component = new skinforms::TbsBusinessSkinForm(form.get());
        component->SetSkinData(&skin);
        component->SetBorderIcons({true, true, true, false, false});
        EXPECT_TRUE(wintest::WaitUntilOnScreen(form->Handle()));
        component->PopupSysMenu({60, 40});
        skinforms::TbsSkinMenu& engine = component->Menus().Host().Engine();
        ASSERT_EQ(engine.LevelCount(), 1);
        wintest::CaptureClientAsPainted(*engine.TopWindow());
        const RECT menu = ScreenRectOf(engine.TopWindow()->Handle());
        RECT both = ScreenRectOf(form->Handle());
        both.right = std::max(both.right, menu.right);
        both.bottom = std::max(both.bottom, menu.bottom);
        const auto shot = testing_support::ScreenCapture::FromScreen(both);
        const std::string file = "skin" + std::to_string(index) + "_system_menu.png";
        EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("skin_menus", file.c_str())));
        const skincore::TbsDataSkinPopupWindow* frame = skin.PopupWindow.get();
        const skincore::TbsSkinPicture* picture =
            frame ? skincore::SkinActivePicture(&skin, frame->WindowPictureIndex) : nullptr;
        const cl::TPoint inner = frame ? cl::TPoint{std::min(frame->Cut.LTPoint.X, frame->ItemsRect.Left),
                                                    std::min(frame->Cut.LTPoint.Y, frame->ItemsRect.Top)}
                                       : cl::TPoint{};
        if (picture != nullptr && inner.X > 0 && inner.Y > 0) {
            const cl::TPoint corner{inner.X - 1, inner.Y - 1};
            EXPECT_EQ(shot.Pixel(menu.left - both.left + corner.X, menu.top - both.top + corner.Y),
                      picture->Pixels().Pixel(corner.X, corner.Y) & 0xFFFFFFu);
        }
        component->Menus().Host().CloseMenu();
    }
}

} // namespace
