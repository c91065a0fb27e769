// What a tree hands its hint window: which tree, node and cell the hint is
// for, where it goes and what it says, and the hint and animation modes a
// tree can choose (with the class library's hint request they answer).
// Plain data; the tree and node are not owned.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/gui/forms/THintWindow.h"
#include "treeview/columns/TVTreeColumn.h"
#include "treeview/core/VTreeTypes.h"

#include <cstdint>

namespace tv {

class TVTWindowTree;

enum class TVTHintMode : std::uint8_t { hmDefault, hmHint, hmHintAndDefault, hmTooltip };
using enum TVTHintMode;

enum class THintAnimationType : std::uint8_t { hatNone, hatFade, hatSlide, hatSystemDefault };
using enum THintAnimationType;

enum class TVTTooltipLineBreakStyle : std::uint8_t { hlbDefault, hlbForceSingleLine, hlbForceMultiLine };
using enum TVTTooltipLineBreakStyle;

struct TVTHintData {
    TVTWindowTree* Tree = nullptr;
    PVNode Node = nullptr; // nil for a hint of the tree itself or of the header
    TColumnIndex Column = NoColumn;
    cl::TRect HintRect;
    cl::ustring DefaultHint; // shown when not empty
    cl::ustring HintText;
    TBiDiMode BidiMode = bdLeftToRight;
    TAlignment Alignment = taLeftJustify;
    TVTTooltipLineBreakStyle LineBreakStyle = hlbDefault;
};

} // namespace tv
