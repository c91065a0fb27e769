// The menu buttons with the real popup menu and images menu behind them, when
// no menu may or can open: a handler called before the opening (the button's
// OnShowTrackMenu, the popup menu's OnPopup, the images menu's OnMenuPopup)
// that releases the button or its form opens no menu, and the released one
// goes once the queued free runs; a menu that refuses to open (nothing in it
// shows, its handler empties it) leaves the button up and its next press a
// fresh one.
#include "skin/controls/buttons/TbsSkinMenuButton.h"
#include "skin/controls/buttons/TbsSkinMenuSpeedButton.h"
#include "skin/forms/imagesmenu/TbsImagesMenuItem.h"
#include "skin/forms/imagesmenu/TbsImagesMenuItems.h"
#include "skin/forms/imagesmenu/TbsSkinImagesMenu.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"

#include "tests/skin/forms/MenuHandlerTable.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using skinforms::TbsSkinImagesMenu;
using skinforms::TbsSkinPopupMenu;

// A skinned form owning a popup menu of one line and an images menu of four
// images, and a menu button of either kind holding one of them.
struct OpenerWorld : skintest::MenuWorldBase {
    std::unique_ptr<skincore::TbsSkinData> skin = testing_support::MakeSyntheticSkin();
    wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
    TbsSkinPopupMenu* popup = nullptr;
    cl::TMenuItem* line = nullptr;
    TbsSkinImagesMenu* images = nullptr;
    cl::TCustomImageList* list = nullptr; // the images menu's images
    cl::TControl* button = nullptr;
    cl::Survival buttonAlive;

    OpenerWorld() {
        SkinForm(*form, skin.get());
        popup = new TbsSkinPopupMenu(form.get());
        popup->SetSkinData(skin.get());
        line = new cl::TMenuItem();
        line->SetCaption(u"&Line");
        popup->Items().Add(line);
        images = new TbsSkinImagesMenu(form.get());
        list = BlankImages(4);
        images->SetImages(list);
        images->SetSkinData(skin.get());
        FillImages();
        Activate();
    }
    ~OpenerWorld() {
        if (formAlive) {
            images->Hide();
            Host().CloseMenu();
        }
        Close(form);
    }

    void FillImages() {
        for (int i = images->ImagesItems().Count(); i < 4; ++i) images->ImagesItems().AddItem()->SetImageIndex(i);
    }

    // The button of the kind given, holding the popup menu or the images menu.
    template <class Button>
    Button* Place(bool imagesMenu) {
        auto* b = new Button(form.get());
        b->SetParent(form.get());
        b->SetBounds(20, 20, 100, 25);
        b->SetSkinData(skin.get());
        if (imagesMenu)
            b->SetSkinImagesMenu(images);
        else
            b->SetSkinPopupMenu(popup);
        button = b;
        buttonAlive = cl::Survival{b};
        return b;
    }

    // A press on the button, which opens its menu, and the release after it.
    void Press() {
        button->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 12));
        if (buttonAlive) button->Perform(WM_LBUTTONUP, 0, MAKELPARAM(10, 12));
        ::ReleaseCapture();
    }
    bool MenuOpen() { return formAlive && (Host().Engine().LevelCount() > 0 || images->PopupWindow() != nullptr); }
    bool Tracked() const {
        if (auto* windowed = dynamic_cast<skincontrols::TbsSkinMenuButton*>(button)) return windowed->MenuTracked();
        return static_cast<skincontrols::TbsSkinMenuSpeedButton*>(button)->MenuTracked();
    }
};

// An opener: the button and its menu, and the handler before the opening.
struct Opener {
    const char* name;
    std::function<void(OpenerWorld& w, std::function<void()> handler)> make;
};

template <class Button>
void HookShowTrackMenu(OpenerWorld& w, bool imagesMenu, std::function<void()> handler) {
    w.Place<Button>(imagesMenu)->OnShowTrackMenu = [handler = std::move(handler)](cl::TObject*) { handler(); };
}

const Opener kOpeners[] = {
    {"menu button, OnShowTrackMenu of its popup menu",
     [](OpenerWorld& w, std::function<void()> h) {
         HookShowTrackMenu<skincontrols::TbsSkinMenuButton>(w, false, std::move(h));
     }},
    {"menu tool button, OnShowTrackMenu of its images menu",
     [](OpenerWorld& w, std::function<void()> h) {
         HookShowTrackMenu<skincontrols::TbsSkinMenuSpeedButton>(w, true, std::move(h));
     }},
    {"menu button, its popup menu's OnPopup",
     [](OpenerWorld& w, std::function<void()> h) {
         w.Place<skincontrols::TbsSkinMenuButton>(false);
         w.popup->OnPopup = [h = std::move(h)](cl::TObject*) { h(); };
     }},
    {"menu tool button, its popup menu's OnPopup",
     [](OpenerWorld& w, std::function<void()> h) {
         w.Place<skincontrols::TbsSkinMenuSpeedButton>(false);
         w.popup->OnPopup = [h = std::move(h)](cl::TObject*) { h(); };
     }},
    {"menu button, its images menu's OnMenuPopup",
     [](OpenerWorld& w, std::function<void()> h) {
         w.Place<skincontrols::TbsSkinMenuButton>(true);
         w.images->OnMenuPopup = [h = std::move(h)](cl::TObject*) { h(); };
     }},
    {"menu tool button, its images menu's OnMenuPopup",
     [](OpenerWorld& w, std::function<void()> h) {
         w.Place<skincontrols::TbsSkinMenuSpeedButton>(true);
         w.images->OnMenuPopup = [h = std::move(h)](cl::TObject*) { h(); };
     }},
};

} // namespace

