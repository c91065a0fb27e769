// The option sets of one tree (paint, animation, auto, selection, misc) and
// the export mode. Owned by its tree; writing a set lets the tree react to the
// flags that were switched on or off.
#pragma once

#include "treeview/core/PackedSet.h"

#include <cstdint>

namespace tv {

class TBaseVTree;

// With one bit for each of the 21 flags, 16 bits would be too few, hence the 32-bit store of the
// set below. The using enum lifts the names into namespace tv, so no other enum lifted the same
// way may reuse one of them.
enum class TVTPaintOption : std::uint8_t {
    toHideFocusRect,
    toHideSelection,
    toHotTrack,
    toPopupMode,
    toShowBackground,
    toShowButtons,
    toShowDropmark,
    toShowHorzGridLines,
    toShowRoot,
    toShowTreeLines,
    toShowVertGridLines,
    toThemeAware,
    toUseBlendedImages,
    toGhostedIfUnfocused,
    toFullVertGridLines,
    toAlwaysHideSelection,
    toUseBlendedSelection,
    toStaticBackground,
    toChildrenAbove,
    toFixedIndent,
    toUseExplorerTheme,
};
using enum TVTPaintOption;
using TVTPaintOptions = PackedSet<TVTPaintOption, std::uint32_t>;

enum class TVTAnimationOption : std::uint8_t { toAnimatedToggle, toAdvancedAnimatedToggle };
using enum TVTAnimationOption;
using TVTAnimationOptions = PackedSet<TVTAnimationOption, std::uint8_t>;

// Fourteen flags in a 16-bit store leave room for two more.
enum class TVTAutoOption : std::uint8_t {
    toAutoDropExpand,
    toAutoExpand,
    toAutoScroll,
    toAutoScrollOnExpand,
    toAutoSort,
    toAutoSpanColumns,
    toAutoTristateTracking,
    toAutoHideButtons,
    toAutoDeleteMovedNodes,
    toDisableAutoscrollOnFocus,
    toAutoChangeScale,
    toAutoFreeOnCollapse,
    toDisableAutoscrollOnEdit,
    toAutoBidiColumnOrdering,
};
using enum TVTAutoOption;
using TVTAutoOptions = PackedSet<TVTAutoOption, std::uint16_t>;

// The two constraint flags and toMultiSelect affect the current selection when they change, and
// toExtendedFocus affects the focused column; see SetSelectionOptions. The other flags here are
// stored without a specific reaction.
enum class TVTSelectionOption : std::uint8_t {
    toDisableDrawSelection,
    toExtendedFocus,
    toFullRowSelect,
    toLevelSelectConstraint,
    toMiddleClickSelect,
    toMultiSelect,
    toRightClickSelect,
    toSiblingSelectConstraint,
    toCenterScrollIntoView,
    toSimpleDrawSelection,
};
using enum TVTSelectionOption;
using TVTSelectionOptions = PackedSet<TVTSelectionOption, std::uint16_t>;

// These sixteen flags fill the 16-bit store of the set below exactly; a seventeenth needs a wider
// type there.
enum class TVTMiscOption : std::uint8_t {
    toAcceptOLEDrop,
    toCheckSupport,
    toEditable,
    toFullRepaintOnResize,
    toGridExtensions,
    toInitOnSave,
    toReportMode,
    toToggleOnDblClick,
    toWheelPanning,
    toReadOnly,
    toVariableNodeHeight,
    toFullRowDrag,
    toNodeHeightResize,
    toNodeHeightDblClickResize,
    toEditOnClick,
    toEditOnDblClick,
};
using enum TVTMiscOption;
using TVTMiscOptions = PackedSet<TVTMiscOption, std::uint16_t>;

enum class TVTExportMode : std::uint8_t { emAll, emChecked, emUnchecked };
using enum TVTExportMode;

// Base of the option classes. Reading hands out a set by value, so changing a flag means building
// a new set and passing it to the setter; altering the returned copy has no effect on the tree.
class TCustomVTreeOptions {
public:
    // The default sets are public constants, so other code can compare a current set with its
    // default. There is none for the animation and selection sets, which start
    // default-constructed.
    static constexpr TVTPaintOptions DefaultPaintOptions{toShowButtons,   toShowDropmark, toShowRoot,
                                                         toShowTreeLines, toThemeAware,   toUseBlendedImages};
    static constexpr TVTAutoOptions DefaultAutoOptions{toAutoDropExpand, toAutoScrollOnExpand, toAutoTristateTracking,
                                                       toAutoDeleteMovedNodes};
    static constexpr TVTMiscOptions DefaultMiscOptions{toAcceptOLEDrop,    toFullRepaintOnResize, toInitOnSave,
                                                       toToggleOnDblClick, toWheelPanning,        toEditOnClick};

    // Only binds the reference and calls nothing on the tree, so a tree can pass itself while it
    // is still being constructed.
    explicit TCustomVTreeOptions(TBaseVTree& owner);
    // Virtual because the class is derived from, and an options object may be deleted through a
    // base pointer.
    virtual ~TCustomVTreeOptions() = default;
    // An options object stays bound to one tree for life. To carry settings to another tree use
    // AssignTo, which leaves the destination's owner as it is.
    TCustomVTreeOptions(const TCustomVTreeOptions&) = delete;
    TCustomVTreeOptions& operator=(const TCustomVTreeOptions&) = delete;

    TBaseVTree& Owner() const { return owner_; }

    TVTPaintOptions PaintOptions() const { return paintOptions_; }
    TVTAnimationOptions AnimationOptions() const { return animationOptions_; }
    TVTAutoOptions AutoOptions() const { return autoOptions_; }
    TVTSelectionOptions SelectionOptions() const { return selectionOptions_; }
    TVTMiscOptions MiscOptions() const { return miscOptions_; }
    TVTExportMode ExportMode() const { return exportMode_; }

    void SetPaintOptions(TVTPaintOptions value);
    void SetAnimationOptions(TVTAnimationOptions value);
    void SetAutoOptions(TVTAutoOptions value);
    void SetSelectionOptions(TVTSelectionOptions value);
    void SetMiscOptions(TVTMiscOptions value);
    // Stored without a call to the tree, since the mode is not one of the sets it reacts to.
    void SetExportMode(TVTExportMode value) { exportMode_ = value; }

    // Copies the five sets through the write accessors; the export mode stays.
    virtual void AssignTo(TCustomVTreeOptions& dest) const;

private:
    // A reference, so it can be neither null nor rebound; the tree has to outlive this object.
    TBaseVTree& owner_;
    // The initialisers write the fields directly, not through the setters, so the tree gets no
    // change call for its starting options.
    TVTPaintOptions paintOptions_ = DefaultPaintOptions;
    TVTAnimationOptions animationOptions_;
    TVTAutoOptions autoOptions_ = DefaultAutoOptions;
    TVTSelectionOptions selectionOptions_;
    TVTMiscOptions miscOptions_ = DefaultMiscOptions;
    TVTExportMode exportMode_ = emAll;
};

} // namespace tv
