/*
 * Keeps a tree's header consistent while its height, options, columns and stream data change.
 * Height requests pass through the pixel and percentage limits before the frame and the tree are
 * refreshed; without a window they are stored and marked with hsNeedScaling. RescaleFixedArea
 * applies the limits again and hands any surplus or shortage of fixed width to ResizeColumns,
 * which spreads it over the matching columns. The flags in states_ tell the methods which
 * operation is running, so that nested calls skip work the outer one does itself. Loading reads
 * into local variables first and restores the columns if reading fails.
 */
#include "treeview/columns/TVTHeader.h"

#include "classlib/core/Exception.h"
#include "classlib/io/MemoryStream.h"
#include "classlib/io/Stream.h"
#include "classlib/text/Utf8.h"
#include "treeview/core/TBaseVTree.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tv {

namespace {

// Written by SaveToStream and also passed when LoadFromStream puts its saved columns back, so it
// has to describe the column data that columns_->SaveToStream writes now.
constexpr std::int32_t HeaderStreamVersion = 6;

[[noreturn]] void CorruptHeaderStream() {
    throw cl::EReadError(u"Stream read error");
}

// Checks the number before the caller casts it, so that an enum or a percentage never receives a
// value outside its range.
std::int32_t ReadRange(cl::Stream& stream, std::int32_t low, std::int32_t high) {
    const std::int32_t value = stream.ReadInt32();
    if (value < low || value > high) CorruptHeaderStream();
    return value;
}

} // namespace

// The columns are created before height_ and the other fields declared after columns_ are
// initialized, so the TVTreeColumns constructor must not use those fields through its reference.
// The handler captures this, which stays valid because the header cannot be copied.
TVTHeader::TVTHeader(TBaseVTree& owner) : owner_(owner), columns_(std::make_unique<TVTreeColumns>(*this)) {
    constraints_.OnChange = [this] { ConstraintsChanged(); };
}

TVTHeader::~TVTHeader() = default;

bool TVTHeader::AllowFocus(TColumnIndex column) const {
    // The validity check comes first because the index operator may only be reached with an
    // existing column.
    return columns_->IsValidColumn(column) && (*columns_)[column].Options().Contains(coAllowFocus);
}

// Percentages refer to client area plus header and win over the pixel limits. With a client height
// of 383 and a header of 17 the total is 400; a maximum of 2 percent gives 8, so even a minHeight_
// of 10 yields and a request for 17 ends as 8. A minimum percentage can likewise lift the result
// above maxHeight_. A percentage of 0 takes no part.
int TVTHeader::ClampedHeight(int value) const {
    const std::int64_t total = static_cast<std::int64_t>(owner_.ClientHeight()) + height_;
    std::int64_t lower = minHeight_;
    std::int64_t upper = maxHeight_;
    if (constraints_.MaxHeightPercent() > 0)
        lower = std::min<std::int64_t>(total * constraints_.MaxHeightPercent() / 100, minHeight_);
    if (constraints_.MinHeightPercent() > 0)
        upper = std::max<std::int64_t>(total * constraints_.MinHeightPercent() / 100, maxHeight_);
    std::int64_t result = std::min(std::max<std::int64_t>(value, lower), upper);
    if (constraints_.MinHeightPercent() > 0) result = std::max(result, total * constraints_.MinHeightPercent() / 100);
    if (constraints_.MaxHeightPercent() > 0) result = std::min(result, total * constraints_.MaxHeightPercent() / 100);
    return static_cast<int>(result);
}

void TVTHeader::SetHeight(int value) {
    // Without a window the limits wait for the next rescaling of the fixed area.
    if (!owner_.HandleAllocated()) {
        height_ = value;
        states_.Include(hsNeedScaling);
        return;
    }
    value = ClampedHeight(value);
    // The comparison follows the clamping, so a request that the limits turn back into the current
    // height causes no repaint.
    if (value == height_) return;
    height_ = value;
    // A rescaling of the fixed area lays out the frame itself once it is done.
    if (!owner_.Loading() && !states_.Contains(hsScaling)) RefreshHeaderFrame();
    owner_.Invalidate();
    owner_.Update();
}

