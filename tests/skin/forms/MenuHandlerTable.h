// The table the worlds of the skinned menus are held to (a popup menu, a
// caption quick button's menu, the main-menu bar, the ribbon): every event a
// world's menus raise against every change a handler may make to that world,
// freed memory refilled right after. The program goes on: nothing runs twice,
// no menu stays open, and the world's own check passes. A table test gives
// its world, its events and its changes.
#pragma once

#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/gui/window/services/TTimer.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/skins/ProgramUiStrings.h"
#include "skin/core/strings/TbsResourceStrData.h"
#include "skin/forms/form/component/SkinFormMenus.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/menus/SkinMenuHost.h"
#include "tests/support/CallerErrorWatch.h"
#include "tests/support/FreedMemoryScrub.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/MessageLog.h"
#include "tests/support/gui/ModalInterlude.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace skintest {

// What every world of the table has: its form and skinning component, with
// what tells that a handler freed them, a skin to change to, the runs of its
// command and the scrub of what a change frees.
struct MenuWorldBase {
    std::unique_ptr<skincore::TbsSkinData> otherSkin = testing_support::MakeSyntheticSkin();
    // The strings of another language, once a change gave them to the skin.
    std::unique_ptr<skincore::TbsResourceStrData> language;
    cl::TCustomForm* shown = nullptr; // the form while formAlive
    skinforms::TbsBusinessSkinForm* component = nullptr; // owned by the form
    int runs = 0;
    bool opened = false; // the last opening showed a menu
    bool stops = false; // the row's change hides or disables what opens the menu
    cl::TTimer* timer = nullptr; // the form's, for a row raised by one
    bool ticked = false;
    testing_support::FreedMemoryScrub scrub;
    cl::Survival formAlive;
    cl::Survival componentAlive;

    skinforms::SkinMenuHost& Host() { return component->Menus().Host(); }

    // Shows the world's form and gives it a skinning component on `skin`.
    void SkinForm(cl::TCustomForm& form, skincore::TbsSkinData* skin) {
        shown = &form;
        form.Show();
        component = new skinforms::TbsBusinessSkinForm(&form);
        component->SetSkinData(skin);
    }

    // An image list of the form holding `count` blank 16 x 16 images.
    cl::TCustomImageList* BlankImages(int count) {
        auto* images = new cl::TCustomImageList(shown, 16, 16);
        cl::TBitmap strip;
        strip.SetSize(16 * count, 16);
        images->Add(strip, nullptr);
        return images;
    }

    // Watches the form and its skinning component, and makes the form the
    // active window.
    void Activate() {
        formAlive = cl::Survival{shown};
        componentAlive = cl::Survival{component};
        ::SetForegroundWindow(shown->Handle());
        wintest::PumpUntil([&] { return shown->Active(); });
    }

    // A key pressed and let go on the form, while it is there.
    void Key(WORD key) {
        if (!formAlive) return;
        ::PostMessageW(shown->Handle(), WM_KEYDOWN, key, 1);
        ::PostMessageW(shown->Handle(), WM_KEYUP, key, 0xC0000001);
        wintest::App().ProcessMessages();
    }

    // Takes the sizes of the form and its menus' service, and of whatever
    // else the world's changes free.
    void ScrubFreed(std::initializer_list<std::size_t> own) {
        scrub.Scrub({sizeof(cl::TForm), sizeof(skinforms::TbsBusinessSkinForm), sizeof(skinforms::SkinFormMenus),
                     sizeof(skinforms::SkinMenuHost), sizeof(cl::TMenuItem)});
        scrub.Scrub(own);
    }

    // No menu of the form is open and none holds the keyboard.
    void ExpectNoMenuOpen() {
        EXPECT_EQ(Host().Engine().LevelCount(), 0);
        EXPECT_FALSE(Host().Mode().Hooked());
    }

