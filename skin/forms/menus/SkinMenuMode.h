// Menu mode of a form while one of its skinned menus is open: a pre-dispatch
// hook of the application hands every key press to the menu's top level and
// swallows it, swallows the mouse wheel, and leaves menu mode when Esc left no
// level open. The menu windows never take the focus, so this is their only
// keyboard.
#pragma once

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
    // Leaves menu mode and unhooks.
    void Close();
    bool InMenu() const noexcept { return inMenu_; }
    bool Hooked() const noexcept { return hook_ != 0; }

    std::function<void()> OnOpen;
    std::function<void()> OnClose;

private:
    void Hook(MSG& msg, bool& handled);
    void KeyDown(unsigned key);

    TbsSkinMenu& engine_;
    cl::TApplication::HookToken hook_ = 0;
    bool inMenu_ = false;
};

} // namespace skinforms
