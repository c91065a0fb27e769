// The header of a tree: its columns, height, main, sort and automatically
// sized column, the arithmetic of distributed resizes, spring columns and the
// fixed area, and the header stream. Owned by its tree; owns its columns.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/text/FontStyle.h"
#include "treeview/columns/TVTFixedAreaConstraints.h"
#include "treeview/columns/TVTreeColumns.h"

#include <memory>

namespace tv {

class TBaseVTree;

enum class TVTHeaderOption : std::uint8_t {
    hoAutoResize,
    hoColumnResize,
    hoDblClickResize,
    hoDrag,
    hoHotTrack,
    hoOwnerDraw,
    hoRestrictDrag,
    hoShowHint,
    hoShowImages,
    hoShowSortGlyphs,
    hoVisible,
    hoAutoSpring,
    hoFullRepaintOnResize,
    hoDisableAnimatedResize,
    hoHeightResize,
    hoHeightDblClickResize,
};
using enum TVTHeaderOption;
using TVTHeaderOptions = PackedSet<TVTHeaderOption, std::uint16_t>;

enum class THeaderState : std::uint8_t {
    hsAutoSizing,
    hsDragging,
    hsDragPending,
    hsLoading,
    hsColumnWidthTracking,
    hsColumnWidthTrackPending,
    hsHeightTracking,
    hsHeightTrackPending,
    hsResizing,
    hsScaling,
    hsNeedScaling,
};
using enum THeaderState;
using THeaderStates = PackedSet<THeaderState, std::uint16_t>;

enum class TVTHeaderStyle : std::uint8_t { hsThickButtons, hsFlatButtons, hsPlates, hsXPStyle };
using enum TVTHeaderStyle;

enum class TFontPitch : std::uint8_t { fpDefault, fpVariable, fpFixed };
using enum TFontPitch;

// The header font as far as the header stores it.
struct TVTHeaderFont {
    TColor Color = clWindowText;
    int Height = -11;
    cl::ustring Name = u"MS Sans Serif";
    TFontPitch Pitch = fpDefault;
    cl::TFontStyles Style;
    bool operator==(const TVTHeaderFont&) const = default;
};

class TVTHeader {
public:
    static constexpr TVTHeaderOptions DefaultOptions{hoColumnResize, hoDrag, hoShowSortGlyphs};

    explicit TVTHeader(TBaseVTree& owner);
    virtual ~TVTHeader();
    TVTHeader(const TVTHeader&) = delete;
    TVTHeader& operator=(const TVTHeader&) = delete;

    TBaseVTree& Treeview() const { return owner_; }
    TVTreeColumns& Columns() const { return *columns_; }
    bool UseColumns() const { return columns_->Count() > 0; }
    bool AllowFocus(TColumnIndex column) const;

    int Height() const { return height_; }
    void SetHeight(int value);
    int DefaultHeight() const { return defaultHeight_; }
    void SetDefaultHeight(int value);
    int MinHeight() const { return minHeight_; }
    void SetMinHeight(int value);
    int MaxHeight() const { return maxHeight_; }
    void SetMaxHeight(int value);
    TVTHeaderOptions Options() const { return options_; }
    void SetOptions(TVTHeaderOptions value);
    THeaderStates States() const { return states_; }
    // The interaction states belong to the header's mouse handling.
    void SetStates(THeaderStates value) { states_ = value; }
    TVTHeaderStyle Style() const { return style_; }
    void SetStyle(TVTHeaderStyle value) { style_ = value; }
    TColor Background() const { return background_; }
    void SetBackground(TColor value) { background_ = value; }
    TColumnIndex AutoSizeIndex() const { return autoSizeIndex_; }
    void SetAutoSizeIndex(TColumnIndex value);
    TColumnIndex MainColumn() const { return columns_->Count() == 0 ? NoColumn : mainColumn_; }
    void SetMainColumn(TColumnIndex value);
    TColumnIndex SortColumn() const { return sortColumn_; }
    void SetSortColumn(TColumnIndex value);
    TSortDirection SortDirection() const { return sortDirection_; }
    void SetSortDirection(TSortDirection value);
    const TVTHeaderFont& Font() const { return font_; }
    void SetFont(const TVTHeaderFont& value);
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool value) { parentFont_ = value; }
    TVTFixedAreaConstraints& FixedAreaConstraints() { return constraints_; }
    void ScaleHeaderFont(int multiplier, int divider);
    // The tree's font changed: a header that follows it takes it over.
    void ParentFontChanged(const TVTHeaderFont& font);

    // Distributes a width change over the columns of a range whose options
    // hold all of options; answers the change applied.
    int ResizeColumns(int changeBy, TColumnIndex rangeStartCol, TColumnIndex rangeEndCol,
                      TVTColumnOptions options = {});
    void UpdateSpringColumns();
    void RescaleFixedArea();
    void RestoreColumns();
    void ClampMainColumn();

    void Assign(const TVTHeader& source);
    void LoadFromStream(cl::Stream& stream);
    void SaveToStream(cl::Stream& stream) const;

private:
    friend class TVTreeColumns;

    void ConstraintsChanged();
    int ClampedHeight(int value) const;
    // The header lives in the frame: the client area moves with it and the
    // header's rectangle follows the window's width.
    void RefreshHeaderFrame();

    TBaseVTree& owner_;
    std::unique_ptr<TVTreeColumns> columns_;
    int height_ = 17;
    TVTHeaderFont font_;
    bool parentFont_ = false;
    TVTHeaderOptions options_ = DefaultOptions;
    THeaderStates states_;
    TVTHeaderStyle style_ = hsThickButtons;
    TColor background_ = clBtnFace;
    TColumnIndex autoSizeIndex_ = 0;
    TColumnIndex mainColumn_ = NoColumn;
    int maxHeight_ = 10000;
    int minHeight_ = 10;
    int defaultHeight_ = 17;
    TVTFixedAreaConstraints constraints_;
    TColumnIndex sortColumn_ = NoColumn;
    TSortDirection sortDirection_ = sdAscending;
    int lastWidth_ = 0;
};

} // namespace tv
