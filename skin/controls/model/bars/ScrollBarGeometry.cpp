/*
 * Lays out a scroll bar's arrow buttons, track and thumb, and turns a dragged thumb back into a
 * position. The layout comes either from fixed measures or from a skin element's rectangles
 * stretched to the bar's size. Both ways work out a thumb length and a fraction of the travel,
 * then leave the placing to PlaceThumb. The offsets it stores are what ScrollBarOffsetToPosition
 * later needs, so a drag must be measured against parts calculated for the same bar.
 */
#include "skin/controls/model/bars/ScrollBarGeometry.h"

#include "classlib/text/Numbers.h"

#include <algorithm>
#include <climits>

namespace skinmodel {

namespace {

// The range may span every integer: differences of its ends are taken in 64
// bits, and a result comes back into an int at the nearest end.
int ScrollRound(double value) noexcept {
    // Clamped while still a double, because converting a value outside int's range is undefined.
    return static_cast<int>(std::clamp(cl::RoundHalfEven(value), double{INT_MIN}, double{INT_MAX}));
}

long long Span(int from, int to) noexcept {
    // Widened before subtracting, since INT_MAX - INT_MIN does not fit an int.
    return static_cast<long long>(to) - from;
}

struct TrackSpan {
    int Start = 0;
    int End = 0;
    int Length() const noexcept { return End - Start; }
};

TrackSpan AlongTrack(const cl::TRect& track, ScrollBarKind kind) noexcept {
    if (kind == ScrollBarKind::Horizontal) return {track.Left, track.Right};
    return {track.Top, track.Bottom};
}

double PositionFraction(const ScrollBarState& bar) noexcept {
    // A range of one value has no length to divide by; the thumb rests at the start.
    if (bar.Max == bar.Min) return 0;
    return static_cast<double>(Span(bar.Min, bar.Position)) / static_cast<double>(Span(bar.Min, bar.Max));
}

// With a page the thumb travels over Min .. Max - PageSize + 1; a page that
// covers the range puts a horizontal thumb at the end and a vertical one at
// the start.
double PagedFraction(const ScrollBarState& bar) noexcept {
    // For 0 .. 100 with a page of 11 the travel is 90, so position 90 puts the thumb at the very
    // end.
    const long long travel = Span(bar.Min, bar.Max) - bar.PageSize + 1;
    if (travel > 0) return static_cast<double>(Span(bar.Min, bar.Position)) / static_cast<double>(travel);
    return bar.Kind == ScrollBarKind::Horizontal ? 1.0 : 0.0;
}

int PagedLength(const ScrollBarState& bar, int trackLength) noexcept {
    // Both ends count: 0 .. 99 holds 100 values, and a page of 25 on a track of 200 pixels makes a
    // thumb of 50.
    const long long count = Span(bar.Min, bar.Max) + 1;
    // Happens when Max is one below Min, and would divide by zero.
    if (count == 0) return 0;
    return ScrollRound(static_cast<double>(trackLength) * bar.PageSize / static_cast<double>(count));
}

// Places the thumb of the given length along the track; across it spans
// [acrossStart, acrossEnd).
void PlaceThumb(ScrollBarParts& parts, const ScrollBarState& bar, int length, double frac, int acrossStart,
                int acrossEnd) noexcept {
    const TrackSpan span = AlongTrack(parts.Track, bar.Kind);
    // An odd length loses a pixel when drawn: 17 gives a half of 8 and a thumb 16 long, while
    // ThumbLength keeps 17.
    const int half = length / 2;
    parts.ThumbLength = length;
    parts.Offset1 = span.Start + half;
    parts.Offset2 = span.End - half;
    // The centre travels between the offsets. A track 17 .. 183 with a thumb of 16 gives offsets
    // 25 and 175; at fraction 0.5 BOffset is 75 and the thumb covers 92 .. 108.
    parts.BOffset = ScrollRound((parts.Offset2 - parts.Offset1) * frac);
    const int from = parts.Offset1 + parts.BOffset - half;
    const int to = parts.Offset1 + parts.BOffset + half;
    if (bar.Kind == ScrollBarKind::Horizontal)
        parts.Thumb = cl::Rect(from, acrossStart, to, acrossEnd);
    else
        parts.Thumb = cl::Rect(acrossStart, from, acrossEnd, to);
}

ScrollBarParts DefaultParts(const ScrollBarState& bar) noexcept {
    ScrollBarParts parts;
    const int w = bar.Size.cx;
    const int h = bar.Size.cy;
    if (bar.Kind == ScrollBarKind::Horizontal) {
        // Only the right button and the track's end move in; the left button stays put.
        const int wb = bar.Both ? w - bar.BothMarkerWidth : w;
        parts.Down = cl::Rect(1, 1, 17, h - 1);
        parts.Up = cl::Rect(wb - 17, 1, wb - 1, h - 1);
        parts.Track = cl::Rect(17, 1, wb - 17, h - 1);
    } else {
        parts.Down = cl::Rect(1, 1, w - 1, 17);
        parts.Up = cl::Rect(1, h - 17, w - 1, h - 1);
        parts.Track = cl::Rect(1, 17, w - 1, h - 17);
    }
    int length = 16;
    double frac = PositionFraction(bar);
    if (bar.PageSize != 0) {
        // A small page in a large range would shrink the thumb to almost nothing, so 16 pixels is
        // the least.
        length = std::max(PagedLength(bar, AlongTrack(parts.Track, bar.Kind).Length()), 16);
        frac = PagedFraction(bar);
    }
    if (bar.Kind == ScrollBarKind::Horizontal)
        PlaceThumb(parts, bar, length, frac, parts.Track.Top, parts.Track.Bottom);
    else
        PlaceThumb(parts, bar, length, frac, parts.Track.Left, parts.Track.Right);
    return parts;
}

ScrollBarParts SkinParts(const ScrollBarState& bar, const ScrollBarSkinParts& skin) noexcept {
    ScrollBarParts parts;
    // How far the bar has grown beyond the element's own size; negative when it is smaller.
    const int dw = bar.Size.cx - skin.SkinRect.Width();
    const int dh = bar.Size.cy - skin.SkinRect.Height();
    const bool horizontal = bar.Kind == ScrollBarKind::Horizontal;
    parts.Track = skin.TrackArea;
    parts.Up = skin.UpButtonRect;
    parts.Down = skin.DownButtonRect;
    if (horizontal) {
        parts.Track.Right += dw;
        // Each button is tested by itself, so a skin may put both at the same end and they move
        // together.
        if (parts.Up.Left > skin.RTPt.X) parts.Up = cl::OffsetRect(parts.Up, dw, 0);
        if (parts.Down.Left > skin.RTPt.X) parts.Down = cl::OffsetRect(parts.Down, dw, 0);
    } else {
        parts.Track.Bottom += dh;
        if (parts.Up.Top > skin.LBPt.Y) parts.Up = cl::OffsetRect(parts.Up, 0, dh);
        if (parts.Down.Top > skin.LBPt.Y) parts.Down = cl::OffsetRect(parts.Down, 0, dh);
    }
    int length = horizontal ? skin.ThumbRect.Width() : skin.ThumbRect.Height();
    // Replaces the picture's length even when it is smaller. The length chosen here is the minimum
    // for a paged thumb, and ThumbMinPageSize overrides it only when there is no page.
    if (skin.ThumbMinSize != 0) length = skin.ThumbMinSize;
    double frac = PositionFraction(bar);
    if (bar.PageSize == 0) {
        if (skin.ThumbMinPageSize != 0) length = skin.ThumbMinPageSize;
    } else {
        // Uses the track after it was stretched above, so the thumb grows with the bar.
        length = std::max(PagedLength(bar, AlongTrack(parts.Track, bar.Kind).Length()), length);
        frac = PagedFraction(bar);
    }
    const int thickness = horizontal ? skin.ThumbRect.Height() : skin.ThumbRect.Width();
    const int trackThickness = horizontal ? parts.Track.Height() : parts.Track.Width();
    const int trackSide = horizontal ? parts.Track.Top : parts.Track.Left;
    // Centres the thumb across the track: a track from 2 with thickness 15 and a thumb of 9 start
    // at 2 + 7 - 4 = 5.
    const int start = trackSide + trackThickness / 2 - thickness / 2;
    PlaceThumb(parts, bar, length, frac, start, start + thickness);
    return parts;
}

} // namespace

ScrollBarParts CalcScrollBarParts(const ScrollBarState& bar, const std::optional<ScrollBarSkinParts>& skin) noexcept {
    return skin ? SkinParts(bar, *skin) : DefaultParts(bar);
}

int ScrollBarOffsetToPosition(const ScrollBarState& bar, const ScrollBarParts& parts, int delta,
                              int oldBOffset) noexcept {
    const int travel = parts.Offset2 - parts.Offset1;
    // A thumb that fills or exceeds its track has no travel and stands for Min. Otherwise, with a
    // travel of 150, a drag of 30 from offset 75 gives 105 / 150 = 0.7, which is position 70 in 0
    // .. 100 without a page.
    const double f = travel > 0 ? std::clamp(static_cast<double>(delta + oldBOffset) / travel, 0.0, 1.0) : 0.0;
    // Must match the travel PagedFraction uses, or the thumb would jump away from the mouse when
    // it is laid out again.
    const long long span = bar.PageSize == 0 ? Span(bar.Min, bar.Max) : Span(bar.Min, bar.Max) - bar.PageSize + 1;
    const double position = static_cast<double>(bar.Min) + cl::RoundHalfEven(static_cast<double>(span) * f);
    return static_cast<int>(std::clamp(position, double{INT_MIN}, double{INT_MAX}));
}

} // namespace skinmodel
