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
#include "skin/forms/menus/TbsSkinPopupMenu.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "tests/skin/forms/MenuHandlerTable.h"
#include "tests/support/gui/MenuItems.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/skin/SyntheticFormSkin.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using skinforms::TbsQuickButtonItem;
using skinforms::TbsSkinPopupMenu;

namespace {

constexpr int kQuickButtonImage = 16;

// A skinned form with one quick button in its caption; the button drops a
// menu of one command (Run).
struct QuickWorld : skintest::MenuWorldBase {
    std::unique_ptr<skincore::TbsSkinData> skin = testing_support::MakeSyntheticSkin();
    cl::TCustomImageList images{nullptr, kQuickButtonImage, kQuickButtonImage};
    wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
    wintest::FormPtr courier{wintest::MakeShownForm(60, 40)};
    TbsSkinPopupMenu* menu = nullptr;
    cl::TMenuItem* run = nullptr;
    cl::Survival menuAlive;

    QuickWorld() {
        shown = form.get();
        formAlive = cl::Survival{form.get()};
        testing_support::AddSyntheticFormFrame(*skin);
        testing_support::AddSyntheticFormFrame(*otherSkin);
        images.SetMasked(false);
        cl::TBitmap image;
        image.SetSize(kQuickButtonImage, kQuickButtonImage);
        images.Add(image, nullptr);
        form->Show();
        component = new skinforms::TbsBusinessSkinForm(form.get());
        component->SetSkinData(skin.get());
        component->QuickButtons().AddButton()->SetImageIndex(0);
        component->SetQuickImageList(&images);
        menu = new TbsSkinPopupMenu(form.get());
        run = wintest::AddMenuItem(menu->Items(), u"&Run");
        Button().SetPopupMenu(menu);
        componentAlive = cl::Survival{component};
        menuAlive = cl::Survival{menu};
        ::SetForegroundWindow(form->Handle());
        wintest::PumpUntil([&] { return component->FormActive(); });
        wintest::WaitUntilOnScreen(form->Handle());
    }
    ~QuickWorld() { Close(form); }

    wintest::FormPtr& Form() { return form; }
    TbsQuickButtonItem& Button() { return *component->QuickButtons().Button(0); }
    // The button pressed with the real mouse: its menu drops.
    void Press() {
        RECT r{};
        ::GetWindowRect(shown->Handle(), &r);
        const cl::TRect& b = Button().ItemRect;
        const cl::TPoint at{r.left + (b.Left + b.Right) / 2, r.top + (b.Top + b.Bottom) / 2};
        testing_support::InjectMouse(at);
        ASSERT_TRUE(wintest::PumpUntil([&] { return Button().Active; }));
        testing_support::InjectMouse(at, MOUSEEVENTF_LEFTDOWN);
        wintest::PumpUntil([&] { return !componentAlive || !formAlive || Host().Engine().Visible() || !menuAlive; },
                           1000);
        testing_support::InjectMouse(at, MOUSEEVENTF_LEFTUP);
        wintest::App().ProcessMessages();
    }
    void Scrub() { ScrubFreed({sizeof(TbsSkinPopupMenu)}); }
};

using QuickTable = skintest::MenuTable<QuickWorld>;

std::vector<QuickTable::Change> QuickChanges() {
    return {
        QuickTable::DeleteRaiser(),
        QuickTable::Delete("delete the menu", [](QuickWorld& w) { return w.menu; }),
        QuickTable::DeleteForm(),
        QuickTable::ReleaseForm(),
        QuickTable::DeleteSkinComponent(),
        QuickTable::Stop("hide the quick button", [](QuickWorld& w) { w.Button().SetVisible(false); }),
        QuickTable::Stop("hide the form", [](QuickWorld& w) { w.shown->Hide(); }),
        QuickTable::Stop("disable the quick button", [](QuickWorld& w) { w.Button().SetEnabled(false); }),
        QuickTable::ChangeSkin(),
    };
}

// Each event is raised by the button's press, then a key on its menu.
QuickTable::Event PressThen(const char* name, QuickTable::Attach attach, WORD key, int runs) {
    return {name, std::move(attach),
            [key](QuickWorld& w) {
                w.Press();
                w.Key(key);
            },
            runs};
}

std::vector<QuickTable::Event> QuickEvents() {
    return {
        PressThen("a command of the button's menu chosen by keys", QuickTable::CountedClick(&QuickWorld::run), 'R', 1),
        PressThen(
            "the menu's OnPopup",
            [](QuickWorld& w, QuickTable::Handler handler) -> cl::TComponent* {
                w.menu->OnPopup = [handler](cl::TObject*) { handler(); };
                return w.menu;
            },
            VK_ESCAPE, 0),
        PressThen(
            "the menu closed by Esc",
            [](QuickWorld& w, QuickTable::Handler handler) -> cl::TComponent* {
                w.menu->OnMenuClose = [handler](cl::TObject*) { handler(); };
                return w.menu;
            },
            VK_ESCAPE, 0),
        PressThen(
            "a message waiting while the fading menu opens",
            [](QuickWorld& w, QuickTable::Handler handler) -> cl::TComponent* {
                QuickTable::HookWaitingMessage(w, handler);
                // Posted as the menu opens: input waiting in the queue comes
                // after posted messages, so an earlier post would run first.
                w.menu->OnPopup = [&w](cl::TObject*) { QuickTable::PostWaitingMessage(w); };
                return w.menu;
            },
            VK_ESCAPE, 0),
        QuickTable::TimerWhileOpen([](QuickWorld& w) {
            w.run->OnClick = [&w](cl::TObject*) { ++w.runs; };
            w.Press();
        }),
    };
}

void ExpectQuickWorldWorks(QuickWorld& w) {
    if (!w.formAlive || !w.componentAlive) return;
    w.ExpectNoMenuOpen();
    EXPECT_FALSE(w.Button().Down) << "the button is let go";
    if (!w.shown->Visible()) return;
    w.ExpectFormTakesKeys();
    if (!w.Button().Visible() || !w.Button().Enabled()) return;
    // Pressed again, the button drops its menu while the menu is there with
    // its command; a menu freed meanwhile is not opened. The pointer comes to
    // the button anew.
    const bool dropsMenu = w.menuAlive && w.menu->Items().Count() > 0;
    testing_support::ParkPointer();
    w.Press();
    EXPECT_EQ(w.Host().Engine().LevelCount() > 0, dropsMenu);
    w.Key(VK_ESCAPE);
    EXPECT_EQ(w.Host().Engine().LevelCount(), 0);
    EXPECT_FALSE(w.Button().Down) << "the button is let go";
}

} // namespace

TEST(QuickButtonMenuHandlersFree, EveryEventOfAQuickButtonsMenuTakesEveryChangeOfItsWorld) {
    QuickTable::Run(QuickEvents(), QuickChanges(), ExpectQuickWorldWorks);
}
