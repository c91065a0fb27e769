/*
 * Runs a fade as a stepper moved on by a timer. Each tick asks TowardsHot for the direction,
 * advances the stepper and requests a repaint if the stepper calls for one; Blend then mixes the
 * two pictures by the weight reached. Start keeps a timer that already exists, while Stop and
 * Settle discard it.
 */
#include "skin/controls/base/faces/ButtonMorph.h"

#include "classlib/gui/window/services/TTimer.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/effects/TbsEffectBmp.h"

namespace skincontrols {

ButtonMorph::ButtonMorph() = default;

ButtonMorph::~ButtonMorph() = default;

void ButtonMorph::Start() {
    stepper_.Start();
    if (!timer_) {
        timer_ = std::make_unique<cl::TTimer>();
        timer_->SetEnabled(false);
        timer_->SetInterval(static_cast<unsigned>(skinmodel::MorphStepper::kInterval.count()));
        timer_->SetOnTimer([this](cl::TObject*) { Tick(); });
    }
    timer_->SetEnabled(true);
}

void ButtonMorph::Stop() {
    stepper_.Stop();
    timer_.reset();
}

void ButtonMorph::Settle(bool hot) {
    Stop();
    stepper_.Settle(hot);
}

void ButtonMorph::Tick() {
    // With no TowardsHot set the answer is false, so the fade heads for the normal picture.
    const bool repaint = stepper_.Tick(TowardsHot && TowardsHot());
    // The timer lives only while the fade runs.
    if (!stepper_.Running()) timer_.reset();
    if (repaint) cl::CallOutLast(OnRepaint);
}

void ButtonMorph::Blend(skincore::TbsBitmap& normal, skincore::TbsBitmap& hot, skincore::TbsMorphKind kind) const {
    const auto from = skincore::TbsEffectBmp::CreateFromhWnd(normal.Handle());
    const auto to = skincore::TbsEffectBmp::CreateFromhWnd(hot.Handle());
    // Without both effect bitmaps nothing is mixed, and normal keeps its own picture.
    if (!from || !to) return;
    const double kf = Weight();
    switch (kind) {
    case skincore::mkGradient:
        from->MorphGrad(*to, kf);
        break;
    case skincore::mkLeftGradient:
        from->MorphLeftGrad(*to, kf);
        break;
    case skincore::mkRightGradient:
        from->MorphRightGrad(*to, kf);
        break;
    case skincore::mkLeftSlide:
        from->MorphLeftSlide(*to, kf);
        break;
    case skincore::mkRightSlide:
        from->MorphRightSlide(*to, kf);
        break;
    case skincore::mkPush:
        from->MorphPush(*to, kf);
        break;
    case skincore::mkDefault:
        from->Morph(*to, kf);
        break;
    }
    // The morph worked on from; this draw is what brings the result into normal.
    from->Draw(normal.DC(), 0, 0);
}

} // namespace skincontrols
