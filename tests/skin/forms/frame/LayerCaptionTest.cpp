/*
 * Checks where the caption objects of a layered frame land when the caption band places them
 * itself. Each case gives the band's measures and a list of objects; LayoutLayerCaptionObjects
 * writes the result into each object's ObjectRect, which is then compared by index. Buttons take
 * their places by command and not by their order in the list, and the title gets the room they
 * leave, so it depends on all of them wherever it stands in the list.
 */
#include "skin/forms/frame/layer/LayerCaption.h"

#include <gtest/gtest.h>

#include <vector>

using namespace skinframe;

namespace {

// The defaults describe a button that gets a place: visible and with a picture of its own. One
// that gets no place must come out with an empty rectangle, so the preset ObjectRect reveals an
// object the layout skipped without clearing.
CaptionObject BandButton(StdCommand command, cl::TSize size, bool ownPicture = true, bool visible = true) {
    CaptionObject o;
    o.Kind = CaptionObjectKind::StdButton;
    o.Command = command;
    o.SkinRect = cl::Bounds(0, 0, size.cx, size.cy);
    o.SkinRectInAPicture = ownPicture;
    o.Visible = visible;
    o.ObjectRect = cl::Rect(1, 1, 2, 2); // from the usual frame: the band replaces it
    return o;
}

CaptionObject BandTitle() {
    CaptionObject o;
    o.Kind = CaptionObjectKind::Caption;
    return o;
}

} // namespace

// A caption band 16 rows high at the top of a 100-pixel frame picture
// (caption 10..90 across, rows 2..22) in a strip 220 pixels wider; the skin
// leaves 2 pixels between buttons.
TEST(LayerCaption, TheBandPlacesButtonsFromTheRightAndTheTitleBetween) {
    LayerCaptionInput base;
    base.CaptionRect = cl::Rect(10, 2, 90, 22);
    base.Growth = 220;
    base.ButtonsOffset = 2;
    struct Case {
        const char* name;
        LayerCaptionInput input;
        std::vector<CaptionObject> objects;
        std::vector<cl::TRect> rects;
    };
    // The right edge of this rectangle moves with the growth, 80 + 220 = 300, and replaces the
    // caption's right edge of 310 as the start for the buttons; its top, 4, becomes theirs.
    LayerCaptionInput buttonsRect = base;
    buttonsRect.ButtonsRect = cl::Rect(60, 4, 80, 18);
    // The offset counts from the top of the strip, not from the band's top at 2, so the button
    // starts at row 5. The system-menu button's offset below works the same way.
    LayerCaptionInput topOffset = base;
    topOffset.ButtonsTopOffset = 5;
    LayerCaptionInput sysOffset = base;
    sysOffset.SysButtonTopOffset = 3;
    LayerCaptionInput sysRect = base;
    sysRect.SysMenuButtonRect = cl::Rect(0, 0, 20, 24);
    LayerCaptionInput icon = base;
    icon.SysButtonTopOffset = 3;
    icon.Icon = {true, {16, 16}};
    const cl::TSize b{16, 14};
    // Placing starts at 90 + 220 = 310. Each button takes its width and then the gap of 2: close
    // 294 to 310, maximize 276 to 292, minimize 258 to 274. The title stops one more gap short of
    // that, at 258 - 2 - 2 = 254, and at 308 with no buttons on the right. Centring works on rows
    // only: 2 + 20 / 2 - 9 / 2 = 8 for the 9-pixel system-menu button.
    const Case cases[] = {
        {"close, maximize, minimize in that order from the right; the title up to the last gap",
         base,
         {BandButton(StdCommand::Minimize, b), BandTitle(), BandButton(StdCommand::Close, b),
          BandButton(StdCommand::Maximize, b)},
         {cl::Rect(258, 2, 274, 16), cl::Rect(10, 2, 254, 22), cl::Rect(294, 2, 310, 16), cl::Rect(276, 2, 292, 16)}},
        {"a hidden button, or one drawn from the frame picture, takes no place",
         base,
         {BandButton(StdCommand::Close, b, true, false), BandButton(StdCommand::Maximize, b, false), BandTitle(),
          BandButton(StdCommand::Minimize, b)},
         {{}, {}, cl::Rect(10, 2, 290, 22), cl::Rect(294, 2, 310, 16)}},
        {"the skin's buttons rectangle, shifted with the strip",
         buttonsRect,
         {BandButton(StdCommand::Close, b), BandTitle()},
         {cl::Rect(284, 4, 300, 18), cl::Rect(10, 2, 280, 22)}},
        {"a top offset for the buttons", topOffset, {BandButton(StdCommand::Close, b)}, {cl::Rect(294, 5, 310, 19)}},
        {"the system-menu button at the caption's left, centred; the title after it",
         base,
         {BandButton(StdCommand::SysMenu, {12, 9}), BandTitle()},
         {cl::Rect(10, 8, 22, 17), cl::Rect(24, 2, 308, 22)}},
        {"the system-menu button at its own top offset",
         sysOffset,
         {BandButton(StdCommand::SysMenu, {12, 9})},
         {cl::Rect(10, 3, 22, 12)}},
        {"the form's icon: its size, centred whatever the offset",
         icon,
         {BandButton(StdCommand::SysMenu, {12, 9})},
         {cl::Rect(10, 4, 26, 20)}},
        {"the skin's system-menu rectangle, centred in it; the title keeps its left",
         sysRect,
         {BandButton(StdCommand::SysMenu, {12, 9}), BandTitle()},
         {cl::Rect(0, 8, 12, 17), cl::Rect(10, 2, 308, 22)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The layout changes the objects in place, so it works on a copy of the constant case.
        std::vector<CaptionObject> objects = c.objects;
        LayoutLayerCaptionObjects(ListOf(objects), c.input);
        ASSERT_EQ(objects.size(), c.rects.size());
        for (std::size_t i = 0; i < objects.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(objects[i].ObjectRect, c.rects[i]);
        }
    }
}

// Integer halving truncates towards zero, also for a button taller than the band.
TEST(LayerCaption, CentringTruncatesTowardsZero) {
    LayerCaptionInput input;
    input.CaptionRect = cl::Rect(0, 0, 50, 5);
    // The band's height and the button's are halved separately. Halving their difference would
    // give (5 - 12) / 2 = -3, one row lower than expected here.
    std::vector<CaptionObject> objects{BandButton(StdCommand::SysMenu, {8, 12})};
    LayoutLayerCaptionObjects(ListOf(objects), input);
    // 0 + 5 / 2 - 12 / 2 = 2 - 6 = -4
    EXPECT_EQ(objects[0].ObjectRect, cl::Rect(0, -4, 8, 8));
}
