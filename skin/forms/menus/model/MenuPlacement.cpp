/*
 * Works out a menu window's corner in two passes, the top first and then the left, because only
 * the top tells whether the window had to be laid over its anchor. That answer travels in
 * MenuTop::Covers and makes PlaceMenuLeft step beside the anchor instead of aligning with it. When
 * the preferred side has no room, the anchor's position against the middle of the work area picks
 * the fallback.
 */
#include "skin/forms/menus/model/MenuPlacement.h"

namespace skinforms {

namespace {

struct MenuTop {
    int Y = 0;
    bool Covers = false; // the window lies over the anchor, so it moves beside it
};

int MenuMiddle(const cl::TRect& area) noexcept {
    return area.Top + area.Height() / 2;
}

// The items area starts level with the parent item if the window fits below. Otherwise, for work
// area 0 to 1000, item 950 to 970, ItemsTop 3 and height 200, 947 + 200 passes 1000, so the top
// becomes 970 + 3 - 200 = 773.
MenuTop SubmenuTop(const MenuPlacementInput& in) noexcept {
    const cl::TRect& r = in.Anchor;
    const cl::TRect& wa = in.WorkArea;
    const int h = in.Window.cy;
    if (r.Top - in.ItemsTop + h <= wa.Bottom) return {r.Top - in.ItemsTop};
    if (r.Top < MenuMiddle(wa)) return {wa.Bottom - h};
    const int y = r.Bottom + in.ItemsTop - h;
    return {y < wa.Top ? wa.Top : y};
}

MenuTop UpwardTop(const MenuPlacementInput& in) noexcept {
    const cl::TRect& r = in.Anchor;
    const cl::TRect& wa = in.WorkArea;
    const int h = in.Window.cy;
    if (r.Top - h >= wa.Top) return {r.Top - h};
    if (r.Top < MenuMiddle(wa)) {
        if (r.Bottom + h <= wa.Bottom) return {r.Bottom};
        return {wa.Bottom - h, true};
    }
    return {wa.Top, true};
}

MenuTop DownwardTop(const MenuPlacementInput& in) noexcept {
    const cl::TRect& r = in.Anchor;
    const cl::TRect& wa = in.WorkArea;
    const int h = in.Window.cy;
    if (r.Bottom + h <= wa.Bottom) return {r.Bottom};
    if (r.Top < MenuMiddle(wa)) return {wa.Bottom - h, true};
    if (r.Top - h >= wa.Top) return {r.Top - h};
    return {wa.Top, true};
}

bool FillsWorkAreaHeight(const MenuPlacementInput& in) noexcept {
    return in.Scroll && !in.ScrollByCount;
}

MenuTop PlaceMenuTop(const MenuPlacementInput& in) noexcept {
    if (FillsWorkAreaHeight(in)) return {in.WorkArea.Top};
    if (in.ByItem) return SubmenuTop(in);
    return in.Up ? UpwardTop(in) : DownwardTop(in);
}

int PlaceMenuLeft(const MenuPlacementInput& in, bool covers) noexcept {
    const cl::TRect& r = in.Anchor;
    const cl::TRect& wa = in.WorkArea;
    const int w = in.Window.cx;
    // A full-height window would overlap its anchor too, so it also goes beside it, one pixel
    // away.
    if (in.ByItem || FillsWorkAreaHeight(in) || covers) {
        return r.Right + w + 1 <= wa.Right ? r.Right + 1 : r.Left - w - 1;
    }
    if (r.Left + w > wa.Right) return wa.Right - w;
    if (r.Left < wa.Left) return wa.Left;
    return r.Left;
}

} // namespace

cl::TPoint PlaceMenu(const MenuPlacementInput& in) noexcept {
    const MenuTop top = PlaceMenuTop(in);
    return {PlaceMenuLeft(in, top.Covers), top.Y};
}

} // namespace skinforms
