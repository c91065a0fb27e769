// The windowed skinned control: it names a skin element, looks it up at every
// paint through its binding and draws itself off screen, from the element or
// in its default look, then copies the picture to the screen in one step. A
// skin change reaches it as a skin-change listener.
#pragma once

#include "classlib/gui/window/TCustomControl.h"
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

class TbsSkinControl : public cl::TCustomControl, public SkinChangeListener {
    CL_CLASS(TbsSkinControl, cl::TCustomControl)
public:
    explicit TbsSkinControl(cl::TComponent* owner = nullptr);
    ~TbsSkinControl() override;

    skincore::TbsSkinData* SkinData() const noexcept override { return binding_.SkinData(); }
    // Not owned; a skin that holds a loaded skin is applied at once.
    virtual void SetSkinData(skincore::TbsSkinData* value);
    const cl::ustring& SkinDataName() const noexcept { return binding_.SkinDataName(); }
    // Takes effect at the next paint or skin change.
    virtual void SetSkinDataName(cl::ustring value) { binding_.SetSkinDataName(std::move(value)); }
    // The element's index in the skin's list; -1 while the default look shows.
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

    void ChangeSkinData() override;
    void BeforeChangeSkinData() override { binding_.Forget(); }

    void WndProc(cl::TMessage& message) override;

protected:
    SkinElementBinding& Binding() noexcept { return binding_; }
    const SkinElementBinding& Binding() const noexcept { return binding_; }

    // Looks the element up again.
    virtual void GetSkinData();
    virtual void DrawDefaultImage(skincore::TbsBitmap& target);
    virtual void DrawSkinImage(skincore::TbsBitmap&) {}
    // What lies behind the control changed.
    virtual void CheckParentBackground() {}
    // True: an erase outside the control's own paint (a capture erasing into
    // a context of its own) paints the whole control there. The base erases
    // nothing, ever.
    virtual bool PaintsWhenErased() const { return false; }
    // The whole control off screen, then onto the canvas.
    void PaintOffScreen();
    // The control's look at its size into picture: from its element, or the
    // default look without one.
    void DrawLook(skincore::TbsBitmap& picture);
    void Paint() override;
    void Notification(cl::TComponent* component, cl::TOperation operation) override;

private:
    SkinElementBinding binding_;
    bool fromWMPaint_ = false; // inside the control's own WM_PAINT
    cl::ustring hintTitle_;
    cl::TCustomImageList* hintImages_ = nullptr; // not owned
    int hintImageIndex_ = 0;
};

} // namespace skincontrols
