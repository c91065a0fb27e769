#include "tests/support/TestSupport.h"
#include "tests/support/gui/FlatImages.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/MenuItems.h"
#include "tests/support/gui/MessageLog.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/ProgramSkin.h"
#include "tests/support/gui/skin/SkinPictureOf.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include "classlib/gui/menus/ShortCut.h"
#include "classlib/gui/menus/TMainMenu.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/gui/window/WindowProcLink.h"
#include "skin/core/barelements/TbsDataSkinMainMenuBar.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/elements/TbsDataSkinPanelControl.h"
#include "skin/core/objects/TbsDataSkinMainMenuItem.h"
#include "skin/forms/form/component/SkinFormMenus.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/menubar/TbsSkinMainMenuBar.h"
#include "skin/forms/menubar/TbsSkinMainMenuBarButton.h"
#include "skin/forms/menubar/TbsSkinMainMenuBarItem.h"
#include "skin/forms/menus/TbsSkinMenu.h"
#include "skin/forms/menus/TbsSkinPopupWindow.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

using namespace cl;
using skinforms::TbsSkinMainMenuBar;
using wintest::AddMenuItem;
using wintest::App;
using wintest::FormPtr;
using wintest::PumpUntil;

namespace {

// A form with a skinning component (its menu engine opens the submenus) and
// a main-menu bar at its top showing File (Open, Close), Edit (Copy), a Run
// command and Help (About).
struct BarForm {
    FormPtr form;
    skinforms::TbsBusinessSkinForm* component = nullptr;
    TbsSkinMainMenuBar* bar = nullptr;
    TMainMenu* menu = nullptr;
    std::vector<std::u16string> clicks;

    explicit BarForm(TFormStyle style = fsNormal, int width = 400) {
        App();
        form.reset(new TForm(&App()));
        form->SetFormStyle(style);
        form->SetBounds(40, 40, width, 300);
        component = new skinforms::TbsBusinessSkinForm(form.get());
        menu = new TMainMenu(form.get());
        TMenuItem* file = AddMenuItem(menu->Items(), u"&File", 0);
        AddMenuItem(*file, u"&Open");
        AddMenuItem(*file, u"&Close");
        TMenuItem* edit = AddMenuItem(menu->Items(), u"&Edit", 1);
        AddMenuItem(*edit, u"&Copy");
        TMenuItem* run = AddMenuItem(menu->Items(), u"&Run", 2);
        run->OnClick = [this](TObject*) { clicks.push_back(u"run"); };
        TMenuItem* help = AddMenuItem(menu->Items(), u"&Help", 9);
        AddMenuItem(*help, u"&About");
        bar = new TbsSkinMainMenuBar(form.get());
        bar->SetParent(form.get());
        bar->SetSkinForm(component);
        bar->SetMainMenu(menu);
        if (style == fsMDIForm) App().SetMainForm(form.get());
        form->Show();
        ::SetForegroundWindow(form->Handle());
        App().ProcessMessages();
        ::UpdateWindow(bar->Handle());
    }
    ~BarForm() {
        component->Menus().Host().CloseMenu();
        if (App().MainForm() == form.get()) App().SetMainForm(nullptr);
    }

