// The windowless skinned control whose picture stretches with its size: the
// element's cut decides its sizes and its picture is composed at its size, on
// the parent's surface; no region. Owns its default font.
#pragma once

#include "classlib/gui/graphics/TFont.h"
#include "skin/controls/base/TbsGraphicSkinControl.h"

#include <memory>

namespace skincontrols {

class TbsGraphicSkinCustomControl : public TbsGraphicSkinControl {
    CL_CLASS(TbsGraphicSkinCustomControl, TbsGraphicSkinControl)
public:
    explicit TbsGraphicSkinCustomControl(cl::TComponent* owner = nullptr);
    ~TbsGraphicSkinCustomControl() override;

    int DefaultWidth() const noexcept { return defaultWidth_; }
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
    cl::TRect RealClientRect() const noexcept { return Binding().Sizing().Sized().ClRect; }
    int RealClientLeft() const noexcept { return RealClientRect().Left; }
    int RealClientTop() const noexcept { return RealClientRect().Top; }
    int RealClientWidth() const noexcept { return RealClientRect().Width(); }
    int RealClientHeight() const noexcept { return RealClientRect().Height(); }

    void ChangeSkinData() override;
    void SetBounds(int left, int top, int width, int height) override;

protected:
    // The default font changed; descendants copy it into inner controls.
    virtual void DefaultFontChanged() {}
    void DrawSkinImage(skincore::TbsBitmap& target) override;

private:
    int defaultWidth_ = 0;
    int defaultHeight_ = 0;
    std::unique_ptr<cl::TFont> defaultFont_;
    bool useSkinFont_ = true;
};

} // namespace skincontrols
