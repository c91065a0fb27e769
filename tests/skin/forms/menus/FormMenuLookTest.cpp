// The look a skinned form gives its menus, under Wine: the menus' alpha and
// fade, the most lines a window shows, the lines' height and font without the
// skin's, each handed to the form's engine and seen on the menu that opens;
// and the waiting messages handled before a menu fades in, which neither end
// nor double the menu being opened. The blend itself is not seen on Xvfb (no
// compositor): the windows' layered alpha is read back instead.
#include "skin/forms/form/component/SkinFormMenus.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/menus/TbsSkinPopupWindow.h"

#include "classlib/gui/graphics/TFont.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/gui/menus/TPopupMenu.h"
#include "tests/support/gui/MenuItems.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/ProgramSkin.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace skinforms;
using wintest::AddMenuItem;
using wintest::PumpUntil;

namespace {

struct LookForm {
    wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
    TbsBusinessSkinForm* component = nullptr;
    cl::TPopupMenu menu;

    LookForm() {
        form->Show();
        component = new TbsBusinessSkinForm(form.get());
        component->SetSkinData(&testing_support::ProgramSkin(0));
        for (const char16_t* caption : {u"&One", u"&Two", u"T&hree", u"&Four", u"F&ive", u"&Six", u"Se&ven", u"&Eight"})
            AddMenuItem(menu.Items(), caption);
        EXPECT_TRUE(wintest::WaitUntilOnScreen(form->Handle()));
    }
    ~LookForm() { Menus().Host().CloseMenu(); }
    SkinFormMenus& Menus() { return component->Menus(); }
    TbsSkinMenu& Engine() { return Menus().Host().Engine(); }
    TbsSkinPopupWindow& Open() {
        Menus().PopupSkinMenu(menu, {80, 80});
        EXPECT_EQ(Engine().LevelCount(), 1);
        return *Engine().TopWindow();
    }
};

// The window's constant alpha, or -1 when it is not layered.
int LayeredAlpha(HWND window) {
    if ((::GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_LAYERED) == 0) return -1;
    BYTE alpha = 0;
    DWORD flags = 0;
    if (!::GetLayeredWindowAttributes(window, nullptr, &alpha, &flags)) return -2;
    return alpha;
}

} // namespace

