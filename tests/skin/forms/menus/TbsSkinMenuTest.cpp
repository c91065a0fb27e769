// The skinned menu engine in windows under Wine: a popup opens one window at
// its point, keys reach it through menu mode and the message loop, the chosen
// item's command runs after the menu closed, Esc closes one level, a second
// popup ends the first, the pointer opens submenus after resting and scrolls,
// and a menu with nothing to show leaves the keyboard alone.
#include "skin/forms/menus/TbsSkinMenu.h"
#include "skin/forms/menus/SkinMenuHost.h"
#include "skin/forms/menus/SkinMenuMessages.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"
#include "skin/forms/menus/TbsSkinPopupWindow.h"

#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/gui/stdctrls/TEdit.h"
#include "skin/core/drawing/PlatformVersion.h"
#include "tests/support/FreedMemoryScrub.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace skinforms;

namespace {

class SkinMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        form->Show();
        menu->SetHost(&host);
    }
    void TearDown() override {
        host.CloseMenu();
        testing_support::ParkPointer();
        wintest::PumpUntil([this] { return Engine().TopWindow() == nullptr; }); // the closed windows go
    }

    cl::TMenuItem* Add(cl::TMenuItem& parent, const char16_t* caption) {
        auto* item = new cl::TMenuItem();
        item->SetCaption(caption);
        item->OnClick = [this, item](cl::TObject*) { log.push_back(u"click " + item->Caption()); };
        parent.Add(item);
        return item;
    }
    void Key(WORD key) {
        ::PostMessageW(form->Handle(), WM_KEYDOWN, key, 1);
        ::PostMessageW(form->Handle(), WM_KEYUP, key, 0xC0000001);
        wintest::App().ProcessMessages();
    }
    TbsSkinMenu& Engine() { return host.Engine(); }
    TbsSkinPopupWindow& Top() { return *Engine().TopWindow(); }
    // The centre of a line of the top window on the screen.
    cl::TPoint LineCentre(int line) {
        const cl::TRect r = Top().LineScreenRect(line);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }

    wintest::FormPtr form{wintest::MakeShownForm(400, 300)};
    SkinMenuHost host{form.get()};
    TbsSkinPopupMenu* menu = new TbsSkinPopupMenu(form.get());
    std::vector<std::u16string> log;
};

