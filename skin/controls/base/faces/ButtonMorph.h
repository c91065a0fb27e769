// A button's fade between its normal and hot pictures: the portable stepper
// driven by a 20 ms timer that lives only while the fade runs, and the blend
// of the two pictures by the element's morph kind. The button says where the
// fade points and repaints when told; both button families use it.
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "skin/controls/model/MorphStepper.h"
#include "skin/core/ini/SkinKeywords.h"

#include <functional>
#include <memory>

namespace skincore {
class TbsBitmap;
} // namespace skincore

namespace cl {
class TTimer;
}

namespace skincontrols {

class ButtonMorph {
public:
    ButtonMorph();
    ~ButtonMorph();
    ButtonMorph(const ButtonMorph&) = delete;
    ButtonMorph& operator=(const ButtonMorph&) = delete;

    // Asked at each tick: true while the fade points at the hot picture.
    std::function<bool()> TowardsHot;
    cl::EventHandler<void()> OnRepaint{u"OnRepaint"};

    double Weight() const noexcept { return stepper_.Weight(); }
    // Between the pictures: the blend is drawn.
    bool Blending() const noexcept { return Weight() > 0.0 && Weight() < 1.0; }
    bool Running() const noexcept { return stepper_.Running(); }
    // Starts the timer unless it runs; the weight goes on from where it is.
    void Start();
    void Stop();
    // The weight at one end, the timer stopped.
    void Settle(bool hot);

    // normal becomes the blend of normal towards hot by the weight; both of
    // the same size.
    void Blend(skincore::TbsBitmap& normal, skincore::TbsBitmap& hot, skincore::TbsMorphKind kind) const;

private:
    void Tick();

    skinmodel::MorphStepper stepper_;
    std::unique_ptr<cl::TTimer> timer_;
};

} // namespace skincontrols
