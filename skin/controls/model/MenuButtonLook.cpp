/*
 * Turns a menu button's flags into a look for each part, and settles where its track part lies and
 * whether a press there opens the menu.
 */
#include "skin/controls/model/MenuButtonLook.h"

namespace skinmodel {

MenuButtonLook PickMenuButtonLook(bool tracked, bool down, bool mouseIn) noexcept {
    // Tested first, so an open menu keeps the track pressed and the rest hot wherever the mouse
    // is.
    if (tracked) return {PartLook::Hot, PartLook::Down, PartLook::Hot};
    if (down && mouseIn) return {PartLook::Down, PartLook::Down, PartLook::Down};
    // A button held down with the mouse dragged off it looks normal.
    if (!mouseIn) return {};
    return {PartLook::Hot, PartLook::Hot, PartLook::Hot};
}

bool DrawsOwnMenuFace(cl::ustring_view elementName) noexcept {
    return elementName == u"resizebutton" || elementName == u"resizetoolbutton" || elementName == u"toolbutton" ||
           elementName == u"bigtoolbutton";
}

cl::TRect MenuTrackRect(cl::TSize size, bool hasElement, cl::ustring_view elementName,
                        const cl::TRect& elementTrack) noexcept {
    if (hasElement && !DrawsOwnMenuFace(elementName)) return elementTrack;
    // A control 100 wide gets a track from 85 to 100.
    return cl::Rect(size.cx - kMenuTrackWidth, 0, size.cx, size.cy);
}

bool CanMenuTrack(bool hasMenu, bool trackMode, const cl::TRect& track, cl::TPoint point) noexcept {
    if (!hasMenu) return false;
    if (!trackMode) return true;
    return point.X >= track.Left && point.X <= track.Right && point.Y >= track.Top && point.Y <= track.Bottom;
}

} // namespace skinmodel
