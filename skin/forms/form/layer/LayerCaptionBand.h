// What the top strip of a full layered border asks of the form it belongs
// to: the caption band (the form's title and caption buttons) is drawn into
// the strip's picture and answers the mouse there, while the form itself shows
// no frame. The form's skinning component implements it.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "skin/forms/frame/layer/LayerFrame.h"

#include <optional>

namespace skincore {
class TbsBitmap;
}

namespace skinforms {

class LayerCaptionBand {
public:
    virtual ~LayerCaptionBand() = default;

    // Lays the caption objects out in the strip's picture, which is growth
    // pixels wider than the frame picture, and draws them into it.
    virtual void PaintBand(skincore::TbsBitmap& top, int growth) = 0;
    // The mouse is at a point of the strip ((-1, -1): it left): the object
    // there lights up. Answers Caption on the title, Object on a button,
    // None elsewhere.
    virtual skinframe::LayerHit TrackBand(cl::TPoint stripPoint) = 0;
    // The left button goes down and up on the band; a press on a button holds
    // it, its release there runs it.
    virtual void PressBand(cl::TPoint stripPoint) = 0;
    virtual void ReleaseBand(cl::TPoint stripPoint) = 0;
    virtual void DoubleClickBand(skinframe::LayerHit hit, cl::TPoint stripPoint) = 0;
    // The right button came up on the band's title, at a point of the screen:
    // the form's system menu opens there, as on a frame's caption.
    virtual void RightClickBand(cl::TPoint screenPoint) = 0;
    // Where the form's magnetic edges would put it at that top-left corner;
    // none while the form is not magnetic.
    virtual std::optional<cl::TPoint> SnapBandMove(cl::TPoint formTopLeft, cl::TPoint cursor) = 0;
};

} // namespace skinforms
