// The window tree's animations: the timed run of steps, the animated toggle
// (up to two bands of the window scrolled step by step while a node opens or
// closes) and the animated column resize.
#include "treeview/tree/TVTWindowTree.h"

#include "classlib/core/ScopeGuard.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/handles/ClientDC.h"
#include "classlib/gui/handles/WinColor.h"
#include "classlib/gui/handles/WindowDC.h"
#include "classlib/image/Color.h"
#include "treeview/columns/TVTHeader.h"

#include <windows.h>
#include <mmsystem.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace tv {

// Named outside the file's own namespace: the tree's toggle bands hold one.
enum class TToggleMode : std::uint8_t { tmNone, tmUp, tmDown };
using enum TToggleMode;

namespace {

// Rounds to the nearest integer, halves to the even neighbour.
int RoundEven(double value) {
    // std::lrint follows the current rounding mode, which by default is to-nearest-even, so 2.5
    // gives 2 and 3.5 gives 4.
    return static_cast<int>(std::lrint(value));
}

// With no text to draw, ETO_OPAQUE makes ExtTextOutW fill the rectangle in the background colour,
// so no brush has to be made or freed. The DC keeps that background colour afterwards.
void FillSolid(HDC dc, const cl::TRect& r, cl::TColor color) {
    if (r.IsEmpty()) return;
    const RECT area{r.Left, r.Top, r.Right, r.Bottom};
    ::SetBkColor(dc, cl::ToCOLORREF(color));
    ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &area, nullptr, 0, nullptr);
}

} // namespace

TVTAnimationClock TVTAnimationClock::System() {
    TVTAnimationClock clock;
    // timeGetTime wraps to 0 after 2^32 ms, about 49.7 days. Times from this clock may therefore
    // be compared by their difference, not by which value is larger.
    clock.Now = [] { return static_cast<std::uint32_t>(::timeGetTime()); };
    // The difference is read as signed, so a target just past the wrap still counts as ahead:
    // target 5 seen from 0xFFFFFFFB gives -10 and the wait goes on. Sleep(0) only yields the time
    // slice, so the thread keeps polling.
    clock.WaitUntil = [](std::uint32_t target) {
        while (static_cast<std::int32_t>(::timeGetTime() - target) < 0) ::Sleep(0);
    };
    clock.Terminating = [] { return cl::Application != nullptr && cl::Application->Terminated(); };
    return clock;
}

void TVTWindowTree::SetAnimationClock(TVTAnimationClock clock) {
    animationClock_ = std::move(clock);
}

// Keeps toAnimatedToggle in step with the duration: 0 removes the option and any other value sets
// it, whatever it was before. The options are changed in a copy and written back through the
// setter.
void TVTWindowTree::SetAnimationDuration(std::uint32_t value) {
    animationDuration_ = value;
    TVTAnimationOptions options = TreeOptions().AnimationOptions();
    if (value != 0)
        options.Include(toAnimatedToggle);
    else
        options.Exclude(toAnimatedToggle);
    TreeOptions().SetAnimationOptions(options);
}

// Splits the distance into timed callbacks and blocks until the run is over. With 100 steps in 200
// ms the step size is 1 and each step gets 2 ms; with 600 steps in 200 ms the size is 3, giving
// 200 steps of 1 ms. A callback that starts another run gets nothing, because tsInAnimation is
// already set.
void TVTWindowTree::RunAnimation(std::uint32_t steps, std::uint32_t duration, const TVTAnimationCallback& callback) {
    if (TreeStates().Contains(tsInAnimation) || duration == 0) return;
    DoStateChange({tsInAnimation});
    // Clears the state on every way out, including an exception from the callback; a leftover
    // tsInAnimation would turn away all later runs.
    cl::ScopeGuard leave([this] { DoStateChange({}, {tsInAnimation}); });
    const TVTAnimationClock& clock = animationClock_;
    // The size is at least 1 and is rounded, not cut: 500 steps in 200 ms is 2.5 and becomes 2.
    std::int64_t stepSize = RoundEven(std::max(static_cast<double>(steps) / duration, 1.0));
    std::int64_t remainingSteps = steps / stepSize;
    std::int64_t remainingTime = duration;
    int step = 0;
    while (remainingSteps > 0 && remainingTime > 0 && !clock.Terminating()) {
        const std::uint32_t start = clock.Now();
        // The time left is shared out afresh before each step, so a late step shortens the ones
        // after it. The sum may wrap past 2^32, which the clock's signed comparison allows for.
        const auto target = static_cast<std::uint32_t>(start + remainingTime / remainingSteps);
        if (!callback(step, static_cast<int>(stepSize))) break;
        clock.WaitUntil(target);
        // Unsigned subtraction gives the right elapsed time even if the clock wrapped during the
        // step.
        const std::int64_t elapsed = static_cast<std::uint32_t>(clock.Now() - start);
        if (elapsed > remainingTime) {
            remainingTime = 0;
            remainingSteps = 0;
        } else {
            remainingTime -= elapsed;
            --remainingSteps;
            // Behind time: take bigger steps, fewer of them.
            while (remainingSteps > 0 && remainingTime / remainingSteps == 0) {
                // One pass is enough: either no steps remain, or the time left divided by the new
                // count is at least the new step size and so no longer 0. With 200 ms left for 249
                // steps of 2, the size becomes 3 and the count 66.
                ++stepSize;
                remainingSteps = remainingTime / stepSize;
            }
        }
        // This is a position in the count of steps, not a pixel offset, and it can jump when steps
        // are merged. ToggleStep relies only on its being 0 for the first step and not after.
        step = static_cast<int>(steps - remainingSteps);
    }
    // The closing call with size 0 marks the end of the run. It also comes after the callback has
    // returned false, but not while the application is ending.
    if (!clock.Terminating()) callback(0, 0);
}