// The height follows the default for as long as both are equal. The comparison therefore has to
// happen before defaultHeight_ is overwritten.
void TVTHeader::SetDefaultHeight(int value) {
    value = std::clamp(value, minHeight_, std::max(minHeight_, maxHeight_));
    if (height_ == defaultHeight_) SetHeight(value);
    defaultHeight_ = value;
}

// A minimum above maxHeight_ is cut to it, while SetMaxHeight raises a maximum that is too low.
// Thus minHeight_ never passes maxHeight_. Setting the current height again applies the new limit
// to it.
void TVTHeader::SetMinHeight(int value) {
    value = std::min(std::max(value, 0), maxHeight_);
    minHeight_ = value;
    SetHeight(height_);
}

void TVTHeader::SetMaxHeight(int value) {
    maxHeight_ = std::max(value, minHeight_);
    SetHeight(height_);
}

void TVTHeader::SetOptions(TVTHeaderOptions value) {
    // Joins the options switched on with those switched off, so the tests below react to a change
    // in either direction.
    const TVTHeaderOptions changed = (value - options_) + (options_ - value);
    options_ = value;
    if (changed.Contains(hoAutoResize) && columns_->Count() > 0) {
        columns_->AdjustAutoSize(InvalidColumn);
        owner_.ColumnsChanged();
    }
    if (changed.Contains(hoVisible) && !owner_.Loading() && owner_.HandleAllocated()) RefreshHeaderFrame();
    if (!owner_.Loading() && owner_.HandleAllocated()) owner_.Invalidate();
}

void TVTHeader::SetAutoSizeIndex(TColumnIndex value) {
    if (value == autoSizeIndex_) return;
    autoSizeIndex_ = value;
    // The new index has to be stored before this call, since the adjustment is asked for on behalf
    // of the whole header and is given no index of its own.
    if (options_.Contains(hoAutoResize)) columns_->AdjustAutoSize(InvalidColumn);
}

void TVTHeader::SetMainColumn(TColumnIndex value) {
    // While the tree loads, the value is kept unchecked, because the columns it would be checked
    // against may not be there yet.
    if (owner_.Loading()) {
        mainColumn_ = value;
        return;
    }
    // An empty list is handled apart because std::clamp needs a lower bound that does not exceed
    // the upper one, and here they would be 0 and -1.
    value = columns_->Count() == 0 ? NoColumn : std::clamp(value, 0, columns_->Count() - 1);
    if (value == mainColumn_) return;
    mainColumn_ = value;
    owner_.MainColumnSwitched();
    // Without extended focus the focused column has to follow the main column. The field is
    // written directly, without a focus change request.
    if (!owner_.TreeOptions().SelectionOptions().Contains(toExtendedFocus)) owner_.focusedColumn_ = value;
    owner_.Invalidate();
}

void TVTHeader::SetSortColumn(TColumnIndex value) {
    if (owner_.Loading()) {
        sortColumn_ = value;
        return;
    }
    // NoColumn is the lower bound, so sorting by no column remains possible; an index past the end
    // becomes the last column.
    value = std::clamp(value, NoColumn, columns_->Count() - 1);
    if (value == sortColumn_) return;
    sortColumn_ = value;
    owner_.Invalidate();
    // Within an update block only the new column is recorded here and no sort is started.
    if (owner_.TreeOptions().AutoOptions().Contains(toAutoSort) && owner_.UpdateCount() == 0)
        owner_.SortTree(sortColumn_, sortDirection_, true);
}

void TVTHeader::SetSortDirection(TSortDirection value) {
    if (value == sortDirection_) return;
    sortDirection_ = value;
    owner_.Invalidate();
    if (owner_.TreeOptions().AutoOptions().Contains(toAutoSort) && owner_.UpdateCount() == 0)
        owner_.SortTree(sortColumn_, sortDirection_, true);
}

