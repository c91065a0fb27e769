// The status bar kind: the skin's "statusbar" strip across the bar (which
// takes the strip's height) and each part, or the simple-mode text, on a
// "statuspanel" strip with its text in the panel's font colour. The bar
// shows no size grip, so its corner no longer sizes the form.
#pragma once

#include "skin/adapter/subclasses/base/TbsaPaintedSubclass.h"

namespace skincore {
class TbsDataSkinLabelControl;
} // namespace skincore

namespace skinadapter {

class TbsaStatusBarSubclass : public TbsaPaintedSubclass {
public:
    void InitSkin() override;
    void SkinChange() override;
    void Paint(cl::TCanvas& canvas) override;
    void Dispatch(cl::TMessage& message) override;

private:
    void TakeStripHeight();
    void PaintPart(cl::TCanvas& canvas, const cl::TRect& r, const cl::ustring& text, int gap);
    cl::ustring PartText(int index) const;
};

} // namespace skinadapter
