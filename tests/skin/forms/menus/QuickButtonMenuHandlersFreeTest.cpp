// Handlers of a caption quick button's menu that free or change what raised
// them, with freed memory refilled: every event of the menu the button drops
// (a command chosen by keys, OnPopup, the close, a message waiting while the
// fading menu opens, a timer while the menu is open) against every change a
// handler may make (delete the raiser, the menu, the form or the skinning
// component; Release the form; hide or disable the button; hide the form;
// change the skin). The form goes on: no menu stays open, the button is let
// go, the keys are the form's, and the button pressed again drops its menu
// while it has one.
#include "skin/forms/form/caption/TbsQuickButtonItem.h"
#include "skin/forms/form/caption/TbsQuickButtonItems.h"
#include "skin/forms/form/component/SkinFormMenus.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/menus/SkinMenuHost.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/gui/window/services/TTimer.h"
#include "skin/core/data/TbsSkinData.h"
#include "tests/support/FreedMemoryScrub.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/MessageLog.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/SyntheticFormSkin.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using skinforms::TbsBusinessSkinForm;
using skinforms::TbsQuickButtonItem;
using skinforms::TbsSkinPopupMenu;

namespace {

constexpr UINT kQuickMenuWaitingMessage = WM_APP + 0x3C3;
constexpr int kQuickButtonImage = 16;

enum class QuickChange {
    DeleteRaiser,
    DeleteMenu,
    DeleteForm,
    ReleaseForm,
    DeleteSkinComponent,
    HideButton,
    HideForm,
    DisableButton,
    ChangeSkin,
};

const char* QuickChangeName(QuickChange change) {
    switch (change) {
    case QuickChange::DeleteRaiser:
        return "delete the raiser";
    case QuickChange::DeleteMenu:
        return "delete the menu";
    case QuickChange::DeleteForm:
        return "delete the form";
    case QuickChange::ReleaseForm:
        return "Release the form";
    case QuickChange::DeleteSkinComponent:
        return "delete the skinning component";
    case QuickChange::HideButton:
        return "hide the quick button";
    case QuickChange::HideForm:
        return "hide the form";
    case QuickChange::DisableButton:
        return "disable the quick button";
    case QuickChange::ChangeSkin:
        return "change the skin";
    }
    return "";
}

// After these the button no longer acts: its open menu ends.
bool StopsButton(QuickChange change) {
    return change == QuickChange::HideButton || change == QuickChange::HideForm || change == QuickChange::DisableButton;
}

// A skinned form with one quick button in its caption; the button drops a
// menu of one command (Run).
struct QuickWorld {
    std::unique_ptr<skincore::TbsSkinData> skin = testing_support::MakeSyntheticSkin();
    std::unique_ptr<skincore::TbsSkinData> otherSkin = testing_support::MakeSyntheticSkin();
    cl::TCustomImageList images{nullptr, kQuickButtonImage, kQuickButtonImage};
    wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
    cl::TCustomForm* shown = form.get(); // the form while formAlive
    wintest::FormPtr courier{wintest::MakeShownForm(60, 40)};
    TbsBusinessSkinForm* component = nullptr;
    TbsSkinPopupMenu* menu = nullptr;
    cl::TMenuItem* run = nullptr;
    int runs = 0;
    QuickChange change = QuickChange::ChangeSkin; // what the row's handler does
    cl::TTimer* timer = nullptr; // the form's, for a row raised by one
    bool ticked = false;
    testing_support::FreedMemoryScrub scrub;
    cl::Survival formAlive{form.get()};
    cl::Survival componentAlive;
    cl::Survival menuAlive;

    QuickWorld() {
        testing_support::AddSyntheticFormFrame(*skin);
        testing_support::AddSyntheticFormFrame(*otherSkin);
        images.SetMasked(false);
        cl::TBitmap image;
        image.SetSize(kQuickButtonImage, kQuickButtonImage);
        images.Add(image, nullptr);
        form->Show();
        component = new TbsBusinessSkinForm(form.get());
        component->SetSkinData(skin.get());
        component->QuickButtons().AddButton()->SetImageIndex(0);
        component->SetQuickImageList(&images);
        menu = new TbsSkinPopupMenu(form.get());
        run = new cl::TMenuItem();
        run->SetCaption(u"&Run");
        menu->Items().Add(run);
        Button().SetPopupMenu(menu);
        componentAlive = cl::Survival{component};
        menuAlive = cl::Survival{menu};
        ::SetForegroundWindow(form->Handle());
        wintest::PumpUntil([&] { return component->FormActive(); });
        wintest::WaitUntilOnScreen(form->Handle());
    }
    ~QuickWorld() {
        if (componentAlive) component->Menus().Host().CloseMenu();
        testing_support::ParkPointer();
        if (form == nullptr && formAlive) wintest::PumpUntil([&] { return !formAlive; }, 2000);
        form.reset();
        wintest::App().ProcessMessages();
    }