    std::vector<std::u16string> Captions() const {
        std::vector<std::u16string> captions;
        for (int i = 0; i < bar->ItemCount(); ++i) captions.push_back(bar->Item(i)->MenuItem->Caption());
        return captions;
    }
    int HotItem() const {
        for (int i = 0; i < bar->ItemCount(); ++i)
            if (bar->Item(i)->Active || bar->Item(i)->FDown) return i;
        return -1;
    }
    void Key(UINT msg, WORD key) {
        ::PostMessageW(form->Handle(), msg, key, msg == WM_SYSKEYDOWN || msg == WM_SYSKEYUP ? LPARAM(1) << 29 : 0);
        App().ProcessMessages();
    }
    int MenuLevels() { return component->Menus().Host().Engine().LevelCount(); }
    void Mouse(UINT msg, TPoint p, WPARAM keys = 0) { ::SendMessageW(bar->Handle(), msg, keys, MAKELPARAM(p.X, p.Y)); }
    void Click(const TRect& r) {
        const TPoint p{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
        Mouse(WM_MOUSEMOVE, p);
        Mouse(WM_LBUTTONDOWN, p, MK_LBUTTON);
        Mouse(WM_LBUTTONUP, p);
        App().ProcessMessages();
    }
};

} // namespace

TEST(TbsSkinMainMenuBar, TheActiveChildsMenuMergesByGroupIndex) {
    BarForm f(fsMDIForm);
    EXPECT_EQ(f.Captions(), (std::vector<std::u16string>{u"&File", u"&Edit", u"&Run", u"&Help"}));
    EXPECT_TRUE(f.bar->ScrollMenu());
    FormPtr child(new TForm(&App()));
    child->SetFormStyle(fsMDIChild);
    auto* childMenu = new TMainMenu(child.get());
    AddMenuItem(childMenu->Items(), u"&Sheet", 1);
    AddMenuItem(childMenu->Items(), u"&Window", 5);
    AddMenuItem(childMenu->Items(), u"&Cells", 1);
    child->Show();
    f.bar->UpDateItems();
    EXPECT_EQ(f.Captions(),
              (std::vector<std::u16string>{u"&File", u"&Sheet", u"&Cells", u"&Run", u"&Window", u"&Help"}));
    // A merged menu switches the scroll marker off.
    EXPECT_FALSE(f.bar->ScrollMenu());
    child.reset();
    f.bar->UpDateItems();
    EXPECT_EQ(f.Captions(), (std::vector<std::u16string>{u"&File", u"&Edit", u"&Run", u"&Help"}));
}

// The active child's own menu shows on the frame's bar; the child closed
// with caFree (freed by its own OnClose) or freed outright takes its items
// off the bar before the next paint, with another child open or none.
TEST(TbsSkinMainMenuBar, AChildClosedOrFreedTakesItsMenuOffTheBar) {
    struct Road {
        const char* name;
        bool close;
        bool another;
    };
    const Road roads[] = {{"closed with caFree", true, false},
                          {"freed", false, false},
                          {"closed with caFree, another child open", true, true},
                          {"freed, another child open", false, true}};
    const std::vector<std::u16string> own{u"&File", u"&Edit", u"&Run", u"&Help"};
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        BarForm f(fsMDIForm);
        FormPtr another;
        if (road.another) {
            another.reset(new TForm(&App()));
            another->SetFormStyle(fsMDIChild);
            another->Show();
        }
        auto* child = new TForm(&App());
        child->SetFormStyle(fsMDIChild);
        auto* childMenu = new TMainMenu(child);
        AddMenuItem(childMenu->Items(), u"&Sheet", 1);
        AddMenuItem(childMenu->Items(), u"&Window", 5);
        bool freed = false;
        child->OnDestroy = [&freed](TObject*) { freed = true; };
        child->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
        child->Show();
        f.bar->UpDateItems();
        ASSERT_EQ(f.Captions(), (std::vector<std::u16string>{u"&File", u"&Sheet", u"&Run", u"&Window", u"&Help"}));
        if (road.close) {
            child->Close();
            ASSERT_TRUE(PumpUntil([&] { return freed; }, 2000));
        } else {
            FreeComponent(child);
        }
        ASSERT_EQ(f.bar->ItemCount(), 4);
        EXPECT_EQ(f.Captions(), own);
        ::RedrawWindow(f.bar->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        EXPECT_EQ(f.Captions(), own);
    }
}

// With File's menu open from the bar, the form's main menu freed: the open
// menu closes and menu mode ends with it, and Down then opens nothing.
TEST(TbsSkinMainMenuBar, TheBarsMenuFreedWhileItsMenuIsOpenClosesIt) {
    BarForm f;
    f.Key(WM_SYSKEYDOWN, VK_MENU);
    f.Key(WM_SYSKEYUP, VK_MENU);
    f.Key(WM_KEYDOWN, VK_RETURN);
    ASSERT_TRUE(PumpUntil([&] { return f.MenuLevels() == 1; }, 1000));
    FreeComponent(f.menu);
    f.menu = nullptr;
    EXPECT_EQ(f.MenuLevels(), 0);
    EXPECT_FALSE(f.bar->MenuActive());
    EXPECT_EQ(f.bar->ItemCount(), 0);
    f.Key(WM_KEYDOWN, VK_DOWN);
    EXPECT_EQ(f.MenuLevels(), 0);
    ::RedrawWindow(f.bar->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// One top-level item of the bar's menu deleted (freed, or by its index),
// with no menu open or with File's open from the bar: the bar shows the items
// left, an open menu closes, and a paint and the keyboard go on with them.
TEST(TbsSkinMainMenuBar, ATopLevelItemDeletedLeavesTheBarWithTheOthers) {
    struct Case {
        const char* name;
        bool fileOpen;
        int deleted;
        bool byIndex;
        std::vector<std::u16string> left;
    };
    const Case cases[] = {
        {"Edit freed", false, 1, false, {u"&File", u"&Run", u"&Help"}},
        {"Help deleted by its index", false, 3, true, {u"&File", u"&Edit", u"&Run"}},
        {"File freed while its menu is open", true, 0, false, {u"&Edit", u"&Run", u"&Help"}},
        {"Help deleted by its index while File's menu is open", true, 3, true, {u"&File", u"&Edit", u"&Run"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BarForm f;
        if (c.fileOpen) {
            f.Key(WM_SYSKEYDOWN, VK_MENU);
            f.Key(WM_SYSKEYUP, VK_MENU);
            f.Key(WM_KEYDOWN, VK_RETURN);
            ASSERT_TRUE(PumpUntil([&] { return f.MenuLevels() == 1; }, 1000));
        }
        if (c.byIndex)
            f.menu->Items().Delete(c.deleted);
        else
            FreeComponent(f.menu->Items().Items(c.deleted));
        EXPECT_EQ(f.Captions(), c.left);
        EXPECT_EQ(f.MenuLevels(), 0);
        EXPECT_FALSE(f.bar->MenuActive());
        ::RedrawWindow(f.bar->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        // Menu mode runs over the three items left, and the first opens.
        f.Key(WM_SYSKEYDOWN, VK_MENU);
        f.Key(WM_SYSKEYUP, VK_MENU);
        ASSERT_TRUE(f.bar->MenuActive());
        f.Key(WM_KEYDOWN, VK_LEFT);
        EXPECT_EQ(f.HotItem(), 2);
        f.Key(WM_KEYDOWN, VK_RIGHT);
        f.Key(WM_KEYDOWN, VK_RETURN);
        EXPECT_TRUE(PumpUntil([&] { return f.MenuLevels() == 1; }, 1000));
        EXPECT_TRUE(f.bar->Item(0)->FDown);
        f.Key(WM_KEYDOWN, VK_ESCAPE);
        f.Key(WM_KEYDOWN, VK_ESCAPE);
    }
}

TEST(TbsSkinMainMenuBar, ItemsThatDoNotFitHideBehindTheMarker) {
    BarForm f(fsNormal, 110);
    ::UpdateWindow(f.bar->Handle());
    ASSERT_TRUE(f.bar->Scroll());
    const int first = f.bar->FirstHiddenItem();
    ASSERT_GT(first, 0);
    ASSERT_LT(first, f.bar->ItemCount());
    for (int i = 0; i < f.bar->ItemCount(); ++i) {
        EXPECT_EQ(f.bar->Item(i)->Fits, i < first) << i;
        EXPECT_EQ(f.bar->Item(i)->Enabled, i < first) << i;
    }
    // The marker lists the hidden items.
    f.Click(f.bar->MarkerRect());
    EXPECT_TRUE(PumpUntil([&] { return f.MenuLevels() == 1; }, 1000));
    f.component->Menus().Host().CloseMenu();
    // Wider, they come back with their own Enabled.
    f.form->SetBounds(40, 40, 500, 300);
    App().ProcessMessages();
    ::UpdateWindow(f.bar->Handle());
    EXPECT_FALSE(f.bar->Scroll());
    for (int i = 0; i < f.bar->ItemCount(); ++i) EXPECT_TRUE(f.bar->Item(i)->Enabled) << i;
}

TEST(TbsSkinMainMenuBar, AMaximizedChildsSystemButtonsComeToTheBar) {
    BarForm f(fsMDIForm);
    FormPtr child(new TForm(&App()));
    child->SetFormStyle(fsMDIChild);
    child->SetBorderIcons({biSystemMenu, biMaximize});
    child->Show();
    child->SetWindowState(wsMaximized);
    App().ProcessMessages();
    f.bar->MDIChildMaximize();
    ::UpdateWindow(f.bar->Handle());
    ASSERT_EQ(f.bar->ButtonsCount(), 4);
    using skinforms::TbsStdCommand;
    const TbsStdCommand order[] = {TbsStdCommand::cmSysMenu, TbsStdCommand::cmClose, TbsStdCommand::cmMaximize,
                                   TbsStdCommand::cmMinimize};
    for (int i = 0; i < 4; ++i) {
        auto& button = static_cast<skinforms::TbsSkinMainMenuBarButton&>(f.bar->Object(i));
        EXPECT_EQ(button.Command, order[i]) << i;
        // Without the minimize icon its button is disabled; restore always works.
        EXPECT_EQ(button.Enabled, button.Command != TbsStdCommand::cmMinimize) << i;
    }
    // The system menu button sits at the left end, the others at the right.
    EXPECT_LT(f.bar->Object(0).ObjectRect.Right, f.bar->Item(0)->ObjectRect.Left);
    EXPECT_GT(f.bar->Object(3).ObjectRect.Left, f.bar->Item(f.bar->ItemCount() - 1)->ObjectRect.Right);
    // The restore button restores the child; the bar drops the buttons.
    f.Click(f.bar->Object(2).ObjectRect);
    EXPECT_EQ(child->WindowState(), wsNormal);
    f.bar->MDIChildRestore();
    EXPECT_EQ(f.bar->ButtonsCount(), 0);
    // Maximized again, the close button closes it.
    child->SetWindowState(wsMaximized);
    f.bar->MDIChildMaximize();
    ::UpdateWindow(f.bar->Handle());
    f.Click(f.bar->Object(1).ObjectRect);
    EXPECT_FALSE(child->Visible());
}

TEST(TbsSkinMainMenuBar, KeyboardMenuMode) {
    BarForm f;
    // Alt alone enters menu mode on the first item.
    f.Key(WM_SYSKEYDOWN, VK_MENU);
    f.Key(WM_SYSKEYUP, VK_MENU);
    ASSERT_TRUE(f.bar->MenuActive());
    EXPECT_EQ(f.HotItem(), 0);
    // Left on the first goes to the last, Right on the last to the first.
    f.Key(WM_KEYDOWN, VK_LEFT);
    EXPECT_EQ(f.HotItem(), 3);
    f.Key(WM_KEYDOWN, VK_RIGHT);
    EXPECT_EQ(f.HotItem(), 0);
    f.Key(WM_KEYDOWN, VK_RIGHT);
    EXPECT_EQ(f.HotItem(), 1);
    // Enter opens the item's submenu; Esc closes it and leaves the item hot.
    f.Key(WM_KEYDOWN, VK_RETURN);
    EXPECT_TRUE(PumpUntil([&] { return f.MenuLevels() == 1; }, 1000));
    EXPECT_TRUE(f.bar->Item(1)->FDown);
    f.Key(WM_KEYDOWN, VK_ESCAPE);
    EXPECT_TRUE(PumpUntil([&] { return f.MenuLevels() == 0; }, 1000));
    EXPECT_TRUE(f.bar->MenuActive());
    EXPECT_EQ(f.HotItem(), 1);
    EXPECT_FALSE(f.bar->Item(1)->FDown);
    // Enter on a command runs it and ends menu mode.
    f.Key(WM_KEYDOWN, VK_RIGHT);
    f.Key(WM_KEYDOWN, VK_RETURN);
    EXPECT_EQ(f.clicks, std::vector<std::u16string>{u"run"});
    EXPECT_FALSE(f.bar->MenuActive());
    // Alt again, then Esc leaves without a trace.
    f.Key(WM_SYSKEYDOWN, VK_MENU);
    f.Key(WM_SYSKEYUP, VK_MENU);
    ASSERT_TRUE(f.bar->MenuActive());
    f.Key(WM_KEYDOWN, VK_ESCAPE);
    EXPECT_FALSE(f.bar->MenuActive());
    EXPECT_EQ(f.HotItem(), -1);
}

// In menu mode the first item is lit; another item's letter opens that one
// and the first goes dark, also when neither menu item has a name of its own.
TEST(TbsSkinMainMenuBar, AnItemsLetterTakesTheHotLookFromTheLitItem) {
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "named" : "unnamed");
        BarForm f;
        if (named)
            for (int i = 0; i < f.bar->ItemCount(); ++i)
                f.bar->Item(i)->IDName = u"item" + std::u16string(1, static_cast<char16_t>(u'0' + i));
        f.Key(WM_SYSKEYDOWN, VK_MENU);
        f.Key(WM_SYSKEYUP, VK_MENU);
        ASSERT_EQ(f.HotItem(), 0);
        f.Key(WM_KEYDOWN, 'E');
        ASSERT_TRUE(PumpUntil([&] { return f.MenuLevels() == 1; }, 1000));
        std::vector<int> lit;
        for (int i = 0; i < f.bar->ItemCount(); ++i)
            if (f.bar->Item(i)->Active || f.bar->Item(i)->FDown) lit.push_back(i);
        EXPECT_EQ(lit, std::vector<int>{1});
    }
}

TEST(TbsSkinMainMenuBar, MovingAlongTheBarWithAMenuOpenOpensTheNextOne) {
    BarForm f;
    f.Click(f.bar->Item(0)->ObjectRect);
    ASSERT_TRUE(PumpUntil([&] { return f.MenuLevels() == 1; }, 1000));
    EXPECT_TRUE(f.bar->Item(0)->FDown);
    const TRect edit = f.bar->Item(1)->ObjectRect;
    f.Mouse(WM_MOUSEMOVE, {(edit.Left + edit.Right) / 2, 10});
    App().ProcessMessages();
    EXPECT_FALSE(f.bar->Item(0)->FDown);
    EXPECT_TRUE(f.bar->Item(1)->FDown);
    EXPECT_EQ(f.MenuLevels(), 1);
}

// With a submenu open, Left and Right leave it sideways: the next item's
// menu opens in its place, wrapping at either end; an item without a menu
// is only hot, and Right inside a submenu line with its own submenu opens it.
TEST(TbsSkinMainMenuBar, LeftAndRightMoveBetweenMenusWhileOneIsOpen) {
    BarForm f;
    f.Key(WM_SYSKEYDOWN, VK_MENU);
    f.Key(WM_SYSKEYUP, VK_MENU);
    f.Key(WM_KEYDOWN, VK_RETURN);
    ASSERT_TRUE(PumpUntil([&] { return f.MenuLevels() == 1; }, 1000));
    ASSERT_TRUE(f.bar->Item(0)->FDown);
    struct Step {
        WORD key;
        int down; // the item whose menu is open; -1: none open
        int hot;
    };
    const Step steps[] = {
        {VK_RIGHT, 1, 1}, // File to Edit
        {VK_LEFT, 0, 0}, // back to File
        {VK_LEFT, 3, 3}, // File wraps to Help
        {VK_LEFT, -1, 2}, // Run has no menu: hot, nothing open, not run
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.hot);
        f.Key(WM_KEYDOWN, step.key);
        App().ProcessMessages();
        EXPECT_EQ(f.HotItem(), step.hot);
        for (int i = 0; i < f.bar->ItemCount(); ++i) EXPECT_EQ(f.bar->Item(i)->FDown, i == step.down) << i;
        EXPECT_EQ(f.MenuLevels(), step.down >= 0 ? 1 : 0);
    }
    EXPECT_TRUE(f.clicks.empty());
    EXPECT_TRUE(f.bar->MenuActive());
    // Menu mode goes on on the bar: Right from Run opens Help's menu.
    f.Key(WM_KEYDOWN, VK_RIGHT);
    EXPECT_EQ(f.HotItem(), 3);
    f.Key(WM_KEYDOWN, VK_RETURN);
    EXPECT_TRUE(PumpUntil([&] { return f.MenuLevels() == 1; }, 1000));
    f.Key(WM_KEYDOWN, VK_ESCAPE);
}

// A default-look item is its caption's width plus 12; a 16-pixel glyph from
// the menu's images makes it 33 wider than its caption, drawn at its left.
TEST(TbsSkinMainMenuBar, DefaultLookItemsMakeRoomForTheirGlyphs) {
    BarForm f;
    const auto images = wintest::FlatImageList({clRed}, 16);
    f.menu->SetImages(images.get());
    f.menu->Items().Items(1)->SetImageIndex(0);
    f.bar->UpDateItems();
    ::RedrawWindow(f.bar->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    App().ProcessMessages();
    TBitmap measure(1, 1);
    measure.Canvas().Font().Assign(f.bar->DefItemFont());
    struct Case {
        int item;
        const char16_t* shown;
        int extra;
    };
    const Case cases[] = {{0, u"File", 12}, {1, u"Edit", 33}, {2, u"Run", 12}};
    for (const Case& c : cases)
        EXPECT_EQ(f.bar->Item(c.item)->ObjectRect.Width(), measure.Canvas().TextWidth(c.shown) + c.extra) << c.item;
    const TRect edit = f.bar->Item(1)->ObjectRect;
    const auto shot = testing_support::ScreenCapture::FromWindow(f.bar->Handle());
    EXPECT_EQ(shot.Pixel(edit.Left + 2 + 8, (edit.Top + edit.Bottom) / 2), 0xFF0000u);
    EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("skin_menus", "menubar_item_glyph_default.png")));
    f.menu->SetImages(nullptr);
}

// The default look writes an item's caption in the bar's item font and
// colour, a disabled one in the button shadow colour.
TEST(TbsSkinMainMenuBar, DefaultLookCaptionsTakeTheItemFontsColour) {
    BarForm f;
    f.bar->DefItemFont().SetColor(clRed);
    f.menu->Items().Items(2)->SetEnabled(false);
    f.bar->UpDateItems();
    ::RedrawWindow(f.bar->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    App().ProcessMessages();
    const auto shot = testing_support::ScreenCapture::FromWindow(f.bar->Handle());
    EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("skin_menus", "menubar_item_captions_default.png")));
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    const uint32_t grey = (GetRValue(shadow) << 16) | (GetGValue(shadow) << 8) | GetBValue(shadow);
    auto count = [&](int item, uint32_t colour) {
        const TRect r = f.bar->Item(item)->ObjectRect;
        int n = 0;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x) n += shot.Pixel(x, y) == colour ? 1 : 0;
        return n;
    };
    EXPECT_GT(count(0, 0xFF0000u), 5) << "File";
    EXPECT_GT(count(2, grey), 5) << "Run, disabled";
    EXPECT_EQ(count(2, 0xFF0000u), 0) << "Run, disabled";
    f.menu->Items().Items(2)->SetEnabled(true);
}

