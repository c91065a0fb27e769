// The windowless skinned control whose picture stretches with its size: the
// element's cut decides its sizes and its picture is composed at its size, on
// the parent's surface; no region. The default size and font and the sizing
// are shared with the windowed one.
#pragma once

#include "skin/controls/base/control/SkinCustomLook.h"
#include "skin/controls/base/control/TbsGraphicSkinControl.h"

namespace skincontrols {

class TbsGraphicSkinCustomControl : public TbsGraphicSkinControl, public SkinCustomLook {
    CL_CLASS(TbsGraphicSkinCustomControl, TbsGraphicSkinControl)
public:
    explicit TbsGraphicSkinCustomControl(cl::TComponent* owner = nullptr);
    ~TbsGraphicSkinCustomControl() override;

    void ChangeSkinData() override;
    void SetBounds(int left, int top, int width, int height) override;

protected:
    void DrawSkinImage(skincore::TbsBitmap& target) override;
};

} // namespace skincontrols
