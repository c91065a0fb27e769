// Handlers of a tray icon that free or change what raised them, with freed
// memory refilled: every event the icon raises (its buttons, a click told on
// the double-click time, a double click, a balloon click, an animation step,
// a timer while its menu is open) against every change a handler may make
// (delete the icon, its menu, its form or the form's skinning component;
// Release the form; disable or hide the icon; change the skin). The shell's
// messages come to the icon's window as the shell sends them. The program
// goes on: an icon disabled, hidden or freed opens no menu and runs no
// command, no menu stays open, the keys are the form's, and an icon still
// there opens its menu again.
#include "skin/forms/form/tray/TbsTrayIcon.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"

#include "classlib/gui/graphics/TCustomImageList.h"
#include "tests/skin/forms/MenuHandlerTable.h"
#include "tests/support/gui/MenuItems.h"

#include <gtest/gtest.h>

#include <vector>

using skinforms::TbsSkinPopupMenu;
using skinforms::TbsTrayIcon;

namespace {

class QuietArea : public skinforms::NotificationArea {
public:
    bool Notify(DWORD, const NOTIFYICONDATAW&) override { return true; }
};

// A skinned form owning a shown tray icon that cycles through two images;
// the icon's menu has one command, Run, its default item.
struct TrayWorld : skintest::MenuWorldBase {
    std::unique_ptr<skincore::TbsSkinData> skin = testing_support::MakeSyntheticSkin();
    QuietArea area;
    wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
    cl::TCustomImageList* images = nullptr;
    TbsTrayIcon* tray = nullptr;
    TbsSkinPopupMenu* menu = nullptr;
    cl::TMenuItem* run = nullptr;
    HWND trayWindow = nullptr;
    bool ran = false; // the row's event came
    cl::Survival trayAlive;
    cl::Survival menuAlive;

    TrayWorld() {
        SkinForm(*form, skin.get());
        images = BlankImages(2);
        menu = new TbsSkinPopupMenu(form.get());
        run = wintest::AddMenuItem(menu->Items(), u"&Run");
        run->SetDefault(true);
        run->OnClick = [this](cl::TObject*) { ++runs; };
        tray = new TbsTrayIcon(form.get(), &area);
        tray->SetPopupMenu(menu);
        tray->SetIconList(images);
        tray->SetIconVisible(true);
        trayWindow = tray->Handle();
        trayAlive = cl::Survival{tray};
        menuAlive = cl::Survival{menu};
        Activate();
    }
    ~TrayWorld() { Close(form); }