namespace {

constexpr uint32_t kBarColor = 0x304050, kItemNormal = 0x808000, kItemHot = 0x008080, kItemDown = 0x800080;
constexpr uint32_t kFrameColors[] = {0xC00000, 0x00C000, 0x0000C0};

struct MenuBarSkinOptions {
    bool Morphing = false;
    bool Frames = false;
    bool InActiveAnimation = false;
};

// A "mainmenubar" element 60 x 20 in one colour and its item object: the
// normal, hot and pressed pictures 30 x 20 beside it, three hover frames of
// 30 x 20 side by side below, each in a colour of its own.
std::unique_ptr<skincore::TbsSkinData> MenuBarSkin(const MenuBarSkinOptions& options) {
    auto skin = testing_support::MakeSyntheticSkin();
    cl::PixelBuffer pixels(150, 40, 0xFF000000u | kBarColor);
    auto fill = [&](int left, int top, uint32_t color) {
        for (int y = top; y < top + 20; ++y)
            for (int x = left; x < left + 30; ++x) pixels.SetPixel(x, y, 0xFF000000u | color);
    };
    fill(60, 0, kItemNormal);
    fill(90, 0, kItemHot);
    fill(120, 0, kItemDown);
    for (int i = 0; i < 3; ++i) fill(30 * i, 20, kFrameColors[i]);
    const int index = skin->FActivePictures.Add(testing_support::SkinPictureOf(pixels));
    auto bar = std::make_unique<skincore::TbsDataSkinMainMenuBar>(u"mainmenubar");
    bar->SkinRect = Rect(0, 0, 60, 20);
    bar->ItemsRect = Rect(2, 0, 58, 20);
    bar->PictureIndex = index;
    bar->MenuBarItem = u"menubaritem";
    skin->CtrlList.Add(std::move(bar));
    auto item = std::make_unique<skincore::TbsDataSkinMainMenuItem>(u"menubaritem");
    item->SkinRect = Rect(60, 0, 90, 20);
    item->ActiveSkinRect = Rect(90, 0, 120, 20);
    item->DownRect = Rect(120, 0, 150, 20);
    item->TextRct = Rect(4, 2, 26, 18);
    item->ActivePictureIndex = index;
    item->ItemLO = 4;
    item->ItemRO = 4;
    item->Morphing = options.Morphing;
    if (options.Frames) {
        item->AnimateSkinRect = Rect(0, 20, 90, 40);
        item->FrameCount = 3;
        item->AnimateInterval = 30;
        item->InActiveAnimation = options.InActiveAnimation;
    }
    skin->ObjectList.Add(std::move(item));
    return skin;
}

// The pointer really there (the bar follows it on a timer), moved by input
// the bar has taken: a pointer only set could still meet a move queued from
// before on a busy machine, and the bar would see it leave.
void PointAt(BarForm& f, TPoint p) {
    POINT screen{p.X, p.Y};
    ::ClientToScreen(f.bar->Handle(), &screen);
    ASSERT_TRUE(testing_support::MouseTaken({screen.x, screen.y}));
}

// The colour at the left end of an item, clear of its caption.
uint32_t ItemColour(const BarForm& f, int index) {
    ::RedrawWindow(f.bar->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    App().ProcessMessages();
    const TRect r = f.bar->Item(index)->ObjectRect;
    return testing_support::ScreenCapture::FromWindow(f.bar->Handle()).Pixel(r.Left + 2, r.Top + r.Height() / 2);
}

} // namespace

// An item object that morphs fades from its normal picture to its hot one
// while the mouse is over it and back as it leaves.
TEST(TbsSkinMainMenuBar, AMorphingItemFadesBetweenItsPictures) {
    auto skin = MenuBarSkin({.Morphing = true});
    BarForm f;
    f.bar->SetSkinData(skin.get());
    App().ProcessMessages();
    auto* item = f.bar->Item(0);
    ASSERT_TRUE(item->EnableMorphing());
    EXPECT_EQ(ItemColour(f, 0), kItemNormal);
    const TRect r = item->ObjectRect;
    // Each weight is taken where the bar paints it: a tick only marks the bar
    // for painting, and its paint comes before the next tick, so a late look
    // on a busy machine cannot skip a step.
    std::vector<double> weights{item->MorphWeight()};
    const WindowProcLink watch(nullptr, f.bar, [&](TMessage& m, const TWndMethod& next) {
        next(m);
        if (m.Msg == WM_PAINT && item->MorphWeight() != weights.back()) weights.push_back(item->MorphWeight());
    });
    PointAt(f, {r.Left + 2, r.Top + 2});
    EXPECT_TRUE(PumpUntil([&] { return weights.back() == 1.0; }, 1000));
    EXPECT_EQ(weights, (std::vector<double>{0.0, 0.2, 0.4, 0.6, 0.8, 1.0}));
    EXPECT_EQ(ItemColour(f, 0), kItemHot);
    weights = {item->MorphWeight()};
    PointAt(f, {f.bar->Width() - 3, 2});
    EXPECT_TRUE(PumpUntil([&] { return weights.back() == 0.0; }, 1000));
    EXPECT_EQ(weights, (std::vector<double>{1.0, 0.8, 0.6, 0.4, 0.2, 0.0}));
    EXPECT_EQ(ItemColour(f, 0), kItemNormal);
    // Skin effects off: no fade, the hot picture at once.
    skin->EnableSkinEffects = false;
    PointAt(f, {r.Left + 2, r.Top + 2});
    EXPECT_FALSE(item->EnableMorphing());
    EXPECT_EQ(ItemColour(f, 0), kItemHot);
    f.bar->SetSkinData(nullptr);
}

// Hover frames: each frame in turn, then the hot picture; leaving runs them
// back when the object asks for it, else drops them at once.
TEST(TbsSkinMainMenuBar, HoverFramesPlayOnTheObjectsInterval) {
    for (bool backwards : {false, true}) {
        SCOPED_TRACE(backwards ? "backwards" : "dropped");
        auto skin = MenuBarSkin({.Frames = true, .InActiveAnimation = backwards});
        BarForm f;
        f.bar->SetSkinData(skin.get());
        App().ProcessMessages();
        auto* item = f.bar->Item(1);
        ASSERT_TRUE(item->EnableAnimation());
        const TRect r = item->ObjectRect;
        // Each frame is taken where the bar paints it: a tick only marks the
        // bar for painting, and its paint comes before the next tick, so a
        // late look on a busy machine cannot skip one.
        std::vector<int> seen{item->CurrentFrame};
        WindowProcLink watch(nullptr, f.bar, [&](TMessage& m, const TWndMethod& next) {
            next(m);
            if (m.Msg == WM_PAINT && item->CurrentFrame != seen.back()) seen.push_back(item->CurrentFrame);
        });
        PointAt(f, {r.Left + 2, r.Top + 2});
        EXPECT_TRUE(PumpUntil([&] { return seen.back() == 4; }, 2000));
        EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4})) << "each frame in turn, then the hot picture";
        watch.Reset();
        EXPECT_EQ(ItemColour(f, 1), kItemHot);
        // Each frame shows its own picture.
        for (int frame = 1; frame <= 3; ++frame) {
            item->CurrentFrame = frame;
            EXPECT_EQ(ItemColour(f, 1), kFrameColors[frame - 1]) << frame;
        }
        item->CurrentFrame = 4;
        seen = {4};
        watch = WindowProcLink(nullptr, f.bar, [&](TMessage& m, const TWndMethod& next) {
            next(m);
            if (m.Msg == WM_PAINT && item->CurrentFrame != seen.back()) seen.push_back(item->CurrentFrame);
        });
        PointAt(f, {f.bar->Width() - 3, 2});
        if (backwards) {
            EXPECT_TRUE(PumpUntil([&] { return seen.back() == 0; }, 2000));
            EXPECT_EQ(seen, (std::vector<int>{4, 3, 2, 1, 0})) << "each frame in turn back";
        } else {
            EXPECT_EQ(item->CurrentFrame, 0);
        }
        EXPECT_EQ(ItemColour(f, 1), kItemNormal);
        f.bar->SetSkinData(nullptr);
    }
}

