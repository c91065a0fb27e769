// The node record and the small value types every part of the tree view shares.
// Node records are raw blocks owned by their tree (see TBaseVTree); everything
// here is plain data without ownership.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "classlib/image/Color.h"
#include "treeview/core/PackedSet.h"

#include <cstdint>
#include <type_traits>
#include <vector>

namespace tv {

class TBaseVTree;

// An enumerator as the number streams, tables and platform messages hold.
template <typename E>
requires std::is_enum_v<E>
constexpr int Ordinal(E value) {
    return static_cast<int>(value);
}

enum class TVNodeState : std::uint8_t {
    vsInitialized,
    vsChecking,
    vsCutOrCopy,
    vsDisabled,
    vsDeleting,
    vsExpanded,
    vsHasChildren,
    vsVisible,
    vsSelected,
    vsInitialUserData,
    vsAllChildrenHidden,
    vsClearing,
    vsMultiline,
    vsHeightMeasured,
    vsToggling,
};
using enum TVNodeState;
using TVNodeStates = PackedSet<TVNodeState, std::uint16_t>;

enum class TVNodeInitState : std::uint8_t { ivsDisabled, ivsExpanded, ivsHasChildren, ivsMultiline, ivsSelected };
using enum TVNodeInitState;
using TVNodeInitStates = PackedSet<TVNodeInitState, std::uint8_t>;

enum class TCheckState : std::uint8_t {
    csUncheckedNormal,
    csUncheckedPressed,
    csCheckedNormal,
    csCheckedPressed,
    csMixedNormal,
    csMixedPressed,
};
using enum TCheckState;

// Each state has a pressed twin right after it: the box drawn while the mouse
// button or Space is held on it.
constexpr TCheckState PressedTwin(TCheckState state) {
    return static_cast<TCheckState>(Ordinal(state) | 1);
}
constexpr TCheckState UnpressedTwin(TCheckState state) {
    return static_cast<TCheckState>(Ordinal(state) & ~1);
}

enum class TCheckType : std::uint8_t { ctNone, ctTriStateCheckBox, ctCheckBox, ctRadioButton, ctButton };
using enum TCheckType;

enum class TVTNodeAttachMode : std::uint8_t {
    amNoWhere,
    amInsertBefore,
    amInsertAfter,
    amAddChildFirst,
    amAddChildLast
};
using enum TVTNodeAttachMode;

enum class TChangeReason : std::uint8_t {
    crIgnore,
    crAccumulated,
    crChildAdded,
    crChildDeleted,
    crNodeAdded,
    crNodeCopied,
    crNodeMoved,
};
using enum TChangeReason;

enum class TVTUpdateState : std::uint8_t { usBegin, usBeginSynch, usSynch, usUpdate, usEnd, usEndSynch };
using enum TVTUpdateState;

enum class TSortDirection : std::uint8_t { sdAscending, sdDescending };
using enum TSortDirection;

enum class TVTreeState : std::uint8_t {
    tsCancelHintAnimation,
    tsChangePending,
    tsCheckPropagation,
    tsCollapsing,
    tsToggleFocusedSelection,
    tsClearPending,
    tsClipboardFlushing,
    tsCopyPending,
    tsCutPending,
    tsDrawSelPending,
    tsDrawSelecting,
    tsEditing,
    tsEditPending,
    tsExpanding,
    tsNodeHeightTracking,
    tsNodeHeightTrackPending,
    tsHint,
    tsInAnimation,
    tsIncrementalSearching,
    tsIncrementalSearchPending,
    tsIterating,
    tsKeyCheckPending,
    tsLeftButtonDown,
    tsLeftDblClick,
    tsMouseCheckPending,
    tsMiddleButtonDown,
    tsMiddleDblClick,
    tsNeedScale,
    tsNeedRootCountUpdate,
    tsOLEDragging,
    tsOLEDragPending,
    tsPainting,
    tsRightButtonDown,
    tsRightDblClick,
    tsPopupMenuShown,
    tsScrolling,
    tsScrollPending,
    tsSizing,
    tsStopValidation,
    tsStructureChangePending,
    tsSynchMode,
    tsThumbTracking,
    tsToggling,
    tsUpdateHiddenChildrenNeeded,
    tsUpdating,
    tsUseCache,
    tsUserDragObject,
    tsUseThemes,
    tsValidating,
    tsValidationNeeded,
    tsLibDragging,
    tsLibDragPending,
    tsWheelPanning,
    tsWheelScrolling,
    tsWindowCreating,
};
using enum TVTreeState;
using TVTreeStates = PackedSet<TVTreeState, std::uint64_t>;

// A signed column number: -1 means no column, -2 an invalid column.
using TColumnIndex = std::int32_t;
using TColumnPosition = std::uint32_t;
constexpr TColumnIndex NoColumn = -1;
constexpr TColumnIndex InvalidColumn = -2;

// Colours, points and rectangles are the class library's.
using cl::clBtnFace;
using cl::clBtnShadow;
using cl::clHighlight;
using cl::clWindow;
using cl::clWindowText;
using cl::TColor;
using cl::TPoint;
using cl::TRect;

struct TVNode;
using PVNode = TVNode*;

// One node record. The block the tree allocates continues after this record
// with the tree's internal data and then the caller's data (TBaseVTree::GetNodeData).
struct TVNode {
    // The position among the siblings as last numbered; read it through
    // NodeIndex (VTreeHelpers.h), which numbers the list again when the
    // parent's StaleChildIndices says it changed.
    std::uint32_t StoredIndex;
    std::uint32_t ChildCount;
    std::uint16_t NodeHeight;
    TVNodeStates States;
    std::uint8_t Align;
    TCheckState CheckState;
    TCheckType CheckType;
    // Nonzero when a child left or entered this node's list anywhere but at
    // its end since the children were last numbered. Marking instead of
    // renumbering keeps n moves out of one parent O(n) in all.
    std::uint8_t StaleChildIndices;
    std::uint32_t TotalCount;
    std::uint32_t TotalHeight;
    // For the hidden root Parent holds the owning tree (see TreeOfNode).
    PVNode Parent;
    PVNode PrevSibling;
    PVNode NextSibling;
    PVNode FirstChild;
    PVNode LastChild;
};
static_assert(sizeof(TVNode) % alignof(void*) == 0, "the data after a node record must stay pointer-aligned");

using TNodeArray = std::vector<PVNode>;

// Where a point lies relative to the tree and inside a row.
enum class THitPosition : std::uint8_t {
    hiAbove,
    hiBelow,
    hiNowhere,
    hiOnItem,
    hiOnItemButton,
    hiOnItemButtonExact,
    hiOnItemCheckbox,
    hiOnItemIndent,
    hiOnItemLabel,
    hiOnItemLeft,
    hiOnItemRight,
    hiOnNormalIcon,
    hiOnStateIcon,
    hiToLeft,
    hiToRight,
    hiUpperSplitter,
    hiLowerSplitter,
};
using enum THitPosition;
using THitPositions = PackedSet<THitPosition, std::uint32_t>;

// What a point hits: the node, the positions and the column.
struct THitInfo {
    PVNode HitNode = nullptr;
    THitPositions HitPositions;
    TColumnIndex HitColumn = -1;
};

} // namespace tv
