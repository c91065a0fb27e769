// The windowed skinned control whose picture stretches with its size: the
// element's cut decides which sizes it may take, its picture is composed at
// its size, its window region comes from the element's mask, and a container
// can paint its border and client background apart (ForcebackGround). Owns
// its default font; the window owns the region once it was handed over.
#pragma once

#include "classlib/gui/graphics/TFont.h"
#include "skin/controls/base/TbsSkinControl.h"

#include <memory>

namespace skincontrols {

class TbsSkinCustomControl : public TbsSkinControl {
    CL_CLASS(TbsSkinCustomControl, TbsSkinControl)
public:
    explicit TbsSkinCustomControl(cl::TComponent* owner = nullptr);
    ~TbsSkinCustomControl() override;

    bool ForcebackGround() const noexcept { return forceBackground_; }
    void SetForcebackGround(bool value) noexcept { forceBackground_ = value; }
    bool DrawbackGround() const noexcept { return drawBackground_; }
    void SetDrawbackGround(bool value) noexcept { drawBackground_ = value; }
    int DefaultWidth() const noexcept { return defaultWidth_; }
    // Applied at once while the control shows its default look.
    void SetDefaultWidth(int value);
    int DefaultHeight() const noexcept { return defaultHeight_; }
    void SetDefaultHeight(int value);
    cl::TFont& DefaultFont() noexcept { return *defaultFont_; }
    // Takes a copy of the font.
    void SetDefaultFont(const cl::TFont& font) {
        defaultFont_->Assign(&font);
        DefaultFontChanged();
    }
    bool UseSkinFont() const noexcept { return useSkinFont_; }
    void SetUseSkinFont(bool value) noexcept { useSkinFont_ = value; }
    // NewClRect: the element's client rectangle at the current size.
    cl::TRect RealClientRect() const noexcept { return Binding().Sizing().Sized().ClRect; }
    int RealClientLeft() const noexcept { return RealClientRect().Left; }
    int RealClientTop() const noexcept { return RealClientRect().Top; }
    int RealClientWidth() const noexcept { return RealClientRect().Width(); }
    int RealClientHeight() const noexcept { return RealClientRect().Height(); }
    // The element's rectangle r at the control's current size.
    cl::TRect CalcObjectRect(const cl::TRect& r) const noexcept;
    // The window holds a region made from the element's mask.
    bool HasRegion() const noexcept { return regionSet_; }

    void ChangeSkinData() override;
    void SetBounds(int left, int top, int width, int height) override;
    // Tells every child that what lies behind it changed.
    void NotifyChildrenParentBackground();

protected:
    // The default font changed; descendants copy it into inner controls.
    virtual void DefaultFontChanged() {}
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
    int defaultWidth_ = 0;
    int defaultHeight_ = 0;
    std::unique_ptr<cl::TFont> defaultFont_;
    bool useSkinFont_ = true;
    bool regionSet_ = false;
};

} // namespace skincontrols
