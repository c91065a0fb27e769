// The columns of a header in two orders: by index (the collection) and by
// display position. Owns its columns; owned by the header.
#pragma once

#include "treeview/columns/TVTreeColumn.h"

#include <functional>
#include <memory>
#include <vector>

namespace tv {

class TVTHeader;

class TVTreeColumns {
public:
    using ColumnFactory = std::function<std::unique_ptr<TVTreeColumn>(TVTreeColumns&)>;

    explicit TVTreeColumns(TVTHeader& header);
    virtual ~TVTreeColumns();
    TVTreeColumns(const TVTreeColumns&) = delete;
    TVTreeColumns& operator=(const TVTreeColumns&) = delete;

    TVTHeader& Header() const { return header_; }
    // Descendants of the tree make their own column class here.
    void SetColumnFactory(ColumnFactory factory) { factory_ = std::move(factory); }

    TVTreeColumn& Add();
    // Removes and frees one column, keeping the header's indexes on their columns.
    void Delete(TColumnIndex index);
    void Clear();
    int Count() const { return static_cast<int>(items_.size()); }
    TVTreeColumn& operator[](TColumnIndex index) const { return *items_.at(static_cast<std::size_t>(index)); }
    TColumnIndex IndexOf(const TVTreeColumn& column) const;
    int DefaultWidth() const { return defaultWidth_; }
    void SetDefaultWidth(int value) { defaultWidth_ = value; }
    bool IsValidColumn(TColumnIndex column) const { return column >= 0 && column < Count(); }

    // Hit test at a point in client coordinates with the header counted from 0.
    TColumnIndex ColumnFromPosition(TPoint point, bool relative = true) const;
    TColumnIndex ColumnFromPosition(std::uint32_t positionIndex) const;
    TColumnIndex GetColumnAndBounds(TPoint point, int& left, int& right, bool relative = true) const;
    void GetColumnBounds(TColumnIndex column, int& left, int& right) const;
    int GetScrollWidth() const;
    TColumnIndex GetFirstVisibleColumn(bool considerAllowFocus = false) const;
    TColumnIndex GetLastVisibleColumn(bool considerAllowFocus = false) const;
    TColumnIndex GetNextColumn(TColumnIndex column) const;
    TColumnIndex GetNextVisibleColumn(TColumnIndex column, bool considerAllowFocus = false) const;
    TColumnIndex GetPreviousColumn(TColumnIndex column) const;
    TColumnIndex GetPreviousVisibleColumn(TColumnIndex column, bool considerAllowFocus = false) const;
    std::vector<TColumnIndex> GetVisibleColumns() const;
    int GetVisibleFixedWidth() const;
    int TotalWidth() const;
    void AnimatedResize(TColumnIndex column, int newWidth);
    const std::vector<TColumnIndex>& PositionToIndex() const { return positionToIndex_; }

    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();
    bool Updating() const { return updateCount_ > 0; }

    void UpdatePositions(bool force = false);
    void FixPositions();
    void ReorderColumns(bool rightToLeft);
    void AdjustAutoSize(TColumnIndex currentIndex, bool force = false);

    void Assign(const TVTreeColumns& source);
    bool Equals(const TVTreeColumns& other) const;
    void LoadFromStream(cl::Stream& stream, int version);
    void SaveToStream(cl::Stream& stream) const;

    TColumnIndex HoverIndex() const { return hoverIndex_; }
    TColumnIndex DownIndex() const { return downIndex_; }
    TColumnIndex TrackIndex() const { return trackIndex_; }
    TColumnIndex ClickIndex() const { return clickIndex_; }
    // The tree's mouse input records the column a button went down in, and
    // forgets the pressed and hovered columns when the mouse leaves.
    void SetClickIndex(TColumnIndex value) { clickIndex_ = value; }
    void ClearDownAndHover() { downIndex_ = hoverIndex_ = NoColumn; }
    // The header's mouse handling moves these; painting reads them.
    void SetHoverIndex(TColumnIndex value) { hoverIndex_ = value; }
    void SetDownIndex(TColumnIndex value) { downIndex_ = value; }
    void SetTrackIndex(TColumnIndex value) { trackIndex_ = value; }
    TColumnIndex DragIndex() const { return dragIndex_; }
    void SetDragIndex(TColumnIndex value) { dragIndex_ = value; }
    TColumnIndex DropTarget() const { return dropTarget_; }
    void SetDropTarget(TColumnIndex value) { dropTarget_ = value; }
    bool DropBefore() const { return dropBefore_; }
    void SetDropBefore(bool value) { dropBefore_ = value; }

private:
    // The shift of every column in client coordinates (0 left to right).
    int RightToLeftShift() const;
    friend class TVTreeColumn;

    // The collection's reaction to a change of one column (nil: of all).
    void Update(TVTreeColumn* column);
    void FitPositionArray();
    bool VisibleAllowed(TColumnIndex column, bool considerAllowFocus) const;

    TVTHeader& header_;
    ColumnFactory factory_;
    std::vector<std::unique_ptr<TVTreeColumn>> items_;
    TColumnIndex hoverIndex_ = NoColumn;
    TColumnIndex downIndex_ = NoColumn;
    TColumnIndex trackIndex_ = NoColumn;
    TColumnIndex clickIndex_ = NoColumn;
    TColumnIndex dragIndex_ = NoColumn;
    TColumnIndex dropTarget_ = NoColumn;
    bool dropBefore_ = false;
    std::vector<TColumnIndex> positionToIndex_;
    int defaultWidth_ = 50;
    bool needPositionsFix_ = false;
    bool clearing_ = false;
    int updateCount_ = 0;
};

} // namespace tv
