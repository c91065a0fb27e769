// The numbers of the smooth progress bar without its window: the range and
// the step, the target and the shown position, the progress animation that
// moves the shown position a fifteenth of the way each tick, the glow band's
// sweep-and-park cycle and the marquee band. The window feeds it timer ticks
// and paints what it says; repaints and position events go through callbacks.
#pragma once

#include "classlib/core/components/EventHandler.h"

#include <functional>

namespace gdip {

enum class TProgressBarStyle : int { pbstNormal, pbstMarquee };
using enum TProgressBarStyle;

class TSmoothProgressState {
public:
    TSmoothProgressState();

    // Moves value towards target by speed (at least tolerance); false, with
    // value snapped to target, once it lies within tolerance of it.
    static bool AnimateDouble(double& value, double target, double speed, double tolerance = 0.000001);

    double Minimum() const noexcept { return minimum_; }
    double Maximum() const noexcept { return maximum_; }
    double Step() const noexcept { return step_; }
    // The shown position.
    double Position() const noexcept { return position_; }
    double Target() const noexcept { return positionTo_; }
    double GlowPos() const noexcept { return glowPos_; }
    int GlowCount() const noexcept { return glowCount_; }
    TProgressBarStyle Style() const noexcept { return style_; }

    // Clamped into the range (infinities to its ends); animated when the
    // progress animation is on. Not a number is ignored.
    void SetPosition(double value);
    void SetMinimum(double value);
    void SetMaximum(double value);
    void SetStep(double value);
    void Next() { SetPosition(positionTo_ + step_); }
    void Next(double step) { SetPosition(positionTo_ + step); }
    void Previous() { SetPosition(positionTo_ - step_); }
    void Previous(double step) { SetPosition(positionTo_ - step); }

    // The settings and the shown position of another bar, as plain copies:
    // no event, no repaint, the target and the animation left as they are.
    void CopySettings(const TSmoothProgressState& other) noexcept;

    bool ProgressAnimation() const noexcept { return progressAnimation_; }
    bool GlowAnimation() const noexcept { return glowAnimation_; }
    // "Active": switched on and the bar not being loaded or designed.
    void SetProgressAnimation(bool on);
    bool ProgressAnimationActive() const noexcept { return progressAnimation_ && !loading_; }
    void SetGlowAnimation(bool on);
    bool GlowAnimationActive() const noexcept { return glowAnimation_ && !loading_; }
    // While loading, both animations are off so stored values apply at once.
    void SetLoading(bool loading) noexcept { loading_ = loading; }
    void SetStyle(TProgressBarStyle style);
    bool AnimationInProgress() const;

    // The width in pixels of the filled part for a shown position.
    using FilledWidth = std::function<double(double position)>;
    // One tick of the animation timer. The glow is measured against the filled
    // part of the position the tick's own move has reached.
    void AnimationTick(const FilledWidth& filledWidth);
    // One tick of the marquee timer on a bar that wide.
    void MarqueeTick(int width, int marqueeSize);

    cl::EventHandler<void()> OnRepaint{u"OnRepaint"};
    cl::EventHandler<void(double)> OnPositionChanged{u"OnPositionChanged"};

private:
    void Repaint() const;
    void PositionChanged() const;

    double minimum_ = 0;
    double maximum_ = 100;
    double step_ = 10;
    double position_ = 0;
    double positionTo_ = 0;
    double positionTemp_ = 0;
    bool animate_ = false;
    bool doAnimation_ = false;
    int glowCount_ = 3000;
    double glowPos_ = -40;
    bool progressAnimation_ = true;
    bool glowAnimation_ = true;
    bool loading_ = false;
    TProgressBarStyle style_ = pbstNormal;
};

} // namespace gdip
