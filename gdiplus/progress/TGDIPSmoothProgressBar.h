// A windowed control that shows a position between a minimum and a maximum
// as a gradient bar painted through GDI+. In its normal style the shown
// position can move smoothly towards each new one and a soft light band can
// sweep the filled part; in its marquee style an endless band runs instead.
// Its look is its Appearance; the numbers and animations are its state.
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "classlib/gui/window/TCustomControl.h"
#include "classlib/gui/window/services/TTimer.h"
#include "gdiplus/model/TSmoothProgressState.h"
#include "gdiplus/progress/TGDIPProgress.h"

#include <functional>
#include <memory>

namespace gdip {

enum class TGDIPStyle : int {
    tsOffice2003Blue,
    tsOffice2003Silver,
    tsOffice2003Olive,
    tsOffice2003Classic,
    tsOffice2007Luna,
    tsOffice2007Obsidian,
    tsWindowsXP,
    tsWhidbey,
    tsCustom,
    tsOffice2007Silver,
    tsWindowsVista,
    tsWindows7,
    tsTerminal,
    tsOffice2010Blue,
    tsOffice2010Silver,
    tsOffice2010Black
};
using enum TGDIPStyle;

using TGDIPSmoothProgressBarPositionChanged = cl::EventHandler<void(cl::TObject* sender, double value)>;

class TGDIPSmoothProgressBar : public cl::TCustomControl {
    CL_CLASS(TGDIPSmoothProgressBar, cl::TCustomControl)

public:
    explicit TGDIPSmoothProgressBar(cl::TComponent* owner = nullptr);
    ~TGDIPSmoothProgressBar() override;

    // From another bar: numbers, shown position, switches and appearance.
    using cl::TPersistent::Assign;
    void Assign(const cl::TPersistent* source) override;

    double Position() const noexcept { return state_.Position(); }
    void SetPosition(double value) { state_.SetPosition(value); }
    double Minimum() const noexcept { return state_.Minimum(); }
    void SetMinimum(double value) { state_.SetMinimum(value); }
    double Maximum() const noexcept { return state_.Maximum(); }
    void SetMaximum(double value) { state_.SetMaximum(value); }
    double Step() const noexcept { return state_.Step(); }
    void SetStep(double value) { state_.SetStep(value); }
    bool ProgressAnimation() const noexcept { return state_.ProgressAnimation(); }
    void SetProgressAnimation(bool on) { state_.SetProgressAnimation(on); }
    bool GlowAnimation() const noexcept { return state_.GlowAnimation(); }
    void SetGlowAnimation(bool on) { state_.SetGlowAnimation(on); }
    TProgressBarStyle Style() const noexcept { return state_.Style(); }
    void SetStyle(TProgressBarStyle style);
    int MarqueeInterval() const noexcept { return marqueeInterval_; }
    void SetMarqueeInterval(int milliseconds);
    cl::TColor MarqueeColor() const noexcept { return marqueeColor_; }
    void SetMarqueeColor(cl::TColor color);
    int MarqueeSize() const noexcept { return marqueeSize_; }
    void SetMarqueeSize(int size);
    TGDIPProgress& Appearance() noexcept { return *appearance_; }
    void SetAppearance(const TGDIPProgress* appearance);
    cl::ustring Version() const { return u"1.5.1.0"; }
    void SetVersion(const cl::ustring&) {}

    void GoToValue(double value) { SetPosition(value); }
    void GoToStart() { SetPosition(Minimum()); }
    void GoToEnd() { SetPosition(Maximum()); }
    // Step from the target, not from the shown position.
    void Next() { state_.Next(); }
    void Next(double step) { state_.Next(step); }
    void Previous() { state_.Previous(); }
    void Previous(double step) { state_.Previous(step); }
    bool AnimationInProgress() const { return state_.AnimationInProgress(); }
    double GlowPos() const noexcept { return state_.GlowPos(); }

    void SetComponentStyle(TGDIPStyle style);
    cl::ustring GetThemeID() const { return cl::ustring(ClassName()); }

    TGDIPSmoothProgressBarPositionChanged OnPositionChanged{u"OnPositionChanged"};
    TGDIPProgressDrawValueEvent OnDrawValue{u"OnDrawValue"};
    cl::TNotifyEvent OnChange{u"OnChange"};

    // The timers' work, reachable for a caller that drives the bar itself.
    void AnimationTick();
    void MarqueeTick();

protected:
    void Paint() override;
    void Resize() override;
    void Loaded() override;
    void WndProc(cl::TMessage& message) override;

private:
    bool Opaque() const;
    void DrawGlowSweep(TGPGraphics& graphics, const cl::TRect& r);
    void UpdateActivity();

    TSmoothProgressState state_;
    cl::TRect rect_;
    std::unique_ptr<cl::TTimer> animationTimer_;
    std::unique_ptr<cl::TTimer> marqueeTimer_;
    std::unique_ptr<TGDIPProgress> appearance_;
    int marqueeInterval_ = 10;
    cl::TColor marqueeColor_ = cl::clLime;
    int marqueeSize_ = 60;
};

} // namespace gdip