// In tool-bar mode the items are the skin's tool buttons: normal, hot under
// the pointer, pressed with the menu open; transparent normal items show the
// bar behind them.
TEST(TbsSkinMainMenuBar, ToolBarModeDrawsTheItemsAsToolButtons) {
    using testing_support::SkinPiece;
    using testing_support::SkinState;
    auto color = [](SkinState state) { return testing_support::SyntheticColor(state, SkinPiece::Left); };
    for (bool transparent : {false, true}) {
        SCOPED_TRACE(transparent ? "transparent" : "opaque");
        // The first pass leaves the real pointer over the first item, which
        // the next bar would find hot as soon as it looks.
        testing_support::ParkPointer();
        auto skin = MenuBarSkin({});
        BarForm f;
        f.bar->SetSkinData(skin.get());
        f.bar->ToolBarMode = true;
        f.bar->ToolBarModeItemTransparent = transparent;
        App().ProcessMessages();
        EXPECT_EQ(ItemColour(f, 0), transparent ? kBarColor : color(SkinState::Normal));
        const TRect r = f.bar->Item(1)->ObjectRect;
        PointAt(f, {r.Left + 2, r.Top + 2});
        EXPECT_EQ(ItemColour(f, 1), color(SkinState::Hot));
        // The pointer goes along: the bar follows the real pointer, and one
        // left over the next item would take the open menu there.
        const TRect first = f.bar->Item(0)->ObjectRect;
        PointAt(f, {first.Left + 2, first.Top + 2});
        f.Click(first);
        ASSERT_TRUE(PumpUntil([&] { return f.MenuLevels() == 1; }, 1000));
        EXPECT_EQ(ItemColour(f, 0), color(SkinState::Down));
        f.component->Menus().Host().CloseMenu();
        f.bar->SetSkinData(nullptr);
    }
}

