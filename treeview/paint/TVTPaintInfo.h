// What the paint pipeline hands from step to step: one record per PaintTree
// call, refilled for every row and cell, the set of what a paint draws, and
// the plain values of the painting properties and events.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "treeview/columns/TVTreeColumn.h"
#include "treeview/core/PackedSet.h"
#include "treeview/core/VTreeTypes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace cl {
class TCanvas;
class TCustomImageList;
} // namespace cl

namespace tv {

enum class TVTInternalPaintOption : std::uint8_t {
    poBackground,
    poColumnColor,
    poDrawFocusRect,
    poDrawSelection,
    poDrawDropMark,
    poGridLines,
    poMainOnly,
    poSelectedOnly,
};
using enum TVTInternalPaintOption;
using TVTInternalPaintOptions = PackedSet<TVTInternalPaintOption, std::uint8_t>;

// What the window paint, a print request and a drag image draw.
constexpr TVTInternalPaintOptions WindowPaintOptions{poBackground,    poColumnColor,  poDrawFocusRect,
                                                     poDrawSelection, poDrawDropMark, poGridLines};
constexpr TVTInternalPaintOptions PrintPaintOptions{poBackground, poDrawFocusRect, poDrawSelection, poDrawDropMark,
                                                    poGridLines};

// Which image of a node a paint asks for.
enum class TVTImageInfoIndex : std::uint8_t { iiNormal, iiState, iiCheck, iiOverlay };
using enum TVTImageInfoIndex;

// The kind of image the application is asked for.
enum class TVTImageKind : std::uint8_t { ikNormal, ikSelected, ikState, ikOverlay };
using enum TVTImageKind;

enum class TVTButtonStyle : std::uint8_t { bsRectangle, bsTriangle };
using enum TVTButtonStyle;
enum class TVTButtonFillMode : std::uint8_t { fmTreeColor, fmWindowColor, fmShaded, fmTransparent };
using enum TVTButtonFillMode;
enum class TVTLineStyle : std::uint8_t { lsCustomStyle, lsDotted, lsSolid };
using enum TVTLineStyle;
enum class TVTLineMode : std::uint8_t { lmNormal, lmBands };
using enum TVTLineMode;
enum class TVTDrawSelectionMode : std::uint8_t { smDottedRectangle, smBlendedRectangle };
using enum TVTDrawSelectionMode;
enum class TVTNodeAlignment : std::uint8_t { naFromBottom, naFromTop, naProportional };
using enum TVTNodeAlignment;
enum class TVTCellPaintMode : std::uint8_t { cpmPaint, cpmGetContentMargin };
using enum TVTCellPaintMode;
enum class TVTCellContentMarginType : std::uint8_t { ccmtAllSides, ccmtTopLeftOnly, ccmtBottomRightOnly };
using enum TVTCellContentMarginType;
enum class TItemEraseAction : std::uint8_t { eaColor, eaDefault, eaNone };
using enum TItemEraseAction;

// One level of a row's tree lines.
enum class TVTLineType : std::uint8_t {
    ltNone,
    ltBottomRight,
    ltTopDown,
    ltTopDownRight,
    ltRight,
    ltTopRight,
    ltLeft,
    ltLeftBottom,
};
using enum TVTLineType;
using TLineImage = std::vector<TVTLineType>;

// The eight rows of the 8 x 8 line pattern, one bit per pixel (the high bit
// of a row is its leftmost pixel; a 0 bit takes the line colour, a 1 bit the
// tree's colour).
using TVTLinePattern = std::array<std::uint8_t, 8>;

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

    TVTImageInfo& Image(TVTImageInfoIndex slot) { return ImageInfo[static_cast<std::size_t>(slot)]; }
    const TVTImageInfo& Image(TVTImageInfoIndex slot) const { return ImageInfo[static_cast<std::size_t>(slot)]; }
};

} // namespace tv
