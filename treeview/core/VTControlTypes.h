// Plain values that pass between the tree and the control it stands on: the
// window styles it asks for, scroll-bar settings, the facts of one item for
// the platform's tree-view messages. No platform types, so both the window
// and the windowless control base speak them.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/geometry/Geometry.h"

#include <cstdint>

namespace tv {

// Which scroll bars the window carries, as the scroll-bar options say.
struct TVTWindowStyle {
    bool HorizontalBar = false;
    bool VerticalBar = false;
    bool FullRepaintOnResize = false;
    bool SingleBorder = true;
};

enum class TVTScrollBar : std::uint8_t { sbHorizontal, sbVertical };

// One scroll bar as the tree sets it and the platform reports it back.
struct TVTScrollBarInfo {
    std::int32_t Min = 0;
    std::int32_t Max = 0;
    std::int32_t Page = 0;
    std::int32_t Pos = 0;
    std::int32_t TrackPos = 0;
    bool DisableNoScroll = false;
};

// The scroll-bar message codes the tree reacts to (the platform's values).
enum class TVTScrollCode : std::int32_t {
    scLineUp = 0,
    scLineDown = 1,
    scPageUp = 2,
    scPageDown = 3,
    scThumbPosition = 4,
    scThumbTrack = 5,
    scTop = 6,
    scBottom = 7,
    scEndScroll = 8,
};
using enum TVTScrollCode;

// What the platform's get-item message asks of a node.
struct TVTItemFacts {
    std::uint32_t ChildCount = 0;
    std::int32_t ImageIndex = -1;
    std::int32_t SelectedImageIndex = -1;
    std::uint32_t State = 0;
    cl::ustring Text;
};

// What the tree tells an accessibility client about its client object.
enum class TVTAccessibleEvent : std::uint8_t { StateChange, LocationChange, NameChange, ValueChange, Selection, Focus };

// The worker's state message: the states to enter and to leave, bit 0
// tsStopValidation, bit 1 tsUseCache, bit 2 tsValidating, bit 3
// tsValidationNeeded.
constexpr std::uint32_t VTChangeStateMessage = 0x8000 + 32;

} // namespace tv