namespace {

constexpr uint32_t kToolPanelColor = 0x206020;

// The tool panel the bar lies on in tool-bar mode: one colour all over.
void AddToolPanel(skincore::TbsSkinData& skin) {
    cl::PixelBuffer pixels(20, 20, 0xFF000000u | kToolPanelColor);
    auto panel = std::make_unique<skincore::TbsDataSkinPanelControl>(u"resizetoolpanel");
    panel->PictureIndex = skin.FActivePictures.Add(testing_support::SkinPictureOf(pixels));
    panel->SkinRect = Rect(0, 0, 20, 20);
    panel->Cut.LTPoint = {2, 2};
    panel->Cut.RTPoint = {18, 2};
    panel->Cut.LBPoint = {2, 18};
    panel->Cut.RBPoint = {18, 18};
    panel->Cut.ClRect = Rect(2, 2, 18, 18);
    skin.CtrlList.Add(std::move(panel));
}

uint32_t BarPixel(const BarForm& f, TPoint p) {
    ::RedrawWindow(f.bar->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    App().ProcessMessages();
    return testing_support::ScreenCapture::FromWindow(f.bar->Handle()).Pixel(p.X, p.Y);
}

} // namespace

// At the skin's size the bar keeps the skin's height; without it the bar and
// its items stretch to the height given, on the tool panel in tool-bar mode.
TEST(TbsSkinMainMenuBar, WithoutTheSkinsSizeTheBarStretchesAndToolBarModeLiesOnTheToolPanel) {
    testing_support::ParkPointer();
    auto skin = MenuBarSkin({});
    AddToolPanel(*skin);
    BarForm f;
    f.bar->SetSkinData(skin.get());
    f.bar->SetHeight(34);
    EXPECT_EQ(f.bar->Height(), 20) << "the skin's height";
    f.bar->SetUseSkinSize(false);
    EXPECT_EQ(f.bar->Height(), 22) << "the default height";
    f.bar->SetHeight(34);
    EXPECT_EQ(f.bar->Height(), 34);
    App().ProcessMessages();
    const TPoint empty{f.bar->Width() - 8, 17};
    EXPECT_EQ(BarPixel(f, empty), kBarColor);
    EXPECT_EQ(f.bar->Item(0)->ObjectRect.Height(), 34);
    EXPECT_EQ(ItemColour(f, 0), kItemNormal) << "the item's picture stretched to the bar";
    f.bar->ToolBarMode = true;
    EXPECT_EQ(BarPixel(f, empty), kToolPanelColor);
    f.bar->SetSkinData(nullptr);
}

// The marker of the hidden items lights while the pointer is over it.
TEST(TbsSkinMainMenuBar, TheScrollMarkerLightsUnderThePointer) {
    auto skin = MenuBarSkin({});
    auto* bar = dynamic_cast<skincore::TbsDataSkinMainMenuBar*>(skin->CtrlList[skin->CtrlList.Count() - 1]);
    ASSERT_NE(bar, nullptr);
    bar->TrackMarkColor = 0x0000FF;
    bar->TrackMarkActiveColor = 0x00FF00;
    BarForm f(fsNormal, 110);
    f.bar->SetSkinData(skin.get());
    App().ProcessMessages();
    ::UpdateWindow(f.bar->Handle());
    ASSERT_TRUE(f.bar->Scroll());
    const TRect marker = f.bar->MarkerRect();
    // The marker's pixels of a colour, once the screen shows some.
    auto count = [&](uint32_t rgb) {
        auto inMarker = [&](const testing_support::ScreenCapture& shot) {
            int n = 0;
            for (int y = marker.Top; y < marker.Bottom; ++y)
                for (int x = marker.Left; x < marker.Right; ++x) n += shot.Pixel(x, y) == rgb ? 1 : 0;
            return n;
        };
        ::RedrawWindow(f.bar->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        return inMarker(wintest::CaptureWhen(f.bar->Handle(), [&](const auto& shot) { return inMarker(shot) > 0; }));
    };
    EXPECT_GT(count(0xFF0000), 0) << "at rest";
    PointAt(f, {marker.Left + 2, (marker.Top + marker.Bottom) / 2});
    EXPECT_TRUE(PumpUntil([&] { return f.bar->MarkerActive(); }, 1000));
    EXPECT_GT(count(0x00FF00), 0) << "under the pointer";
    testing_support::ParkPointer();
    f.bar->SetSkinData(nullptr);
}

// The bar in tool-bar look on each program skin's tool panel and buttons.
TEST(TbsSkinMainMenuBar, PicturesOfTheToolBarLookInEachProgramSkin) {
    for (int index = 0; index < testing_support::kProgramSkins; ++index) {
        SCOPED_TRACE(index);
        BarForm f;
        f.bar->SetSkinData(&testing_support::ProgramSkin(index));
        f.bar->SetUseSkinSize(false);
        f.bar->ToolBarMode = true;
        f.bar->SetHeight(28);
        App().ProcessMessages();
        const TRect r = f.bar->Item(1)->ObjectRect;
        f.Mouse(WM_MOUSEMOVE, {r.Left + 3, r.Top + 3});
        ::RedrawWindow(f.bar->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        App().ProcessMessages();
        const auto shot = testing_support::ScreenCapture::FromWindow(f.bar->Handle());
        const std::string file = "skin" + std::to_string(index) + "_menubar_toolbar.png";
        EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("skin/forms/menubar", file)));
        EXPECT_EQ(f.bar->Height(), 28);
        f.bar->SetSkinData(nullptr);
    }
}

namespace {

void LogClicks(TMenuItem* item, std::vector<std::u16string>& log, const char16_t* name) {
    item->OnClick = [&log, name](TObject*) { log.push_back(name); };
}

} // namespace

// The bar's menu is no menu of the form's own: its items' shortcuts, and
// those of a menu merged into the bar, reach the items through the bar; a
// key no item has is left to the form, and Alt with a letter still picks the
// bar's items, the merged ones among them. A second form's bar answers only
// its own form's keys.
TEST(TbsSkinMainMenuBar, ShortcutsOfTheBarsMenuAndOfAMergedMenuRunTheirItems) {
    BarForm f;
    TMenuItem* open = f.menu->Items().Items(0)->Items(0);
    open->SetShortCut(ShortCut(VK_F5, {}));
    LogClicks(open, f.clicks, u"open");
    TMenuItem* close = f.menu->Items().Items(0)->Items(1);
    close->SetShortCut(ShortCut(VK_F7, TShiftState{ssAlt}));
    LogClicks(close, f.clicks, u"close");
    auto* merged = new TMainMenu(f.form.get());
    TMenuItem* sheet = AddMenuItem(merged->Items(), u"&Sheet", 1);
    TMenuItem* recalc = AddMenuItem(*sheet, u"&Recalculate");
    recalc->SetShortCut(ShortCut(VK_F6, {}));
    LogClicks(recalc, f.clicks, u"recalc");
    f.bar->Merge(merged);
    struct Case {
        const char* name;
        UINT msg;
        WORD key;
        std::vector<std::u16string> clicks;
    };
    const Case cases[] = {
        {"the bar's menu", WM_KEYDOWN, VK_F5, {u"open"}},
        {"the bar's menu, with Alt", WM_SYSKEYDOWN, VK_F7, {u"close"}},
        {"the merged menu", WM_KEYDOWN, VK_F6, {u"recalc"}},
        {"no item's shortcut", WM_KEYDOWN, VK_F8, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.clicks.clear();
        f.Key(c.msg, c.key);
        EXPECT_EQ(f.clicks, c.clicks);
        EXPECT_FALSE(f.bar->MenuActive());
        EXPECT_EQ(f.MenuLevels(), 0);
    }
    f.Key(WM_SYSKEYDOWN, 'S');
    ASSERT_TRUE(PumpUntil([&] { return f.MenuLevels() == 1; }, 1000));
    EXPECT_EQ(f.bar->Item(f.HotItem())->MenuItem, sheet);
    f.component->Menus().Host().CloseMenu();
    f.bar->LeaveMenuMode();

    BarForm second;
    TMenuItem* secondOpen = second.menu->Items().Items(0)->Items(0);
    secondOpen->SetShortCut(ShortCut(VK_F5, {}));
    LogClicks(secondOpen, second.clicks, u"second open");
    f.clicks.clear();
    second.Key(WM_KEYDOWN, VK_F5);
    EXPECT_EQ(second.clicks, std::vector<std::u16string>{u"second open"});
    EXPECT_TRUE(f.clicks.empty());
}

// A top-level item whose menu item draws itself: the bar lays it out as any
// other and hands it the text area, hot as the pointer makes it.
TEST(TbsSkinMainMenuBar, AnItemThatDrawsItselfGetsItsTextArea) {
    BarForm f;
    TMenuItem* run = f.menu->Items().Items(2);
    std::vector<std::pair<TRect, bool>> calls;
    run->OnDrawItem = [&](TObject*, TCanvas& canvas, TRect rect, bool hot) {
        calls.emplace_back(rect, hot);
        canvas.Brush().SetStyle(bsSolid);
        canvas.Brush().SetColor(clRed);
        canvas.FillRect(rect);
    };
    ::RedrawWindow(f.bar->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    App().ProcessMessages();
    ASSERT_FALSE(calls.empty());
    const TRect item = f.bar->Item(2)->ObjectRect;
    EXPECT_EQ(calls.back().first, item) << "the default look's text area is the whole item";
    EXPECT_FALSE(calls.back().second);
    const auto shot = wintest::CaptureWhen(f.bar->Handle(), [&](const testing_support::ScreenCapture& s) {
        return s.Pixel((item.Left + item.Right) / 2, (item.Top + item.Bottom) / 2) == 0xFF0000u;
    });
    EXPECT_EQ(shot.Pixel((item.Left + item.Right) / 2, (item.Top + item.Bottom) / 2), 0xFF0000u);
    EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("menus", "menubar_item_drawn_by_itself.png")));
    calls.clear();
    f.bar->Item(2)->MouseEnter();
    App().ProcessMessages();
    ASSERT_FALSE(calls.empty());
    EXPECT_TRUE(calls.back().second) << "hot under the pointer";
}

// Polish captions: Alt with the letter after the ampersand opens its menu,
// also where it is not the caption's first letter.
TEST(TbsSkinMainMenuBar, PolishCaptionsOpenByTheirAccelerators) {
    BarForm f;
    const char16_t* captions[] = {u"&Plik", u"&Edycja", u"&Uruchom", u"Pomo&c"};
    for (int i = 0; i < 4; ++i) f.menu->Items().Items(i)->SetCaption(captions[i]);
    f.menu->Items().Items(0)->Items(0)->SetCaption(u"&Otwórz…");
    f.menu->Items().Items(0)->Items(1)->SetCaption(u"Zapisz &jako…");
    f.menu->Items().Items(3)->Items(0)->SetCaption(u"&O programie");
    f.bar->UpDateItems();
    struct Case {
        WORD key;
        int item;
    };
    for (const Case& c : {Case{'P', 0}, Case{'C', 3}, Case{'E', 1}}) {
        SCOPED_TRACE(c.item);
        f.Key(WM_SYSKEYDOWN, c.key);
        ASSERT_TRUE(PumpUntil([&] { return f.MenuLevels() == 1; }, 1000));
        EXPECT_EQ(f.HotItem(), c.item);
        if (c.item == 0) {
            skinforms::TbsSkinPopupWindow* window = f.component->Menus().Host().Engine().TopWindow();
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(window->LineItem(1).Caption(), u"Zapisz &jako…");
            ::RedrawWindow(window->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            wintest::WaitUntilOnScreen(window->Handle());
            const auto shot = testing_support::ScreenCapture::FromWindow(window->Handle());
            EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("menus", "menubar_polish_menu.png")));
        }
        f.component->Menus().Host().CloseMenu();
        f.bar->LeaveMenuMode();
        App().ProcessMessages();
    }
}

