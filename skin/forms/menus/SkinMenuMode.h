// Menu mode of a form while one of its skinned menus is open: a pre-dispatch
// hook of the application hands every key press to the menu's top level and
// swallows it, swallows the mouse wheel, and leaves menu mode when Esc left no
// level open. The menu windows never take the focus, so this is their only
// keyboard.
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "classlib/gui/forms/TApplication.h"

#include <functional>

namespace skinforms {

class TbsSkinMenu;

class SkinMenuMode {
public:
    explicit SkinMenuMode(TbsSkinMenu& engine);
    ~SkinMenuMode();
    SkinMenuMode(const SkinMenuMode&) = delete;
    SkinMenuMode& operator=(const SkinMenuMode&) = delete;

    // Enters menu mode (once) and hooks the application's messages.
    void Open();
    // Leaves menu mode and unhooks; OnClose fires when it was in menu mode.
    void Close();
    bool InMenu() const noexcept { return inMenu_; }
    bool Hooked() const noexcept { return hook_ != 0; }

    // One key of menu mode (a virtual-key code): to the top level of the open
    // menu; Esc with no level left ends menu mode.
    void MenuKeyDown(unsigned key);

    cl::EventHandler<void()> OnOpen{u"OnOpen"};
    cl::EventHandler<void()> OnClose{u"OnClose"};
    // Asked first with each key: true when another menu took it (an MDI
    // child's keys go to the main form's open menu).
    std::function<bool(unsigned key)> PassKey;

private:
    void Hook(MSG& msg, bool& handled);

    TbsSkinMenu& engine_;
    cl::TApplication::HookToken hook_ = 0;
    bool inMenu_ = false;
};

} // namespace skinforms
