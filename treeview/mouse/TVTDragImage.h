// The picture that follows the mouse while nodes or columns are dragged: the
// platform shows it when it can, otherwise it is blended onto the screen over
// a saved copy of what lies beneath. Owned by its tree (or header); it owns
// its three bitmaps.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/geometry/Geometry.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/image/Color.h"
#include "treeview/core/PackedSet.h"

#include <windows.h>

#include <cstdint>

struct IDataObject;

namespace tv {

class TBaseVTree;
class TVTWindowTree;

using TVTTransparency = std::uint8_t;
using TVTBias = std::int8_t;
enum class TVTDragMoveRestriction : std::uint8_t { dmrNone, dmrHorizontalOnly, dmrVerticalOnly };
using enum TVTDragMoveRestriction;
enum class TVTDragImageState : std::uint8_t { disHidden, disInDrag, disPrepared, disSystemSupport };
using enum TVTDragImageState;
using TVTDragImageStates = PackedSet<TVTDragImageState, std::uint8_t>;

class TVTDragImage {
public:
    explicit TVTDragImage(TBaseVTree& owner);
    ~TVTDragImage();
    TVTDragImage(const TVTDragImage&) = delete;
    TVTDragImage& operator=(const TVTDragImage&) = delete;

    // Takes a copy of dragImage; imagePosition is its top left on the screen,
    // hotSpot the mouse position on the screen.
    void PrepareDrag(HBITMAP dragImage, cl::TPoint imagePosition, cl::TPoint hotSpot, IDataObject* dataObject);
    // Follows the mouse to screen point p; false when nothing moved.
    bool DragTo(cl::TPoint p, bool forceRepaint = false);
    void ShowDragImage();
    void HideDragImage();
    void EndDrag();
    cl::TRect GetDragImageRect() const;
    // The tree repaints r (its client coordinates) beneath the image into the
    // saved background, so that it can change under the image without the
    // image ever being taken off the screen. visibleRegion (screen
    // coordinates, may be null) limits what the tree may paint.
    void RecaptureBackground(TVTWindowTree& tree, const cl::TRect& r, HRGN visibleRegion, bool captureNCArea,
                             bool reshowDragImage);
    bool WillMove(cl::TPoint p) const;
    bool Visible() const;

    TVTTransparency Transparency() const { return transparency_; }
    void SetTransparency(TVTTransparency value) { transparency_ = value; }
    TVTBias PreBlendBias() const { return preBlendBias_; }
    void SetPreBlendBias(TVTBias value) { preBlendBias_ = value; }
    TVTBias PostBlendBias() const { return postBlendBias_; }
    void SetPostBlendBias(TVTBias value) { postBlendBias_ = value; }
    bool Fade() const { return fade_; }
    void SetFade(bool value) { fade_ = value; }
    TVTDragMoveRestriction MoveRestriction() const { return restriction_; }
    void SetMoveRestriction(TVTDragMoveRestriction value) { restriction_ = value; }
    cl::TColor ColorKey() const { return colorKey_; }
    void SetColorKey(cl::TColor value) { colorKey_ = value; }
    TVTDragImageStates States() const { return states_; }
    // The prepared image with its alpha, and the last blended result (tests read them).
    HBITMAP PreparedImage() const { return dragImage_.Get(); }
    HBITMAP BlendedImage() const { return alphaImage_.Get(); }

private:
    cl::TPoint Delta(cl::TPoint p) const;
    void CaptureBackground();
    void RestoreBackground() const;
    void BlendToScreen();
    void PrepareAlpha(HBITMAP source);
    bool ShowBySystem(HBITMAP dragImage, IDataObject* dataObject);

    TBaseVTree& owner_;
    cl::UniqueBitmap backImage_;
    cl::UniqueBitmap alphaImage_;
    cl::UniqueBitmap dragImage_;
    cl::TSize size_;
    cl::TPoint imagePosition_;
    cl::TPoint lastPosition_;
    TVTTransparency transparency_ = 128;
    TVTBias preBlendBias_ = 0;
    TVTBias postBlendBias_ = 0;
    bool fade_ = false;
    TVTDragMoveRestriction restriction_ = dmrNone;
    cl::TColor colorKey_ = cl::clNone;
    TVTDragImageStates states_;
};

} // namespace tv
