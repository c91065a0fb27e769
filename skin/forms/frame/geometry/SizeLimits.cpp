/*
 * Works out size limits by weighing the form's own minimum against what the skin's frame needs. A
 * minimized form, and for height also a rolled-up one, may go below its own minimum, while a
 * maximum of 0 falls back to the monitor area.
 */
#include "skin/forms/frame/geometry/SizeLimits.h"

#include "skin/forms/frame/geometry/FrameGeometry.h"

namespace skinframe {

namespace {

// Without a skin the form keeps room for the caption bar and the buttons.
constexpr int kDefaultMinWidth = 120;
// The layered full border carries the caption outside the window.
constexpr int kLayeredMinHeight = 10;

} // namespace

bool IsSizeable(FormBorder border, bool alwaysResize) noexcept {
    return alwaysResize || border == FormBorder::Sizeable || border == FormBorder::SizeToolWin;
}

int SizeLimits::GetMinWidth() const noexcept {
    if (Skin == nullptr) return MinWidth > 0 ? MinWidth : kDefaultMinWidth;
    const int pictureWidth = Skin->PictureSize.cx;
    if (pictureWidth < MinWidth && !Minimized) return MinWidth;
    // The skin's minimum may undercut its picture: with a picture 100 wide and FormMinWidth 60,
    // MinWidth 0 gives 60 and MinWidth 90 gives 90.
    if (Skin->FormMinWidth > 0) return Skin->FormMinWidth >= MinWidth || Minimized ? Skin->FormMinWidth : MinWidth;
    return pictureWidth;
}

int SizeLimits::GetMinHeight() const noexcept {
    const bool collapsed = RolledUp || Minimized;
    const auto atLeastOwn = [&](int frameHeight) {
        return frameHeight >= MinHeight || collapsed ? frameHeight : MinHeight;
    };
    if (Skin == nullptr) return atLeastOwn(DefaultCaptionHeight(Border) + 2 * kDefaultBorder);
    const int bands = Skin->PictureSize.cy - Skin->Cut.ClRect.Height();
    // The bands decide here only whether the form's own minimum wins: with bands of 40 and the
    // form not collapsed, MinHeight 30 gives 10 and MinHeight 50 gives 50.
    if (LayeredFullBorder) return bands >= MinHeight || collapsed ? kLayeredMinHeight : MinHeight;
    if (Skin->FormMinHeight != 0) return atLeastOwn(Skin->FormMinHeight);
    return atLeastOwn(bands);
}

int SizeLimits::GetMaxWidth() const noexcept {
    return MaxWidth != 0 ? MaxWidth : MonitorArea.cx;
}

int SizeLimits::GetMaxHeight() const noexcept {
    return MaxHeight != 0 ? MaxHeight : MonitorArea.cy;
}

} // namespace skinframe
