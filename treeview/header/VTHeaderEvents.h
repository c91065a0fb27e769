// What header painting and the header's mouse handling hand to the
// application: the paint record of partial owner drawing, the parts it may
// paint itself and the handler types of the header events.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "classlib/gui/window/Messages.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/core/PackedSet.h"
#include "treeview/core/VTreeTypes.h"

#include <cstdint>
#include <functional>

namespace cl {
class TCanvas;
}

namespace tv {

class TVTreeColumn;

enum class TVTDropMarkMode : std::uint8_t { dmmNone, dmmLeft, dmmRight };
using enum TVTDropMarkMode;

enum class THeaderPaintElement : std::uint8_t { hpeBackground, hpeDropMark, hpeHeaderGlyph, hpeSortGlyph, hpeText };
using enum THeaderPaintElement;
using THeaderPaintElements = PackedSet<THeaderPaintElement, std::uint8_t>;

// One cell (or, without column, the background) as header painting sees it.
struct THeaderPaintInfo {
    cl::TCanvas* TargetCanvas = nullptr;
    TVTreeColumn* Column = nullptr;
    cl::TRect PaintRectangle;
    cl::TRect TextRectangle;
    bool IsHoverIndex = false;
    bool IsDownIndex = false;
    bool IsEnabled = false;
    bool ShowHeaderGlyph = false;
    bool ShowSortGlyph = false;
    bool ShowRightBorder = false;
    TVTDropMarkMode DropMark = dmmNone;
    cl::TPoint GlyphPos;
    cl::TPoint SortGlyphPos;
};

enum class TSmartAutoFitType : std::uint8_t { smaAllColumns, smaNoColumn, smaUseColumnOption };
using enum TSmartAutoFitType;

using TVTHeaderPaintEvent =
    std::function<void(TVTHeader& sender, cl::TCanvas& canvas, TVTreeColumn* column, const cl::TRect& rect, bool hover,
                       bool pressed, TVTDropMarkMode dropMark)>;
using TVTHeaderPaintQueryElementsEvent =
    std::function<void(TVTHeader& sender, THeaderPaintInfo& paintInfo, THeaderPaintElements& elements)>;
using TVTAdvancedHeaderPaintEvent =
    std::function<void(TVTHeader& sender, THeaderPaintInfo& paintInfo, THeaderPaintElements elements)>;

using TVTHeaderClickEvent = std::function<void(TVTHeader& sender, TColumnIndex column, cl::TMouseButton button,
                                               cl::TShiftState shift, int x, int y)>;
using TVTHeaderMouseEvent =
    std::function<void(TVTHeader& sender, cl::TMouseButton button, cl::TShiftState shift, int x, int y)>;
using TVTHeaderMouseMoveEvent = std::function<void(TVTHeader& sender, cl::TShiftState shift, int x, int y)>;
using TVTHeaderDraggingEvent = std::function<void(TVTHeader& sender, TColumnIndex column, bool& allowed)>;
using TVTHeaderDraggedEvent = std::function<void(TVTHeader& sender, TColumnIndex column, std::int32_t oldPosition)>;
using TVTHeaderDraggedOutEvent = std::function<void(TVTHeader& sender, TColumnIndex column, cl::TPoint dropPosition)>;
using TVTGetHeaderCursorEvent = std::function<void(TVTHeader& sender, void*& cursor)>;
using TVTColumnWidthTrackingEvent = std::function<void(TVTHeader& sender, TColumnIndex column, cl::TShiftState shift,
                                                       cl::TPoint& trackPoint, cl::TPoint p, bool& allowed)>;
using TVTBeforeColumnWidthTrackingEvent =
    std::function<void(TVTHeader& sender, TColumnIndex column, cl::TShiftState shift)>;
using TVTAfterColumnWidthTrackingEvent = std::function<void(TVTHeader& sender, TColumnIndex column)>;
using TVTHeaderHeightTrackingEvent =
    std::function<void(TVTHeader& sender, cl::TPoint& p, cl::TShiftState shift, bool& allowed)>;
using TVTBeforeHeaderHeightTrackingEvent = std::function<void(TVTHeader& sender, cl::TShiftState shift)>;
using TVTAfterHeaderHeightTrackingEvent = std::function<void(TVTHeader& sender)>;
using TVTColumnWidthDblClickResizeEvent =
    std::function<void(TVTHeader& sender, TColumnIndex column, cl::TShiftState shift, cl::TPoint p, bool& allowed)>;
using TVTHeaderHeightDblClickResizeEvent =
    std::function<void(TVTHeader& sender, cl::TPoint& p, cl::TShiftState shift, bool& allowed)>;
using TVTCanSplitterResizeColumnEvent =
    std::function<void(TVTHeader& sender, cl::TPoint p, TColumnIndex column, bool& allowed)>;
using TVTBeforeAutoFitColumnsEvent = std::function<void(TVTHeader& sender, TSmartAutoFitType& smartAutoFitType)>;
using TVTAfterAutoFitColumnsEvent = std::function<void(TVTHeader& sender)>;
using TVTBeforeAutoFitColumnEvent =
    std::function<void(TVTHeader& sender, TColumnIndex column, TSmartAutoFitType& smartAutoFitType, bool& allowed)>;
using TVTAfterAutoFitColumnEvent = std::function<void(TVTHeader& sender, TColumnIndex column)>;

} // namespace tv