// ---------------------------------------------------------------------------
// the animated toggle

struct TVTWindowTree::ToggleBands {
    // A strip of the client area that moves as one piece: up or down by Mode, over Distance pixels
    // in the whole run. With tmNone it stays still.
    struct Band {
        cl::TRect Rect;
        TToggleMode Mode = tmNone;
        int Distance = 0;
    };
    // Borrowed from the ClientDC in AnimateToggle, which outlives the run.
    HDC DC = nullptr;
    Band A;
    Band B;
    // B's distance divided by A's, at most 1 once AnimateToggle has put the longer distance in A.
    double Ratio = 0;
    // The part of a pixel that B is behind (or, when negative, ahead of) its exact share so far.
    double Carry = 0;
};

// Works out which bands move and how far, then lets RunAnimation drive ToggleStep over them. The
// delta is the change in height: positive when expanding, negative when collapsing.
void TVTWindowTree::AnimateToggle(PVNode node, std::int64_t delta64, bool expanding) {
    const TCustomVTreeOptions& options = TreeOptions();
    if (!options.AnimationOptions().Contains(toAnimatedToggle) || UpdateCount() > 0 || !HandleAllocated()) return;
    const TVTreeStates states = TreeStates();
    if (expanding && (node->ChildCount == 0 || states.Intersects({tsExpanding, tsPainting}))) return;
    if (!expanding && states.Contains(tsCollapsing)) return;

    const cl::TRect r = GetDisplayRect(node, NoColumn, false);
    const int clientHeight = ClientHeight();
    const int nodeHeight = static_cast<int>(node->NodeHeight);
    const int totalHeight = static_cast<int>(node->TotalHeight);
    const int rangeY = static_cast<int>(RangeY());
    const int offsetY = OffsetY();
    const int delta = static_cast<int>(delta64);
    const bool advanced = options.AnimationOptions().Contains(toAdvancedAnimatedToggle);
    const bool childrenAbove = options.PaintOptions().Contains(toChildrenAbove);
    const bool autoScroll = options.AutoOptions().Contains(toAutoScrollOnExpand);
    // Whether the node's row and the space it gains would fit in the window together.
    const bool fits = nodeHeight + delta <= clientHeight;

    ToggleBands bands;
    auto& a = bands.A;
    auto& b = bands.B;
    auto band = [&](int top, int bottom) { return cl::TRect{r.Left, top, r.Right, bottom}; };
    if (!expanding && !childrenAbove) {
        // What lies below the node closes up over the children. With a client height of 400, the
        // node at 100, 20 high, and a delta of -60, the band 120 to 400 moves up by min(281, 60) =
        // 60.
        a = {band(r.Top + nodeHeight, clientHeight), tmUp, std::min(clientHeight - (r.Top + nodeHeight) + 1, -delta)};
        // When the shortened tree would no longer reach the window's bottom, the part above moves
        // down instead. With client height 400, range 500, offset -80 and delta -60, the content
        // would end at 360, so the band moves down by min(80, 40) = 40.
        if (advanced && rangeY + offsetY + delta < clientHeight && clientHeight < rangeY && offsetY != 0)
            a = {band(0, std::min(clientHeight, r.Top + nodeHeight)), tmDown,
                 std::min(-offsetY, clientHeight - offsetY - rangeY - delta)};
    } else if (!expanding) {
        // The children above are taller than the part scrolled off the top, so the lower part
        // moves up by the rest: with offset -30 and 100 pixels of children that is 70.
        if (advanced && totalHeight - nodeHeight + offsetY > 0)
            a = {band(std::max(0, r.Top + delta), clientHeight), tmUp, offsetY - delta};
        else
            a = {band(0, r.Top), tmDown, std::min(r.Top + 1, totalHeight - nodeHeight)};
    } else if (!childrenAbove) {
        // The children do not fit below, so the node moves up while the rows under it are pushed
        // out. With client height 400, the node at 300, 20 high, and delta 200, the split is at
        // 321: B moves 79, A moves min(121, 301) = 121, and the last child ends near the bottom
        // edge.
        if (advanced && autoScroll && r.Top > 0 && !(fits && r.Bottom + delta <= clientHeight)) {
            a = {band(0, r.Top + nodeHeight + 1), tmUp, 0};
            b = {band(a.Rect.Bottom, clientHeight), tmDown, 0};
            b.Distance = b.Rect.Height();
            a.Distance = std::min(delta + b.Rect.Top - clientHeight, a.Rect.Bottom - nodeHeight);
        } else {
            a = {band(r.Top + nodeHeight, clientHeight), tmDown, 0};
            a.Distance = std::min(a.Rect.Height(), delta);
        }
    } else if (!advanced ||
               (fits && rangeY >= clientHeight && ((r.Top - delta >= 0 && r.Bottom <= clientHeight) || !autoScroll))) {
        // There is room above, so the node stays put and only the rows over it move up, no farther
        // than the node's own top.
        a = {band(0, r.Top), tmUp, std::min(delta, r.Top)};
    } else {
        a = {band(r.Top, clientHeight), tmDown, 0};
        b = {band(0, r.Top), tmUp, 0};
        if (autoScroll) {
            bool bMoves = true;
            // Here the distances of the two bands share the growth. With client height 400, range
            // 350, delta 80 and the node at 200, the free 50 pixels below are used first and the
            // upper band takes the other 30.
            if (fits && r.Bottom <= clientHeight && clientHeight < rangeY + delta)
                a.Distance = delta < r.Top ? clientHeight - rangeY : std::abs(r.Top - delta);
            else if (clientHeight < rangeY + delta)
                a.Distance = clientHeight - r.Top - nodeHeight;
            else {
                a.Distance = delta;
                bMoves = false;
            }
            if (!bMoves) {
                b.Mode = tmNone;
            } else if (a.Distance < 1) {
                // No room is left under the node, so only the upper band moves.
                a.Mode = tmNone;
                b.Distance = std::min(delta, clientHeight);
            } else {
                b.Distance = std::min(r.Top, delta - a.Distance);
            }
        } else {
            // The pixels by which the grown tree exceeds the window. With range 350, delta 80,
            // client height 400 and offset 0 that is 30, so the lower band moves 50 and the upper
            // one 30.
            const int e = rangeY + delta - clientHeight;
            a.Distance = delta - offsetY - std::max(e, 0);
            if (e > 0)
                b.Distance = std::min(e, r.Top);
            else
                b.Mode = tmNone;
        }
    }
    if (!expanding && a.Rect.Top >= clientHeight) return;
    if (expanding && (r.Top >= clientHeight || a.Rect.Top > clientHeight)) return;

    if (a.Mode != tmNone && b.Mode != tmNone) {
        // RunAnimation counts the steps of A, so A has to be the longer one; otherwise B would
        // need more than one pixel for each pixel of A.
        if (b.Distance > a.Distance) std::swap(a, b);
        bands.Ratio = a.Distance != 0 ? static_cast<double>(b.Distance) / a.Distance : 0;
    }
    const int steps = a.Mode != tmNone ? a.Distance : b.Distance;
    // Also keeps a negative distance from becoming a huge count in the unsigned conversion below.
    if (steps <= 0) return;

    // The bands move pixels that are already on the screen, so the hint goes and pending painting
    // is done before the first scroll.
    if (cl::Application != nullptr) cl::Application->CancelHint();
    ::UpdateWindow(Handle());
    cl::ClientDC dc(Handle());
    bands.DC = dc.Handle();
    RunAnimation(static_cast<std::uint32_t>(steps), animationDuration_,
                 [&](int step, int stepSize) { return ToggleStep(step, stepSize, bands); });
}

