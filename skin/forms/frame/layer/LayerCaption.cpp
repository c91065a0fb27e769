/*
 * Lays out the caption objects of a layered border's top strip. LayerCaptionInputOf gathers the
 * measurements, and LayoutLayerCaptionObjects then places the buttons from the right, the title in
 * what remains and the system-menu button last. The order matters: the title ends where the
 * buttons stopped, and the system-menu button may then push the title's left end in.
 */
#include "skin/forms/frame/layer/LayerCaption.h"

#include <array>

namespace skinframe {

namespace {

bool IsBandButton(const CaptionObject& o, StdCommand command) noexcept {
    return TraitsOf(o.Kind).Command && o.Command == command && o.Visible;
}

CaptionObject* FirstBandButton(CaptionObjectList objects, StdCommand command, bool ownPicture) {
    for (CaptionObject* o : objects)
        if (IsBandButton(*o, command) && (!ownPicture || o->SkinRectInAPicture)) return o;
    return nullptr;
}

} // namespace

LayerCaptionInput LayerCaptionInputOf(const LayerFrameData& data, int growth, int buttonsOffset,
                                      const IconSizing& icon) noexcept {
    LayerCaptionInput input;
    input.CaptionRect = data.CaptionRect;
    input.ButtonsRect = data.ButtonsRect;
    input.SysMenuButtonRect = data.SysMenuButtonRect;
    input.ButtonsTopOffset = data.ButtonsTopOffset;
    input.SysButtonTopOffset = data.SysButtonTopOffset;
    input.Growth = growth;
    input.ButtonsOffset = buttonsOffset;
    input.Icon = icon;
    return input;
}

void LayoutLayerCaptionObjects(CaptionObjectList objects, const LayerCaptionInput& in) {
    // Clearing everything first keeps positions of an earlier layout from surviving on objects
    // that are not placed below.
    for (CaptionObject* o : objects) o->ObjectRect = {};
    cl::TRect r = in.CaptionRect;
    r.Right += in.Growth;
    int x = r.Right;
    int y = in.ButtonsTopOffset != 0 ? in.ButtonsTopOffset : r.Top;
    if (!in.ButtonsRect.IsEmpty()) {
        x = in.ButtonsRect.Right + in.Growth;
        y = in.ButtonsRect.Top;
    }
    constexpr std::array kRightToLeft{StdCommand::Close, StdCommand::Maximize, StdCommand::Minimize, StdCommand::RollUp,
                                      StdCommand::MinimizeToTray};
    for (StdCommand command : kRightToLeft) {
        CaptionObject* button = FirstBandButton(objects, command, true);
        if (!button) continue;
        const int w = button->SkinRect.Width();
        const int h = button->SkinRect.Height();
        button->ObjectRect = cl::Rect(x - w, y, x, y + h);
        // A command without a button takes no room. From x = 200 with a gap of 2, a Close button
        // 20 wide covers 180 to 200 and the next one ends at 178.
        x -= w + in.ButtonsOffset;
    }
    CaptionObject* caption = FirstTitle(objects);
    if (caption) caption->ObjectRect = cl::Rect(r.Left, r.Top, x - in.ButtonsOffset, r.Bottom);
    CaptionObject* sysMenu = FirstBandButton(objects, StdCommand::SysMenu, false);
    if (!sysMenu) return;
    const cl::TSize size =
        in.Icon.ShowIcon ? in.Icon.IconSize : cl::TSize{sysMenu->SkinRect.Width(), sysMenu->SkinRect.Height()};
    const cl::TRect& s = in.SysMenuButtonRect;
    if (!s.IsEmpty()) {
        // Centres the button on its own rectangle's height: Top 4, Height 20 and an icon 16 high
        // give 6. The title's left end stays as it was.
        const int top = s.Top + s.Height() / 2 - size.cy / 2;
        sysMenu->ObjectRect = cl::Bounds(s.Left, top, size.cx, size.cy);
        return;
    }
    const int left = r.Left;
    const int top =
        !in.Icon.ShowIcon && in.SysButtonTopOffset != 0 ? in.SysButtonTopOffset : r.Top + r.Height() / 2 - size.cy / 2;
    sysMenu->ObjectRect = cl::Bounds(left, top, size.cx, size.cy);
    // Here the button sits at the caption's own left end, so the title has to start after it.
    if (caption) caption->ObjectRect.Left = left + size.cx + in.ButtonsOffset;
}

} // namespace skinframe