// A real click on the form beside the bar's open menu, or a command chosen
// in it, ends the menu and menu mode with it: the item is no longer pressed
// or hot, and a real key reaches the form again.
TEST(TbsSkinMainMenuBar, AClickBesideTheOpenMenuOrItsCommandEndsMenuMode) {
    struct Case {
        const char* name;
        bool command;
    };
    for (const Case& c : {Case{"a click beside the menu", false}, Case{"a command of the menu", true}}) {
        SCOPED_TRACE(c.name);
        BarForm f;
        TMenuItem* open = f.menu->Items().Items(0)->Items(0);
        LogClicks(open, f.clicks, u"open");
        f.Click(f.bar->Item(0)->ObjectRect);
        ASSERT_TRUE(PumpUntil([&] { return f.MenuLevels() == 1; }, 1000));
        if (c.command) {
            f.Key(WM_KEYDOWN, VK_RETURN);
            EXPECT_EQ(f.clicks, std::vector<std::u16string>{u"open"});
        } else {
            testing_support::InputDriver beside(*f.form);
            ASSERT_TRUE(beside.Click({f.form->ClientWidth() - 20, f.form->ClientHeight() - 20}));
        }
        EXPECT_TRUE(PumpUntil([&] { return f.MenuLevels() == 0; }, 2000));
        EXPECT_FALSE(f.bar->Item(0)->FDown);
        EXPECT_TRUE(PumpUntil([&] { return !f.bar->MenuActive(); }, 1000));
        EXPECT_EQ(f.HotItem(), -1);
        testing_support::MessageLog keys(*f.form);
        testing_support::InjectKey(VK_DOWN);
        EXPECT_TRUE(PumpUntil([&] { return keys.Count(WM_KEYDOWN) > 0; }, 2000)) << keys.Listing();
        testing_support::ParkPointer();
    }
}