TEST_F(SkinMenuTest, PopupOpensOneWindowAtThePointThatNeverActivates) {
    Add(menu->Items(), u"&Open");
    Add(menu->Items(), u"&Save");
    const HWND foreground = ::GetForegroundWindow();
    const cl::TPoint origin = form->ClientToScreen({20, 30});
    menu->Popup(origin.X, origin.Y);
    ASSERT_EQ(Engine().LevelCount(), 1);
    RECT r{};
    ::GetWindowRect(Top().Handle(), &r);
    EXPECT_EQ(r.left, origin.X);
    EXPECT_EQ(r.top, origin.Y);
    EXPECT_TRUE(::IsWindowVisible(Top().Handle()));
    EXPECT_EQ(::GetForegroundWindow(), foreground);
    EXPECT_EQ(menu->PopupPoint(), origin);
    EXPECT_TRUE(host.Mode().Hooked());
    // A plain tool popup that keeps the screen under it and casts a shadow.
    EXPECT_EQ(::GetWindowLongW(Top().Handle(), GWL_STYLE) & ~(WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN),
              static_cast<LONG>(WS_POPUP));
    EXPECT_NE(::GetWindowLongW(Top().Handle(), GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0);
    const ULONG_PTR classStyle = ::GetClassLongPtrW(Top().Handle(), GCL_STYLE);
    EXPECT_NE(classStyle & CS_SAVEBITS, 0u);
    EXPECT_EQ((classStyle & CS_DROPSHADOW) != 0, skincore::IsWindowsXPOrLater());
}

TEST_F(SkinMenuTest, DownAndEnterCloseTheMenuThenRunTheCommandThenTellTheOpener) {
    Add(menu->Items(), u"&Open");
    cl::TMenuItem* save = Add(menu->Items(), u"&Save");
    wintest::ColorBox opener(form.get());
    opener.SetParent(form.get());
    opener.SetBounds(10, 10, 50, 20);
    std::vector<std::u16string> order;
    auto openerHeard = [&] {
        std::vector<UINT> heard;
        for (UINT m : opener.received) {
            if (m == WM_CLOSESKINMENU || m == WM_SKINMENUCOMMANDDONE) heard.push_back(m);
        }
        return heard;
    };
    menu->OnMenuClose = [&](cl::TObject*) { order.push_back(u"menu closed"); };
    save->OnClick = [&](cl::TObject*) {
        order.push_back(openerHeard() == std::vector<UINT>{WM_CLOSESKINMENU} ? u"click after the opener heard"
                                                                             : u"click too early");
    };
    menu->PopupFromRect2(opener, cl::TRect{100, 100, 150, 120}, false);
    Key(VK_DOWN);
    EXPECT_TRUE(order.empty());
    Key(VK_RETURN);
    EXPECT_EQ(order, (std::vector<std::u16string>{u"menu closed", u"click after the opener heard"}));
    EXPECT_EQ(openerHeard(), (std::vector<UINT>{WM_CLOSESKINMENU, WM_SKINMENUCOMMANDDONE}));
    EXPECT_EQ(Engine().LevelCount(), 0);
    EXPECT_FALSE(host.Mode().Hooked());
}

TEST_F(SkinMenuTest, AnAcceleratorOfADisabledItemOnlyHighlightsIt) {
    Add(menu->Items(), u"&Alpha")->SetEnabled(false);
    Add(menu->Items(), u"&Beta");
    const cl::TPoint origin = form->ClientToScreen({20, 20});
    menu->Popup(origin.X, origin.Y);
    ASSERT_EQ(Top().Level().Active(), 1) << "the first line that can be chosen";
    Key('A');
    EXPECT_EQ(Top().Level().Active(), 0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Engine().LevelCount(), 1);
    Key('B');
    EXPECT_EQ(log, (std::vector<std::u16string>{u"click &Beta"}));
    EXPECT_EQ(Engine().LevelCount(), 0);
}

TEST_F(SkinMenuTest, EscClosesOneLevelAndTheLastEndsMenuMode) {
    cl::TMenuItem* parent = Add(menu->Items(), u"&More");
    Add(*parent, u"&Inner");
    Add(menu->Items(), u"&Plain");
    menu->Popup(50, 50);
    Key(VK_RIGHT);
    ASSERT_EQ(Engine().LevelCount(), 2);
    EXPECT_EQ(log, (std::vector<std::u16string>{u"click &More"})) << "opening a submenu runs its item's click";
    Key(VK_ESCAPE);
    EXPECT_EQ(Engine().LevelCount(), 1);
    EXPECT_TRUE(host.Mode().Hooked());
    Key(VK_ESCAPE);
    EXPECT_EQ(Engine().LevelCount(), 0);
    EXPECT_FALSE(host.Mode().InMenu());
    EXPECT_FALSE(host.Mode().Hooked());
}

TEST_F(SkinMenuTest, TheSecondMenuAfterEscStillHasTheKeyboard) {
    Add(menu->Items(), u"&Open");
    Add(menu->Items(), u"&Save");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        menu->Popup(50, 50);
        ASSERT_EQ(Engine().LevelCount(), 1);
        Key(VK_ESCAPE);
        EXPECT_EQ(Engine().LevelCount(), 0);
    }
    menu->Popup(50, 50);
    Key(VK_DOWN);
    Key(VK_RETURN);
    EXPECT_EQ(log, (std::vector<std::u16string>{u"click &Save"}));
}

TEST_F(SkinMenuTest, ASecondPopupEndsTheFirstBeforeItsOwnHandlerIsTaken) {
    Add(menu->Items(), u"&First");
    auto* second = new TbsSkinPopupMenu(form.get());
    second->SetHost(&host);
    Add(second->Items(), u"&Second");
    menu->OnMenuClose = [this](cl::TObject*) { log.push_back(u"first closed"); };
    second->OnMenuClose = [this](cl::TObject*) { log.push_back(u"second closed"); };
    menu->Popup(50, 50);
    second->Popup(60, 60);
    EXPECT_EQ(log, (std::vector<std::u16string>{u"first closed"}));
    EXPECT_EQ(Engine().LevelCount(), 1);
    host.CloseMenu();
    EXPECT_EQ(log, (std::vector<std::u16string>{u"first closed", u"second closed"}));
}