// An explicitly set font ends the following of the tree's font. Callers that want both have to
// call SetParentFont afterwards, as Assign does.
void TVTHeader::SetFont(const TVTHeaderFont& value) {
    font_ = value;
    parentFont_ = false;
}

void TVTHeader::ParentFontChanged(const TVTHeaderFont& font) {
    if (!parentFont_ || font == font_) return;
    // Written directly, because SetFont would clear parentFont_ and the header would miss the next
    // change of the tree's font.
    font_ = font;
    if (!owner_.Loading() && owner_.HandleAllocated() && options_.Contains(hoVisible)) owner_.RedrawTreeFrame();
}

// The product is formed in 64 bits and the quotient is cut toward zero: a height of -11 scaled by
// 144/96 gives -16. A divider of 0 changes nothing.
void TVTHeader::ScaleHeaderFont(int multiplier, int divider) {
    if (divider != 0) font_.Height = static_cast<int>(static_cast<std::int64_t>(font_.Height) * multiplier / divider);
}

// Corrects the index without notifying the tree or repainting, unlike SetMainColumn, which makes
// it usable in the middle of a failed load.
void TVTHeader::ClampMainColumn() {
    if (columns_->Count() == 0)
        mainColumn_ = NoColumn;
    else
        mainColumn_ = std::clamp(mainColumn_, 0, columns_->Count() - 1);
}

void TVTHeader::ConstraintsChanged() {
    // The flag is set first, so that the request stays pending if there is no window or
    // RescaleFixedArea returns early.
    states_.Include(hsNeedScaling);
    if (owner_.HandleAllocated()) RescaleFixedArea();
}

// ---------------------------------------------------------------------------
// distributing width changes

