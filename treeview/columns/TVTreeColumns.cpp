/*
 * Owns the header's columns and keeps two orders over them: the index in items_, by which the rest
 * of the tree names a column, and the display order in positionToIndex_. Changes lead to Update,
 * which fits the order array to the columns, recomputes positions and left edges, shares out the
 * auto-size width and notifies the tree. A batch between BeginUpdate and EndUpdate delays this to
 * a single run at the end. Hit testing and navigation walk the display order and so rely on those
 * results being current. While the tree is loading, the order stays provisional until FixPositions
 * rebuilds it.
 */
#include "treeview/columns/TVTreeColumns.h"

#include "classlib/core/Exception.h"
#include "classlib/core/ScopeGuard.h"
#include "classlib/io/Stream.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/core/TBaseVTree.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tv {

namespace {

// Index, width ... options: the smallest column record any version holds.
constexpr std::int64_t MinimumColumnRecord = 48;

} // namespace

// The default factory builds plain columns. Adding, assigning and loading all create their columns
// through factory_, so they agree on the class.
TVTreeColumns::TVTreeColumns(TVTHeader& header)
    : header_(header), factory_([](TVTreeColumns& owner) { return std::make_unique<TVTreeColumn>(owner); }) {}

TVTreeColumns::~TVTreeColumns() {
    clearing_ = true;
}

// Searches by address, not by content, and takes time in proportion to the number of columns.
TColumnIndex TVTreeColumns::IndexOf(const TVTreeColumn& column) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == &column) return static_cast<TColumnIndex>(i);
    return NoColumn;
}

// The returned reference survives later additions, because the vector holds pointers and only
// those move. The order array gets its entry in Update, which during a batch means at EndUpdate.
TVTreeColumn& TVTreeColumns::Add() {
    items_.push_back(factory_(*this));
    TVTreeColumn& column = *items_.back();
    column.position_ = static_cast<std::uint32_t>(Count() - 1);
    column.ParentBiDiModeChanged();
    column.ParentColorChanged();
    if (!Updating()) Update(nullptr);
    return column;
}

// Renumbers everything that refers to columns by index before the column itself goes. A reference
// to the deleted column becomes NoColumn and higher ones move down: deleting column 0 turns the
// order [2,0,1] into [2,1] and then [1,0].
void TVTreeColumns::Delete(TColumnIndex index) {
    if (!IsValidColumn(index)) throw cl::EListError(u"List index out of bounds");
    auto adjust = [index](TColumnIndex& value) {
        if (value == index)
            value = NoColumn;
        else if (value > index)
            --value;
    };
    if (!clearing_) {
        positionToIndex_.erase(std::remove(positionToIndex_.begin(), positionToIndex_.end(), index),
                               positionToIndex_.end());
        for (TColumnIndex& entry : positionToIndex_)
            if (entry > index) --entry;
        adjust(hoverIndex_);
        adjust(downIndex_);
        adjust(trackIndex_);
        adjust(clickIndex_);
        adjust(header_.autoSizeIndex_);
        adjust(header_.sortColumn_);
        // The main column falls back to the first remaining one instead of to none. The column has
        // not been erased yet, so Count() > 1 means that at least one will be left.
        if (header_.mainColumn_ == index)
            header_.mainColumn_ = Count() > 1 ? 0 : NoColumn;
        else if (header_.mainColumn_ > index)
            --header_.mainColumn_;
    }
    items_.erase(items_.begin() + index);
    if (!Updating()) Update(nullptr);
}

void TVTreeColumns::Clear() {
    clearing_ = true;
    hoverIndex_ = downIndex_ = trackIndex_ = clickIndex_ = NoColumn;
    // While the header is loading, its auto-size, main and sort columns are left as they stand.
    if (!header_.States().Contains(hsLoading)) {
        header_.autoSizeIndex_ = NoColumn;
        header_.mainColumn_ = NoColumn;
        header_.sortColumn_ = NoColumn;
    }
    items_.clear();
    positionToIndex_.clear();
    // Reset before Update, so that the notifications already see a normal, empty collection.
    clearing_ = false;
    if (!Updating()) Update(nullptr);
}

