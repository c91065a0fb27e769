// What the paint pipeline hands from step to step: one record per PaintTree
// call, refilled for every row and cell, and the set of what a paint draws.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "treeview/columns/VTreeColumn.h"
#include "treeview/core/PackedSet.h"
#include "treeview/core/VTreeTypes.h"

#include <array>
#include <cstdint>

namespace cl {
class TCanvas;
class TCustomImageList;
} // namespace cl

enum TVTInternalPaintOption : std::uint8_t {
    poBackground,
    poColumnColor,
    poDrawFocusRect,
    poDrawSelection,
    poDrawDropMark,
    poGridLines,
    poMainOnly,
    poSelectedOnly,
};
using TVTInternalPaintOptions = PackedSet<TVTInternalPaintOption, std::uint8_t>;

// Which image of a node a paint asks for.
enum TVTImageInfoIndex : std::uint8_t { iiNormal, iiState, iiCheck, iiOverlay };

struct TVTImageInfo {
    int ImageIndex = -1;
    int PosX = 0;
    int PosY = 0;
    bool Ghosted = false;
    cl::TCustomImageList* ImageList = nullptr;
};

struct TVTPaintInfo {
    cl::TCanvas* Canvas = nullptr;
    TVTInternalPaintOptions PaintOptions;
    PVNode Node = nullptr;
    TColumnIndex Column = NoColumn;
    TColumnPosition Position = 0;
    // In row-bitmap coordinates; the bitmap's window origin is the painted
    // area's left edge in tree coordinates.
    cl::TRect CellRect;
    cl::TRect ContentRect;
    int NodeWidth = 0;
    TAlignment Alignment = taLeftJustify;
    TAlignment CaptionAlignment = taLeftJustify;
    TBiDiMode BidiMode = bdLeftToRight;
    cl::TPoint BrushOrigin;
    std::array<TVTImageInfo, 4> ImageInfo;
};