// Alt alone puts the bar in its menu mode with no menu open; a real click in
// the form then, on the form itself or on a control of it, ends that mode as
// it ends an open menu: the item is no longer hot, and a letter typed next is
// the form's again, not the accelerator of the bar's Run command.
TEST(TbsSkinMainMenuBar, AClickInTheFormEndsTheMenuModeOfAlt) {
    struct Case {
        const char* name;
        bool onControl;
    };
    for (const Case& c : {Case{"a click on the form", false}, Case{"a click on a control of the form", true}}) {
        SCOPED_TRACE(c.name);
        BarForm f;
        auto* panel = new wintest::ColorPanel(f.form.get());
        panel->SetBounds(20, 100, 120, 80);
        panel->SetParent(f.form.get());
        App().ProcessMessages();
        testing_support::InjectKey(VK_MENU);
        ASSERT_TRUE(PumpUntil([&] { return f.bar->MenuActive(); }, 2000));
        ASSERT_EQ(f.HotItem(), 0);
        {
            TWinControl& target = c.onControl ? static_cast<TWinControl&>(*panel) : *f.form;
            testing_support::InputDriver input(target);
            ASSERT_TRUE(input.Click(c.onControl ? TPoint{30, 30}
                                                : TPoint{f.form->ClientWidth() - 20, f.form->ClientHeight() - 20}));
        }
        EXPECT_TRUE(PumpUntil([&] { return !f.bar->MenuActive(); }, 2000));
        EXPECT_EQ(f.HotItem(), -1);
        bool letterDone = false;
        const TApplication::HookToken hook = App().AddMessageHook([&](MSG& msg, bool&) {
            if (msg.message == WM_KEYUP && msg.wParam == 'R') letterDone = true;
        });
        testing_support::InjectKey('R');
        EXPECT_TRUE(PumpUntil([&] { return letterDone; }, 2000));
        App().RemoveMessageHook(hook);
        EXPECT_TRUE(f.clicks.empty());
        EXPECT_FALSE(f.bar->MenuActive());
        EXPECT_EQ(f.MenuLevels(), 0);
    }
}