// Only the call that closes the outermost batch runs the update; a surplus call at zero is
// ignored.
void TVTreeColumns::EndUpdate() {
    if (updateCount_ > 0 && --updateCount_ == 0) Update(nullptr);
}

// Makes the order array match the number of columns while keeping the existing order. Entries
// beyond the last column are dropped and missing ones appended, so [1,0] with three columns
// becomes [1,0,2].
void TVTreeColumns::FitPositionArray() {
    const std::size_t count = items_.size();
    if (positionToIndex_.size() > count) {
        positionToIndex_.erase(std::remove_if(positionToIndex_.begin(), positionToIndex_.end(),
                                              [count](TColumnIndex i) { return i >= static_cast<int>(count); }),
                               positionToIndex_.end());
    }
    for (std::size_t i = positionToIndex_.size(); i < count; ++i)
        positionToIndex_.push_back(static_cast<TColumnIndex>(i));
}

// A column argument limits the final notification to that column's header; nullptr reports a
// change of the whole set. The order array is fitted first because the steps after it index
// through it.
void TVTreeColumns::Update(TVTreeColumn* column) {
    FitPositionArray();
    TBaseVTree& tree = header_.Treeview();
    // During loading the columns' own position_ values count, so they must not be overwritten from
    // the array. The flag blocks UpdatePositions until FixPositions has used them.
    if (tree.Loading())
        needPositionsFix_ = true;
    else if (!Updating())
        UpdatePositions();
    if (Count() > 0 && header_.mainColumn_ < 0) header_.mainColumn_ = 0;
    if (tree.Loading() || header_.States().Contains(hsLoading)) return;
    if (header_.Options().Contains(hoAutoResize)) AdjustAutoSize(InvalidColumn);
    if (column != nullptr) {
        tree.InvalidateHeaderColumn(column->Index());
        return;
    }
    tree.ColumnsChanged();
    tree.InvalidateHeaderColumn(NoColumn);
}

// Walks the display order and writes each column's position and left edge. A hidden column gets a
// left edge but adds no width: widths 100, 50 hidden and 80 give 0, 100 and 100. The force
// argument overrides an open batch but not a pending position fix.
void TVTreeColumns::UpdatePositions(bool force) {
    if (needPositionsFix_ || (!force && Updating())) return;
    int left = 0;
    for (std::size_t p = 0; p < positionToIndex_.size(); ++p) {
        TVTreeColumn& column = *items_[static_cast<std::size_t>(positionToIndex_[p])];
        column.position_ = static_cast<std::uint32_t>(p);
        column.left_ = left;
        if (column.options_.Contains(coVisible)) left += column.width_;
    }
}

// Rebuilds the order array from the positions stored in the columns, which have to be distinct.
// Positions 2, 0 and 1 for columns 0, 1 and 2 give [1,2,0]. Numbers past the end are cut to the
// last slot.
void TVTreeColumns::FixPositions() {
    positionToIndex_.assign(items_.size(), 0);
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const std::uint32_t position =
            std::min<std::uint32_t>(items_[i]->position_, static_cast<std::uint32_t>(items_.size() - 1));
        positionToIndex_[position] = static_cast<TColumnIndex>(i);
    }
    // Must be cleared first, since UpdatePositions returns at once while it is set, even when
    // forced.
    needPositionsFix_ = false;
    UpdatePositions(true);
}

// Discards the present order and lays the columns out by index, reversed for right to left: three
// columns become [2,1,0].
void TVTreeColumns::ReorderColumns(bool rightToLeft) {
    positionToIndex_.resize(items_.size());
    for (std::size_t p = 0; p < positionToIndex_.size(); ++p)
        positionToIndex_[p] = static_cast<TColumnIndex>(rightToLeft ? items_.size() - 1 - p : p);
    UpdatePositions(true);
}

