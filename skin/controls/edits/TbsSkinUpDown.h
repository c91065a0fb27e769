// The skinned up-down control: two arrow buttons (up and down, or right and
// left) stepping an integer position within Min..Max, repeating while held.
// Drawn from the "hupdown" or "vupdown" element at the element's size, or,
// with the skin size off, at any size with each button drawn from the
// "resizebutton" element; the default look without either.
#pragma once

#include "skin/controls/base/control/SkinElementBinding.h"
#include "skin/controls/base/control/TbsSkinCustomControl.h"
#include "skin/controls/base/presses/HeldButtonPair.h"
#include "skin/controls/base/presses/HeldControlReach.h"
#include "skin/controls/model/edits/UpDownPosition.h"

#include <array>

namespace skincontrols {

class TbsSkinUpDown : public TbsSkinCustomControl {
    CL_CLASS(TbsSkinUpDown, TbsSkinCustomControl)
public:
    explicit TbsSkinUpDown(cl::TComponent* owner = nullptr);
    ~TbsSkinUpDown() override;

    cl::TNotifyEvent OnChange{u"OnChange"};
    cl::TNotifyEvent OnUpButtonClick{u"OnUpButtonClick"};
    cl::TNotifyEvent OnDownButtonClick{u"OnDownButtonClick"};

    int Position() const noexcept { return position_.Position(); }
    // A value outside Min..Max is ignored.
    void SetPosition(int value) { position_.SetPosition(value); }
    int Min() const noexcept { return position_.Min(); }
    int Max() const noexcept { return position_.Max(); }
    // Both pull the position in without OnChange.
    void SetMin(int value) noexcept { position_.SetMin(value); }
    void SetMax(int value) noexcept { position_.SetMax(value); }
    int Increment() const noexcept { return increment_; }
    void SetIncrement(int value) noexcept {
        increment_ = value;
        position_.SetIncrement(value);
    }
    skinmodel::UpDownOrientation Orientation() const noexcept { return orientation_; }
    void SetOrientation(skinmodel::UpDownOrientation value);
    bool UseSkinSize() const noexcept { return useSkinSize_; }
    // Off: any size, no region, the buttons drawn from "resizebutton".
    void SetUseSkinSize(bool value);

    // Button 0 (up, or right) and 1 at the current size and skin.
    const skinmodel::UpDownButtons& Buttons() noexcept;

    void WndProc(cl::TMessage& message) override;

protected:
    void GetSkinData() override;
    bool WantsRegion() const override { return useSkinSize_; }
    void DrawDefaultImage(skincore::TbsBitmap& target) override;
    void DrawSkinImage(skincore::TbsBitmap& target) override;
    void MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void MouseMove(cl::TShiftState shift, int x, int y) override;
    void MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void EnabledChanged() override;
    void VisibleChanging() override;

private:
    struct StateRects {
        cl::TRect Normal, Active, Pressed;
    };

    void CalcButtonRects();
    cl::TRect ButtonRect(int index) const noexcept { return index == 0 ? rects_.Up : rects_.Down; }
    void DrawDefaultButton(skincore::TbsBitmap& target, int index);
    bool DrawResizedButton(skincore::TbsBitmap& target, int index);
    void DrawArrowOf(skincore::TbsBitmap& target, int index, cl::TColor color);
    void ButtonClicked(int button);
    void RepeatStep(int button);
    void StepBy(int button);

    skinmodel::UpDownPosition position_;
    skinmodel::UpDownOrientation orientation_ = skinmodel::UpDownOrientation::Horizontal;
    bool useSkinSize_ = true;
    int increment_ = 1;
    skinmodel::UpDownButtons rects_;
    std::array<StateRects, 2> skinRects_{};
    bool hasSkinRects_ = false;
    SkinElementBinding resizeButton_;
    HeldButtonPair held_;
    HeldControlReach reach_;
};

} // namespace skincontrols