// Moves A by the full step and B by its share. With a ratio of 0.4 and steps of 1, B moves 0, 1,
// 0, 0, 1: two pixels in five steps, with the carry back at 0. It returns true throughout, so the
// toggle does not cut its own run short.
bool TVTWindowTree::ToggleStep(int step, int stepSize, ToggleBands& bands) {
    if (stepSize <= 0) return true;
    auto scroll = [&](const ToggleBands::Band& band, int amount) {
        if (band.Mode == tmNone || amount == 0) return;
        // The band is both the scrolled area and the clip, so nothing outside it changes.
        RECT area{band.Rect.Left, band.Rect.Top, band.Rect.Right, band.Rect.Bottom};
        ::ScrollDC(bands.DC, 0, band.Mode == tmUp ? -amount : amount, &area, &area, nullptr, nullptr);
        if (step != 0) return;
        // The first step uncovers a strip that nothing paints until the end.
        cl::TRect strip = band.Rect;
        // The strip is one pixel more than the distance moved, clamped to the band: a band from
        // 120 to 400 moving up by 3 fills 396 to 400. Later steps of the same size copy this
        // colour onward behind the moving rows.
        if (band.Mode == tmUp)
            strip.Top = std::max(strip.Top, strip.Bottom - amount - 1);
        else
            strip.Bottom = std::min(strip.Bottom, strip.Top + amount + 1);
        FillUncoveredStrip(bands.DC, strip);
    };
    // When A stands still, B is the band the steps were counted for and takes them whole.
    int amountB = stepSize;
    if (bands.A.Mode != tmNone) {
        scroll(bands.A, stepSize);
        amountB = RoundEven((stepSize + bands.Carry) * bands.Ratio);
        bands.Carry = bands.B.Mode != tmNone && bands.Ratio > 0 ? stepSize * bands.Ratio + bands.Carry - amountB : 0;
    }
    scroll(bands.B, amountB);
    return true;
}

