// The menu buttons' shared face rules: the parts' pictures per state, where
// the track part lies and which presses open the menu.
#include "skin/controls/model/MenuButtonLook.h"

#include <gtest/gtest.h>

using namespace skinmodel;

namespace {

// An open menu is decided first and overrides both other flags, so the face stays hot with the
// pointer elsewhere. Otherwise the pointer has to be over the button for anything but the normal
// look, and down then picks pressed over hot. The middle value of the expected look is the track
// part, the only one pressed while the menu is open.
TEST(MenuButtonLook, PartsAndFontPerState) {
    const struct {
        const char* name;
        bool tracked, down, mouseIn;
        MenuButtonLook expected;
    } cases[] = {
        {"idle", false, false, false, {PartLook::Normal, PartLook::Normal, PartLook::Normal}},
        {"hot", false, false, true, {PartLook::Hot, PartLook::Hot, PartLook::Hot}},
        {"pressed over it", false, true, true, {PartLook::Down, PartLook::Down, PartLook::Down}},
        {"down with the pointer off it", false, true, false, {PartLook::Normal, PartLook::Normal, PartLook::Normal}},
        {"menu open: hot face, pressed track", true, true, true, {PartLook::Hot, PartLook::Down, PartLook::Hot}},
        {"menu open, pointer elsewhere", true, true, false, {PartLook::Hot, PartLook::Down, PartLook::Hot}},
    };
    for (const auto& c : cases) EXPECT_EQ(PickMenuButtonLook(c.tracked, c.down, c.mouseIn), c.expected) << c.name;
}

// The names are compared with case: "ResizeToolButton" isn't taken for "resizetoolbutton" and
// keeps the element's track. Without an element the strip at the right edge, kMenuTrackWidth wide,
// is used whatever the name.
TEST(MenuButtonLook, TheTrackPartIsTheElementsUnlessTheButtonDrawsItsOwnFace) {
    const cl::TSize size{100, 25};
    const cl::TRect elementTrack = cl::Rect(80, 0, 100, 25);
    const cl::TRect ownStrip = cl::Rect(100 - kMenuTrackWidth, 0, 100, 25);
    const struct {
        const char* name;
        bool hasElement;
        cl::TRect expected;
    } cases[] = {
        {"toolmenubutton", true, elementTrack},   {"resizetoolbutton", true, ownStrip},
        {"resizebutton", true, ownStrip},         {"toolbutton", true, ownStrip},
        {"bigtoolbutton", true, ownStrip},        {"toolmenubutton", false, ownStrip},
        {"ResizeToolButton", true, elementTrack},
    };
    for (const auto& c : cases) {
        // Widens the name character by character, which is correct for these names because they
        // are plain ASCII.
        const cl::ustring name(c.name, c.name + std::char_traits<char>::length(c.name));
        EXPECT_EQ(MenuTrackRect(size, c.hasElement, name, elementTrack), c.expected) << c.name;
    }
}

// The menu is checked first, then the mode; the point counts only in track mode. The track's left
// edge belongs to it, so x 85 opens the menu and x 84 doesn't.
TEST(MenuButtonLook, APressOpensTheMenuOnlyWhereTheTrackPartAllows) {
    const cl::TRect track = cl::Rect(85, 0, 100, 25);
    const struct {
        const char* name;
        bool hasMenu, trackMode;
        cl::TPoint at;
        bool opens;
    } cases[] = {
        {"no menu", false, false, {90, 10}, false},
        {"no track mode: anywhere", true, false, {5, 5}, true},
        {"track mode, left part", true, true, {40, 10}, false},
        {"track mode, track part", true, true, {90, 10}, true},
        {"track mode, its left edge", true, true, {85, 0}, true},
        {"track mode, just left of it", true, true, {84, 10}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(CanMenuTrack(c.hasMenu, c.trackMode, track, c.at), c.opens) << c.name;
}

} // namespace