// Gives the auto-size column the client width that the other visible columns leave, within its own
// limits. With a client width of 400 and others of 150 and 100 it gets 150. If too little is left,
// its minimum wins and the columns run past the client area. The index argument is not used.
void TVTreeColumns::AdjustAutoSize(TColumnIndex, bool force) {
    if (items_.empty()) return;
    TColumnIndex index = header_.AutoSizeIndex();
    // Without a valid auto-size column, the one with the highest index fills the space, wherever
    // it is displayed.
    if (!IsValidColumn(index)) index = Count() - 1;
    TVTreeColumn& column = *items_[static_cast<std::size_t>(index)];
    int available = header_.Treeview().ClientWidth();
    for (int i = 0; i < Count(); ++i)
        if (i != index && items_[static_cast<std::size_t>(i)]->options_.Contains(coVisible))
            available -= items_[static_cast<std::size_t>(i)]->width_;
    const int newWidth = std::max(std::min(available, column.maxWidth_), column.minWidth_);
    if (force || newWidth != column.width_) {
        // Written directly because SetWidth does not store a width for the auto-size column and
        // would call back into this method.
        column.width_ = newWidth;
        UpdatePositions();
        header_.Treeview().DoColumnResize(index);
    }
}

// ---------------------------------------------------------------------------
// geometry and navigation

int TVTreeColumns::GetVisibleFixedWidth() const {
    int width = 0;
    for (const auto& column : items_)
        if (column->options_.Contains(coVisible) && column->options_.Contains(coFixed)) width += column->width_;
    return width;
}

int TVTreeColumns::TotalWidth() const {
    // The last visible column in display order ends where all visible widths end, so its right
    // edge is the total. This needs left edges that are up to date.
    for (std::size_t p = positionToIndex_.size(); p-- > 0;) {
        const TVTreeColumn& column = *items_[static_cast<std::size_t>(positionToIndex_[p])];
        if (column.options_.Contains(coVisible)) return column.left_ + column.width_;
    }
    return 0;
}

// The mean width of the visible columns that scroll, or the tree's indent if there are none. Under
// the default rounding mode halves go to the even number: 100 and 125 average 112.5 and give 112.
int TVTreeColumns::GetScrollWidth() const {
    int count = 0;
    double sum = 0;
    for (const auto& column : items_) {
        if (column->options_.Contains(coVisible) && !column->options_.Contains(coFixed)) {
            ++count;
            sum += column->width_;
        }
    }
    if (count == 0) return static_cast<int>(header_.Treeview().Indent());
    return static_cast<int>(std::nearbyint(sum / count));
}

// Finds the visible column under a point by adding up widths in display order; a column covers its
// left edge but not its right one. Both bounds are meaningful only when a column is returned.
TColumnIndex TVTreeColumns::GetColumnAndBounds(TPoint point, int& left, int& right, bool relative) const {
    const TBaseVTree& tree = header_.Treeview();
    if (point.X < 0 || point.Y < 0 || point.Y > tree.Height()) return InvalidColumn;
    const int shift = RightToLeftShift();
    // Right to left, the empty space left of narrow columns is no column's,
    // as the space right of them is left to right.
    if (point.X < shift) return InvalidColumn;
    int start = shift;
    // Only points beyond the fixed columns are shifted by the scroll offset. With a fixed column
    // of 100, an offset of 30 and a next column of 80, X = 120 starts at -30, passes 70 and hits
    // the range 70 to 150.
    if (relative && point.X > GetVisibleFixedWidth()) start -= tree.EffectiveOffsetX();
    for (TColumnIndex index : positionToIndex_) {
        const TVTreeColumn& column = *items_[static_cast<std::size_t>(index)];
        if (!column.options_.Contains(coVisible)) continue;
        left = start;
        start += column.width_;
        if (point.X < start) {
            right = start;
            return index;
        }
    }
    return InvalidColumn;
}