    wintest::FormPtr& Form() { return form; }
    // The shell tells the icon of a mouse action; the icon may be gone.
    void Shell(UINT mouseMessage) {
        if (!::IsWindow(trayWindow)) return;
        ::SendMessageW(trayWindow, skinforms::kTrayCallbackMessage, 1, mouseMessage);
        opened = componentAlive && Host().Engine().LevelCount() > 0;
    }
    void Scrub() { ScrubFreed({sizeof(TbsTrayIcon), sizeof(TbsSkinPopupMenu), sizeof(cl::TCustomImageList)}); }
};

using TrayTable = skintest::MenuTable<TrayWorld>;

std::vector<TrayTable::Change> TrayChanges() {
    return {
        TrayTable::DeleteRaiser(),
        TrayTable::Delete("delete the icon's menu", [](TrayWorld& w) { return w.menu; }),
        TrayTable::DeleteForm(),
        TrayTable::ReleaseForm(),
        TrayTable::DeleteSkinComponent(),
        TrayTable::Stop("disable the icon", [](TrayWorld& w) { w.tray->SetEnabled(false); }),
        TrayTable::Stop("hide the icon", [](TrayWorld& w) { w.tray->SetIconVisible(false); }),
        TrayTable::ChangeSkin(),
        TrayTable::ChangeLanguage(),
        TrayTable::OpenModalForm(),
    };
}

using TrayHook = std::function<void(TbsTrayIcon& tray, TrayTable::Handler handler)>;

TrayTable::Attach OnTray(TrayHook hook) {
    return [hook = std::move(hook)](TrayWorld& w, TrayTable::Handler handler) -> cl::TComponent* {
        hook(*w.tray, [&w, handler] {
            w.ran = true;
            handler();
        });
        return w.tray;
    };
}

void HookMouseDown(TbsTrayIcon& tray, TrayTable::Handler handler) {
    tray.OnMouseDown = [handler](cl::TObject*, cl::TMouseButton, cl::TShiftState, int, int) { handler(); };
}

void HookMouseUp(TbsTrayIcon& tray, TrayTable::Handler handler) {
    tray.OnMouseUp = [handler](cl::TObject*, cl::TMouseButton, cl::TShiftState, int, int) { handler(); };
}

// The shell's messages in turn, then Esc for a menu they may have opened.
std::function<void(TrayWorld& w)> Shell(std::vector<UINT> messages) {
    return [messages = std::move(messages)](TrayWorld& w) {
        for (const UINT message : messages) w.Shell(message);
        w.Key(VK_ESCAPE);
    };
}

std::vector<TrayTable::Event> TrayEvents() {
    constexpr int kUncounted = TrayTable::kRunsUncounted;
    return {
        {"the right button down", OnTray(HookMouseDown), Shell({WM_RBUTTONDOWN}), 0, true},
        {"the right button up", OnTray(HookMouseUp), Shell({WM_RBUTTONDOWN, WM_RBUTTONUP}), 0},
        {"the left button down opening the menu", OnTray([](TbsTrayIcon& tray, TrayTable::Handler handler) {
             tray.SetPopupByLeftButton(true);
             HookMouseDown(tray, std::move(handler));
         }),
         Shell({WM_LBUTTONDOWN}), 0, true},
        {"the middle button", OnTray(HookMouseUp), Shell({WM_MBUTTONDOWN, WM_MBUTTONUP}), 0},
        {"a click, told once the double-click time is over", OnTray([](TbsTrayIcon& tray, TrayTable::Handler handler) {
             tray.OnClick = [handler](cl::TObject*) { handler(); };
         }),
         [](TrayWorld& w) {
             w.Shell(WM_LBUTTONDOWN);
             w.Shell(WM_LBUTTONUP);
             EXPECT_TRUE(wintest::PumpUntil([&] { return w.ran; }, 4000));
         },
         0},
        {"a double click, which runs the menu's default item",
         OnTray([](TbsTrayIcon& tray, TrayTable::Handler handler) {
             tray.OnDblClick = [handler](cl::TObject*) { handler(); };
         }),
         Shell({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}), kUncounted},
        {"a balloon click", OnTray([](TbsTrayIcon& tray, TrayTable::Handler handler) {
             tray.OnBalloonHintClick = [handler](cl::TObject*) { handler(); };
         }),
         Shell({skinforms::kTrayBalloonClicked}), 0},
        {"an animation step", OnTray([](TbsTrayIcon& tray, TrayTable::Handler handler) {
             tray.OnCycle = [handler](cl::TObject*, int) { handler(); };
         }),
         [](TrayWorld& w) {
             w.tray->SetAnimateTimerInterval(10);
             w.tray->SetCycleIcons(true);
             EXPECT_TRUE(wintest::PumpUntil([&] { return w.ran; }));
         },
         0},
        TrayTable::TimerWhileOpen([](TrayWorld& w) { w.Shell(WM_RBUTTONDOWN); }),
    };
}

// The form goes on: no menu is open, its keys are its own; an icon still
// there and shown opens its menu again unless it is disabled or its menu is
// gone.
void ExpectTrayWorldWorks(TrayWorld& w) {
    if (w.stops) {
        EXPECT_EQ(w.runs, 0) << "an icon that no longer acts ran its menu's command";
    }
    EXPECT_LE(w.runs, 1);
    if (!w.formAlive || !w.componentAlive) return;
    w.ExpectNoMenuOpen();
    w.ExpectFormTakesKeys();
    // The shell tells a hidden icon nothing.
    if (!w.trayAlive || !w.tray->IconVisible()) return;
    w.tray->SetCycleIcons(false);
    const bool opens = w.tray->Enabled() && w.menuAlive;
    w.Shell(WM_RBUTTONDOWN);
    EXPECT_EQ(w.Host().Engine().LevelCount() > 0, opens);
    w.Key(VK_ESCAPE);
    EXPECT_EQ(w.Host().Engine().LevelCount(), 0);
}

} // namespace

TEST(TrayHandlersFree, EveryEventOfATrayIconTakesEveryChangeOfItsWorld) {
    TrayTable::Run(TrayEvents(), TrayChanges(), ExpectTrayWorldWorks);
}
