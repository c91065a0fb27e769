// The scroll state of a page that moves its child controls when they do not
// fit: along one axis, the extent of the content (the farthest child edge),
// the visible size and the position, and how a resize or a step changes
// them. The page window moves its children by the deltas given back and
// shows or hides its two scroll buttons.
#pragma once

namespace skinforms {

class PageScroll {
public:
    // Which way a step goes.
    enum class Direction { Start, End };

    struct Change {
        int ContentDelta = 0; // the content moves left (up) by this much; negative moves it back
        bool ShowButtons = false; // the content does not fit
    };

    // Recomputes from the farthest child edge (0 without children) and the
    // client size. A content that stopped fitting shows the buttons; one that
    // fits goes back to the origin; a page that grew while scrolled, or whose
    // content shrank, brings the content's end back to its edge.
    Change Calc(int extent, int client) noexcept;
    // The page's size changed from oldSize to newSize (growth is used by the
    // next Calc only).
    void Resized(int oldSize, int newSize) noexcept;
    // One step (a client size when step is 0), clamped to 0 .. Max - Page + 1;
    // the content delta, 0 when the end is reached.
    int Step(Direction direction, int step, int client) noexcept;

    int Max() const noexcept { return max_; }
    int Position() const noexcept { return position_; }
    int Page() const noexcept { return page_; }
    int OldPosition() const noexcept { return oldPosition_; }
    int SizeOffset() const noexcept { return sizeOffset_; }
    // The vertical twin also forgets the last position when the content fits.
    void SetResetOldPositionOnFit(bool value) noexcept { resetOldOnFit_ = value; }

private:
    int max_ = 0;
    int position_ = 0;
    int page_ = 0;
    int oldPosition_ = 0;
    int sizeOffset_ = 0;
    bool buttons_ = false;
    bool resetOldOnFit_ = false;
};

} // namespace skinforms