int TVTHeader::ResizeColumns(int changeBy, TColumnIndex rangeStartCol, TColumnIndex rangeEndCol,
                             TVTColumnOptions options) {
    // The range is cut to the existing columns; an empty range or a change of 0 answers 0 without
    // touching a column.
    if (changeBy == 0 || columns_->Count() == 0) return 0;
    rangeStartCol = std::max(rangeStartCol, 0);
    rangeEndCol = std::min(rangeEndCol, columns_->Count() - 1);
    if (rangeStartCol > rangeEndCol) return 0;
    const bool growing = changeBy > 0;
    const int sign = growing ? 1 : -1;
    const TColumnIndex start = growing ? rangeStartCol : rangeEndCol;
    // The distribution is worked out on copies. The columns get their final widths in one pass at
    // the end, not one SetWidth per round.
    std::vector<int> widths(static_cast<std::size_t>(columns_->Count()));
    std::vector<int> limits(widths.size());
    std::vector<bool> matching(widths.size());
    for (TColumnIndex i = 0; i < columns_->Count(); ++i) {
        const TVTreeColumn& column = (*columns_)[i];
        widths[i] = column.Width();
        limits[i] = growing ? column.MaxWidth() : column.MinWidth();
        matching[i] = i >= rangeStartCol && i <= rangeEndCol && column.Options().ContainsAll(options);
    }
    // The pixels a column can still take in the current direction, positive for growing and
    // shrinking alike. A column already beyond its limit gives a negative number and is left out.
    auto room = [&](TColumnIndex i) { return growing ? limits[i] - widths[i] : widths[i] - limits[i]; };
    std::int64_t toGo = std::abs(static_cast<std::int64_t>(changeBy));
    std::int64_t applied = 0;
    while (toGo >= 1) {
        std::int64_t totalRoom = 0;
        int count = 0;
        for (TColumnIndex i = rangeStartCol; i <= rangeEndCol; ++i) {
            if (matching[i] && room(i) > 0) {
                totalRoom += room(i);
                ++count;
            }
        }
        if (!growing && states_.Contains(hsScaling) && totalRoom < std::abs(changeBy)) {
            // While rescaling, the widest column gives up a tenth of its
            // limit until the change fits.
            TColumnIndex widest = InvalidColumn;
            for (TColumnIndex i = rangeStartCol; i <= rangeEndCol; ++i)
                if (matching[i] && (widest == InvalidColumn || widths[i] > widths[widest])) widest = i;
            // The test for more than 10 makes each cut at least one pixel, so this branch cannot
            // repeat forever: a limit of 50 falls to 45, then 41, and so on. Once it is down to
            // 10, the change is spread over whatever room there is.
            if (widest != InvalidColumn && limits[widest] > 10) {
                limits[widest] -= limits[widest] / 10;
                continue;
            }
        }
        if (count == 0) break;
        // What exceeds the total room is dropped here. A column with less room than its share
        // leaves the difference for the next round: with rooms of 2 and 20 and a change of 10, the
        // first round gives 2 and 5, the second gives the remaining 3 to the other column.
        toGo = std::min(toGo, totalRoom);
        const std::int64_t share = toGo / count;
        const std::int64_t rest = toGo % count;
        for (TColumnIndex i = rangeStartCol; i <= rangeEndCol; ++i) {
            if (!matching[i] || room(i) <= 0) continue;
            const std::int64_t step = std::min<std::int64_t>(share, room(i));
            widths[i] += static_cast<int>(sign * step);
            toGo -= step;
            applied += step;
        }
        // The odd pixels go one by one to columns that did not get one the
        // last time in this direction, so repeated resizes spread them.
        std::int64_t bonus = std::min(rest, toGo);
        bool restarted = false;
        // Growing 3 roomy columns by 10 gives each 3 and one pixel is left. With no marks set the
        // first column gets it and is marked, the next such call serves the second. When a scan
        // finds too few takers, all marks are flipped and the range is scanned once more.
        // Shrinking runs from the right and takes pixels from marked columns, clearing their
        // marks.
        for (TColumnIndex i = start; bonus > 0;) {
            if (i < rangeStartCol || i > rangeEndCol) {
                if (restarted) break;
                for (TColumnIndex j = rangeStartCol; j <= rangeEndCol; ++j)
                    if (matching[j]) (*columns_)[j].SetBonusPixel(!(*columns_)[j].BonusPixel());
                restarted = true;
                i = start;
                continue;
            }
            TVTreeColumn& column = (*columns_)[i];
            if (matching[i] && room(i) > 0 && column.BonusPixel() != growing) {
                widths[i] += sign;
                column.SetBonusPixel(growing);
                --bonus;
                --toGo;
                ++applied;
            }
            i += sign;
        }
        // With a share of 0 and no odd pixel placed, the round changed nothing, and a further one
        // would not either.
        if (share == 0 && bonus == rest && rest > 0) break;
    }
    states_.Include(hsResizing);
    for (TColumnIndex i = rangeStartCol; i <= rangeEndCol; ++i)
        if (matching[i]) (*columns_)[i].SetWidth(widths[i]);
    states_.Exclude(hsResizing);
    return static_cast<int>(sign * applied);
}

