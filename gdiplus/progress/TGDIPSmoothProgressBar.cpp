/*
 * Joins the progress numbers, the appearance and two timers in one window. A timer tick goes to
 * the state, which moves the position or the band and asks for a repaint by callback; Paint then
 * lets the appearance draw the bar and lays the light band on top. Changing the style swaps which
 * timer runs. Paint also stores the bar's rectangle, which later animation ticks use to measure
 * the filled part.
 */
#include "gdiplus/progress/TGDIPSmoothProgressBar.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/window/Messages.h"
#include "classlib/gui/window/ParentBackground.h"
#include "gdiplus/brushes/TGPLinearGradientBrush.h"
#include "gdiplus/graphics/TGPGraphics.h"
#include "gdiplus/shapes/TGPRegion.h"
#include "gdiplus/values/GPColors.h"

namespace gdip {

namespace {

constexpr int SmoothingModeAntiAlias = 4;

// One row of the style table. The rows are filled in by position, so the order of these fields and
// of the table's columns must change together.
struct StyleColors {
    TGDIPStyle style;
    cl::TColor background, backgroundTo, backgroundBorder;
    cl::TColor color, colorTo, colorMirror, colorMirrorTo, border;
};

constexpr cl::TColor None = cl::clNone;

// The colour sets of the styles; tsCustom changes nothing.
const StyleColors kStyles[] = {
    {tsOffice2003Blue, 16765615, 16765615, cl::clSilver, 16572875, 14722429, None, None, 9841920},
    {tsOffice2003Silver, 15128792, 15128792, cl::clSilver, 15524577, 11769496, None, None, 9731196},
    {tsOffice2003Olive, 13627626, 13627626, cl::clSilver, 13627626, 9224369, None, None, 5800032},
    {tsOffice2003Classic, 15921906, 15921906, cl::clSilver, 16777215, 13226453, None, None, 8421504},
    {tsOffice2007Luna, 16765615, 16765615, cl::clSilver, 16773091, 16768452, 16765357, 16767936, 16765357},
    {tsOffice2007Obsidian, 6050636, 6050636, cl::clSilver, 16382200, 15000287, 13749191, 14868187, 0},
    {tsWindowsXP, 11974326, 11974326, cl::clSilver, 16777215, cl::clBtnFace, None, None, 0},
    {tsWhidbey, 16120314, 16120314, cl::clSilver, 16120314, 11059392, None, None, 9841920},
    {tsOffice2007Silver, 13287866, 13287866, cl::clSilver, 16445163, 15064023, 14866644, 13748165, 0},
    {tsWindowsVista, 16644337, 16644337, 16637593, 16644337, 16576469, None, None, 16637593},
    {tsWindows7, 16644337, 16644337, 16637593, 16645114, 16643051, None, None, 16504504},
    {tsTerminal, cl::clBtnFace, cl::clBtnFace, cl::clGray, cl::clSilver, cl::clSilver, None, None, cl::clGray},
    {tsOffice2010Blue, 16643823, 15784647, 13087391, 15588301, None, None, None, 5978398},
    {tsOffice2010Silver, 16777215, 15590880, 13815240, 15591909, None, None, None, 8154470},
    {tsOffice2010Black, 12566463, 9539985, 14145494, 8553090, None, None, None, 7171437},
};

} // namespace

// The timers and the appearance exist before the body runs, so the calls below can already rely on
// them. Each timer gets its handler before its enabled state is set.
TGDIPSmoothProgressBar::TGDIPSmoothProgressBar(cl::TComponent* owner)
    : TCustomControl(owner), animationTimer_(std::make_unique<cl::TTimer>()),
      marqueeTimer_(std::make_unique<cl::TTimer>()), appearance_(std::make_unique<TGDIPProgress>()) {
    SetDoubleBuffered(true);
    SetTabStop(true);
    SetBounds(Left(), Top(), 150, 17);
    UpdateActivity();
    state_.OnRepaint = [this] { Invalidate(); };
    state_.OnPositionChanged = [this](double value) { cl::CallOutLast(OnPositionChanged, this, value); };
    appearance_->OnChange = [this] { Invalidate(); };
    appearance_->OnDrawValue = [this](cl::TObject* sender, const cl::ustring& format, cl::ustring& text) {
        cl::CallOutLast(OnDrawValue, sender, format, text);
    };
    animationTimer_->SetInterval(10);
    animationTimer_->SetOnTimer([this](cl::TObject*) { AnimationTick(); });
    // Matches the initial normal style; the marquee timer stays off until SetStyle asks for it.
    animationTimer_->SetEnabled(true);
    marqueeTimer_->SetInterval(10);
    marqueeTimer_->SetOnTimer([this](cl::TObject*) { MarqueeTick(); });
    marqueeTimer_->SetEnabled(false);
    // Preset colours are applied to a new bar at design time only; otherwise the fills keep their
    // own defaults.
    if (ComponentState().Contains(cl::csDesigning)) SetComponentStyle(tsOffice2007Luna);
}

TGDIPSmoothProgressBar::~TGDIPSmoothProgressBar() {
    // The timers must go first, since their handlers use this object. Left to member order, the
    // appearance would be destroyed before them, and a tick in between would reach it.
    animationTimer_.reset();
    marqueeTimer_.reset();
}

void TGDIPSmoothProgressBar::Assign(const cl::TPersistent* source) {
    const auto* other = dynamic_cast<const TGDIPSmoothProgressBar*>(source);
    if (!other) return;
    // The state copies without any event or repaint, so the Invalidate at the end is what brings
    // the new numbers to the screen.
    state_.CopySettings(other->state_);
    appearance_->Assign(other->appearance_.get());
    marqueeInterval_ = other->marqueeInterval_;
    marqueeColor_ = other->marqueeColor_;
    marqueeSize_ = other->marqueeSize_;
    Invalidate();
}

// Design time is treated like loading: values apply at once and neither the position nor the glow
// is animated.
void TGDIPSmoothProgressBar::UpdateActivity() {
    state_.SetLoading(IsLoading() || ComponentState().Contains(cl::csDesigning));
}

void TGDIPSmoothProgressBar::Loaded() {
    // The base class goes first, so that UpdateActivity reads the component state as it is after
    // loading.
    TCustomControl::Loaded();
    UpdateActivity();
}

void TGDIPSmoothProgressBar::SetStyle(TProgressBarStyle style) {
    if (style == state_.Style()) return;
    // After a change exactly one timer runs. Setting the current style again returns earlier and
    // leaves both as they are.
    animationTimer_->SetEnabled(style == pbstNormal);
    marqueeTimer_->SetEnabled(style == pbstMarquee);
    state_.SetStyle(style);
}

void TGDIPSmoothProgressBar::SetMarqueeInterval(int milliseconds) {
    if (milliseconds == marqueeInterval_) return;
    marqueeInterval_ = milliseconds;
    // Set even while the timer is stopped, so the interval already holds when the marquee style
    // starts.
    marqueeTimer_->SetInterval(static_cast<unsigned>(milliseconds));
    Invalidate();
}

void TGDIPSmoothProgressBar::SetMarqueeColor(cl::TColor color) {
    if (color == marqueeColor_) return;
    marqueeColor_ = color;
    Invalidate();
}

void TGDIPSmoothProgressBar::SetMarqueeSize(int size) {
    if (size == marqueeSize_) return;
    marqueeSize_ = size;
    Invalidate();
}

void TGDIPSmoothProgressBar::SetAppearance(const TGDIPProgress* appearance) {
    if (appearance == appearance_.get()) return;
    // Copies into the owned appearance and keeps its event hooks. The plain settings are copied
    // silently, hence the Invalidate below.
    appearance_->Assign(appearance);
    Invalidate();
}

void TGDIPSmoothProgressBar::AnimationTick() {
    // The state passes in the position it has just moved to, so the width belongs to that position
    // and not to the one before the tick. The rectangle is that of the last paint.
    state_.AnimationTick([this](double position) {
        return appearance_->CalculateProgressRectangle(rect_, Minimum(), Maximum(), position).Width;
    });
}

void TGDIPSmoothProgressBar::MarqueeTick() {
    // The band stands still in the designer and during destruction, even when a caller drives the
    // ticks itself.
    if (IsDestroying() || ComponentState().Contains(cl::csDesigning)) return;
    state_.MarqueeTick(Width(), marqueeSize_);
}

// Writes one table row into the two fills. The style itself is not stored, so colours changed
// afterwards simply stay changed, and tsCustom leaves the current ones alone.
void TGDIPSmoothProgressBar::SetComponentStyle(TGDIPStyle style) {
    if (style == tsCustom) return;
    for (const StyleColors& s : kStyles) {
        if (s.style != style) continue;
        TGDIPFill& background = appearance_->BackGroundFill();
        TGDIPFill& progress = appearance_->ProgressFill();
        background.SetColor(s.background);
        background.SetColorTo(s.backgroundTo);
        background.SetBorderColor(s.backgroundBorder);
        progress.SetColor(s.color);
        progress.SetColorTo(s.colorTo);
        progress.SetColorMirror(s.colorMirror);
        progress.SetColorMirrorTo(s.colorMirrorTo);
        progress.SetBorderColor(s.border);
        // The terminal style keeps whatever mirror gradient type the fill had before.
        if (style != tsTerminal) progress.SetGradientMirrorType(gtVertical);
    }
}

// One opacity below 255, or a transparent appearance, is enough to make Paint draw the parent's
// background first.
bool TGDIPSmoothProgressBar::Opaque() const {
    const TGDIPFill& background = appearance_->BackGroundFill();
    return !appearance_->Transparent() && background.Opacity() == 255 && background.OpacityTo() == 255 &&
           background.OpacityMirror() == 255 && background.OpacityMirrorTo() == 255;
}

void TGDIPSmoothProgressBar::Paint() {
    const HDC dc = Canvas().Handle();
    // Has to come before the GDI+ drawing, which blends its translucent colours with what is
    // already there.
    if (!Opaque()) cl::PaintParentBackground(*this, Canvas());
    TGPGraphics graphics(dc);
    graphics.SetSmoothingMode(SmoothingModeAntiAlias);
    graphics.SetTextRenderingHint(gp::TextRenderingHintClearTypeGridFit);
    const cl::TRect r{0, 0, Width(), Height()};
    rect_ = r;
    // The marquee has no filled part: with a minimum of 0, the position 0 passed here is not above
    // it, so Draw leaves the part out.
    appearance_->Draw(graphics, r, Minimum(), Maximum(), Style() == pbstMarquee ? 0 : Position());
    if ((state_.GlowAnimationActive() && Position() > 0) || Style() == pbstMarquee) DrawGlowSweep(graphics, r);
}

// Builds the light from two halves that meet at the glow position, one rising from clear to alpha
// 120 and one falling back. With a size of 30 and a centre of 50 they cover 20 to 50 and 50 to 80.
// At the starting position of -40 the band spans -70 to -10, fully left of the bar.
void TGDIPSmoothProgressBar::DrawGlowSweep(TGPGraphics& graphics, const cl::TRect& r) {
    const bool marquee = Style() == pbstMarquee;
    const cl::TColor color = marquee ? marqueeColor_ : cl::clWhite;
    const float size = float(marquee ? marqueeSize_ : 30);
    std::unique_ptr<TGPRegion> clip;
    // The normal glow is clipped to the filled part, or it would light up the empty background
    // too. The marquee band runs unclipped across the whole bar.
    if (!marquee) {
        clip =
            std::make_unique<TGPRegion>(appearance_->CalculateProgressRectangle(r, Minimum(), Maximum(), Position()));
        graphics.SetClip(clip.get());
    }
    const TGPRectF inside = appearance_->GetInsideRectF(r);
    const float centre = float(state_.GlowPos());
    const TGPRectF left = MakeRect(centre - size, inside.Y, size, inside.Height);
    const TGPRectF right = MakeRect(centre, inside.Y, size, inside.Height);
    // One pixel more on each side keeps the point where the gradient repeats out of the filled
    // halves.
    const auto grown = [](const TGPRectF& a) { return MakeRect(a.X - 1, a.Y - 1, a.Width + 2, a.Height + 2); };
    const TGPLinearGradientBrush rising(grown(left), MakeArgbFromColor(0, color), MakeArgbFromColor(120, color),
                                        gp::LinearGradientModeHorizontal);
    const TGPLinearGradientBrush falling(grown(right), MakeArgbFromColor(120, color), MakeArgbFromColor(0, color),
                                         gp::LinearGradientModeHorizontal);
    graphics.FillRectangle(&rising, left);
    graphics.FillRectangle(&falling, right);
    if (clip) graphics.ResetClip();
}

void TGDIPSmoothProgressBar::Resize() {
    TCustomControl::Resize();
    Invalidate();
}

// The buffered paint covers every pixel: erasing would only flicker.
void TGDIPSmoothProgressBar::WndProc(cl::TMessage& message) {
    if (message.Msg == WM_ERASEBKGND) {
        // A nonzero result tells Windows that the background has been dealt with.
        message.Result = 1;
        return;
    }
    TCustomControl::WndProc(message);
}

} // namespace gdip