TColumnIndex TVTreeColumns::ColumnFromPosition(TPoint point, bool relative) const {
    int left = 0;
    int right = 0;
    return GetColumnAndBounds(point, left, right, relative);
}

// Takes a slot in the display order, not a pixel. A slot past the end gives NoColumn, which
// SetPosition relies on when it looks beyond the last column.
TColumnIndex TVTreeColumns::ColumnFromPosition(std::uint32_t positionIndex) const {
    if (positionIndex >= positionToIndex_.size()) return NoColumn;
    return positionToIndex_[positionIndex];
}

void TVTreeColumns::GetColumnBounds(TColumnIndex column, int& left, int& right) const {
    // A negative index stands for no particular column and yields the whole client width.
    if (column < 0) {
        left = 0;
        right = header_.Treeview().ClientWidth();
        return;
    }
    left = (*this)[column].Left() + RightToLeftShift();
    right = left + (*this)[column].Width();
}

int TVTreeColumns::RightToLeftShift() const {
    // Right to left, columns narrower than the tree stand at its right edge.
    TBaseVTree& tree = header_.Treeview();
    return tree.UseRightToLeftReading() ? tree.RightToLeftScrollOffset(true) : 0;
}

bool TVTreeColumns::VisibleAllowed(TColumnIndex column, bool considerAllowFocus) const {
    const TVTColumnOptions options = (*this)[column].options_;
    return options.Contains(coVisible) && (!considerAllowFocus || options.Contains(coAllowFocus));
}

TColumnIndex TVTreeColumns::GetFirstVisibleColumn(bool considerAllowFocus) const {
    for (TColumnIndex index : positionToIndex_)
        if (VisibleAllowed(index, considerAllowFocus)) return index;
    return InvalidColumn;
}

TColumnIndex TVTreeColumns::GetLastVisibleColumn(bool considerAllowFocus) const {
    for (std::size_t p = positionToIndex_.size(); p-- > 0;)
        if (VisibleAllowed(positionToIndex_[p], considerAllowFocus)) return positionToIndex_[p];
    return InvalidColumn;
}

// Steps by display position and does not skip hidden columns. It needs position_ and
// positionToIndex_ to agree, which UpdatePositions ensures.
TColumnIndex TVTreeColumns::GetNextColumn(TColumnIndex column) const {
    if (!IsValidColumn(column)) return InvalidColumn;
    const std::uint32_t position = (*this)[column].position_ + 1;
    return position < positionToIndex_.size() ? positionToIndex_[position] : InvalidColumn;
}

TColumnIndex TVTreeColumns::GetPreviousColumn(TColumnIndex column) const {
    if (!IsValidColumn(column)) return InvalidColumn;
    const std::uint32_t position = (*this)[column].position_;
    return position > 0 ? positionToIndex_[position - 1] : InvalidColumn;
}

TColumnIndex TVTreeColumns::GetNextVisibleColumn(TColumnIndex column, bool considerAllowFocus) const {
    // The step comes before the test, so the starting column is not returned itself. The loop ends
    // because stepping past the last column gives InvalidColumn.
    do column = GetNextColumn(column);
    while (column != InvalidColumn && !VisibleAllowed(column, considerAllowFocus));
    return column;
}

TColumnIndex TVTreeColumns::GetPreviousVisibleColumn(TColumnIndex column, bool considerAllowFocus) const {
    do column = GetPreviousColumn(column);
    while (column != InvalidColumn && !VisibleAllowed(column, considerAllowFocus));
    return column;
}

std::vector<TColumnIndex> TVTreeColumns::GetVisibleColumns() const {
    std::vector<TColumnIndex> result;
    for (TColumnIndex index : positionToIndex_)
        if (VisibleAllowed(index, false)) result.push_back(index);
    return result;
}

