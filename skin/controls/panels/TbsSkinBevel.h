// The skinned bevel: the platform's box, frame or line whose light and dark
// colours come from the skin's "bevel" element, and a divider mode that draws
// a thin two-coloured line through the middle.
#pragma once

#include "classlib/gui/extctrls/TBevel.h"
#include "classlib/image/Color.h"
#include "skin/controls/base/control/SkinChangeListener.h"
#include "skin/controls/base/control/SkinElementBinding.h"

namespace skincontrols {

class TbsSkinBevel : public cl::TBevel, public SkinChangeListener {
    CL_CLASS(TbsSkinBevel, cl::TBevel)
public:
    explicit TbsSkinBevel(cl::TComponent* owner = nullptr);
    ~TbsSkinBevel() override;

    skincore::TbsSkinData* SkinData() const noexcept override { return binding_.SkinData(); }
    // Not owned; nil puts the system colours back at once.
    void SetSkinData(skincore::TbsSkinData* value);
    const cl::ustring& SkinDataName() const noexcept { return binding_.SkinDataName(); }
    void SetSkinDataName(cl::ustring value) { binding_.SetSkinDataName(std::move(value)); }
    bool DividerMode() const noexcept { return dividerMode_; }
    void SetDividerMode(bool value);
    int FIndex() const noexcept { return binding_.Index(); }
    cl::TColor LightColor() const noexcept { return lightColor_; }
    cl::TColor DarkColor() const noexcept { return darkColor_; }

    // The colours stay until the skin changed.
    void BeforeChangeSkinData() override { binding_.Forget(); }
    void ChangeSkinData() override;

protected:
    void Paint() override;
    void Notification(cl::TComponent* component, cl::TOperation operation) override;

private:
    void DrawTwoColoured(const cl::TRect& r, cl::TColor c1, cl::TColor c2);
    void DrawLine(int x1, int y1, int x2, int y2, cl::TColor color);

    SkinElementBinding binding_;
    bool dividerMode_ = false;
    cl::TColor lightColor_ = cl::clBtnHighlight;
    cl::TColor darkColor_ = cl::clBtnShadow;
};

} // namespace skincontrols