TEST_F(SkinMenuTest, AMenuWithNothingToShowLeavesTheKeyboardAlone) {
    auto* edit = new cl::TEdit(form.get());
    edit->SetParent(form.get());
    edit->SetBounds(10, 10, 100, 22);
    edit->SetFocus();
    for (int startHidden : {0, 1}) {
        SCOPED_TRACE(startHidden);
        menu->Items().Clear();
        if (startHidden) Add(menu->Items(), u"hidden")->SetVisible(false);
        menu->Popup(50, 50);
        EXPECT_EQ(Engine().LevelCount(), 0);
        EXPECT_FALSE(host.Mode().InMenu());
        EXPECT_FALSE(host.Mode().Hooked());
    }
    edit->SetText(u"");
    ::PostMessageW(edit->Handle(), WM_KEYDOWN, 'A', 1);
    ::PostMessageW(edit->Handle(), WM_KEYUP, 'A', 0xC0000001);
    EXPECT_TRUE(wintest::PumpUntil([&] { return !edit->Text().empty(); }, 1000));
}

// A busy machine can stretch any rest, so each is measured from before the
// move onto the parent (the wait cannot start sooner) to the look that finds
// the pointer gone from it (the wait cannot end later), and a rest that came
// out as long as the delay is made again. The opening is taken where it
// happens, at the parent's own click.
TEST_F(SkinMenuTest, RestingOnAParentOpensItsSubmenuAfterTheDelayAndLeavingEarlierOpensNone) {
    cl::TMenuItem* parent = Add(menu->Items(), u"&More");
    Add(*parent, u"&Inner");
    Add(menu->Items(), u"&Plain");
    const cl::TPoint origin = form->ClientToScreen({20, 20});
    menu->Popup(origin.X, origin.Y);
    TbsSkinPopupWindow& window = Top();
    const ULONGLONG delay = TbsSkinMenu::kSubmenuDelayMs;
    ULONGLONG cameOn = 0;
    std::vector<ULONGLONG> opened; // each opening, how long after the move onto the parent
    parent->OnClick = [&](cl::TObject*) { opened.push_back(::GetTickCount64() - cameOn); };
    const auto restOn = [&](int line) {
        if (line == 0) cameOn = ::GetTickCount64();
        const cl::TRect r = window.LineScreenRect(line);
        return testing_support::MouseTaken({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}) &&
               wintest::PumpUntil([&] { return window.Level().Active() == line; });
    };
    ASSERT_TRUE(restOn(1));
    bool leftEarly = false;
    for (int attempt = 0; attempt < 10 && !leftEarly; ++attempt) {
        opened.clear();
        ASSERT_TRUE(restOn(0));
        // The rest the test is about, shorter than the delay.
        wintest::PumpFor(200);
        ASSERT_TRUE(restOn(1));
        const ULONGLONG rest = ::GetTickCount64() - cameOn;
        if (rest >= delay) continue;
        leftEarly = true;
        // A pause the check needs: past the time the wait would have ended.
        wintest::PumpFor(static_cast<int>(delay + 200));
        EXPECT_TRUE(opened.empty()) << "left after " << rest << " ms, before the delay";
        EXPECT_EQ(Engine().LevelCount(), 1);
    }
    ASSERT_TRUE(leftEarly) << "no rest shorter than the delay";
    opened.clear();
    ASSERT_TRUE(restOn(0));
    EXPECT_TRUE(wintest::PumpUntil([this] { return Engine().LevelCount() == 2; }, 3000));
    ASSERT_EQ(opened.size(), 1u);
    // The tick count's own granularity aside, no sooner than the delay.
    EXPECT_GE(opened[0] + 16, delay) << "opened before the delay";
}