// The target is clamped first, so the animation does not run towards a width outside the column's
// own limits. Either the header's or the column's option turns the animation off.
void TVTreeColumns::AnimatedResize(TColumnIndex column, int newWidth) {
    if (!IsValidColumn(column)) return;
    TVTreeColumn& item = (*this)[column];
    newWidth = std::clamp(newWidth, item.minWidth_, std::max(item.minWidth_, item.maxWidth_));
    if (newWidth == item.width_) return;
    if (!header_.Options().Contains(hoDisableAnimatedResize) && !item.Options().Contains(coDisableAnimatedResize))
        header_.Treeview().AnimateColumnResize(column, newWidth);
    // Sets the final width with or without an animation and applies the fixed-area limits and
    // notifications, which the clamp above does not cover.
    item.SetWidth(newWidth);
}

// ---------------------------------------------------------------------------
// copying and streams

void TVTreeColumns::Assign(const TVTreeColumns& source) {
    // The batch keeps the setters called by each column's Assign from updating a half-built
    // collection.
    BeginUpdate();
    items_.clear();
    for (const auto& column : source.items_) {
        items_.push_back(factory_(*this));
        items_.back()->Assign(*column);
    }
    // Replaces the order that the columns' SetPosition calls produced along the way with the exact
    // one of the source.
    positionToIndex_ = source.positionToIndex_;
    needPositionsFix_ = false;
    EndUpdate();
    // Forced, because an outer batch may still be open and EndUpdate would then leave the left
    // edges stale.
    UpdatePositions(true);
}

bool TVTreeColumns::Equals(const TVTreeColumns& other) const {
    if (Count() != other.Count() || positionToIndex_ != other.positionToIndex_) return false;
    for (int i = 0; i < Count(); ++i)
        if (!(*this)[i].Equals(other[i])) return false;
    return true;
}

// Writes the count, the columns by index, the display order and the default width. The loader
// reads one order entry for each column, so the array must be fitted to items_ before saving.
void TVTreeColumns::SaveToStream(cl::Stream& stream) const {
    stream.WriteInt32(Count());
    if (Count() > 0) {
        for (const auto& column : items_) column->SaveToStream(stream);
        for (TColumnIndex index : positionToIndex_) stream.WriteInt32(index);
    }
    stream.WriteInt32(defaultWidth_);
}

void TVTreeColumns::LoadFromStream(cl::Stream& stream, int version) {
    Clear();
    // Each column needs at least 48 + 4 = 52 bytes, so 520 remaining bytes allow ten at most. A
    // larger count fails before any column is created.
    const std::int32_t count = stream.ReadInt32();
    // A column needs at least its record and its position entry.
    if (count < 0 || count > stream.Remaining() / (MinimumColumnRecord + 4)) throw cl::EReadError(u"Stream read error");
    if (count > 0) {
        BeginUpdate();
        // A half-read list is dropped without the change notification.
        auto dropHalfRead = cl::MakeScopeGuard([this] {
            items_.clear();
            positionToIndex_.clear();
            --updateCount_;
        });
        for (std::int32_t i = 0; i < count; ++i) {
            items_.push_back(factory_(*this));
            items_.back()->LoadFromStream(stream, version);
        }
        std::vector<TColumnIndex> positions(static_cast<std::size_t>(count));
        for (TColumnIndex& entry : positions) entry = stream.ReadInt32();
        // The order must name each column exactly once, so its sorted copy has to read 0, 1, 2 and
        // so on. [2,0,1] passes; [0,0,2] fails at the second entry. Later code indexes items_ with
        // these values unchecked.
        std::vector<TColumnIndex> sorted = positions;
        std::sort(sorted.begin(), sorted.end());
        for (std::int32_t i = 0; i < count; ++i)
            if (sorted[static_cast<std::size_t>(i)] != i) throw cl::EReadError(u"Stream read error");
        positionToIndex_ = positions;
        // Dismissed before EndUpdate, since both lower updateCount_ and the guard would otherwise
        // also drop the finished list.
        dropHalfRead.Dismiss();
        EndUpdate();
        UpdatePositions(true);
    }
    // Streams before version 5 end without this value, and the present default width stays.
    if (version >= 5) defaultWidth_ = stream.ReadInt32();
}

} // namespace tv
