// The shell's context menu of one item, shown at a point of the screen. The
// menu's IContextMenu2 is held process-wide while the menu is open, so the
// control that owns the menu can pass the owner-drawn menu messages (the
// "Send To" and "Open With" sub-menus draw themselves) to it. A control that
// implements ItemCommandHook sees each chosen verb first and may handle it
// itself, and hears afterwards whether the command succeeded.
#pragma once

#include "classlib/core/Types.h"

#include <shlobj.h>

#include <functional>
#include <vector>

namespace skinadapter {

class ItemCommandHook {
public:
    // Handled: the control did the command itself; the shell is not asked.
    virtual void ExecuteCommand(const cl::ustring& verb, bool& handled) = 0;
    virtual void CommandCompleted(const cl::ustring& verb, bool succeeded) = 0;

protected:
    ~ItemCommandHook() = default;
};

// An entry the control adds to the shell's menu, with the verb it stands for
// (given to the hook like a shell verb).
struct OwnMenuEntry {
    cl::ustring Caption;
    cl::ustring Verb;
};

// The open shell menu's IContextMenu2; nullptr while none is open.
IContextMenu2* ActiveContextMenu2() noexcept;
// Passes WM_DRAWITEM, WM_MEASUREITEM, WM_INITMENUPOPUP and WM_MENUCHAR to the
// open shell menu; false for other messages or when no shell menu is open.
bool RelayContextMenuMessage(UINT msg, WPARAM wParam, LPARAM lParam) noexcept;

// Shows the item's menu at the screen point, owned by `owner`, and runs the
// chosen command; false when the shell has no menu for the item. A failing
// command is reported to the hook as not succeeded.
bool ShowItemContextMenu(HWND owner, PCIDLIST_ABSOLUTE item, POINT screen, ItemCommandHook* hook,
                         const std::vector<OwnMenuEntry>& own);

// The same with the control's own Rename entry (verb "rename") when the shell
// lets the item be renamed: the shell under Wine offers no rename verb.
bool ShowItemContextMenuWithRename(HWND owner, PCIDLIST_ABSOLUTE item, POINT screen, ItemCommandHook* hook,
                                   const cl::ustring& renameCaption);

// Runs a shell verb ("properties") on the item without a menu.
void RunItemVerb(PCIDLIST_ABSOLUTE item, const char* verb) noexcept;

} // namespace skinadapter
