// The windowless skinned control: the same skin protocol as the windowed one
// (lookup at every paint, off-screen picture, skin change) on its parent's
// surface. It keeps its element only as a reference the skin checks, so a use
// after a skin change, before ChangeSkinData reaches it, finds nothing.
#pragma once

#include "classlib/gui/window/TGraphicControl.h"
#include "skin/controls/base/SkinChangeListener.h"
#include "skin/controls/base/SkinElementBinding.h"

namespace cl {
class TCustomImageList;
}

namespace skincore {
class TbsBitmap;
class TbsSkinData;
} // namespace skincore

namespace skincontrols {

class TbsGraphicSkinControl : public cl::TGraphicControl, public SkinChangeListener {
    CL_CLASS(TbsGraphicSkinControl, cl::TGraphicControl)
public:
    explicit TbsGraphicSkinControl(cl::TComponent* owner = nullptr);
    ~TbsGraphicSkinControl() override;

    skincore::TbsSkinData* SkinData() const noexcept override { return binding_.SkinData(); }
    // Not owned; a skin that holds a loaded skin is applied at once.
    virtual void SetSkinData(skincore::TbsSkinData* value);
    const cl::ustring& SkinDataName() const noexcept { return binding_.SkinDataName(); }
    void SetSkinDataName(cl::ustring value) { binding_.SetSkinDataName(std::move(value)); }
    int FIndex() const noexcept { return binding_.Index(); }
    // A title shown in bold above the hint text by the skinned hint.
    const cl::ustring& HintTitle() const noexcept { return hintTitle_; }
    void SetHintTitle(cl::ustring value) { hintTitle_ = std::move(value); }
    // An image beside the hint text in the skinned hint's extended look; the
    // list is not owned.
    cl::TCustomImageList* HintImageList() const noexcept { return hintImages_; }
    void SetHintImageList(cl::TCustomImageList* value);
    int HintImageIndex() const noexcept { return hintImageIndex_; }
    void SetHintImageIndex(int value) noexcept { hintImageIndex_ = value; }
    const SkinElementBinding& Binding() const noexcept { return binding_; }

    void ChangeSkinData() override;
    void BeforeChangeSkinData() override { binding_.Forget(); }

protected:
    SkinElementBinding& Binding() noexcept { return binding_; }
    virtual void GetSkinData();
    virtual void DrawDefaultImage(skincore::TbsBitmap& target);
    virtual void DrawSkinImage(skincore::TbsBitmap&) {}
    void Paint() override;
    void Notification(cl::TComponent* component, cl::TOperation operation) override;

private:
    SkinElementBinding binding_;
    cl::ustring hintTitle_;
    cl::TCustomImageList* hintImages_ = nullptr; // not owned
    int hintImageIndex_ = 0;
};

} // namespace skincontrols
