// The face of a button that opens a menu, decided once for the windowed menu
// button and the windowless menu speed button: which picture its main and
// track parts show, which font colour its caption takes, where its track part
// lies and whether a press there opens the menu.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/geometry/Geometry.h"

namespace skinmodel {

// The width of the track (arrow) part the buttons lay out themselves.
constexpr int kMenuTrackWidth = 15;

enum class PartLook { Normal, Hot, Down };

struct MenuButtonLook {
    PartLook Main = PartLook::Normal;
    PartLook Track = PartLook::Normal;
    PartLook Font = PartLook::Normal;

    bool operator==(const MenuButtonLook&) const = default;
};

// tracked: a menu the button opened is showing.
MenuButtonLook PickMenuButtonLook(bool tracked, bool down, bool mouseIn) noexcept;

// The elements whose faces the buttons compose part by part themselves, with
// the track part kMenuTrackWidth wide at the right; any other element carries
// its track part in its picture.
bool DrawsOwnMenuFace(cl::ustring_view elementName) noexcept;

// The track part of a control of the given size. elementTrack: the element's
// track rectangle already moved to the control's size, used when the element
// is found and does not draw its own face.
cl::TRect MenuTrackRect(cl::TSize size, bool hasElement, cl::ustring_view elementName,
                        const cl::TRect& elementTrack) noexcept;

// Whether a press at the point opens the menu: never without a menu, anywhere
// without track mode, else inside the track part, edges included.
bool CanMenuTrack(bool hasMenu, bool trackMode, const cl::TRect& track, cl::TPoint point) noexcept;

} // namespace skinmodel
