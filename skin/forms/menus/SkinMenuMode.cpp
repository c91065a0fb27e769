#include "skin/forms/menus/SkinMenuMode.h"

#include "skin/forms/menus/TbsSkinMenu.h"
#include "skin/forms/menus/TbsSkinPopupWindow.h"

namespace skinforms {

SkinMenuMode::SkinMenuMode(TbsSkinMenu& engine) : engine_(engine) {}

SkinMenuMode::~SkinMenuMode() {
    if (hook_ != 0 && cl::Application) cl::Application->RemoveMessageHook(hook_);
}

void SkinMenuMode::Open() {
    if (hook_ == 0 && cl::Application) {
        hook_ = cl::Application->AddMessageHook([this](MSG& msg, bool& handled) { Hook(msg, handled); });
    }
    if (inMenu_) return;
    inMenu_ = true;
    cl::CallOutLast(OnOpen);
}

// The token goes back to 0 with the hook, or the next menu would think itself
// hooked already and get no keys.
void SkinMenuMode::Close() {
    const bool wasInMenu = inMenu_;
    inMenu_ = false;
    if (hook_ != 0 && cl::Application) cl::Application->RemoveMessageHook(hook_);
    hook_ = 0;
    if (wasInMenu) cl::CallOutLast(OnClose);
}

// A minimized window has no focus, and the system sends it every key as a
// system key without the Alt bit: those are the menu's keys too.
void SkinMenuMode::Hook(MSG& msg, bool& handled) {
    constexpr LPARAM kAltDown = LPARAM{1} << 29;
    const bool systemKeyWithoutAlt = msg.message == WM_SYSKEYDOWN && (msg.lParam & kAltDown) == 0;
    if (msg.message == WM_KEYDOWN || systemKeyWithoutAlt) {
        const auto key = static_cast<unsigned>(msg.wParam);
        msg.message = 0;
        handled = true;
        MenuKeyDown(key);
    } else if (msg.message == WM_MOUSEWHEEL) {
        msg.message = 0;
        handled = true;
    }
}

void SkinMenuMode::MenuKeyDown(unsigned key) {
    if (PassKey && PassKey(key)) return;
    if (engine_.Visible()) {
        // The key's command may free the form with this menu mode.
        const cl::Survival engine{&engine_};
        if (TbsSkinPopupWindow* top = engine_.TopWindow()) top->PopupKeyDown(key);
        if (!engine) return;
    }
    // An Esc that waited in the queue while a menu opens is not its end.
    if (key == VK_ESCAPE && engine_.LevelCount() == 0 && inMenu_ && !engine_.Opening()) Close();
}

} // namespace skinforms
