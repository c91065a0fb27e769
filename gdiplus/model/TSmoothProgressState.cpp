/*
 * Keeps a progress bar's values and moves them over time. SetPosition stores the clamped target in
 * positionTo_; without animation the shown position follows at once, otherwise repeated
 * AnimationTick calls walk position_ and positionTemp_ towards it. The glow and the marquee share
 * glowPos_ and glowCount_. Changes are announced through the two callbacks at the end.
 */
#include "gdiplus/model/TSmoothProgressState.h"

#include "classlib/core/components/CallOut.h"

#include <algorithm>
#include <cmath>

namespace gdip {

TSmoothProgressState::TSmoothProgressState() = default;

// Moves value one step and returns true while under way; within the tolerance it snaps to the
// target and returns false. The step is never below the tolerance, so a shrinking speed cannot
// stall it.
bool TSmoothProgressState::AnimateDouble(double& value, double target, double speed, double tolerance) {
    if (value > target - tolerance && value < target + tolerance) {
        value = target;
        return false;
    }
    const double d = std::max(speed, tolerance);
    if (value >= target)
        value -= d;
    else
        value += d;
    return true;
}

// A write while an animation runs shows the new target at once: a loop that
// never lets a tick through still sees every second value. Not a number
// passes no comparison, so it would escape the clamp and keep the animation
// chasing a target it never reaches: such a write leaves the bar as it is.
void TSmoothProgressState::SetPosition(double value) {
    if (std::isnan(value)) return;
    // Must be read before positionTo_ changes, or every new target would look like a running
    // animation.
    const bool wasAnimating = AnimationInProgress();
    double v = value;
    if (minimum_ > v) v = minimum_;
    // The maximum is applied last, so it wins if the limits ever cross.
    if (v >= maximum_) v = maximum_;
    positionTo_ = v;
    if (wasAnimating) {
        position_ = positionTo_;
        positionTemp_ = position_;
        Repaint();
    }
    if (ProgressAnimationActive()) {
        // Leaves PositionChanged to the next tick, which runs even if the position already equals
        // the target.
        animate_ = true;
        return;
    }
    position_ = positionTo_;
    positionTemp_ = position_;
    PositionChanged();
    Repaint();
}

void TSmoothProgressState::SetMaximum(double value) {
    if (value == maximum_) return;
    maximum_ = value;
    if (maximum_ < position_) {
        positionTo_ = maximum_;
        // With animation on, only the target moves and the ticks bring the bar back into range.
        if (!ProgressAnimationActive()) position_ = positionTemp_ = maximum_;
    }
    Repaint();
}

void TSmoothProgressState::SetMinimum(double value) {
    if (value == minimum_) return;
    minimum_ = value;
    if (minimum_ > position_) {
        positionTo_ = minimum_;
        if (!ProgressAnimationActive()) position_ = positionTemp_ = minimum_;
    }
    Repaint();
}

void TSmoothProgressState::SetStep(double value) {
    if (value == step_) return;
    step_ = value;
    Repaint();
}

void TSmoothProgressState::SetProgressAnimation(bool on) {
    if (on == progressAnimation_) return;
    progressAnimation_ = on;
    Repaint();
    // The flag is switched first, so SetPosition already works under the new setting and a bar
    // stopped half way can settle on its target.
    if (!on) SetPosition(positionTo_);
}

void TSmoothProgressState::SetGlowAnimation(bool on) {
    if (on == glowAnimation_) return;
    glowAnimation_ = on;
    Repaint();
}

// Writes the fields directly, so neither callback runs.
void TSmoothProgressState::CopySettings(const TSmoothProgressState& other) noexcept {
    step_ = other.step_;
    minimum_ = other.minimum_;
    maximum_ = other.maximum_;
    position_ = other.position_;
    glowAnimation_ = other.glowAnimation_;
    progressAnimation_ = other.progressAnimation_;
    style_ = other.style_;
}

void TSmoothProgressState::SetStyle(TProgressBarStyle style) {
    if (style == style_) return;
    style_ = style;
    Repaint();
}

bool TSmoothProgressState::AnimationInProgress() const {
    return ProgressAnimationActive() && std::fabs(positionTemp_ - positionTo_) >= 0.001;
}

void TSmoothProgressState::AnimationTick(const FilledWidth& filledWidth) {
    // The second condition lets an unfinished move go on when the first no longer holds.
    if ((ProgressAnimationActive() && animate_) || positionTo_ != positionTemp_) {
        double p = positionTemp_;
        // A fifteenth of the remaining distance per tick slows the bar as it nears: 30 away moves
        // 2, then 28 away moves about 1.87.
        doAnimation_ = AnimateDouble(p, positionTo_, std::fabs(positionTo_ - positionTemp_) / 15);
        if (doAnimation_) {
            position_ = positionTemp_ = p;
        } else {
            animate_ = false;
            position_ = positionTemp_ = positionTo_;
        }
        PositionChanged();
        Repaint();
    }
    if (position_ > minimum_ && GlowAnimationActive()) {
        // After a reset the glow waits 150 ticks, 10 counts each, until 1500, then advances 3 per
        // tick. Once past the filled width it returns to -60, left of the bar.
        if (glowCount_ >= 1500) glowPos_ += 3;
        if (filledWidth(position_) >= glowPos_) {
            glowCount_ += 10;
        } else {
            glowCount_ = 0;
            glowPos_ = -60;
        }
        Repaint();
    }
}

void TSmoothProgressState::MarqueeTick(int width, int marqueeSize) {
    glowPos_ += 8;
    // With width 200 and marquee size 50, the block runs until it is past 300 and restarts at
    // -100.
    if (glowPos_ > width + 2 * marqueeSize) {
        glowCount_ = 0;
        glowPos_ = -2 * marqueeSize;
    }
    Repaint();
}

void TSmoothProgressState::Repaint() const {
    cl::CallOutLast(OnRepaint);
}

void TSmoothProgressState::PositionChanged() const {
    // Handlers receive the shown position, so during an animation they see the values in between
    // and not the target.
    cl::CallOutLast(OnPositionChanged, position_);
}

} // namespace gdip
