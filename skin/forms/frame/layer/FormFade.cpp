/*
 * Turns a form's fade settings into the alpha values to apply in order at show. FadeSteps builds
 * the list up to the end value from FadeTarget, which ignores AlphaBlendValue when a fade runs
 * without AlphaBlend.
 */
#include "skin/forms/frame/layer/FormFade.h"

#include <algorithm>

namespace skinframe {

namespace {

constexpr int kFadeOpaque = 255;
constexpr int kFadeStepsToTarget = 15;

} // namespace

bool FadesAtShow(const FadeSettings& settings) noexcept {
    return settings.AlphaBlend || settings.Animation || settings.AnimationForAllWindows;
}

int AlphaValueAtShow(const FadeSettings& settings) noexcept {
    return settings.AnimationForAllWindows && settings.AlphaBlendValue == 0 ? kFadeOpaque : settings.AlphaBlendValue;
}

int FadeTarget(const FadeSettings& settings) noexcept {
    const bool animated = settings.Animation || settings.AnimationForAllWindows;
    if (animated && !settings.AlphaBlend) return kFadeOpaque;
    return std::clamp(settings.AlphaBlendValue, 0, kFadeOpaque);
}

std::vector<int> FadeSteps(const FadeSettings& settings) {
    const int target = FadeTarget(settings);
    std::vector<int> steps;
    if (!settings.Animation && !settings.AnimationForAllWindows) {
        if (target != kFadeOpaque) steps.push_back(target);
        return steps;
    }
    // The division's remainder is absorbed by the min below: target 200 steps by 13 and ends 195,
    // 200. A target from 1 to 14 would give step 0 and loop forever without the max.
    const int step = std::max(1, target / kFadeStepsToTarget);
    int alpha = 0;
    // A target of 0 still takes its one step.
    do {
        alpha = std::min(alpha + step, target);
        steps.push_back(alpha);
    } while (alpha < target);
    return steps;
}

} // namespace skinframe