// A released button or form still stands when the handler returns, but it is
// on its way out: no menu opens for it, nothing faults, and it goes when the
// queued free runs; the form of a released button still takes keys.
TEST(MenuOpenerDeparting, AHandlerThatReleasesTheButtonOrItsFormOpensNoMenu) {
    for (const Opener& opener : kOpeners) {
        for (const bool releaseForm : {true, false}) {
            SCOPED_TRACE(::testing::Message()
                         << opener.name << (releaseForm ? ": Release the form" : ": Release the button"));
            OpenerWorld w;
            int calls = 0;
            opener.make(w, [&] {
                if (++calls > 1) return;
                if (releaseForm)
                    w.form.release()->Release();
                else
                    w.button->Release();
            });
            w.Press();
            EXPECT_EQ(calls, 1);
            EXPECT_FALSE(w.MenuOpen()) << "a menu opened for a button on its way out";
            ASSERT_TRUE(w.buttonAlive) << "freed only once the handler and the press are over";
            EXPECT_FALSE(w.Tracked());
            EXPECT_TRUE(wintest::PumpUntil([&] { return !w.buttonAlive; }, 4000)) << "the button never went";
            EXPECT_EQ(static_cast<bool>(w.formAlive), !releaseForm);
            w.ScrubFreed(
                {sizeof(skincontrols::TbsSkinMenuButton), sizeof(TbsSkinImagesMenu), sizeof(TbsSkinPopupMenu)});
            wintest::App().ProcessMessages();
            EXPECT_TRUE(w.scrub.Untouched()) << "something wrote into a freed block";
            if (w.formAlive) {
                EXPECT_FALSE(w.MenuOpen());
                w.ExpectFormTakesKeys();
            }
        }
    }
}

namespace {

// How a menu comes to refuse its opening.
struct Refusal {
    const char* name;
    bool imagesMenu;
    std::function<void(OpenerWorld& w, bool refuse)> set;
};

const Refusal kRefusals[] = {
    {"a popup menu with no line shown", false, [](OpenerWorld& w, bool refuse) { w.line->SetVisible(!refuse); }},
    {"a popup menu whose OnPopup hides its line", false,
     [](OpenerWorld& w, bool refuse) {
         w.popup->OnPopup = [&w, refuse](cl::TObject*) { w.line->SetVisible(!refuse); };
     }},
    {"an images menu without images", true,
     [](OpenerWorld& w, bool refuse) { w.images->SetImages(refuse ? nullptr : w.list); }},
    {"an images menu whose OnMenuPopup empties it", true,
     [](OpenerWorld& w, bool refuse) {
         if (!refuse) {
             w.images->OnMenuPopup = nullptr;
             w.FillImages();
             return;
         }
         w.images->OnMenuPopup = [&w](cl::TObject*) { w.images->ImagesItems().Clear(); };
     }},
};

template <class Button>
void PlayRefusal(const Refusal& refusal) {
    OpenerWorld w;
    Button* button = w.Place<Button>(refusal.imagesMenu);
    int shown = 0;
    int hidden = 0;
    button->OnShowTrackMenu = [&shown](cl::TObject*) { ++shown; };
    button->OnHideTrackMenu = [&hidden](cl::TObject*) { ++hidden; };
    refusal.set(w, true);
    button->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 12));
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(w.MenuOpen());
    EXPECT_FALSE(button->Down()) << "up again with no menu open";
    EXPECT_FALSE(button->MenuTracked());
    button->Perform(WM_LBUTTONUP, 0, MAKELPARAM(10, 12));
    ::ReleaseCapture();
    EXPECT_FALSE(button->Down());
    EXPECT_EQ(hidden, 0) << "no menu showed, so none hid";

    // The next press is a fresh one: it opens the menu that now can.
    refusal.set(w, false);
    button->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 12));
    EXPECT_TRUE(w.MenuOpen());
    EXPECT_TRUE(button->Down());
    EXPECT_TRUE(button->MenuTracked());
    button->Perform(WM_LBUTTONUP, 0, MAKELPARAM(10, 12));
    ::ReleaseCapture();
}

} // namespace

TEST(MenuOpenerDeparting, AMenuThatRefusesToOpenLeavesItsButtonUp) {
    for (const Refusal& refusal : kRefusals) {
        SCOPED_TRACE(refusal.name);
        {
            SCOPED_TRACE("menu button");
            PlayRefusal<skincontrols::TbsSkinMenuButton>(refusal);
        }
        {
            SCOPED_TRACE("menu tool button");
            PlayRefusal<skincontrols::TbsSkinMenuSpeedButton>(refusal);
        }
    }
}