// With the pointer resting on Edit, the keyboard alone decides which item's
// menu is open: the bar's pointer timer goes on ticking but takes a pointer
// that has not moved for no move. Alt+F opens File's menu, Right moves to
// Edit's and on to Run, and Enter runs Run. The picture shows File's menu
// open with the pointer on Edit.
TEST(TbsSkinMainMenuBar, TheKeyboardLeadsWhileThePointerRestsOnTheBar) {
    BarForm f;
    const TRect edit = f.bar->Item(1)->ObjectRect;
    testing_support::InputDriver pointer(*f.bar);
    ASSERT_TRUE(pointer.Hover({(edit.Left + edit.Right) / 2, (edit.Top + edit.Bottom) / 2}));
    ASSERT_TRUE(PumpUntil([&] { return f.HotItem() == 1; }, 2000));
    const auto lit = [&f] {
        std::vector<int> items;
        for (int i = 0; i < f.bar->ItemCount(); ++i)
            if (f.bar->Item(i)->Active || f.bar->Item(i)->FDown) items.push_back(i);
        return items;
    };
    struct Step {
        const char* name;
        std::initializer_list<WORD> keys;
        int open; // the item whose menu is open; -1: none
        int lit;
    };
    const Step steps[] = {
        {"Alt+F", {VK_MENU, 'F'}, 0, 0},
        {"Right", {VK_RIGHT}, 1, 1},
        {"Right again", {VK_RIGHT}, -1, 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        ASSERT_TRUE(testing_support::KeysTaken(step.keys));
        ASSERT_TRUE(
            PumpUntil([&] { return f.MenuLevels() == (step.open >= 0 ? 1 : 0) && f.HotItem() == step.lit; }, 2000));
        // A pause the check needs: several ticks of the bar's 50 ms pointer
        // timer, none of which may light Edit under the resting pointer.
        wintest::PumpFor(300);
        EXPECT_EQ(lit(), std::vector<int>{step.lit});
        for (int i = 0; i < f.bar->ItemCount(); ++i) EXPECT_EQ(f.bar->Item(i)->FDown, i == step.open) << i;
        if (step.open == 0) {
            skinforms::TbsSkinPopupWindow* window = f.component->Menus().Host().Engine().TopWindow();
            ASSERT_NE(window, nullptr);
            RECT formRect{};
            RECT menuRect{};
            ::GetWindowRect(f.form->Handle(), &formRect);
            ::GetWindowRect(window->Handle(), &menuRect);
            RECT both{};
            ::UnionRect(&both, &formRect, &menuRect);
            wintest::WaitUntilStill(window->Handle());
            EXPECT_TRUE(testing_support::ScreenCapture::FromScreen(both).SavePng(
                testing_support::ScreenshotPath("skin/forms/menubar", "keyboard_pointer_on_bar.png")));
        }
    }
    ASSERT_TRUE(testing_support::KeysTaken({VK_RETURN}));
    EXPECT_TRUE(PumpUntil([&] { return !f.clicks.empty(); }, 2000));
    EXPECT_EQ(f.clicks, std::vector<std::u16string>{u"run"});
    EXPECT_FALSE(f.bar->MenuActive());
}

// With a merged menu in the bar, the marker's list runs from the first hidden
// item of the bar's own menu on into the merged menu's items.
TEST(TbsSkinMainMenuBar, TheMarkersListRunsOnIntoAMergedMenu) {
    BarForm f(fsNormal, 110);
    auto* merged = new TMainMenu(f.form.get());
    AddMenuItem(merged->Items(), u"&Sheet", 1);
    AddMenuItem(merged->Items(), u"&Window", 5);
    f.bar->Merge(merged);
    f.bar->SetScrollMenu(true); // a merge switches it off
    ::RedrawWindow(f.bar->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    ASSERT_TRUE(f.bar->Scroll());
    const int first = f.bar->FirstHiddenItem();
    ASSERT_GT(first, 0);
    f.Click(f.bar->MarkerRect());
    ASSERT_TRUE(PumpUntil([&] { return f.MenuLevels() == 1; }, 1000));
    skinforms::TbsSkinPopupWindow* window = f.component->Menus().Host().Engine().TopWindow();
    ASSERT_NE(window, nullptr);
    std::vector<std::u16string> lines;
    for (int i = 0; i < window->Level().Count(); ++i) lines.push_back(window->LineItem(i).Caption());
    std::vector<std::u16string> expected;
    for (int i = first; i < f.menu->Items().Count(); ++i) expected.push_back(f.menu->Items().Items(i)->Caption());
    expected.push_back(u"&Sheet");
    expected.push_back(u"&Window");
    EXPECT_EQ(lines, expected);
    f.component->Menus().Host().CloseMenu();
}

// The mouse along the bar tells each item it enters and leaves, with its
// menu item, one at a time; leaving the bar lets the last one go.
TEST(TbsSkinMainMenuBar, ItemsAreToldAsTheMouseEntersAndLeavesThem) {
    BarForm f;
    std::vector<std::u16string> log;
    f.bar->OnItemMouseEnter = [&](TMenuItem* item) { log.push_back(u"enter " + item->Caption()); };
    f.bar->OnItemMouseLeave = [&](TMenuItem* item) { log.push_back(u"leave " + item->Caption()); };
    const auto centre = [](const TRect& r) { return TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; };
    f.Mouse(WM_MOUSEMOVE, centre(f.bar->Item(0)->ObjectRect));
    f.Mouse(WM_MOUSEMOVE, centre(f.bar->Item(1)->ObjectRect));
    f.Mouse(WM_MOUSELEAVE, {0, 0});
    EXPECT_EQ(log, (std::vector<std::u16string>{u"enter &File", u"leave &File", u"enter &Edit", u"leave &Edit"}));
}

// Items whose menu items have no name are still told apart: however one was
// lit, the pointer on another leaves only that one hot.
TEST(TbsSkinMainMenuBar, TwoUnnamedItemsAreNeverHotTogether) {
    struct Case {
        const char* name;
        bool byAlt; // File lit by Alt, else by the pointer
    };
    for (const Case& c : {Case{"File lit by Alt", true}, Case{"File lit by the pointer", false}}) {
        SCOPED_TRACE(c.name);
        BarForm f;
        ASSERT_TRUE(f.bar->Item(0)->MenuItem->Name().empty());
        ASSERT_TRUE(f.bar->Item(1)->MenuItem->Name().empty());
        const auto centre = [](const TRect& r) { return TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; };
        if (c.byAlt) {
            f.Key(WM_SYSKEYDOWN, VK_MENU);
            f.Key(WM_SYSKEYUP, VK_MENU);
        } else {
            f.Mouse(WM_MOUSEMOVE, centre(f.bar->Item(0)->ObjectRect));
        }
        ASSERT_TRUE(f.bar->Item(0)->Active);
        f.Mouse(WM_MOUSEMOVE, centre(f.bar->Item(1)->ObjectRect));
        App().ProcessMessages();
        EXPECT_FALSE(f.bar->Item(0)->Active) << "the first item stays hot";
        EXPECT_TRUE(f.bar->Item(1)->Active);
        f.Key(WM_KEYDOWN, VK_ESCAPE);
    }
}

// A command item runs on its press and is never left pressed: not while its
// command runs, nor after, and the next press runs it again.
TEST(TbsSkinMainMenuBar, ACommandItemNeverStaysPressed) {
    BarForm f;
    const auto run = [&f] { return f.bar->Item(2); };
    ASSERT_EQ(run()->MenuItem->Count(), 0);
    std::vector<bool> downWhileRunning;
    run()->MenuItem->OnClick = [&](TObject*) { downWhileRunning.push_back(run()->FDown); };
    const TRect r = run()->ObjectRect;
    const TPoint at{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    for (int press = 0; press < 2; ++press) {
        f.Mouse(WM_MOUSEMOVE, at);
        f.Mouse(WM_LBUTTONDOWN, at, MK_LBUTTON);
        EXPECT_FALSE(run()->FDown) << "pressed after its press";
        f.Mouse(WM_LBUTTONUP, at);
        App().ProcessMessages();
        EXPECT_FALSE(run()->FDown) << "pressed after its release";
    }
    EXPECT_EQ(downWhileRunning, (std::vector<bool>{false, false}));
    EXPECT_EQ(f.MenuLevels(), 0);
    EXPECT_FALSE(f.bar->MenuActive());
}

// PopupToUp opens the items' menus above the bar instead of below it.
TEST(TbsSkinMainMenuBar, PopupToUpOpensTheMenusAboveTheBar) {
    for (bool up : {false, true}) {
        SCOPED_TRACE(up ? "up" : "down");
        BarForm f;
        f.form->SetTop(320); // room above and below
        App().ProcessMessages();
        f.bar->PopupToUp = up;
        f.Click(f.bar->Item(0)->ObjectRect);
        ASSERT_TRUE(PumpUntil([&] { return f.MenuLevels() == 1; }, 1000));
        skinforms::TbsSkinPopupWindow* window = f.component->Menus().Host().Engine().TopWindow();
        ASSERT_NE(window, nullptr);
        RECT menu{}, bar{};
        ::GetWindowRect(window->Handle(), &menu);
        ::GetWindowRect(f.bar->Handle(), &bar);
        if (up)
            EXPECT_LE(menu.bottom, bar.top + f.bar->Item(0)->ObjectRect.Top);
        else
            EXPECT_GE(menu.top, bar.top + f.bar->Item(0)->ObjectRect.Bottom);
    }
}