void TVTHeader::UpdateSpringColumns() {
    const int headerWidth = owner_.ClientWidth();
    // The first call only records the width, as there is nothing to compare it with. The width is
    // also recorded with hoAutoSpring off, so switching it on later does not replay older changes.
    if (options_.Contains(hoAutoSpring) && lastWidth_ != 0) {
        const int difference = headerWidth - lastWidth_;
        if (difference != 0) {
            int springs = 0;
            for (int i = 0; i < columns_->Count(); ++i)
                if ((*columns_)[i].Options().ContainsAll({coAutoSpring, coVisible})) ++springs;
            if (springs > 0) {
                const float part = static_cast<float>(std::abs(difference)) / static_cast<float>(springs);
                float remaining = static_cast<float>(std::abs(difference));
                const int sign = difference > 0 ? 1 : -1;
                for (int i = 0; i < columns_->Count() && remaining >= 0.0f; ++i) {
                    TVTreeColumn& column = (*columns_)[i];
                    if (!column.Options().ContainsAll({coAutoSpring, coVisible})) continue;
                    // Fractions are carried over in the column, since widths are whole pixels. A
                    // change of 5 over 2 springs gives each 2.5: the width moves by 2 and 0.5 is
                    // kept. The next change of 5 makes it 3, and the width moves by 3.
                    const float rest = column.SpringRest() + part;
                    if (rest >= 1.0f) column.SetWidth(column.Width() + sign * static_cast<int>(std::trunc(rest)));
                    column.SetSpringRest(rest - std::trunc(rest));
                    remaining -= part;
                }
            }
        }
    }
    lastWidth_ = headerWidth;
}

void TVTHeader::RescaleFixedArea() {
    // These returns leave hsNeedScaling set, so a pending rescaling is not forgotten.
    if (owner_.Loading() || owner_.Destroying() || states_.Contains(hsLoading) || !owner_.HandleAllocated()) return;
    // Has to be set before SetHeight, which then leaves the frame to this method, and before
    // ResizeColumns, which may then go below the minimum widths in its calculation.
    states_.Include(hsScaling);
    SetHeight(height_);
    // A new size of the window gives the header a new width even when its
    // height stays.
    RefreshHeaderFrame();
    if (constraints_.MinWidthPercent() > 0 || constraints_.MaxWidthPercent() > 0) {
        for (int i = 0; i < columns_->Count(); ++i) {
            TVTreeColumn& column = (*columns_)[i];
            // Fixed columns are first brought up to their minimum width, so that the sum below
            // starts from permitted widths.
            if (column.Options().ContainsAll({coVisible, coFixed}) && column.Width() < column.MinWidth())
                column.StoreWidth(column.MinWidth());
        }
        const int fixedWidth = columns_->GetVisibleFixedWidth();
        const int clientWidth = owner_.ClientWidth();
        const int minFixed = clientWidth * constraints_.MinWidthPercent() / 100;
        const int maxFixed = clientWidth * constraints_.MaxWidthPercent() / 100;
        // With a client width of 400 and a maximum of 50 percent, maxFixed is 200; fixed columns
        // of 260 are asked to give up 60. A limit of 0 percent is skipped, as it would otherwise
        // demand a width of 0.
        if (constraints_.MaxWidthPercent() > 0 && fixedWidth > maxFixed)
            ResizeColumns(maxFixed - fixedWidth, 0, columns_->Count() - 1, {coVisible, coFixed});
        else if (constraints_.MinWidthPercent() > 0 && fixedWidth < minFixed)
            ResizeColumns(minFixed - fixedWidth, 0, columns_->Count() - 1, {coVisible, coFixed});
        columns_->UpdatePositions();
    }
    states_ -= {hsScaling, hsNeedScaling};
}

void TVTHeader::RefreshHeaderFrame() {
    owner_.TreeFrameChanged();
    owner_.RecalcHeaderRect();
}

void TVTHeader::RestoreColumns() {
    // Runs from the last position to the first. Testing before the decrement lets the unsigned
    // counter reach 0 and handles an empty list.
    for (std::size_t p = columns_->PositionToIndex().size(); p-- > 0;) {
        TVTreeColumn& column = (*columns_)[columns_->PositionToIndex()[p]];
        if (column.Options().ContainsAll({coResizable, coVisible})) column.RestoreLastWidth();
    }
}

// ---------------------------------------------------------------------------
// copying and streams

