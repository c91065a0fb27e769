// The form's constant alpha at show: whether it comes up layered, the alpha it
// ends at and the values a fade-in passes through, from the form's alpha
// settings and the skin's wish that every window fades in.
#pragma once

#include <vector>

namespace skinframe {

struct FadeSettings {
    bool AlphaBlend = false; // the form keeps a constant alpha of AlphaBlendValue
    bool Animation = false; // the form fades in when shown
    bool AnimationForAllWindows = false; // the skin fades every window in
    int AlphaBlendValue = 255;
};

// The form comes up layered at alpha 0 and is brought in on the first tick.
bool FadesAtShow(const FadeSettings& settings) noexcept;

// The alpha a form fading for every window takes: 0 would leave it invisible.
int AlphaValueAtShow(const FadeSettings& settings) noexcept;

// The alpha the form ends at; 255 means it ends without the layered style.
int FadeTarget(const FadeSettings& settings) noexcept;

// The alphas set one after the other: steps of a fifteenth of the target (at
// least 1) up to the target with animation, else the target alone when it is
// not opaque, else none.
std::vector<int> FadeSteps(const FadeSettings& settings);

} // namespace skinframe
