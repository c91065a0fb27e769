// The speed button kind, for windowless buttons: the face from the skin's
// "resizetoolbutton" element - down while the button is down, hot under the
// pointer, otherwise normal, and none at all for a flat button at rest, whose
// caption then takes the "stdlabel" colour over the parent - with the
// button's image and caption centred together, or the frame of its glyph
// strip that fits its state placed by its layout, margin and spacing.
#pragma once

#include "skin/adapter/subclasses/base/TbsaPaintedSubclass.h"

namespace skincontrols {
class TbsSkinSpeedButton;
} // namespace skincontrols

namespace skinadapter {

class TbsaSpeedButtonSubclass : public TbsaPaintedSubclass {
public:
    TbsaSpeedButtonSubclass() { HotTrack = true; }

    void Paint(cl::TCanvas& canvas) override;
    void Dispatch(cl::TMessage& message) override;
    void SkinChange() override;

private:
    void PaintGlyphStrip(cl::TCanvas& canvas, skincontrols::TbsSkinSpeedButton& button, bool down, bool enabled);
    // Without a strip: the image from the button's image list, if any.
    void PaintImageAndCaption(cl::TCanvas& canvas, skincontrols::TbsSkinSpeedButton* button, bool enabled);
};

} // namespace skinadapter
