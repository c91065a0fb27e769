// The frame of a skinned menu window: the skin's popup-window picture composed
// to the window's size around the items area. Without a usable picture the
// window keeps its plain frame.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/image/Color.h"

namespace cl {
class TCanvas;
} // namespace cl

namespace skincore {
class TbsDataSkinPopupWindow;
class TbsSkinData;
class TbsSkinPicture;
struct TbsSkinDivision;
} // namespace skincore

namespace skinforms {

class MenuWindowSkin {
public:
    MenuWindowSkin() = default;
    explicit MenuWindowSkin(const skincore::TbsSkinData* skin);

    bool Usable() const noexcept { return frame_ != nullptr; }
    // What the frame adds around the items area, in width and height.
    cl::TSize FrameSize() const noexcept;
    // The items area of a window of that size: the skin's, its right and
    // bottom edges kept as far from the window's edges as in the picture.
    cl::TRect ItemsRect(const cl::TSize& window) const noexcept;
    void DrawFrame(cl::TCanvas& canvas, const cl::TSize& window) const;
    // The arrows of the scroll areas: while their direction scrolls, else at rest.
    cl::TColor ScrollMarkerColor(bool scrolling) const noexcept;
    // The window's shape from the skin's mask; none without a mask.
    cl::UniqueRegion Region(const cl::TSize& window) const;

private:
    skincore::TbsSkinDivision StoredDivision() const noexcept;
    skincore::TbsSkinDivision FreshDivision(const cl::TSize& window) const noexcept;

    const skincore::TbsDataSkinPopupWindow* frame_ = nullptr;
    const skincore::TbsSkinPicture* picture_ = nullptr;
    const skincore::TbsSkinPicture* mask_ = nullptr;
};

} // namespace skinforms
