/*
 * Checks which lines the system menu and the tray menu offer. SystemMenuLines takes the form's
 * border icons, window state and two flags, and the table compares the resulting names in order,
 * with the shortcut and caption of the closing line. The tray menu has a test of its own, as its
 * lines carry other names.
 */
#include "skin/forms/menus/model/SystemMenuItems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace skinforms;
using skinframe::WindowState;

namespace {

std::vector<std::u16string> Names(const std::vector<SystemMenuLine>& lines) {
    std::vector<std::u16string> names;
    for (const SystemMenuLine& line : lines) names.push_back(line.Name);
    return names;
}

// The state is filled by position: border icons, window state, rolled up, child window. Swapping
// the two flags would still compile.
struct SystemMenuCase {
    const char* what;
    SystemMenuState state;
    std::vector<std::u16string> names;
    std::u16string closeShortCut;
};

// The system menu icon is set for each caller; the case without border icons therefore builds its
// own empty set instead of calling this.
skinframe::BorderIcons Icons(bool minimize, bool maximize, bool rollUp = false, bool tray = false) {
    skinframe::BorderIcons icons;
    icons.SystemMenu = true;
    icons.Minimize = minimize;
    icons.Maximize = maximize;
    icons.RollUp = rollUp;
    icons.MinimizeToTray = tray;
    return icons;
}

TEST(SystemMenuItemsTest, LinesFollowTheFormsState) {
    // A line needs its border icon and a state in which it makes sense: a maximized form has no
    // maximize line and a minimized one no minimize line, and both gain Restore. The separator
    // appears only when something stands above Close.
    const std::vector<SystemMenuCase> cases = {
        {"maximized with system, min and max",
         {Icons(true, true), WindowState::Maximized, false, false},
         {u"BSF_MINITEM", u"BSF_RESTORE", u"-", u"BSF_CLOSE"},
         u"Alt+F4"},
        {"no border icons", {skinframe::BorderIcons{}, WindowState::Normal, false, false}, {u"BSF_CLOSE"}, u"Alt+F4"},
        {"a child window", {skinframe::BorderIcons{}, WindowState::Normal, false, true}, {u"BSF_CLOSE"}, u"Ctrl+F4"},
        {"normal with every icon",
         {Icons(true, true, true, true), WindowState::Normal, false, false},
         {u"BSF_MINITEM", u"BSF_MAXITEM", u"BSF_ROLLUP", u"BSF_MINTOTRAY", u"-", u"BSF_CLOSE"},
         u"Alt+F4"},
        {"rolled up: restore, no roll-up",
         {Icons(false, false, true), WindowState::Normal, true, false},
         {u"BSF_RESTORE", u"-", u"BSF_CLOSE"},
         u"Alt+F4"},
        {"minimized",
         {Icons(true, true, true), WindowState::Minimized, false, false},
         {u"BSF_MAXITEM", u"BSF_RESTORE", u"-", u"BSF_CLOSE"},
         u"Alt+F4"},
        {"maximized child: no roll-up",
         {Icons(false, false, true), WindowState::Maximized, false, true},
         {u"BSF_RESTORE", u"-", u"BSF_CLOSE"},
         u"Ctrl+F4"},
    };
    for (const SystemMenuCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<SystemMenuLine> lines = SystemMenuLines(c.state);
        EXPECT_EQ(Names(lines), c.names);
        // Close has to be the last line in each state, since back() is read without a check for an
        // empty list. Its shortcut is Ctrl+F4 for a child window and Alt+F4 otherwise.
        EXPECT_EQ(lines.back().ShortCut, c.closeShortCut);
        EXPECT_EQ(lines.back().Caption, u"&Close");
    }
}

TEST(SystemMenuItemsTest, TrayMenuRestoresOrCloses) {
    const std::vector<SystemMenuLine> lines = TrayMenuLines(false);
    EXPECT_EQ(Names(lines), (std::vector<std::u16string>{u"TRAY_BSF_RESTORE", u"-", u"TRAY_BSF_CLOSE"}));
    EXPECT_EQ(lines[0].ResourceName, u"MI_RESTORECAPTION");
    EXPECT_EQ(lines[2].ShortCut, u"Alt+F4");
}

} // namespace