// The menus' alpha: none by default, the value when blended, reached by the
// fade when it animates.
TEST(FormMenuLook, TheMenusAlphaIsHandedToTheEngine) {
    struct Case {
        const char* what;
        bool blend;
        bool animate;
        std::uint8_t value;
        int alpha;
    };
    const Case cases[] = {
        {"opaque", false, false, 200, -1},
        {"blended", true, false, 180, 180},
        {"faded in", true, true, 150, 150},
        {"a fade without blending is nothing", false, true, 150, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LookForm f;
        f.Menus().SetMenusAlphaBlend(c.blend);
        f.Menus().SetMenusAlphaBlendAnimation(c.animate);
        f.Menus().SetMenusAlphaBlendValue(c.value);
        EXPECT_EQ(f.Engine().AlphaBlend, c.blend);
        EXPECT_EQ(f.Engine().AlphaBlendAnimation, c.animate);
        EXPECT_EQ(f.Engine().AlphaBlendValue, c.value);
        EXPECT_EQ(LayeredAlpha(f.Open().Handle()), c.alpha);
    }
}

// At most so many lines show, the rest scroll; a negative count is ignored.
// Without the skin's size the lines are the default height high, a height of
// 0 or less ignored; without the skin's font the lines use the default font.
TEST(FormMenuLook, LinesCountHeightAndFontAreHandedToTheEngine) {
    LookForm f;
    EXPECT_EQ(f.Menus().MaxMenuItemsInWindow(), 0);
    f.Menus().SetMaxMenuItemsInWindow(3);
    f.Menus().SetMaxMenuItemsInWindow(-1);
    EXPECT_EQ(f.Menus().MaxMenuItemsInWindow(), 3);
    {
        TbsSkinPopupWindow& window = f.Open();
        EXPECT_EQ(window.Level().VisibleCount(), 3);
        EXPECT_TRUE(window.Level().CanScrollDown());
        f.Menus().Host().CloseMenu();
    }
    f.Menus().SetMaxMenuItemsInWindow(0);

    EXPECT_TRUE(f.Menus().UseSkinSizeInMenu());
    EXPECT_EQ(f.Menus().DefMenuItemHeight(), 20);
    f.Menus().SetUseSkinSizeInMenu(false);
    f.Menus().SetDefMenuItemHeight(31);
    f.Menus().SetDefMenuItemHeight(0);
    f.Menus().SetDefMenuItemHeight(-4);
    EXPECT_EQ(f.Menus().DefMenuItemHeight(), 31);
    EXPECT_TRUE(f.Menus().UseSkinFontInMenu());
    f.Menus().SetUseSkinFontInMenu(false);
    cl::TFont font;
    font.SetName(u"Courier New");
    font.SetHeight(19);
    f.Menus().SetDefMenuItemFont(font);
    font.SetName(u"Tahoma"); // a copy was taken
    EXPECT_EQ(f.Menus().DefMenuItemFont().Name(), u"Courier New");
    TbsSkinPopupWindow& window = f.Open();
    EXPECT_EQ(window.Level().LineRect(0).Height(), 31);
    EXPECT_EQ(window.Level().VisibleCount(), 8);
    EXPECT_EQ(window.Canvas().Font().Name(), u"Courier New");
    EXPECT_EQ(window.Canvas().Font().Height(), 19);
}

namespace {

constexpr UINT kWaiting = WM_APP + 71;

// Runs what a test posts to the form as kWaiting, from the application's
// message hook, before the form sees it.
class WaitingMessages {
public:
    explicit WaitingMessages(std::function<void()> onMessage) : onMessage_(std::move(onMessage)) {
        token_ = wintest::App().AddMessageHook([this](MSG& msg, bool& handled) {
            if (msg.message != kWaiting) return;
            handled = true;
            ++seen;
            if (onMessage_) onMessage_();
        });
    }
    ~WaitingMessages() { wintest::App().RemoveMessageHook(token_); }
    int seen = 0;

private:
    std::function<void()> onMessage_;
    cl::TApplication::HookToken token_ = 0;
};

} // namespace

// A menu that fades in first handles what waits in the queue; one that does
// not fade leaves it for later.
TEST(FormMenuLook, AFadingMenuHandlesWaitingMessagesBeforeItOpens) {
    for (const bool fade : {true, false}) {
        SCOPED_TRACE(fade ? "fading" : "not fading");
        LookForm f;
        f.Menus().SetMenusAlphaBlend(true);
        f.Menus().SetMenusAlphaBlendAnimation(fade);
        WaitingMessages waiting(nullptr);
        ::PostMessageW(f.form->Handle(), kWaiting, 0, 0);
        f.Open();
        EXPECT_EQ(waiting.seen, fade ? 1 : 0);
        EXPECT_EQ(LayeredAlpha(f.Engine().TopWindow()->Handle()), 200);
        PumpUntil([&] { return waiting.seen == 1; }, 1000);
        EXPECT_EQ(waiting.seen, 1);
    }
}

// What waits before a fading menu cannot end or double it: an Esc or a
// click that came before it leaves it open in menu mode; another menu opened
// meanwhile wins and this opening gives up; the windows of a menu closed just
// before go quietly.
TEST(FormMenuLook, WaitingMessagesNeitherEndNorDoubleAFadingMenu) {
    struct Case {
        const char* what;
        std::function<void(LookForm&)> before;
        std::function<void(LookForm&)> whileWaiting;
        const char16_t* firstLine; // of the one menu open afterwards
    };
    static cl::TPopupMenu other;
    if (other.Items().Count() == 0) AddMenuItem(other.Items(), u"&Other");
    const Case cases[] = {
        {"an Esc", [](LookForm& f) { ::PostMessageW(f.form->Handle(), WM_KEYDOWN, VK_ESCAPE, 1); }, nullptr, u"&One"},
        {"a click on the form",
         [](LookForm& f) { ::PostMessageW(f.form->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20)); }, nullptr,
         u"&One"},
        {"a menu closed just before",
         [](LookForm& f) {
             f.Menus().PopupSkinMenu(other, {40, 40});
             f.Menus().Host().CloseMenu();
         },
         nullptr, u"&One"},
        {"another menu opened meanwhile", nullptr,
         [](LookForm& f) {
             f.Menus().PopupSkinMenu(other, {200, 200});
         },
         u"&Other"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LookForm f;
        f.Menus().SetMenusAlphaBlend(true);
        f.Menus().SetMenusAlphaBlendAnimation(true);
        WaitingMessages waiting([&] {
            if (c.whileWaiting) c.whileWaiting(f);
        });
        if (c.before) c.before(f);
        ::PostMessageW(f.form->Handle(), kWaiting, 0, 0);
        f.Menus().PopupSkinMenu(f.menu, {80, 80});
        EXPECT_EQ(waiting.seen, 1);
        ASSERT_EQ(f.Engine().LevelCount(), 1);
        EXPECT_EQ(f.Engine().TopWindow()->LineItem(0).Caption(), c.firstLine);
        EXPECT_TRUE(f.Menus().InMenu());
        EXPECT_TRUE(f.Menus().Host().Mode().Hooked());
        EXPECT_TRUE(::IsWindowVisible(f.Engine().TopWindow()->Handle()));
        // A pause the check needs: the menu neither ends nor doubles while it fades in.
        wintest::PumpFor(60);
        EXPECT_EQ(f.Engine().LevelCount(), 1);
    }
}
