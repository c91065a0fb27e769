/*
 * Paints a progress bar through GDI+ in layers: background fill, filled part, edge shadows, value
 * text and gloss. Draw fixes their order and takes its rectangles from the shared geometry
 * helpers, which receive the borders the two fills have at that moment. The object owns its fills
 * and fonts and listens to their change events, so an edit inside one of them ends in the same
 * OnChange as a changed setting.
 */
#include "gdiplus/progress/TGDIPProgress.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/text/Format.h"
#include "gdiplus/brushes/TGPLinearGradientBrush.h"
#include "gdiplus/brushes/TGPSolidBrush.h"
#include "gdiplus/graphics/TGPGraphics.h"
#include "gdiplus/text/TGPFont.h"
#include "gdiplus/text/TGPFontFamily.h"
#include "gdiplus/text/TGPStringFormat.h"
#include "gdiplus/values/GPColors.h"

#include <exception>

namespace gdip {

namespace {

// Adds one pixel on each side: X 5 and width 10 become X 4 and width 12. A GDI+ gradient repeats
// at the edge of its rectangle, so the larger one keeps that seam outside the painted area. It
// also keeps the brush rectangle from being empty when the area has no width or height.
TGPRectF Grown(const TGPRectF& r) {
    return MakeRect(r.X - 1, r.Y - 1, r.Width + 2, r.Height + 2);
}

void FillGradient(TGPGraphics& g, const TGPRectF& area, TGPColor from, TGPColor to, LinearGradientMode mode) {
    const TGPLinearGradientBrush brush(Grown(area), from, to, mode);
    g.FillRectangle(&brush, area);
}

// A GDI+ font like the class-library font, with no fallback family: a name
// that is not installed leaves the text out.
std::unique_ptr<TGPFont> GdipFontOf(const cl::TFont& font) {
    // The size is handed over in points, so GDI+ scales the text with the resolution of the
    // graphics.
    const TGPFontFamily family(font.Name());
    return std::make_unique<TGPFont>(&family, float(font.Size()), FontStyleOf(font.Style()), gp::UnitPoint);
}

} // namespace

TGDIPProgress::TGDIPProgress()
    : backGroundFill_(std::make_unique<TGDIPFill>()), progressFill_(std::make_unique<TGDIPFill>()),
      font_(std::make_unique<cl::TFont>()), progressFont_(std::make_unique<cl::TFont>()) {
    // The four handlers hold this, which works because the fills and fonts are owned here and
    // never replaced by other objects.
    backGroundFill_->OnChange = [this] { Changed(); };
    progressFill_->OnChange = [this] { Changed(); };
    font_->OnChange = [this] { Changed(); };
    progressFont_->OnChange = [this] { Changed(); };
}

TGDIPProgress::~TGDIPProgress() = default;

void TGDIPProgress::Changed() {
    cl::CallOutLast(OnChange);
}

// Null or an object of another class changes nothing. The plain fields are written directly, past
// Store, so they announce nothing; a caller that needs a repaint asks for it, as the bar's Assign
// does.
void TGDIPProgress::Assign(const cl::TPersistent* source) {
    const auto* other = dynamic_cast<const TGDIPProgress*>(source);
    if (!other) return;
    backGroundFill_->Assign(other->backGroundFill_.get());
    progressFill_->Assign(other->progressFill_.get());
    valueFormat_ = other->valueFormat_;
    valueType_ = other->valueType_;
    valuePositionTop_ = other->valuePositionTop_;
    valuePositionLeft_ = other->valuePositionLeft_;
    valuePosition_ = other->valuePosition_;
    valueVisible_ = other->valueVisible_;
    font_->Assign(*other->font_);
    transparent_ = other->transparent_;
    shadows_ = other->shadows_;
    overlays_ = other->overlays_;
}

void TGDIPProgress::SetBackGroundFill(const TGDIPFill* fill) {
    // The contents go into the owned fill and the object stays, so references handed out by
    // BackGroundFill remain valid.
    if (fill != backGroundFill_.get()) backGroundFill_->Assign(fill);
}

void TGDIPProgress::SetProgressFill(const TGDIPFill* fill) {
    if (fill != progressFill_.get()) progressFill_->Assign(fill);
}

void TGDIPProgress::SetFont(const cl::TFont* font) {
    if (font && font != font_.get()) font_->Assign(*font);
}

void TGDIPProgress::SetProgressFont(const cl::TFont* font) {
    if (font && font != progressFont_.get()) progressFont_->Assign(*font);
}

TProgressBorder TGDIPProgress::BackgroundBorder() const {
    return {backGroundFill_->BorderColor() != cl::clNone, backGroundFill_->BorderWidth()};
}

TProgressBorder TGDIPProgress::ProgressBorder() const {
    return {progressFill_->BorderColor() != cl::clNone && progressFill_->BorderWidth() != 0,
            progressFill_->BorderWidth()};
}

TGPRectF TGDIPProgress::GetInsideRectF(const cl::TRect& r) const {
    return InsideRectF(r, BackgroundBorder());
}

TGPRectF TGDIPProgress::CalculateProgressRectangle(const cl::TRect& r, double min, double max, double pos) const {
    return ProgressRectangle(r, BackgroundBorder(), ProgressBorder(), min, max, pos);
}

void TGDIPProgress::Draw(TGPGraphics& g, const cl::TRect& r, double min, double max, double position) {
    const bool framed = backGroundFill_->BorderWidth() != 0 && backGroundFill_->BorderColor() != cl::clNone;
    if (!transparent_) backGroundFill_->Fill(&g, BackgroundRectangle(r, framed));
    // At or below the minimum there is no filled part at all, not even its border.
    if (position > min) {
        const TGPRectF part = CalculateProgressRectangle(r, min, max, position);
        progressFill_->Fill(&g, part);
        if (part.Width > 0) DrawShadows(g, part);
    }
    // A transparent bar skips background, inner shadows and gloss, but keeps the filled part with
    // its own shadows and the text.
    if (!transparent_) DrawShadows(g, GetInsideRectF(r));
    if (valueVisible_) DrawValue(g, r, min, max, position);
    if (!transparent_ && overlays_) DrawOverlays(g, r);
}

// Lays a 10 pixel strip along the left and right edges, darkest outside and clear inside. An area
// from 0 to 100 gets strips at 0 to 10 and 90 to 100.
void TGDIPProgress::DrawShadows(TGPGraphics& g, const TGPRectF& s) {
    if (!shadows_) return;
    const TGPColor dark = MakeArgb(30, 0, 0, 0), clear = MakeArgb(0, 0, 0, 0);
    FillGradient(g, MakeRect(s.X, s.Y, 10, s.Height), dark, clear, gp::LinearGradientModeHorizontal);
    FillGradient(g, MakeRect(s.X + s.Width - 10, s.Y, 10, s.Height), clear, dark, gp::LinearGradientModeHorizontal);
}

// The heights follow the inside height: at 15, the upper gloss takes 6 pixels and fades downwards,
// and the lower one takes the last 3, growing to solid white.
void TGDIPProgress::DrawOverlays(TGPGraphics& g, const cl::TRect& r) {
    const TGPRectF i = GetInsideRectF(r);
    FillGradient(g, MakeRect(i.X, i.Y, i.Width, i.Height / 2.5f), MakeArgb(180, 255, 255, 255),
                 MakeArgb(0, 255, 255, 255), gp::LinearGradientModeVertical);
    FillGradient(g, MakeRect(i.X, i.Y + i.Height - i.Height / 5, i.Width, i.Height / 5), MakeArgb(0, 255, 255, 255),
                 MakeArgb(255, 255, 255, 255), gp::LinearGradientModeVertical);
}

// A format that cannot take the value shows no text rather than failing the
// whole paint.
cl::ustring TGDIPProgress::ValueText(double min, double max, double position) {
    cl::ustring text;
    try {
        text = cl::Format(valueFormat_, {ValueNumber(valueType_, min, max, position)});
    } catch (const std::exception&) {
        return {};
    }
    // The handler sees the formatted text and may replace or empty it. It is not reached when
    // formatting failed, and it runs outside the try block.
    cl::CallOutLast(OnDrawValue, this, valueFormat_, text);
    return text;
}

void TGDIPProgress::DrawValue(TGPGraphics& g, const cl::TRect& r, double min, double max, double position) {
    // The text stays within the range: with 0 to 100, a position of 130 is shown as 100.
    double p = position;
    if (p < min)
        p = min;
    else if (p > max)
        p = max;
    const cl::ustring text = ValueText(min, max, p);
    if (text.empty()) return;
    const TGPRectF inside = GetInsideRectF(r);
    const TGPStringFormat format(0, 0);
    TGPRectF bounds;
    {
        // Measuring uses the normal font because the choice between the two fonts comes out of the
        // placement, which itself needs the measured size.
        const auto measuring = GdipFontOf(*font_);
        g.MeasureString(text, -1, measuring.get(), inside, &format, bounds);
    }
    const TGPRectF part = CalculateProgressRectangle(r, min, max, p);
    const TValueTextPlace place = PlaceValueText(valuePosition_, r, inside, part, bounds.Width, bounds.Height,
                                                 valuePositionLeft_, valuePositionTop_);
    const cl::TFont& chosen = place.progressFont ? *progressFont_ : *font_;
    const auto drawing = GdipFontOf(chosen);
    const TGPSolidBrush ink(OpaqueArgbFromColor(chosen.Color()));
    g.DrawString(text, -1, drawing.get(), place.origin, &format, &ink);
}

} // namespace gdip
