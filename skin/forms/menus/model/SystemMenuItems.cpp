/*
 * Builds the system menu and the tray menu as lists of lines in display order. The window state
 * drops commands that would change nothing, such as minimizing a minimized window, and the border
 * icons drop those the form does not offer. Close ends both menus and does not depend on the
 * state, apart from its shortcut.
 */
#include "skin/forms/menus/model/SystemMenuItems.h"

namespace skinforms {

namespace {

using skinframe::WindowState;

SystemMenuLine SystemCloseLine(std::u16string name, bool child) {
    return {std::move(name), u"MI_CLOSECAPTION", u"&Close", child ? u"Ctrl+F4" : u"Alt+F4"};
}

SystemMenuLine SystemSeparatorLine() {
    return {u"-", u"", u"-", u""};
}

} // namespace

std::vector<SystemMenuLine> SystemMenuLines(const SystemMenuState& state) {
    std::vector<SystemMenuLine> lines;
    const skinframe::BorderIcons& icons = state.Icons;
    if (state.State != WindowState::Minimized && icons.Minimize)
        lines.push_back({u"BSF_MINITEM", u"MI_MINCAPTION", u"Mi&nimize", u""});
    if (state.State != WindowState::Maximized && icons.Maximize)
        lines.push_back({u"BSF_MAXITEM", u"MI_MAXCAPTION", u"Ma&ximize", u""});
    // A rolled-up window needs Restore even in the normal state, since the roll-up line is left
    // out for it.
    if (state.State != WindowState::Normal || state.RolledUp)
        lines.push_back({u"BSF_RESTORE", u"MI_RESTORECAPTION", u"&Restore", u""});
    const bool maximizedChild = state.Child && state.State == WindowState::Maximized;
    if (icons.RollUp && !maximizedChild && !state.RolledUp && state.State != WindowState::Minimized)
        lines.push_back({u"BSF_ROLLUP", u"MI_ROLLUPCAPTION", u"Ro&llUp", u""});
    if (icons.MinimizeToTray) lines.push_back({u"BSF_MINTOTRAY", u"MI_MINTOTRAYCAPTION", u"Minimize to &Tray", u""});
    // Without this test a form with no other commands would get a menu that starts with a
    // separator.
    if (!lines.empty()) lines.push_back(SystemSeparatorLine());
    lines.push_back(SystemCloseLine(u"BSF_CLOSE", state.Child));
    return lines;
}

std::vector<SystemMenuLine> TrayMenuLines(bool child) {
    return {{u"TRAY_BSF_RESTORE", u"MI_RESTORECAPTION", u"&Restore", u""},
            SystemSeparatorLine(),
            SystemCloseLine(u"TRAY_BSF_CLOSE", child)};
}

} // namespace skinforms