void TVTHeader::Assign(const TVTHeader& source) {
    // The order matters: columns come before the main and sort column, which are clamped to their
    // count, constraints before the height they limit, and the font before SetParentFont, because
    // SetFont clears that flag.
    SetAutoSizeIndex(source.autoSizeIndex_);
    SetBackground(source.background_);
    columns_->Assign(*source.columns_);
    SetFont(source.font_);
    constraints_.Assign(source.constraints_);
    SetHeight(source.height_);
    SetMainColumn(source.mainColumn_);
    SetOptions(source.options_);
    SetParentFont(source.parentFont_);
    SetSortColumn(source.sortColumn_);
    SetSortDirection(source.sortDirection_);
    SetStyle(source.style_);
    RescaleFixedArea();
}

// The order and number of fields form the format and have to match LoadFromStream. The leading -1
// tells the reader that a version number follows.
void TVTHeader::SaveToStream(cl::Stream& stream) const {
    stream.WriteInt32(-1);
    stream.WriteInt32(HeaderStreamVersion);
    columns_->SaveToStream(stream);
    stream.WriteInt32(autoSizeIndex_);
    stream.WriteInt32(background_);
    stream.WriteInt32(height_);
    stream.WriteInt32(options_.Bits());
    stream.WriteInt32(Ordinal(style_));
    stream.WriteInt32(font_.Color);
    stream.WriteInt32(font_.Height);
    const cl::astring name = cl::Utf8Encode(font_.Name);
    // The length counts the bytes of the UTF-8 form, not characters, because the reader fetches
    // that many bytes.
    stream.WriteInt32(static_cast<std::int32_t>(name.size()));
    stream.WriteBytes(name);
    stream.WriteInt32(Ordinal(font_.Pitch) & 0x7F);
    stream.WriteInt32(static_cast<std::int32_t>(font_.Style.Bits()));
    stream.WriteInt32(mainColumn_);
    stream.WriteInt32(sortColumn_);
    stream.WriteInt32(Ordinal(sortDirection_));
    stream.WriteInt32(parentFont_ ? 1 : 0);
    stream.WriteInt32(maxHeight_);
    stream.WriteInt32(minHeight_);
    stream.WriteInt32(defaultHeight_);
    stream.WriteInt32(constraints_.MaxHeightPercent());
    stream.WriteInt32(constraints_.MaxWidthPercent());
    stream.WriteInt32(constraints_.MinHeightPercent());
    stream.WriteInt32(constraints_.MinWidthPercent());
}

