// The words of the tree's data transfer: drag operations and kinds, drop
// modes, and the event types a host binds to take part in a drag or to offer
// its own clipboard formats.
#pragma once

#include "classlib/core/EnumSet.h"
#include "classlib/core/components/EventHandler.h"
#include "classlib/geometry/Geometry.h"
#include "classlib/gui/ole/TDragObject.h"
#include "classlib/gui/window/Messages.h"
#include "treeview/core/VTreeTypes.h"

#include <windows.h>
#include <objidl.h>

#include <functional>
#include <vector>

namespace tv {

class TBaseVTree;

enum class TDragOperation : std::uint8_t { doCopy, doMove, doLink };
using enum TDragOperation;
using TDragOperations = cl::EnumSet<TDragOperation>;

enum class TVTDragType : std::uint8_t { dtOLE, dtLib };
using enum TVTDragType;
enum class TVTDragImageKind : std::uint8_t { diComplete, diMainColumnOnly, diNoImage };
using enum TVTDragImageKind;
enum class TDropMode : std::uint8_t { dmNowhere, dmAbove, dmOnNode, dmBelow };
using enum TDropMode;

// The clipboard format ids of a drop, in the order the data object offers them.
using TFormatArray = std::vector<CLIPFORMAT>;
using TFormatEtcArray = std::vector<FORMATETC>;

// Source: the tree a drag came from when it lives in this process, else null.
using TVTDragAllowedEvent = cl::EventHandler<void(TBaseVTree& sender, PVNode node, TColumnIndex column, bool& allowed)>;
using TVTDragOverEvent =
    cl::EventHandler<void(TBaseVTree& sender, TBaseVTree* source, cl::TShiftState shift, cl::TDragState state,
                          cl::TPoint pt, TDropMode mode, DWORD& effect, bool& accept)>;
using TVTDragDropEvent =
    cl::EventHandler<void(TBaseVTree& sender, TBaseVTree* source, IDataObject* dataObject, const TFormatArray& formats,
                          cl::TShiftState shift, cl::TPoint pt, DWORD& effect, TDropMode mode)>;
// The handler hands over a reference it owns (or leaves null).
using TVTCreateDataObjectEvent = cl::EventHandler<void(TBaseVTree& sender, IDataObject*& dataObject)>;
using TVTGetUserClipboardFormatsEvent = cl::EventHandler<void(TBaseVTree& sender, TFormatEtcArray& formats)>;
using TVTRenderOLEDataEvent = cl::EventHandler<void(TBaseVTree& sender, const FORMATETC& formatEtcIn, STGMEDIUM& medium,
                                                    bool forClipboard, HRESULT& result)>;

} // namespace tv