// Paints each visible column's part in that column's background, so the gap looks like empty
// cells; without columns the tree's own colour fills it.
void TVTWindowTree::FillUncoveredStrip(HDC dc, const cl::TRect& strip) {
    TVTreeColumns& columns = Header().Columns();
    if (columns.Count() == 0) {
        FillSolid(dc, strip, Color());
        return;
    }
    const int clientWidth = ClientWidth();
    for (TColumnIndex index : columns.GetVisibleColumns()) {
        int left = 0;
        int right = 0;
        columns.GetColumnBounds(index, left, right);
        // Relies on the visible columns coming from left to right: the rest lie beyond the window
        // too.
        if (left >= clientWidth) break;
        const TVTreeColumn& column = columns[index];
        const cl::TColor color = column.Options().Contains(coParentColor) ? Color() : column.Color();
        FillSolid(dc, {std::max(left, strip.Left), strip.Top, std::min(right, strip.Right), strip.Bottom}, color);
    }
}

// ---------------------------------------------------------------------------
// the animated column resize

void TVTWindowTree::AnimateColumnResize(TColumnIndex column, int newWidth) {
    if (!HandleAllocated()) return;
    ScrollColumnStrips(column, newWidth);
}

// Shifts everything right of the column in 32 equal moves. It measures from the column's present
// width, so it has to run before the new width is set.
void TVTWindowTree::ScrollColumnStrips(TColumnIndex column, int newWidth) {
    constexpr int StepCount = 32;
    // Integer division: a change of less than 32 pixels gives 0 and no animation. Going from 100
    // to 200 gives steps of 3, which cover 96 pixels.
    const int step = (newWidth - Header().Columns()[column].Width()) / StepCount;
    if (step == 0) return;
    int left = 0;
    int right = 0;
    Header().Columns().GetColumnBounds(column, left, right);
    // Window coordinates: the header lies outside the client area.
    const cl::TPoint client = TreeClientOffset();
    const cl::TRect header = HeaderRect();
    const bool headerShown = Header().Options().Contains(hoVisible);
    cl::TRect headerStrip{client.X + right, header.Top, client.X + ClientWidth(), header.Bottom};
    cl::TRect clientStrip{client.X + right, client.Y, client.X + ClientWidth(), client.Y + ClientHeight()};
    cl::WindowDC dc(Handle());
    if (step > 0) {
        // When growing, the first gap is filled once. Each scroll then copies that colour to the
        // right, so the gap widens already filled.
        FillSolid(dc.Handle(), {clientStrip.Left, clientStrip.Top, clientStrip.Left + step, clientStrip.Bottom},
                  Color());
    } else {
        // When shrinking, the strips start one step further left, because the scroll is clipped to
        // its own area and needs the room to move into.
        headerStrip.Left += step;
        clientStrip.Left += step;
    }
    for (int i = 0; i < StepCount; ++i) {
        for (cl::TRect* strip : {&headerStrip, &clientStrip}) {
            if (strip == &headerStrip && !headerShown) continue;
            RECT area{strip->Left, strip->Top, strip->Right, strip->Bottom};
            ::ScrollDC(dc.Handle(), step, 0, &area, &area, nullptr, nullptr);
            strip->Left += step;
        }
        // Waits about a millisecond per step on the same replaceable clock; the animation duration
        // has no part in it.
        const std::uint32_t now = animationClock_.Now();
        animationClock_.WaitUntil(now + 1);
    }
}

} // namespace tv
