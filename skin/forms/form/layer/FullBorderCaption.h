// The caption band of a skinned form whose skin gives it a full layered
// border: the form shows no frame of its own, and its title and caption
// buttons are drawn into the border's top strip and answer the mouse there,
// through the form's skinning component (which owns this object); so do its
// quick buttons, at the title's left.
#pragma once

#include "skin/forms/form/layer/LayerCaptionBand.h"

#include <functional>
#include <utility>

namespace skinforms {

class CaptionQuickButtons;
class TbsBusinessSkinForm;

// What the band needs of the form beyond its public face: its quick buttons,
// which the band lays out, lights and presses.
struct FullBorderCaptionForm {
    std::function<CaptionQuickButtons&()> QuickButtons;
};

class FullBorderCaption final : public LayerCaptionBand {
public:
    FullBorderCaption(TbsBusinessSkinForm& owner, FullBorderCaptionForm form) noexcept
        : owner_(owner), form_(std::move(form)) {}

    void PaintBand(skincore::TbsBitmap& top, int growth) override;
    skinframe::LayerHit TrackBand(cl::TPoint stripPoint) override;
    void PressBand(cl::TPoint stripPoint) override;
    void ReleaseBand(cl::TPoint stripPoint) override;
    void DoubleClickBand(skinframe::LayerHit hit, cl::TPoint stripPoint) override;
    void RightClickBand(cl::TPoint screenPoint) override;
    std::optional<cl::TPoint> SnapBandMove(cl::TPoint formTopLeft, cl::TPoint cursor) override;
    // The band's top-left corner on the screen.
    cl::TPoint BandOrigin() const;

private:
    bool OverTitle(cl::TPoint stripPoint) const;
    bool OverQuickButton(cl::TPoint stripPoint) const;
    void Redraw();

    TbsBusinessSkinForm& owner_;
    FullBorderCaptionForm form_;
    bool quickHeld_ = false; // a quick button is pressed in the band
};

} // namespace skinforms