// Two submenus open; the pointer leaves the first level's open parent for a
// separator and comes back: only the deepest level closes, and the line that
// opened it no longer shows pressed.
TEST_F(SkinMenuTest, ThePointerBackOnAnOpenParentClosesOnlyTheDeeperLevels) {
    cl::TMenuItem* more = Add(menu->Items(), u"&More");
    cl::TMenuItem* deeper = Add(*more, u"&Deeper");
    Add(*deeper, u"&One");
    Add(*more, u"&Two");
    Add(menu->Items(), u"-");
    Add(menu->Items(), u"&Plain");
    const cl::TPoint origin = form->ClientToScreen({20, 20});
    menu->Popup(origin.X, origin.Y);
    TbsSkinPopupWindow& first = Top();
    Key(VK_RIGHT);
    TbsSkinPopupWindow& second = Top();
    Key(VK_RIGHT);
    ASSERT_EQ(Engine().LevelCount(), 3);
    ASSERT_TRUE(first.LineDown(0));
    ASSERT_TRUE(second.LineDown(0));

    const auto centre = [](const cl::TRect& r) { return cl::TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; };
    testing_support::InjectMouse(centre(first.LineScreenRect(1)));
    ASSERT_TRUE(wintest::PumpUntil([&] { return first.Level().Active() == 1; }, 2000));
    EXPECT_EQ(Engine().LevelCount(), 3) << "a separator closes nothing";
    testing_support::InjectMouse(centre(first.LineScreenRect(0)));
    ASSERT_TRUE(wintest::PumpUntil([&] { return first.Level().Active() == 0; }, 2000));
    EXPECT_EQ(Engine().LevelCount(), 2);
    EXPECT_EQ(Engine().TopWindow(), &second);
    EXPECT_TRUE(first.LineDown(0)) << "its own submenu stays open";
    EXPECT_FALSE(second.LineDown(0));
}

TEST_F(SkinMenuTest, ARealClickRunsTheItemAndLeavesForegroundAndFocus) {
    Add(menu->Items(), u"&Open");
    Add(menu->Items(), u"&Save");
    ::SetForegroundWindow(form->Handle());
    wintest::PumpUntil([this] { return ::GetForegroundWindow() == form->Handle(); });
    const HWND foreground = ::GetForegroundWindow();
    const HWND focus = ::GetFocus();
    const cl::TPoint origin = form->ClientToScreen({20, 20});
    menu->Popup(origin.X, origin.Y);
    const cl::TPoint at = LineCentre(1);
    EXPECT_TRUE(testing_support::MouseTaken(at));
    testing_support::InjectMouse(at, MOUSEEVENTF_LEFTDOWN);
    testing_support::InjectMouse(at, MOUSEEVENTF_LEFTUP);
    EXPECT_TRUE(wintest::PumpUntil([this] { return !log.empty(); }, 1000));
    EXPECT_EQ(log, (std::vector<std::u16string>{u"click &Save"}));
    EXPECT_EQ(::GetForegroundWindow(), foreground);
    EXPECT_EQ(::GetFocus(), focus);
}

TEST_F(SkinMenuTest, RestingOnTheLowerScrollAreaScrollsToTheEndAndStops) {
    for (int i = 0; i < 10; ++i) Add(menu->Items(), u"Line");
    Engine().MaxMenuItemsInWindow = 3;
    const cl::TPoint origin = form->ClientToScreen({20, 20});
    menu->Popup(origin.X, origin.Y);
    ASSERT_TRUE(Top().Level().Scroll());
    RECT r{};
    ::GetWindowRect(Top().Handle(), &r);
    const DWORD start = ::GetTickCount();
    testing_support::InjectMouse({(r.left + r.right) / 2, r.bottom - 6});
    ASSERT_TRUE(wintest::PumpUntil([this] { return Top().Level().VisibleStart() > 0; }, 1000));
    ASSERT_TRUE(wintest::PumpUntil([this] { return Top().Level().VisibleStart() == 7; }, 2000));
    const DWORD took = ::GetTickCount() - start;
    EXPECT_GE(took, 600u) << "one line per 100 ms";
    // A pause the check needs: at the end the scrolling stops.
    wintest::PumpFor(300);
    EXPECT_EQ(Top().Level().VisibleStart(), 7);
    EXPECT_FALSE(Top().Level().CanScrollDown());
}

