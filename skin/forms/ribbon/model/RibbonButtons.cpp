/*
 * Lays out the two groups of small buttons from the right edge of the tab row inwards, and turns
 * pointer moves, presses and releases into at most one fired index. A RibbonButtonPress keeps
 * indices into a vector that the caller passes again on each call, so the order of the buttons
 * must hold between calls. Track has to run first, since Press and Release act on the button it
 * last found.
 */
#include "skin/forms/ribbon/model/RibbonButtons.h"

namespace skinforms {

namespace {

bool RibbonButtonIndexValid(const std::vector<RibbonButtonState>& buttons, int index) noexcept {
    return index >= 0 && index < static_cast<int>(buttons.size());
}

} // namespace

RibbonButtonsRow LayOutRibbonButtons(int ribbonWidth, int tabsHeight, int imageWidth, bool hasImageList,
                                     std::vector<RibbonButtonState>& buttons, cl::TSize mdiButtonSize,
                                     std::vector<RibbonButtonState>& mdiButtons) {
    RibbonButtonsRow row;
    if (!buttons.empty() && hasImageList) {
        // With images 16 wide a button takes 22; in a ribbon of 400, two visible ones span 354 to
        // 398 and leave a RightOffset of 48.
        const int w = imageWidth + 6;
        const int h = tabsHeight - 2;
        int a = ribbonWidth - 2;
        for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
            if (!it->Visible) continue;
            it->Rect = cl::Rect(a - w, 1, a, 1 + h);
            a -= w;
        }
        row.RightOffset = ribbonWidth - a + 2;
    }
    if (!mdiButtons.empty()) {
        // Starts from the room already taken: 400 - 48 gives 352, or 395 when the image buttons
        // took none. The first entry lands furthest right.
        int a = ribbonWidth - row.RightOffset;
        for (RibbonButtonState& b : mdiButtons) {
            b.Rect = cl::Rect(a - mdiButtonSize.cx, 1, a, 1 + mdiButtonSize.cy);
            a -= mdiButtonSize.cx;
        }
        row.RightOffset = ribbonWidth - a + 2;
    }
    return row;
}

bool RibbonButtonPress::Track(std::vector<RibbonButtonState>& buttons, cl::TPoint point) {
    const int old = hovered_;
    hovered_ = -1;
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        const RibbonButtonState& b = buttons[static_cast<std::size_t>(i)];
        if (onlyUsable_ && !(b.Enabled && b.Visible)) continue;
        if (b.Rect.Contains(point)) {
            hovered_ = i;
            break;
        }
    }
    bool changed = old != hovered_;
    // Active is brought in line for every button, so one that was set elsewhere also counts as a
    // change.
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        RibbonButtonState& b = buttons[static_cast<std::size_t>(i)];
        const bool active = i == hovered_;
        changed = changed || b.Active != active;
        b.Active = active;
    }
    return changed;
}

void RibbonButtonPress::Press(std::vector<RibbonButtonState>& buttons) {
    if (!RibbonButtonIndexValid(buttons, hovered_)) return;
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        RibbonButtonState& b = buttons[static_cast<std::size_t>(i)];
        if (i == hovered_) {
            b.Down = true;
        } else {
            b.Down = false;
            b.Active = false;
        }
    }
    captured_ = hovered_;
}

int RibbonButtonPress::Release(std::vector<RibbonButtonState>& buttons, int keepDown) {
    int fire = -1;
    if (RibbonButtonIndexValid(buttons, hovered_)) {
        // Read before the loop clears it: a press on button 1 released over button 2 finds 2 not
        // down and fires nothing, while 1 still comes up.
        const bool wasDown = buttons[static_cast<std::size_t>(hovered_)].Down;
        for (int i = 0; i < static_cast<int>(buttons.size()); ++i)
            if (i != keepDown) buttons[static_cast<std::size_t>(i)].Down = false;
        if (wasDown) fire = hovered_;
    } else if (RibbonButtonIndexValid(buttons, captured_)) {
        buttons[static_cast<std::size_t>(captured_)].Down = false;
        buttons[static_cast<std::size_t>(captured_)].Active = false;
    }
    captured_ = -1;
    return fire;
}

} // namespace skinforms
