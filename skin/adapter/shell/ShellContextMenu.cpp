/*
 * Gets the shell's menu object for one item and either shows it as a popup or runs a verb on it
 * directly. For a popup the shell fills the menu first, the control's entries follow in their own
 * ID range, and the chosen ID leads back to a verb that the hook sees before and after the
 * command. While the popup is tracked, a process-wide pointer lets the owner's window procedure
 * relay menu messages to the shell object.
 */
#include "skin/adapter/shell/ShellContextMenu.h"

#include "classlib/core/ComRef.h"
#include "classlib/core/ScopeGuard.h"
#include "classlib/text/win/WideText.h"
#include "skin/adapter/shell/ShellFolders.h"
#include "skin/adapter/shell/ShellItems.h"

#include <shellapi.h>

namespace skinadapter {

namespace {

// The two ranges must not overlap, because the chosen ID alone tells a shell command from an own
// entry. They start above 0, which means that nothing was chosen.
constexpr UINT kFirstShellId = 1;
constexpr UINT kLastShellId = 0x7FFF;
constexpr UINT kFirstOwnId = 0x8000;

IContextMenu2* gActiveMenu2 = nullptr;

cl::ComRef<IContextMenu> ItemContextMenu(HWND owner, PCIDLIST_ABSOLUTE item) {
    cl::ComRef<IContextMenu> menu;
    cl::ComRef<IShellFolder> parent;
    PCUITEMID_CHILD child = nullptr;
    // An empty list stands for the desktop itself, which has no parent folder to ask, so no menu
    // results.
    if (!item || item->mkid.cb == 0) return menu;
    if (FAILED(::SHBindToParent(item, IID_IShellFolder, parent.PutVoid(), &child)) || !parent) return menu;
    if (FAILED(parent->GetUIObjectOf(owner, 1, &child, IID_IContextMenu, nullptr, menu.PutVoid()))) menu.Reset();
    return menu;
}

cl::ustring ShellVerbOf(IContextMenu& menu, UINT offset) {
    char verb[256] = "";
    if (FAILED(menu.GetCommandString(offset, GCS_VERBA, nullptr, verb, sizeof verb))) return {};
    verb[sizeof verb - 1] = '\0';
    cl::ustring text;
    for (const char* c = verb; *c; ++c) text.push_back(static_cast<unsigned char>(*c));
    return text;
}

bool InvokeShellCommand(IContextMenu& menu, HWND owner, UINT offset) {
    // The command goes by number: the offset travels in the verb pointer's low word instead of a
    // string.
    CMINVOKECOMMANDINFO info = MakeCommandInfo(owner, MAKEINTRESOURCEA(offset));
    return SUCCEEDED(menu.InvokeCommand(&info));
}

} // namespace

IContextMenu2* ActiveContextMenu2() noexcept {
    return gActiveMenu2;
}

bool RelayContextMenuMessage(UINT msg, WPARAM wParam, LPARAM lParam) noexcept {
    if (!gActiveMenu2) return false;
    if (msg != WM_DRAWITEM && msg != WM_MEASUREITEM && msg != WM_INITMENUPOPUP && msg != WM_MENUCHAR) return false;
    gActiveMenu2->HandleMenuMsg(msg, wParam, lParam);
    return true;
}

bool ShowItemContextMenu(HWND owner, PCIDLIST_ABSOLUTE item, POINT screen, ItemCommandHook* hook,
                         const std::vector<OwnMenuEntry>& own) {
    // Held before the guard below is made, so the popup is destroyed while the shell object behind
    // its entries still lives.
    cl::ComRef<IContextMenu> menu = ItemContextMenu(owner, item);
    if (!menu) return false;
    const HMENU popup = ::CreatePopupMenu();
    if (!popup) return false;
    const cl::ScopeGuard destroy([popup] { ::DestroyMenu(popup); });
    if (FAILED(menu->QueryContextMenu(popup, 0, kFirstShellId, kLastShellId, CMF_EXPLORE | CMF_CANRENAME)))
        return false;
    if (!own.empty()) ::AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
    for (std::size_t i = 0; i < own.size(); ++i)
        ::AppendMenuW(popup, MF_STRING, kFirstOwnId + i, cl::WideText(own[i].Caption));
    const auto menu2 = menu.Query<IContextMenu2>(IID_IContextMenu2);
    // Not counted: menu2 keeps the object alive, and the pointer is cleared before menu2 goes.
    gActiveMenu2 = menu2.Get();
    const UINT chosen = static_cast<UINT>(
        ::TrackPopupMenu(popup, TPM_RETURNCMD | TPM_RIGHTBUTTON, screen.x, screen.y, 0, owner, nullptr));
    gActiveMenu2 = nullptr;
    if (chosen == 0) return true;
    // For example, 0x8001 picks own[1], while 5 is the shell's offset 4, counted from
    // kFirstShellId.
    const bool ownEntry = chosen >= kFirstOwnId && chosen - kFirstOwnId < own.size();
    const cl::ustring verb =
        ownEntry ? own[chosen - kFirstOwnId].Verb : ShellVerbOf(*menu.Get(), chosen - kFirstShellId);
    bool handled = false;
    if (hook) hook->ExecuteCommand(verb, handled);
    // An own entry has no shell command behind it, so it is reported as failed unless the hook
    // handles it.
    const bool succeeded = handled || (!ownEntry && InvokeShellCommand(*menu.Get(), owner, chosen - kFirstShellId));
    if (hook) hook->CommandCompleted(verb, succeeded);
    return true;
}

bool ShowItemContextMenuWithRename(HWND owner, PCIDLIST_ABSOLUTE item, POINT screen, ItemCommandHook* hook,
                                   const cl::ustring& renameCaption) {
    std::vector<OwnMenuEntry> own;
    if (ShellItemAttributes(item, SFGAO_CANRENAME)) own.push_back({renameCaption, u"rename"});
    return ShowItemContextMenu(owner, item, screen, hook, own);
}

void RunItemVerb(PCIDLIST_ABSOLUTE item, const char* verb) noexcept {
    cl::ComRef<IContextMenu> menu = ItemContextMenu(nullptr, item);
    if (!menu) return;
    CMINVOKECOMMANDINFO info = MakeCommandInfo(nullptr, verb);
    info.fMask = CMIC_MASK_ASYNCOK;
    menu->InvokeCommand(&info);
}

} // namespace skinadapter
