// The skin protocol the windowed and the windowless skinned control share,
// written once: the element binding (the linked skin and the element's name,
// looked up at every paint), the hint's title and image, the look drawn off
// screen from the element or in the default look and copied to the canvas in
// one step, and the steps of a skin change. Both bases derive from it beside
// their class-library control; it reaches the control and its canvas through
// the references they hand it.
#pragma once

#include "classlib/core/components/TComponent.h"
#include "skin/controls/base/control/SkinChangeListener.h"
#include "skin/controls/base/control/SkinElementBinding.h"

namespace cl {
class TCanvas;
class TControl;
class TCustomImageList;
} // namespace cl

namespace skincore {
class TbsBitmap;
class TbsSkinData;
} // namespace skincore

namespace skincontrols {

class SkinControlLook : public SkinChangeListener {
public:
    skincore::TbsSkinData* SkinData() const noexcept override { return binding_.SkinData(); }
    // Not owned; a skin that holds a loaded skin is applied at once.
    virtual void SetSkinData(skincore::TbsSkinData* value);
    const cl::ustring& SkinDataName() const noexcept { return binding_.SkinDataName(); }
    // Takes effect at the next paint or skin change.
    virtual void SetSkinDataName(cl::ustring value) { binding_.SetSkinDataName(std::move(value)); }
    // The element's index in the skin's list; -1 while the default look shows.
    int FIndex() const noexcept { return binding_.Index(); }
    const SkinElementBinding& Binding() const noexcept { return binding_; }
    // A title shown in bold above the hint text by the skinned hint.
    const cl::ustring& HintTitle() const noexcept { return hintTitle_; }
    void SetHintTitle(cl::ustring value) { hintTitle_ = std::move(value); }
    // An image beside the hint text in the skinned hint's extended look; the
    // list is not owned.
    cl::TCustomImageList* HintImageList() const noexcept { return hintImages_; }
    void SetHintImageList(cl::TCustomImageList* value);
    int HintImageIndex() const noexcept { return hintImageIndex_; }
    void SetHintImageIndex(int value) noexcept { hintImageIndex_ = value; }

    // Looks the element up again and repaints.
    void ChangeSkinData() override;
    void BeforeChangeSkinData() override { binding_.Forget(); }

protected:
    // control and canvas: the control's own, not owned.
    SkinControlLook(cl::TControl& control, cl::TCanvas& canvas) noexcept : control_(control), canvas_(canvas) {}
    ~SkinControlLook() override;

    SkinElementBinding& Binding() noexcept { return binding_; }
    // Looks the element up again.
    virtual void GetSkinData();
    virtual void DrawDefaultImage(skincore::TbsBitmap& target);
    virtual void DrawSkinImage(skincore::TbsBitmap&) {}
    // The whole control off screen, then onto its canvas.
    void PaintOffScreen();
    // The control's look at its size into picture: from its element, or the
    // default look without one.
    void DrawLook(skincore::TbsBitmap& picture);
    // From the control's Notification: a linked skin or hint list that goes
    // is forgotten.
    void LookNotification(cl::TComponent* component, cl::TOperation operation);

private:
    cl::TControl& control_;
    cl::TCanvas& canvas_;
    SkinElementBinding binding_;
    cl::ustring hintTitle_;
    cl::TCustomImageList* hintImages_ = nullptr; // not owned
    int hintImageIndex_ = 0;
};

} // namespace skincontrols
