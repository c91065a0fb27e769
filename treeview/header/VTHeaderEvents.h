// What header painting and the header's mouse handling hand to the
// application: the paint record of partial owner drawing, the parts it may
// paint itself and the handler types of the header events.
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "classlib/geometry/Geometry.h"
#include "classlib/gui/window/Messages.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/core/PackedSet.h"
#include "treeview/core/VTreeTypes.h"

#include <cstdint>
#include <functional>

namespace cl {
// Carries the state of a header cell between the painter and the application's handlers. The
// painter reuses one THeaderPaintInfo, first for the background and then for the columns it
// paints, and passes it with an empty element set to the query handler. Parts which that handler
// adds to the set are left out by the painter and go to the advanced draw handler with the same
// record. Several other handler types take references, such as allowed, through which a handler
// answers.
class TCanvas;
}

namespace tv {

class TVTreeColumn;

// dmmLeft marks a drop before the column, dmmRight one after it; the dragged column itself keeps
// dmmNone.
enum class TVTDropMarkMode : std::uint8_t { dmmNone, dmmLeft, dmmRight };
using enum TVTDropMarkMode;

// As a set these name the parts the application takes over; an empty set leaves the whole cell to
// the painter.
enum class THeaderPaintElement : std::uint8_t { hpeBackground, hpeDropMark, hpeHeaderGlyph, hpeSortGlyph, hpeText };
using enum THeaderPaintElement;
using THeaderPaintElements = PackedSet<THeaderPaintElement, std::uint8_t>;

// One cell (or, without column, the background) as header painting sees it.
struct THeaderPaintInfo {
    cl::TCanvas* TargetCanvas = nullptr;
    // Null while the background is queried and drawn, so a handler must test it before use.
    TVTreeColumn* Column = nullptr;
    // Changes during a paint: the requested part for the background, the full cell for the query
    // and the cell background, then the cell less 2 pixels on each side for the content.
    cl::TRect PaintRectangle;
    // Empty at the query, because the layout runs after it; the content draw sees the caption's
    // final place.
    cl::TRect TextRectangle;
    bool IsHoverIndex = false;
    bool IsDownIndex = false;
    bool IsEnabled = false;
    bool ShowHeaderGlyph = false;
    bool ShowSortGlyph = false;
    bool ShowRightBorder = false;
    TVTDropMarkMode DropMark = dmmNone;
    // Filled by the layout like SortGlyphPos, in header coordinates and already moved by one pixel
    // for a pressed cell.
    cl::TPoint GlyphPos;
    cl::TPoint SortGlyphPos;
};

// Handlers that run before an auto fit get this by reference and can replace it.
enum class TSmartAutoFitType : std::uint8_t { smaAllColumns, smaNoColumn, smaUseColumnOption };
using enum TSmartAutoFitType;

using TVTHeaderPaintEvent =
    cl::EventHandler<void(TVTHeader& sender, cl::TCanvas& canvas, TVTreeColumn* column, const cl::TRect& rect,
                          bool hover, bool pressed, TVTDropMarkMode dropMark)>;
using TVTHeaderPaintQueryElementsEvent =
    cl::EventHandler<void(TVTHeader& sender, THeaderPaintInfo& paintInfo, THeaderPaintElements& elements)>;
using TVTAdvancedHeaderPaintEvent =
    cl::EventHandler<void(TVTHeader& sender, THeaderPaintInfo& paintInfo, THeaderPaintElements elements)>;

using TVTHeaderClickEvent = cl::EventHandler<void(TVTHeader& sender, TColumnIndex column, cl::TMouseButton button,
                                                  cl::TShiftState shift, int x, int y)>;
using TVTHeaderMouseEvent =
    cl::EventHandler<void(TVTHeader& sender, cl::TMouseButton button, cl::TShiftState shift, int x, int y)>;
using TVTHeaderMouseMoveEvent = cl::EventHandler<void(TVTHeader& sender, cl::TShiftState shift, int x, int y)>;
using TVTHeaderDraggingEvent = cl::EventHandler<void(TVTHeader& sender, TColumnIndex column, bool& allowed)>;
using TVTHeaderDraggedEvent = cl::EventHandler<void(TVTHeader& sender, TColumnIndex column, std::int32_t oldPosition)>;
using TVTHeaderDraggedOutEvent =
    cl::EventHandler<void(TVTHeader& sender, TColumnIndex column, cl::TPoint dropPosition)>;
using TVTGetHeaderCursorEvent = cl::EventHandler<void(TVTHeader& sender, void*& cursor)>;
using TVTColumnWidthTrackingEvent = cl::EventHandler<void(TVTHeader& sender, TColumnIndex column, cl::TShiftState shift,
                                                          cl::TPoint& trackPoint, cl::TPoint p, bool& allowed)>;
using TVTBeforeColumnWidthTrackingEvent =
    cl::EventHandler<void(TVTHeader& sender, TColumnIndex column, cl::TShiftState shift)>;
using TVTAfterColumnWidthTrackingEvent = cl::EventHandler<void(TVTHeader& sender, TColumnIndex column)>;
using TVTHeaderHeightTrackingEvent =
    cl::EventHandler<void(TVTHeader& sender, cl::TPoint& p, cl::TShiftState shift, bool& allowed)>;
using TVTBeforeHeaderHeightTrackingEvent = cl::EventHandler<void(TVTHeader& sender, cl::TShiftState shift)>;
using TVTAfterHeaderHeightTrackingEvent = cl::EventHandler<void(TVTHeader& sender)>;
using TVTColumnWidthDblClickResizeEvent =
    cl::EventHandler<void(TVTHeader& sender, TColumnIndex column, cl::TShiftState shift, cl::TPoint p, bool& allowed)>;
using TVTHeaderHeightDblClickResizeEvent =
    cl::EventHandler<void(TVTHeader& sender, cl::TPoint& p, cl::TShiftState shift, bool& allowed)>;
using TVTCanSplitterResizeColumnEvent =
    cl::EventHandler<void(TVTHeader& sender, cl::TPoint p, TColumnIndex column, bool& allowed)>;
using TVTBeforeAutoFitColumnsEvent = cl::EventHandler<void(TVTHeader& sender, TSmartAutoFitType& smartAutoFitType)>;
using TVTAfterAutoFitColumnsEvent = cl::EventHandler<void(TVTHeader& sender)>;
using TVTBeforeAutoFitColumnEvent =
    cl::EventHandler<void(TVTHeader& sender, TColumnIndex column, TSmartAutoFitType& smartAutoFitType, bool& allowed)>;
using TVTAfterAutoFitColumnEvent = cl::EventHandler<void(TVTHeader& sender, TColumnIndex column)>;

} // namespace tv
