// A skinned panel whose owner paints its client area: OnPanelPaint receives
// the panel's off-screen picture after the panel drew its own look, with the
// client rectangle, in every look but a background picture.
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "skin/controls/panels/TbsSkinPanel.h"

#include <functional>

namespace skincontrols {

class TbsSkinPaintPanel : public TbsSkinPanel {
    CL_CLASS(TbsSkinPaintPanel, TbsSkinPanel)
public:
    explicit TbsSkinPaintPanel(cl::TComponent* owner = nullptr);

    cl::EventHandler<void(cl::TCanvas& canvas, const cl::TRect& client)> OnPanelPaint{u"OnPanelPaint"};

protected:
    bool PaintsWhenErased() const override { return true; }
    void DrawDefaultImage(skincore::TbsBitmap& target) override;
    void DrawSkinImage(skincore::TbsBitmap& target) override;
    void PaintClient(cl::TCanvas& canvas) override;

private:
    void FirePanelPaint(cl::TCanvas& canvas);
};

} // namespace skincontrols
