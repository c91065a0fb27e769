/*
 * Works out where a caption title goes and how much of it shows, in plain integer arithmetic with
 * no drawing. For a skinned caption the text area is found first, then the title is cut to it,
 * measured again and aligned. The resulting placement feeds the step that sizes the picture strip
 * behind the text, so that step must come second. The default look has a shorter path of its own,
 * and the choice of text effect depends on flags alone.
 */
#include "skin/forms/frame/caption/CaptionTitle.h"

#include "skin/core/drawing/TextCut.h"
#include "skin/forms/frame/geometry/FrameGeometry.h"

namespace skinframe {

namespace {

// Must stay equal to the step between images in the quick button layout, or the title would start
// under the last button or drift away from it.
constexpr int kQuickButtonSpacing = 8;
// The default look clears the stripes a little wider than the text; the
// centring counts that room in.
constexpr int kDefaultTitleMargin = 5;

cl::TRect TextArea(const CaptionTitleLayout& layout) noexcept {
    cl::TRect t = layout.TextRct;
    if (!t.IsEmpty()) {
        // Three buttons with 16-pixel images move the left edge by 3 * (16 + 8) = 72.
        t.Left += layout.QuickButtons * (layout.QuickImageWidth + kQuickButtonSpacing);
        // The text area keeps its right margin when the caption is wider than its picture.
        t.Right = layout.ObjectRect.Width() - (layout.SkinRect.Width() - layout.TextRct.Right);
    }
    // The frame picture's own insets narrow the area further, so that the picture's ends still fit
    // beside the longest title.
    if (!layout.FrameRect.IsEmpty()) {
        t.Top += layout.FrameTextRect.Top;
        t.Left += layout.FrameTextRect.Left;
        t.Right -= layout.FrameRect.Width() - layout.FrameTextRect.Right;
    }
    return t;
}

} // namespace

std::u16string CutTextToWidth(const std::u16string& text, int width, const TextMeasurer& measurer) {
    std::u16string cut = text;
    skincore::CutTextToWidth(cut, width, [&](cl::ustring_view part) { return measurer.TextWidth(cl::ustring(part)); });
    return cut;
}

TitlePlacement PlaceCaptionTitle(const std::u16string& title, const CaptionTitleLayout& layout, cl::TPoint origin,
                                 const TextMeasurer& measurer) {
    TitlePlacement placed;
    if (title.empty() || layout.TextRct.IsEmpty()) return placed;
    const cl::TRect t = TextArea(layout);
    placed.Drawn = true;
    placed.Area = t;
    placed.Text = CutTextToWidth(title, t.Width(), measurer);
    // Measures the shortened text, not the full title: alignment and the frame strip both build on
    // this size.
    placed.Size = {measurer.TextWidth(placed.Text), measurer.TextHeight(placed.Text)};
    const int tw = placed.Size.cx;
    int y = t.Top + t.Height() / 2 - placed.Size.cy / 2;
    // Quick buttons at the left would push a left-aligned title off its centre.
    const TitleAlignment alignment = layout.QuickButtons > 0 ? TitleAlignment::Center : layout.Alignment;
    int x = t.Left;
    if (alignment == TitleAlignment::Right)
        x = t.Right - tw;
    else if (alignment == TitleAlignment::Center)
        x = t.Left + t.Width() / 2 - tw / 2;
    x += origin.X;
    y += origin.Y;
    // An odd font height lifts the text by one pixel. The test is against 0, not 1, because a
    // negative odd height leaves -1 as its remainder.
    if (layout.FontHeight % 2 != 0) y -= 1;
    placed.At = {x, y};
    return placed;
}

TitleFramePlacement PlaceTitleFrame(const TitlePlacement& placed, const TitleFrameInput& frame,
                                    const cl::TRect& objectRect, cl::TPoint origin, bool active) {
    TitleFramePlacement result;
    if (!placed.Drawn || frame.FrameRect.IsEmpty()) return result;
    // Only the source changes with activation; the strip's size below comes from the inactive
    // picture, so it stays the same in both states.
    result.Source = active && !frame.ActiveFrameRect.IsEmpty() ? frame.ActiveFrameRect : frame.FrameRect;
    const int height = frame.FrameRect.Height();
    const int top = placed.At.Y - frame.FrameTextRect.Top;
    if (frame.FullFrame) {
        const int width = objectRect.Width() - 2 * frame.ButtonsOffset;
        if (width <= 0) return result;
        result.At = cl::Bounds(origin.X + frame.ButtonsOffset, top, width, height);
    } else {
        // The picture's text room grows or shrinks to the text's width.
        const int width = frame.FrameRect.Width() + placed.Size.cx - frame.FrameTextRect.Width();
        // With a 60-pixel picture, 40 of them for text, a 100-pixel title gives 60 + 100 - 40 =
        // 120, which leaves the ends their 20.
        if (width <= 0) return result;
        result.At = cl::Bounds(placed.At.X - frame.FrameTextRect.Left, top, width, height);
    }
    result.Shown = true;
    return result;
}

// The first flag set decides: a glass glow withheld on an inactive form gives plain text and
// doesn't fall back to the ordinary glow.
TitleTextEffect ChooseTitleEffect(const TitleEffectFlags& flags, bool active, bool onLayeredBorder) noexcept {
    if (flags.Reflection) return TitleTextEffect::Reflection;
    if (flags.GlassGlow)
        return active || flags.GlassGlowInActive || onLayeredBorder ? TitleTextEffect::GlassGlow
                                                                    : TitleTextEffect::Plain;
    if (flags.Glow)
        return active || flags.GlowInActive || onLayeredBorder ? TitleTextEffect::Glow : TitleTextEffect::Plain;
    return TitleTextEffect::Plain;
}

TitlePlacement PlaceDefaultTitle(const std::u16string& title, const cl::TRect& defaultCaption, int captionHeight,
                                 const TextMeasurer& measurer) {
    TitlePlacement placed;
    if (title.empty()) return placed;
    const int left = defaultCaption.Left - kDefaultBorder;
    const int width = defaultCaption.Right - left;
    placed.Drawn = true;
    placed.Area = cl::Rect(left, 0, defaultCaption.Right, captionHeight);
    placed.Text = CutTextToWidth(title, width, measurer);
    placed.Size = {measurer.TextWidth(placed.Text), measurer.TextHeight(placed.Text)};
    // With left 20, width 200 and a 95-pixel text, x is 20 + 100 - (95 + 5) / 2 = 70.
    placed.At = {left + width / 2 - (placed.Size.cx + kDefaultTitleMargin) / 2, captionHeight / 2 - placed.Size.cy / 2};
    return placed;
}

} // namespace skinframe
