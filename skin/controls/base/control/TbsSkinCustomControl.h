// The windowed skinned control whose picture stretches with its size: the
// element's cut decides which sizes it may take, its picture is composed at
// its size, its window region comes from the element's mask, and a container
// can paint its border and client background apart (ForcebackGround). The
// default size and font and the sizing are shared with the windowless one;
// the window owns the region once it was handed over.
#pragma once

#include "skin/controls/base/control/SkinCustomLook.h"
#include "skin/controls/base/control/TbsSkinControl.h"

namespace skincontrols {

class TbsSkinCustomControl : public TbsSkinControl, public SkinCustomLook {
    CL_CLASS(TbsSkinCustomControl, TbsSkinControl)
public:
    explicit TbsSkinCustomControl(cl::TComponent* owner = nullptr);
    ~TbsSkinCustomControl() override;

    bool ForcebackGround() const noexcept { return forceBackground_; }
    void SetForcebackGround(bool value) noexcept { forceBackground_ = value; }
    bool DrawbackGround() const noexcept { return drawBackground_; }
    void SetDrawbackGround(bool value) noexcept { drawBackground_ = value; }
    // The element's rectangle r at the control's current size.
    cl::TRect CalcObjectRect(const cl::TRect& r) const noexcept;
    // The window holds a region made from the element's mask.
    bool HasRegion() const noexcept { return regionSet_; }

    void ChangeSkinData() override;
    void SetBounds(int left, int top, int width, int height) override;
    // Tells every child that what lies behind it changed.
    void NotifyChildrenParentBackground();

protected:
    void DrawSkinImage(skincore::TbsBitmap& target) override;
    void Paint() override;
    void CreateHandleDone() override;
    // Sets or removes the window region from the element's mask.
    void SetControlRegion();
    // Off: the control keeps no region, whatever its element's mask.
    virtual bool WantsRegion() const { return true; }
    // The element's font (name, height, style) with UseSkinFont, a copy of
    // the default font without.
    void ApplyElementFont(cl::TCanvas& canvas, const cl::ustring& name, int height, cl::TFontStyles style);

private:
    void PaintBorderAndBackground();
    void PaintClientBackground();

    bool forceBackground_ = false;
    bool drawBackground_ = true;
    bool regionSet_ = false;
};

} // namespace skincontrols