    // The form's keys are its own again.
    void ExpectFormTakesKeys() {
        testing_support::MessageLog keys(*shown);
        ::PostMessageW(shown->Handle(), WM_KEYDOWN, VK_DOWN, 1);
        EXPECT_TRUE(wintest::PumpUntil([&] { return keys.Count(WM_KEYDOWN) > 0; }, 2000)) << "the form's keys";
    }

    // Closes what is open and frees the form, a released one once it went.
    void Close(wintest::FormPtr& form) {
        if (componentAlive) Host().CloseMenu();
        testing_support::ParkPointer();
        if (form == nullptr && formAlive) wintest::PumpUntil([&] { return !formAlive; }, 2000);
        form.reset();
        wintest::App().ProcessMessages();
    }
};

// A message posted to a world's own window that waits in the queue while a
// fading menu opens.
inline constexpr UINT kMenuWaitingMessage = WM_APP + 0x3C1;

// The events and changes of a world, and the runner that plays each event
// with each change. The world derives from MenuWorldBase and has Form(), the
// form it owns until a change frees it, and Scrub().
template <class World>
struct MenuTable {
    using Handler = std::function<void()>;
    // Puts the handler on the event; answers the raiser (null where the table
    // frees no raiser).
    using Attach = std::function<cl::TComponent*(World& w, Handler handler)>;

    // An event's command runs the handler decides, not the event.
    static constexpr int kRunsUncounted = -1;

    struct Event {
        const char* name;
        Attach attach;
        std::function<void(World& w)> raise;
        int runs; // the command's runs the event makes
        bool beforeOpening = false; // raised before the menu opens
    };

    struct Change {
        const char* name;
        std::function<void(World& w, cl::TComponent* raiser)> make;
        bool stops = false; // hides or disables what opens the menu
        bool releasesForm = false;
        // Frees something outright: when an event under way involves it (or
        // several: the raiser and its popup), the libraries name the caller's
        // error.
        bool outright = false;
    };

    static Change DeleteRaiser() {
        return {"delete the raiser",
                [](World& w, cl::TComponent* raiser) {
                    cl::FreeComponent(raiser);
                    w.Scrub();
                },
                false, false, true};
    }

    static Change Delete(const char* name, std::function<cl::TComponent*(World& w)> which) {
        return {name,
                [which = std::move(which)](World& w, cl::TComponent*) {
                    cl::FreeComponent(which(w));
                    w.Scrub();
                },
                false, false, true};
    }

    static Change DeleteForm() {
        return {"delete the form",
                [](World& w, cl::TComponent*) {
                    cl::FreeComponent(w.Form().release());
                    w.Scrub();
                },
                false, false, true};
    }

    static Change ReleaseForm() {
        return {"Release the form", [](World& w, cl::TComponent*) { w.Form().release()->Release(); }, false, true};
    }

    static Change DeleteSkinComponent() {
        return Delete("delete the skinning component", [](World& w) { return w.component; });
    }

    // Hides or disables something: the menu it would open stays shut.
    static Change Stop(const char* name, std::function<void(World& w)> stop) {
        return {name, [stop = std::move(stop)](World& w, cl::TComponent*) { stop(w); }, true};
    }

    // The other skin, given first to what takes its own.
    static Change ChangeSkin(std::function<void(World& w)> alsoOn = {}) {
        return {"change the skin", [alsoOn = std::move(alsoOn)](World& w, cl::TComponent*) {
                    if (alsoOn) alsoOn(w);
                    w.component->SetSkinData(w.otherSkin.get());
                }};
    }

    // The skin of the form speaks another language.
    static Change ChangeLanguage() {
        return {"change the language", [](World& w, cl::TComponent*) {
                    skincore::TbsSkinData* skin = w.component->SkinData();
                    if (skin == nullptr) return;
                    w.language = std::make_unique<skincore::TbsResourceStrData>(nullptr);
                    w.language->SetResStrings(skincore::ProgramUiStrings(skincore::ProgramUiLanguage::Polish));
                    skin->SetResourceStrData(w.language.get());
                }};
    }