void TVTHeader::LoadFromStream(cl::Stream& stream) {
    states_.Include(hsLoading);
    const TVTHeaderOptions savedOptions = options_;
    // A load that fails part-way puts the columns back as they were, so that
    // the main column and the rest of the header still fit them.
    cl::MemoryStream savedColumns;
    columns_->SaveToStream(savedColumns);
    // Empty options keep header features such as hoAutoResize from acting on columns that are only
    // partly read.
    options_ = {};
    // Runs on success and on failure alike. It holds references, so savedColumns has to be
    // declared before it to outlive it. Both try blocks are needed because an exception leaving a
    // destructor ends the program.
    struct LoadEnd {
        TVTHeader& header;
        TVTHeaderOptions savedOptions;
        cl::MemoryStream& savedColumns;
        bool finished = false;
        ~LoadEnd() {
            if (!finished) {
                header.options_ = savedOptions;
                try {
                    savedColumns.SetPosition(0);
                    header.columns_->LoadFromStream(savedColumns, HeaderStreamVersion);
                } catch (...) {
                    header.columns_->Clear();
                }
                header.ClampMainColumn();
            }
            header.states_.Exclude(hsLoading);
            try {
                header.owner_.DoColumnResize(NoColumn);
            } catch (...) {
                // A handler error must not replace the error of the load.
            }
        }
    } end{*this, savedOptions, savedColumns};

    int version = -1;
    const std::int32_t first = stream.ReadInt32();
    // A first number that is not negative already belongs to the column data. It is given back by
    // stepping 4 bytes back, and version stays -1.
    if (first >= 0)
        stream.Seek(-4, cl::SeekOrigin::Current);
    else
        version = stream.ReadInt32();
    columns_->LoadFromStream(stream, version);
    const std::int32_t autoSizeIndex = stream.ReadInt32();
    const TColor background = stream.ReadInt32();
    const std::int32_t height = stream.ReadInt32();
    const auto options = TVTHeaderOptions::FromBits(static_cast<std::uint16_t>(stream.ReadInt32()));
    const auto style = static_cast<TVTHeaderStyle>(ReadRange(stream, 0, Ordinal(hsXPStyle)));
    TVTHeaderFont font;
    font.Color = stream.ReadInt32();
    font.Height = stream.ReadInt32();
    const std::int32_t nameLength = stream.ReadInt32();
    // Checked before the read, so a damaged length cannot ask for more bytes than the stream still
    // holds.
    if (nameLength < 0 || nameLength > stream.Remaining()) CorruptHeaderStream();
    font.Name = cl::Utf8Decode(stream.ReadBytes(static_cast<std::size_t>(nameLength)));
    font.Pitch = static_cast<TFontPitch>(ReadRange(stream, 0, Ordinal(fpFixed)));
    font.Style = cl::TFontStyles::FromBits(static_cast<std::uint64_t>(ReadRange(stream, 0, 15)));
    // Streams without these fields keep the header's current values, which are then passed through
    // the setters again.
    TColumnIndex mainColumn = mainColumn_;
    TColumnIndex sortColumn = sortColumn_;
    TSortDirection sortDirection = sortDirection_;
    if (version >= 1) {
        mainColumn = stream.ReadInt32();
        sortColumn = stream.ReadInt32();
        sortDirection = static_cast<TSortDirection>(ReadRange(stream, 0, Ordinal(sdDescending)));
    }
    if (version >= 5) {
        const bool parentFont = stream.ReadInt32() != 0;
        const std::int32_t maxHeight = stream.ReadInt32();
        const std::int32_t minHeight = std::max(stream.ReadInt32(), 0);
        const std::int32_t defaultHeight = stream.ReadInt32();
        const auto maxHeightPercent = static_cast<std::uint8_t>(ReadRange(stream, 0, 100));
        const auto maxWidthPercent = static_cast<std::uint8_t>(ReadRange(stream, 0, 100));
        const auto minHeightPercent = static_cast<std::uint8_t>(ReadRange(stream, 0, 100));
        const auto minWidthPercent = static_cast<std::uint8_t>(ReadRange(stream, 0, 100));
        // Everything is read: only now does the header change.
        parentFont_ = parentFont;
        // The maximum is raised to the minimum if necessary, which also gives std::clamp below a
        // valid pair of bounds.
        maxHeight_ = std::max(maxHeight, minHeight);
        minHeight_ = minHeight;
        defaultHeight_ = std::clamp(defaultHeight, minHeight_, maxHeight_);
        auto onChange = std::move(constraints_.OnChange);
        // Maximum goes before minimum, so a contradictory pair is settled by the minimum: 20 and
        // 30 from the stream end as 30 and 30.
        constraints_.SetMaxHeightPercent(maxHeightPercent);
        constraints_.SetMaxWidthPercent(maxWidthPercent);
        constraints_.SetMinHeightPercent(minHeightPercent);
        constraints_.SetMinWidthPercent(minWidthPercent);
        constraints_.OnChange = std::move(onChange);
    }
    // SetOptions compares with options_, so the former set has to be back by then; against the
    // empty set, unchanged options would count as changed.
    options_ = savedOptions;
    // From here on the loaded columns stay, even if one of the setters below throws.
    end.finished = true;
    SetAutoSizeIndex(autoSizeIndex);
    SetBackground(background);
    SetHeight(height);
    SetOptions(options);
    SetStyle(style);
    SetFont(font);
    // Needs the loaded columns, as the index is clamped to their count unless the tree itself is
    // loading.
    SetMainColumn(mainColumn);
    SetSortColumn(sortColumn);
    SetSortDirection(sortDirection);
}

} // namespace tv