// One window lists a menu's items and then a second menu's, from a start
// counted over both; a line of either runs its own command. Nothing shows
// from a first menu without items or from a start past both.
TEST_F(SkinMenuTest, OneWindowListsTwoMenusFromAStartCountedOverBoth) {
    cl::TMenuItem* own = &menu->Items();
    Add(*own, u"&File");
    Add(*own, u"&Edit");
    Add(*own, u"&View");
    TbsSkinPopupMenu* second = new TbsSkinPopupMenu(form.get());
    auto addSecond = [&](const char16_t* caption) {
        auto* item = new cl::TMenuItem();
        item->SetCaption(caption);
        item->OnClick = [this, item](cl::TObject*) { log.push_back(u"click " + item->Caption()); };
        second->Items().Add(item);
    };
    addSecond(u"&Sheet");
    addSecond(u"&Cells");
    cl::TMenuItem empty;
    struct Case {
        const char* name;
        cl::TMenuItem* first;
        int start;
        std::vector<std::u16string> lines; // none: no window
    };
    const Case cases[] = {
        {"from the first", own, 0, {u"&File", u"&Edit", u"&View", u"&Sheet", u"&Cells"}},
        {"from the third", own, 2, {u"&View", u"&Sheet", u"&Cells"}},
        {"into the second", own, 4, {u"&Cells"}},
        {"past both", own, 5, {}},
        {"a first menu without items", &empty, 0, {}},
    };
    const cl::TPoint origin = form->ClientToScreen({20, 30});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine().Popup2(nullptr, nullptr, c.start, cl::Rect(origin.X, origin.Y, origin.X, origin.Y), *c.first,
                        second->Items(), false);
        if (c.lines.empty()) {
            EXPECT_EQ(Engine().LevelCount(), 0);
            EXPECT_FALSE(Engine().Visible());
            continue;
        }
        ASSERT_EQ(Engine().LevelCount(), 1);
        std::vector<std::u16string> lines;
        for (int i = 0; i < Top().Level().Count(); ++i) lines.push_back(Top().LineItem(i).Caption());
        EXPECT_EQ(lines, c.lines);
        // The plain window of two menus has a frame of six pixels in all.
        EXPECT_EQ(Top().Height(), static_cast<int>(c.lines.size()) * 20 + 6);
        host.CloseMenu();
    }
    // A line of the second menu runs its command.
    Engine().Popup2(nullptr, nullptr, 0, cl::Rect(origin.X, origin.Y, origin.X, origin.Y), *own, second->Items(),
                    false);
    host.Mode().Open();
    Key('C');
    EXPECT_EQ(log, std::vector<std::u16string>{u"click &Cells"});
    EXPECT_EQ(Engine().LevelCount(), 0);
}

// A line's item freed while its menu is open, by a handler the open menu
// lets run: the menu ends, and nothing reads the freed item after.
TEST_F(SkinMenuTest, ALineFreedWhileItsMenuIsOpenEndsTheMenu) {
    constexpr UINT kFreeNow = WM_APP + 0x3B0;
    struct Case {
        const char* name;
        int freed; // the line's index; -1 the parent of a submenu open beside it
    };
    const Case cases[] = {{"the line under the pointer", 1}, {"another line", 2}, {"the open submenu's parent", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Add(menu->Items(), u"&Open");
        Add(menu->Items(), u"&Save");
        cl::TMenuItem* more = Add(menu->Items(), u"&More");
        Add(*more, u"&First");
        Add(*more, u"S&econd");
        cl::TMenuItem* freed = c.freed < 0 ? more : menu->Items().Items(c.freed);
        testing_support::FreedMemoryScrub scrub;
        const auto hook = form->InstallWindowProcHook([&freed, &scrub](cl::TMessage& m, const cl::TWndMethod& next) {
            if (m.Msg != kFreeNow) return next(m);
            cl::FreeComponent(std::exchange(freed, nullptr));
            scrub.Scrub({sizeof(cl::TMenuItem)});
        });
        const cl::TPoint origin = form->ClientToScreen({20, 30});
        menu->Popup(origin.X, origin.Y);
        ASSERT_EQ(Engine().LevelCount(), 1);
        testing_support::InjectMouse(LineCentre(c.freed < 0 ? 2 : 1));
        if (c.freed < 0) {
            Key(VK_RIGHT);
            ASSERT_TRUE(wintest::PumpUntil([&] { return Engine().LevelCount() == 2; }));
        }
        log.clear(); // a parent's own click runs as its submenu opens
        ::PostMessageW(form->Handle(), kFreeNow, 0, 0);
        ASSERT_TRUE(wintest::PumpUntil([&] { return freed == nullptr; }));
        EXPECT_TRUE(wintest::PumpUntil([&] { return Engine().LevelCount() == 0; }));
        // The pointer and the keys meet no line of it afterwards.
        testing_support::InjectMouse({origin.X + 10, origin.Y + 5});
        Key(VK_DOWN);
        Key(VK_RETURN);
        EXPECT_TRUE(log.empty());
        form->RemoveWindowProcHook(hook);
        menu->Items().Clear();
    }
}

} // namespace