    // A modal form comes up beside the form and closes itself once shown.
    static Change OpenModalForm() {
        return {"open a modal form",
                [](World& w, cl::TComponent*) { testing_support::ShowModalWhile(*w.shown, [](cl::TCustomForm&) {}); }};
    }

    // The handler on a command of the world, which counts the command's runs.
    static Attach CountedClick(cl::TMenuItem* World::*command) {
        return [command](World& w, Handler handler) -> cl::TComponent* {
            (w.*command)->OnClick = [&w, handler](cl::TObject*) {
                ++w.runs;
                handler();
            };
            return w.*command;
        };
    }

    // Makes the world's menus fade in and puts the handler on the waiting
    // message of the world's courier window, once.
    static void HookWaitingMessage(World& w, Handler handler) {
        w.component->Menus().SetMenusAlphaBlend(true);
        w.component->Menus().SetMenusAlphaBlendAnimation(true);
        static_cast<void>(w.courier->InstallWindowProcHook(
            [handler, once = std::make_shared<bool>(false)](cl::TMessage& m, const cl::TWndMethod& next) {
                if (m.Msg != kMenuWaitingMessage || *once) return next(m);
                *once = true;
                handler();
            }));
    }

    static void PostWaitingMessage(World& w) { ::PostMessageW(w.courier->Handle(), kMenuWaitingMessage, 0, 0); }

    // The handler on a stopped timer of the form, which ticks once when the
    // event enables it.
    static cl::TComponent* AttachTimer(World& w, Handler handler) {
        w.timer = new cl::TTimer(w.Form().get());
        w.timer->SetEnabled(false);
        w.timer->SetInterval(10);
        w.timer->SetOnTimer([&w, handler](cl::TObject*) {
            w.timer->SetEnabled(false);
            w.ticked = true;
            handler();
        });
        return w.timer;
    }

    // A timer of the form ticking while the menu the world opens is open.
    // When the handler hid or disabled what opened it, the menu ends and its
    // command is no longer there to choose.
    static Event TimerWhileOpen(std::function<void(World& w)> open) {
        return {"a timer while the menu is open", AttachTimer,
                [open = std::move(open)](World& w) {
                    open(w);
                    ASSERT_GT(w.Host().Engine().LevelCount(), 0);
                    w.timer->SetEnabled(true);
                    ASSERT_TRUE(wintest::PumpUntil([&] { return w.ticked; }));
                    if (w.stops) {
                        EXPECT_TRUE(wintest::PumpUntil([&] { return w.Host().Engine().LevelCount() == 0; }))
                            << "the menu of a hidden or disabled opener stays open";
                        w.Key('R');
                    }
                    w.Key(VK_ESCAPE);
                },
                0};
    }

    // Every event with every change, each in a new world; the handler makes
    // its change once. Then the world's own check that it goes on.
    static void Run(const std::vector<Event>& events, const std::vector<Change>& changes,
                    const std::function<void(World& w)>& expectWorks) {
        for (const Event& event : events) {
            for (const Change& change : changes) {
                SCOPED_TRACE(std::string(event.name) + " / " + change.name);
                World w;
                w.stops = change.stops;
                std::optional<testing_support::ExpectCallerErrors> named;
                if (change.outright) named.emplace();
                cl::TComponent* raiser = nullptr;
                bool changed = false;
                raiser = event.attach(w, [&] {
                    if (changed) return;
                    changed = true;
                    change.make(w, raiser);
                });
                event.raise(w);
                EXPECT_TRUE(changed);
                if (change.releasesForm) {
                    EXPECT_TRUE(wintest::PumpUntil([&] { return !w.formAlive; }, 2000)) << "the form is freed";
                }
                if (event.runs != kRunsUncounted) {
                    EXPECT_EQ(w.runs, event.runs) << "the command ran once";
                }
                if (event.beforeOpening && change.stops) {
                    EXPECT_FALSE(w.opened) << "no menu for what was hidden or disabled";
                }
                expectWorks(w);
            }
        }
    }
};

} // namespace skintest
