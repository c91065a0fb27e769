/*
 * Holds the state of one header column and turns changes to it into width limits, display order
 * and repaint requests. A typical setter returns on an equal value, stores the new one and calls
 * Changed, which hands the column to the owning collection unless a batch is open. Width and
 * position involve the other columns too, so those setters work on the collection's order array
 * and on the header's fixed-area and auto-size rules. Loading from a stream writes the fields
 * directly, without notifications, and relies on reading them in the order in which saving wrote
 * them.
 */
#include "treeview/columns/TVTreeColumn.h"

#include "classlib/core/Exception.h"
#include "classlib/io/Stream.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/columns/TVTreeColumns.h"
#include "treeview/core/TBaseVTree.h"

#include <algorithm>

namespace tv {

namespace {

[[noreturn]] void CorruptColumnStream() {
    throw cl::EReadError(u"Stream read error");
}

// The length counts UTF-16 units, not bytes, and is checked before the string is allocated, so a
// corrupt count cannot request a huge buffer. The doubling is done in 64 bits because a length of
// 0x40000000 times two would overflow an int32.
cl::ustring ReadCountedText(cl::Stream& stream) {
    const std::int32_t length = stream.ReadInt32();
    // Each unit takes two bytes; a length the stream cannot hold is corrupt.
    if (length < 0 || static_cast<std::int64_t>(length) * 2 > stream.Remaining()) CorruptColumnStream();
    cl::ustring text(static_cast<std::size_t>(length), u'\0');
    for (char16_t& unit : text) unit = static_cast<char16_t>(stream.ReadUInt16());
    return text;
}

void WriteCountedText(cl::Stream& stream, const cl::ustring& text) {
    stream.WriteInt32(static_cast<std::int32_t>(text.size()));
    for (char16_t unit : text) stream.WriteUInt16(static_cast<std::uint16_t>(unit));
}

// The count is the number of enumerators, so 0 to count - 1 pass and the literal at the call must
// grow with the enum. With a count of 3, a stored 3 is rejected before the cast.
template <typename E>
E ReadOrdinal(cl::Stream& stream, int count) {
    const std::int32_t value = stream.ReadInt32();
    if (value < 0 || value >= count) CorruptColumnStream();
    return static_cast<E>(value);
}

} // namespace

// position_ starts at the owner's current count, the slot the column gets when it is appended
// next: with three columns present it is 3. The column is not in the collection yet, so Index()
// would still give NoColumn here.
TVTreeColumn::TVTreeColumn(TVTreeColumns& owner)
    : owner_(owner), width_(owner.DefaultWidth()), position_(static_cast<std::uint32_t>(owner.Count())),
      lastWidth_(owner.DefaultWidth()) {}

TColumnIndex TVTreeColumn::Index() const {
    return owner_.IndexOf(*this);
}

// Inside a batch this does nothing, because the EndUpdate that closes the batch runs one update
// for the whole collection. Outside one, the owner recomputes the positions and invalidates this
// column's header.
void TVTreeColumn::Changed() {
    if (!owner_.Updating()) owner_.Update(this);
}

int TVTreeColumn::Left() const {
    if (options_.Contains(coVisible) && options_.Contains(coFixed)) return left_;
    return left_ - owner_.Header().Treeview().EffectiveOffsetX();
}

cl::TRect TVTreeColumn::GetRect() const {
    cl::TRect rect = owner_.Header().Treeview().HeaderRect();
    rect.Left += left_;
    rect.Right = rect.Left + width_;
    return rect;
}

void TVTreeColumn::SetText(const cl::ustring& value) {
    if (value == text_) return;
    text_ = value;
    Changed();
}

// Returns the width the column may take without changing anything. A column that is not both
// visible and fixed only obeys its own minimum and maximum; the inner max keeps the clamp bounds
// in order. A visible fixed column must also keep the whole fixed area within the header's
// percentages of the client width, where a percentage of 0 means no such limit.
int TVTreeColumn::LimitWidth(int requested) const {
    if (!(options_.Contains(coVisible) && options_.Contains(coFixed)))
        return std::clamp(requested, minWidth_, std::max(minWidth_, maxWidth_));
    TVTHeader& header = owner_.Header();
    TVTFixedAreaConstraints& constraints = header.FixedAreaConstraints();
    // Widths are summed and multiplied in 64 bits, since a client width times a percentage or a
    // sum of maximum widths can exceed an int.
    const std::int64_t clientWidth = header.Treeview().ClientWidth();
    std::int64_t sumMax = 0;
    std::int64_t sumMin = 0;
    for (int i = 0; i < owner_.Count(); ++i) {
        const TVTreeColumn& column = owner_[i];
        if (column.options_.Contains(coVisible) && column.options_.Contains(coFixed)) {
            sumMax += column.maxWidth_;
            sumMin += column.minWidth_;
        }
    }
    // This sum includes the column itself, so width_ - fixedWidth is minus the width of the other
    // fixed columns. Adding it turns a limit for the whole area into a limit for this column.
    const std::int64_t fixedWidth = owner_.GetVisibleFixedWidth();
    std::int64_t lower = sumMin;
    std::int64_t upper = sumMax;
    if (constraints.MaxWidthPercent() > 0) lower = std::min(clientWidth * constraints.MaxWidthPercent() / 100, sumMin);
    if (constraints.MinWidthPercent() > 0) upper = std::max(clientWidth * constraints.MinWidthPercent() / 100, sumMax);
    upper = std::min<std::int64_t>(upper + width_ - fixedWidth, maxWidth_);
    lower = std::max<std::int64_t>(lower + width_ - fixedWidth, minWidth_);
    std::int64_t result = std::min(std::max<std::int64_t>(requested, lower), upper);
    // The percentages are applied after the column's own limits, the maximum last, so that one
    // wins. With a client width of 400, a maximum of 50 percent and fixed columns of 100 and 80, a
    // request of 150 for the first becomes 200 + 100 - 180 = 120, and the area ends at exactly
    // 200.
    if (constraints.MinWidthPercent() > 0)
        result = std::max(result, clientWidth * constraints.MinWidthPercent() / 100 + width_ - fixedWidth);
    if (constraints.MaxWidthPercent() > 0)
        result = std::min(result, clientWidth * constraints.MaxWidthPercent() / 100 + width_ - fixedWidth);
    return static_cast<int>(result);
}

void TVTreeColumn::SetWidth(int value) {
    TVTHeader& header = owner_.Header();
    TBaseVTree& tree = header.Treeview();
    // While the header is scaling, the value is taken as it comes, without the limits.
    if (!header.States().Contains(hsScaling)) value = LimitWidth(value);
    if (value == width_) return;
    // The old width is kept before it is overwritten, so that RestoreLastWidth can go back to it.
    lastWidth_ = width_;
    if (!header.States().Contains(hsResizing)) bonusPixel_ = false;
    const TColumnIndex index = Index();
    const bool autoSized = header.Options().Contains(hoAutoResize) && index == header.AutoSizeIndex();
    // The auto-size column does not take the requested width: AdjustAutoSize below gives it
    // whatever the other visible columns leave free. Any other column stores its width and shifts
    // those after it.
    if (!autoSized) {
        width_ = value;
        owner_.UpdatePositions();
    }
    // During loading or a batch the resize notification is skipped, and the update that follows
    // brings the positions up to date.
    if (tree.Loading() || owner_.Updating()) return;
    if (header.Options().Contains(hoAutoResize)) owner_.AdjustAutoSize(index);
    tree.DoColumnResize(index);
}

// Moves the column within the display order and then lets it join or leave the fixed block
// according to its new neighbour. While the tree is loading only the number is stored; the order
// array is built from these numbers later by FixPositions.
void TVTreeColumn::SetPosition(std::uint32_t value) {
    TBaseVTree& tree = owner_.Header().Treeview();
    if (tree.Loading()) {
        position_ = value;
        return;
    }
    const std::uint32_t last = static_cast<std::uint32_t>(std::max(owner_.Count() - 1, 0));
    value = std::min(value, last);
    if (value != position_) {
        // The array must hold an entry for this column before its slot can be erased. Moving
        // column 0 from position 0 to 2 in [0,1,2,3] gives [1,2,3] after the erase and [1,2,0,3]
        // after the insert.
        owner_.FitPositionArray();
        const TColumnIndex index = Index();
        auto& positions = owner_.positionToIndex_;
        positions.erase(positions.begin() + position_);
        positions.insert(positions.begin() + value, index);
        position_ = value;
        Changed();
        if (!owner_.Updating()) tree.ColumnsChanged();
    }
    // The fixed columns stay together at the first positions.
    TColumnIndex neighbour = InvalidColumn;
    // A fixed column looks at its left neighbour and any other at its right one, and it takes over
    // that neighbour's coFixed. So a loose column dropped in front of a fixed one becomes fixed,
    // and a fixed column moved behind a loose one is released.
    if (options_.Contains(coFixed) && position_ > 0)
        neighbour = owner_.ColumnFromPosition(position_ - 1);
    else
        neighbour = owner_.ColumnFromPosition(position_ + 1);
    if (owner_.IsValidColumn(neighbour)) {
        TVTColumnOptions options = options_;
        options.Set(coFixed, owner_[neighbour].Options().Contains(coFixed));
        SetOptions(options);
    }
}

// Keeps 0 <= minWidth_ <= maxWidth_. Passing the current width through SetWidth applies the new
// limit at once: raising the minimum from 10 to 120 widens a loose column of 100 to 120.
void TVTreeColumn::SetMinWidth(int value) {
    value = std::max(value, 0);
    value = std::min(value, maxWidth_);
    if (value == minWidth_) return;
    minWidth_ = value;
    SetWidth(width_);
}

void TVTreeColumn::SetMaxWidth(int value) {
    value = std::max(value, minWidth_);
    if (value == maxWidth_) return;
    maxWidth_ = value;
    SetWidth(width_);
}

void TVTreeColumn::SetStyle(TVTreeColumnStyle value) {
    if (value == style_) return;
    style_ = value;
    Changed();
}

void TVTreeColumn::SetImageIndex(int value) {
    if (value == imageIndex_) return;
    imageIndex_ = value;
    Changed();
}

// An explicit mode ends the link to the parent, so the option is dropped with it. An equal value
// returns first and leaves the option as it was.
void TVTreeColumn::SetBiDiMode(TBiDiMode value) {
    if (value == bidiMode_) return;
    bidiMode_ = value;
    options_.Exclude(coParentBidiMode);
    Changed();
}

void TVTreeColumn::SetLayout(TVTHeaderColumnLayout value) {
    if (value == layout_) return;
    layout_ = value;
    Changed();
}

void TVTreeColumn::SetMargin(int value) {
    // A negative margin stands for the default of 4, as it does when loading.
    if (value < 0) value = 4;
    if (value == margin_) return;
    margin_ = value;
    Changed();
}

void TVTreeColumn::SetSpacing(int value) {
    if (value == spacing_) return;
    spacing_ = value;
    Changed();
}

// Works from the difference between the old and new sets, so the side effects run only for options
// that really change. The new set is stored first, because the calls below read options_ through
// the collection.
void TVTreeColumn::SetOptions(TVTColumnOptions value) {
    if (value == options_) return;
    const TVTColumnOptions added = value - options_;
    const TVTColumnOptions removed = options_ - value;
    options_ = value;
    TVTHeader& header = owner_.Header();
    TBaseVTree& tree = header.Treeview();
    if (added.Contains(coParentBidiMode)) bidiMode_ = bdLeftToRight;
    if (added.Contains(coParentColor)) color_ = clWindow;
    if (added.Contains(coAutoSpring)) springRest_ = 0.0f;
    if ((added + removed).Contains(coFixed) && options_.Contains(coVisible)) header.RescaleFixedArea();
    Changed();
    if (tree.Loading()) return;
    // Changed only invalidates this column's header. Showing, hiding or returning to the parent
    // colour affects the tree as a whole, so it is told separately, unless it is itself inside an
    // update.
    if (((added + removed).Contains(coVisible) || added.Contains(coParentColor)) && tree.UpdateCount() == 0)
        tree.ColumnsChanged();
}

void TVTreeColumn::SetAlignment(TAlignment value) {
    if (value == alignment_) return;
    alignment_ = value;
    Changed();
}

TAlignment TVTreeColumn::CaptionAlignment() const {
    return options_.Contains(coUseCaptionAlignment) ? captionAlignment_ : alignment_;
}

void TVTreeColumn::SetCaptionAlignment(TAlignment value) {
    // An equal value returns early only when the caption already has its own alignment. Otherwise
    // the call still matters, since it sets the option that separates the caption from alignment_.
    if (options_.Contains(coUseCaptionAlignment) && value == captionAlignment_) return;
    captionAlignment_ = value;
    options_.Include(coUseCaptionAlignment);
}

void TVTreeColumn::SetColor(TColor value) {
    if (value == color_) return;
    color_ = value;
    options_.Exclude(coParentColor);
    Changed();
}

void TVTreeColumn::SetCheckBox(bool value) {
    if (value == checkBox_) return;
    checkBox_ = value;
    Changed();
}

void TVTreeColumn::SetCheckType(TCheckType value) {
    if (value == checkType_) return;
    checkType_ = value;
    Changed();
}

void TVTreeColumn::SetCheckState(TCheckState value) {
    if (value == checkState_) return;
    checkState_ = value;
    Changed();
}

void TVTreeColumn::ParentBiDiModeChanged() {
    if (options_.Contains(coParentBidiMode) && bidiMode_ != bdLeftToRight) {
        bidiMode_ = bdLeftToRight;
        Changed();
    }
}

void TVTreeColumn::ParentColorChanged() {
    if (options_.Contains(coParentColor) && color_ != clWindow) {
        color_ = clWindow;
        Changed();
    }
}

// SetWidth records the width being left, so a second call goes back again: after 100 to 150, the
// first restores 100 and the next 150.
void TVTreeColumn::RestoreLastWidth() {
    owner_.AnimatedResize(Index(), lastWidth_);
}

void TVTreeColumn::Assign(const TVTreeColumn& source) {
    // With the options empty no parent or fixed-area rule fires while copying.
    const TVTColumnOptions ownOptions = options_;
    options_ = {};
    SetBiDiMode(source.bidiMode_);
    SetImageIndex(source.imageIndex_);
    SetLayout(source.layout_);
    // The maximum goes before the minimum because SetMinWidth caps at maxWidth_: with the default
    // maximum of 10000 still in place, a source minimum of 12000 would be cut.
    SetMargin(source.margin_);
    SetMaxWidth(source.maxWidth_);
    SetMinWidth(source.minWidth_);
    SetPosition(source.position_);
    SetSpacing(source.spacing_);
    SetStyle(source.style_);
    SetText(source.text_);
    SetHint(source.hint_);
    SetWidth(source.width_);
    SetAlignment(source.alignment_);
    // Stored directly, since SetCaptionAlignment would switch on coUseCaptionAlignment even if the
    // source does not use it.
    captionAlignment_ = source.CaptionAlignment();
    SetColor(source.color_);
    SetTag(source.tag_);
    // The column's own options return before SetOptions so that it compares the real old set with
    // the source's and runs the effects of what was gained or lost.
    options_ = ownOptions;
    SetOptions(source.options_);
    Changed();
}

// Compares the effective caption alignment, so an unused captionAlignment_ makes no difference.
// Working values such as left_, lastWidth_ and the check box fields take no part.
bool TVTreeColumn::Equals(const TVTreeColumn& other) const {
    return bidiMode_ == other.bidiMode_ && imageIndex_ == other.imageIndex_ && layout_ == other.layout_ &&
           margin_ == other.margin_ && maxWidth_ == other.maxWidth_ && minWidth_ == other.minWidth_ &&
           position_ == other.position_ && spacing_ == other.spacing_ && style_ == other.style_ &&
           text_ == other.text_ && hint_ == other.hint_ && width_ == other.width_ && alignment_ == other.alignment_ &&
           CaptionAlignment() == other.CaptionAlignment() && color_ == other.color_ && tag_ == other.tag_ &&
           options_ == other.options_;
}

// Writes the newest layout, which LoadFromStream must read in the same order. The display position
// is not part of the record; the collection writes the order of all columns after them.
void TVTreeColumn::SaveToStream(cl::Stream& stream) const {
    WriteCountedText(stream, text_);
    WriteCountedText(stream, hint_);
    stream.WriteInt32(width_);
    stream.WriteInt32(minWidth_);
    stream.WriteInt32(maxWidth_);
    stream.WriteInt32(Ordinal(style_));
    stream.WriteInt32(imageIndex_);
    stream.WriteInt32(Ordinal(layout_));
    stream.WriteInt32(margin_);
    stream.WriteInt32(spacing_);
    stream.WriteInt32(Ordinal(bidiMode_));
    stream.WriteInt32(options_.Bits());
    stream.WriteInt32(tag_);
    stream.WriteInt32(Ordinal(alignment_));
    stream.WriteInt32(color_);
    if (options_.Contains(coUseCaptionAlignment)) stream.WriteInt32(Ordinal(captionAlignment_));
}

// Fields that an older version lacks keep their present values. A bad length or ordinal throws
// midway and leaves the column partly filled, so the caller has to discard it.
void TVTreeColumn::LoadFromStream(cl::Stream& stream, int version) {
    text_ = ReadCountedText(stream);
    hint_ = ReadCountedText(stream);
    const std::int32_t width = stream.ReadInt32();
    const std::int32_t minWidth = stream.ReadInt32();
    const std::int32_t maxWidth = stream.ReadInt32();
    // Each bound is repaired before the next one uses it, which gives the clamp a valid range: a
    // stored minimum of 50 and maximum of 20 load as 50 and 50.
    minWidth_ = std::max(minWidth, 0);
    maxWidth_ = std::max(maxWidth, minWidth_);
    width_ = std::clamp(width, minWidth_, maxWidth_);
    lastWidth_ = width_;
    style_ = ReadOrdinal<TVTreeColumnStyle>(stream, 2);
    imageIndex_ = stream.ReadInt32();
    layout_ = ReadOrdinal<TVTHeaderColumnLayout>(stream, 4);
    margin_ = stream.ReadInt32();
    if (margin_ < 0) margin_ = 4;
    spacing_ = stream.ReadInt32();
    bidiMode_ = ReadOrdinal<TBiDiMode>(stream, 4);
    // The mask keeps the 15 known options, and version 2 keeps only the first eight, up to
    // coVisible. Before version 2, 0x4F becomes 0x0F plus 0x40 shifted to 0x80, that is 0x8F, so
    // old bit 6 lands on coVisible.
    std::uint32_t bits = static_cast<std::uint32_t>(stream.ReadInt32()) & 0x7FFFu;
    if (version == 2) {
        bits &= 0xFFu;
    } else if (version < 2) {
        // Older records had no colour option: bits 4..6 move up by one.
        bits = (bits & 0x0Fu) | ((bits & 0x70u) << 1);
    }
    options_ = TVTColumnOptions::FromBits(static_cast<std::uint16_t>(bits));
    if (version >= 1) {
        tag_ = stream.ReadInt32();
        alignment_ = ReadOrdinal<TAlignment>(stream, 3);
    }
    if (version >= 2) color_ = stream.ReadInt32();
    // Both tests are needed: versions 3 to 5 can carry the option bit without the value behind it,
    // and newer records hold the value only when the bit is set.
    if (version >= 6 && options_.Contains(coUseCaptionAlignment))
        captionAlignment_ = ReadOrdinal<TAlignment>(stream, 3);
}

} // namespace tv