    TbsQuickButtonItem& Button() { return *component->QuickButtons().Button(0); }
    skinforms::TbsSkinMenu& Engine() { return component->Menus().Host().Engine(); }
    // The button pressed with the real mouse: its menu drops. beforeDown runs
    // with the pointer over the button, just before the press.
    void Press(const std::function<void()>& beforeDown = {}) {
        RECT r{};
        ::GetWindowRect(shown->Handle(), &r);
        const cl::TRect& b = Button().ItemRect;
        const cl::TPoint at{r.left + (b.Left + b.Right) / 2, r.top + (b.Top + b.Bottom) / 2};
        testing_support::InjectMouse(at);
        ASSERT_TRUE(wintest::PumpUntil([&] { return Button().Active; }));
        if (beforeDown) beforeDown();
        testing_support::InjectMouse(at, MOUSEEVENTF_LEFTDOWN);
        wintest::PumpUntil([&] { return !componentAlive || !formAlive || Engine().Visible() || !menuAlive; }, 1000);
        testing_support::InjectMouse(at, MOUSEEVENTF_LEFTUP);
        wintest::App().ProcessMessages();
    }
    void Key(WORD key) {
        if (!formAlive) return;
        ::PostMessageW(shown->Handle(), WM_KEYDOWN, key, 1);
        ::PostMessageW(shown->Handle(), WM_KEYUP, key, 0xC0000001);
        wintest::App().ProcessMessages();
    }
    void Scrub() {
        scrub.Scrub({sizeof(cl::TForm), sizeof(TbsBusinessSkinForm), sizeof(skinforms::SkinFormMenus),
                     sizeof(skinforms::SkinMenuHost), sizeof(TbsSkinPopupMenu), sizeof(cl::TMenuItem)});
    }
    void Make(QuickChange change, cl::TComponent* raiser) {
        switch (change) {
        case QuickChange::DeleteRaiser:
            cl::FreeComponent(raiser);
            Scrub();
            return;
        case QuickChange::DeleteMenu:
            cl::FreeComponent(menu);
            Scrub();
            return;
        case QuickChange::DeleteForm:
            cl::FreeComponent(form.release());
            Scrub();
            return;
        case QuickChange::ReleaseForm:
            form.release()->Release();
            return;
        case QuickChange::DeleteSkinComponent:
            cl::FreeComponent(component);
            Scrub();
            return;
        case QuickChange::HideButton:
            Button().SetVisible(false);
            return;
        case QuickChange::HideForm:
            shown->Hide();
            return;
        case QuickChange::DisableButton:
            Button().SetEnabled(false);
            return;
        case QuickChange::ChangeSkin:
            component->SetSkinData(otherSkin.get());
            return;
        }
    }
};

struct QuickEvent {
    const char* name;
    std::function<cl::TComponent*(QuickWorld&, std::function<void()>)> attach;
    std::function<void(QuickWorld&)> raise;
    int runs;
};

std::vector<QuickEvent> QuickEvents() {
    return {
        {"a command of the button's menu chosen by keys",
         [](QuickWorld& w, std::function<void()> handler) -> cl::TComponent* {
             w.run->OnClick = [&w, handler](cl::TObject*) {
                 ++w.runs;
                 handler();
             };
             return w.run;
         },
         [](QuickWorld& w) {
             w.Press();
             w.Key('R');
         },
         1},
        {"the menu's OnPopup",
         [](QuickWorld& w, std::function<void()> handler) -> cl::TComponent* {
             w.menu->OnPopup = [handler](cl::TObject*) { handler(); };
             return w.menu;
         },
         [](QuickWorld& w) {
             w.Press();
             w.Key(VK_ESCAPE);
         },
         0},
        {"the menu closed by Esc",
         [](QuickWorld& w, std::function<void()> handler) -> cl::TComponent* {
             w.menu->OnMenuClose = [handler](cl::TObject*) { handler(); };
             return w.menu;
         },
         [](QuickWorld& w) {
             w.Press();
             w.Key(VK_ESCAPE);
         },
         0},
        {"a message waiting while the fading menu opens",
         [](QuickWorld& w, std::function<void()> handler) -> cl::TComponent* {
             w.component->Menus().SetMenusAlphaBlend(true);
             w.component->Menus().SetMenusAlphaBlendAnimation(true);
             static_cast<void>(w.courier->InstallWindowProcHook(
                 [handler, once = std::make_shared<bool>(false)](cl::TMessage& m, const cl::TWndMethod& next) {
                     if (m.Msg != kQuickMenuWaitingMessage || *once) return next(m);
                     *once = true;
                     handler();
                 }));
             // Posted as the menu opens: input waiting in the queue comes
             // after posted messages, so an earlier post would run first.
             w.menu->OnPopup = [&w](cl::TObject*) {
                 ::PostMessageW(w.courier->Handle(), kQuickMenuWaitingMessage, 0, 0);
             };
             return w.menu;
         },
         [](QuickWorld& w) {
             w.Press();
             w.Key(VK_ESCAPE);
         },
         0},
        {"a timer while the menu is open",
         [](QuickWorld& w, std::function<void()> handler) -> cl::TComponent* {
             w.run->OnClick = [&w](cl::TObject*) { ++w.runs; };
             w.timer = new cl::TTimer(w.form.get());
             w.timer->SetEnabled(false);
             w.timer->SetInterval(10);
             w.timer->SetOnTimer([&w, handler](cl::TObject*) {
                 w.timer->SetEnabled(false);
                 w.ticked = true;
                 handler();
             });
             return w.timer;
         },
         [](QuickWorld& w) {
             w.Press();
             ASSERT_TRUE(w.Engine().Visible());
             w.timer->SetEnabled(true);
             ASSERT_TRUE(wintest::PumpUntil([&] { return w.ticked; }));
             if (StopsButton(w.change)) {
                 EXPECT_TRUE(wintest::PumpUntil([&] { return w.Engine().LevelCount() == 0; }))
                     << "the menu of a hidden or disabled button stays open";
                 // Its command is no longer there to choose.
                 w.Key('R');
             }
             w.Key(VK_ESCAPE);
         },
         0},
    };
}

void ExpectQuickWorldWorks(QuickWorld& w) {
    if (!w.formAlive || !w.componentAlive) return;
    EXPECT_EQ(w.Engine().LevelCount(), 0);
    EXPECT_FALSE(w.component->Menus().Host().Mode().Hooked());
    EXPECT_FALSE(w.Button().Down) << "the button is let go";
    if (!w.shown->Visible()) return;
    testing_support::MessageLog keys(*w.shown);
    ::PostMessageW(w.shown->Handle(), WM_KEYDOWN, VK_DOWN, 1);
    EXPECT_TRUE(wintest::PumpUntil([&] { return keys.Count(WM_KEYDOWN) > 0; }, 2000)) << "the form's keys";
    if (!w.Button().Visible() || !w.Button().Enabled()) return;
    // Pressed again, the button drops its menu while the menu is there with
    // its command; a menu freed meanwhile is not opened. The pointer comes to
    // the button anew.
    const bool dropsMenu = w.menuAlive && w.menu->Items().Count() > 0;
    testing_support::ParkPointer();
    w.Press();
    EXPECT_EQ(w.Engine().LevelCount() > 0, dropsMenu);
    w.Key(VK_ESCAPE);
    EXPECT_EQ(w.Engine().LevelCount(), 0);
    EXPECT_FALSE(w.Button().Down) << "the button is let go";
}

} // namespace

TEST(QuickButtonMenuHandlersFree, EveryEventOfAQuickButtonsMenuTakesEveryChangeOfItsWorld) {
    const QuickChange changes[] = {
        QuickChange::DeleteRaiser, QuickChange::DeleteMenu,          QuickChange::DeleteForm,
        QuickChange::ReleaseForm,  QuickChange::DeleteSkinComponent, QuickChange::HideButton,
        QuickChange::HideForm,     QuickChange::DisableButton,       QuickChange::ChangeSkin};
    for (const QuickEvent& event : QuickEvents()) {
        for (const QuickChange change : changes) {
            SCOPED_TRACE(std::string(event.name) + " / " + QuickChangeName(change));
            QuickWorld w;
            w.change = change;
            cl::TComponent* raiser = nullptr;
            bool changed = false;
            raiser = event.attach(w, [&] {
                if (changed) return;
                changed = true;
                w.Make(change, raiser);
            });
            event.raise(w);
            EXPECT_TRUE(changed);
            if (change == QuickChange::ReleaseForm) {
                EXPECT_TRUE(wintest::PumpUntil([&] { return !w.formAlive; }, 2000)) << "the form is freed";
            }
            EXPECT_EQ(w.runs, event.runs) << "the command ran once";
            ExpectQuickWorldWorks(w);
        }
    }
}
