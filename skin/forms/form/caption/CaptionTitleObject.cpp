/*
 * Paints a form's title either onto the frame's opaque top strip or into the 32-bit band of a full
 * layered border, where the alpha has to survive the text drawing. Both routes ask the
 * application's handler first, then set the font, place the text and end in the same letter
 * drawing, which adds light, shadow and one effect. Bind comes first: without an element nothing
 * is drawn. Activate records the wanted look and starts the fade or the frame strip, the two tick
 * methods move them on, and the const drawing methods only read where they stand.
 */
#include "skin/forms/form/caption/CaptionTitleObject.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/handles/ObjectSelection.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/effects/MaskAlpha.h"
#include "skin/core/objects/TbsDataSkinCaption.h"
#include "skin/core/strings/TbsResourceStrData.h"
#include "skin/core/texteffects/win/TextEffects.h"
#include "skin/forms/form/caption/CaptionEffects.h"
#include "skin/forms/form/caption/SkinPictureBitmaps.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>

namespace skinforms {

namespace {

// Measures with whatever font is selected in the device context at that moment, so the title's
// font must be selected before placement starts. The context is only borrowed and must outlive the
// measurer.
class DCMeasurer : public skinframe::TextMeasurer {
public:
    explicit DCMeasurer(HDC dc) : dc_(dc) {}
    int TextWidth(const std::u16string& text) const override { return Extent(text).cx; }
    int TextHeight(const std::u16string& text) const override { return Extent(text).cy; }

private:
    SIZE Extent(const std::u16string& text) const {
        // Zeroed first, so a failed measurement yields an extent of 0 by 0 instead of garbage.
        SIZE size{};
        // An empty string is measured as "W", which gives a usable line height; its width is then
        // that of the "W" as well, not 0.
        const std::u16string measured = text.empty() ? u"W" : text;
        ::GetTextExtentPoint32W(dc_, reinterpret_cast<const wchar_t*>(measured.c_str()),
                                static_cast<int>(measured.size()), &size);
        return size;
    }
    HDC dc_;
};

// Anything but right or centre counts as left.
skinframe::TitleAlignment AlignmentOf(cl::TAlignment alignment) noexcept {
    switch (alignment) {
    case cl::taRightJustify:
        return skinframe::TitleAlignment::Right;
    case cl::taCenter:
        return skinframe::TitleAlignment::Center;
    default:
        return skinframe::TitleAlignment::Left;
    }
}

// Copies between a bitmap's rectangle and a bitmap of its own.
void CopyPixels(const skincore::TbsBitmap& from, cl::TPoint fromAt, skincore::TbsBitmap& to, cl::TPoint toAt,
                cl::TSize size) {
    // Pixels are addressed as row times width plus column, without padding: at {10, 2} in a bitmap
    // 200 wide, the second row copied starts at pixel (2 + 1) * 200 + 10 = 610. Nothing is clipped
    // here, so the caller must keep both rectangles inside their bitmaps.
    const skincore::TbsColor* source = from.Bits();
    const int fromWidth = from.Width();
    skincore::TbsColor* target = to.Bits();
    for (int y = 0; y < size.cy; ++y)
        std::copy_n(source + static_cast<std::ptrdiff_t>(fromAt.Y + y) * fromWidth + fromAt.X, size.cx,
                    target + static_cast<std::ptrdiff_t>(toAt.Y + y) * to.Width() + toAt.X);
}

} // namespace

// Only pointers are kept, so the skin, the element and the object must all outlive the binding or
// be dropped with Clear first. Clearing at the start keeps an animation or a half-run fade of the
// previous skin from carrying over.
void CaptionTitleObject::Bind(const skincore::TbsSkinData& skin, const skincore::TbsDataSkinCaption& element,
                              const skinframe::CaptionObject& object) {
    Clear();
    skin_ = &skin;
    element_ = &element;
    object_ = &object;
    // A strip needs both a rectangle and at least one frame; otherwise animation_ stays empty,
    // which is what Animates and the drawing code test.
    if (skin.EnableSkinEffects && !element.AnimateSkinRect.IsEmpty() && element.FrameCount > 0)
        animation_.emplace(element.FrameCount, element.AnimateInterval, element.InActiveAnimation);
}

// On true the callers leave out the text frame and the letters. During a fade the handler is asked
// twice for one paint, once for each look, because both images are built.
bool CaptionTitleObject::PaintedByApplication(HDC dc, const cl::TRect& rect, bool active) const {
    return cl::CallOutAnswer(false, OnCaptionPaint, dc, rect, active);
}

// Resetting shown_ makes the next Activate settle at once instead of fading from a look of the old
// skin. The layered-band flag, the font and the handler are not part of the binding and stay as
// they are.
void CaptionTitleObject::Clear() noexcept {
    skin_ = nullptr;
    element_ = nullptr;
    object_ = nullptr;
    animation_.reset();
    morph_ = {};
    active_ = false;
    shown_ = false;
}

// --- activation

bool CaptionTitleObject::Activate(bool active) noexcept {
    // A new skin shows the title's look at once; later changes fade.
    if (element_ && (active != active_ || !shown_)) {
        // Set before the fade starts, since TickMorph reads active_ as the direction to move in.
        active_ = active;
        // shown_ still holds its old value here, so the first call after Bind takes the Settle
        // branch even when the title can fade.
        if (Morphs() && shown_)
            morph_.Start();
        else
            morph_.Settle(active);
        shown_ = true;
    }
    // The strip is told on every call, even when the look did not change. The answer covers the
    // strip alone, not the fade.
    return animation_ && animation_->Activate(active);
}

bool CaptionTitleObject::Tick(bool& repaint) noexcept {
    // Cleared before the early return, so the caller never acts on a leftover value.
    repaint = false;
    if (!animation_) return false;
    const skinframe::CaptionAnimation::Step step = animation_->Tick();
    repaint = step.Repaint;
    return step.Busy;
}

// The tick that finishes the fade already answers false although it may have moved the weight, so
// the title still needs a repaint after that answer.
bool CaptionTitleObject::TickMorph() noexcept {
    if (!morph_.Running()) return false;
    morph_.Tick(active_);
    return morph_.Running();
}

// The title fades between its images on activation unless it shows on a full
// layered border.
bool CaptionTitleObject::Morphs() const noexcept {
    // skin_ is set and cleared together with element_, so testing element_ here also covers the
    // use of skin_ below.
    if (!element_ || !element_->Morphing || element_->ActiveSkinRect.IsEmpty() || onLayeredBand_) return false;
    const int index = element_->ActivePictureIndex;
    return skin_->EnableSkinEffects && index >= 0 && index < skin_->FActivePictures.Count();
}

// --- the frame's top strip

void CaptionTitleObject::Draw(skincore::TbsBitmap& frame, const std::u16string& title, bool formActive,
                              int quickButtons, int quickImageWidth) const {
    if (!element_) return;
    const bool animating = animation_ && animation_->ShowsFrame();
    if (animating) {
        DrawAnimationFrame(frame);
        // From here on the strip decides which colours the text takes, not the form's real state.
        formActive = animation_->TitleLooksActive();
    }
    const skinframe::CaptionObject& o = *object_;
    // While a strip frame is showing, the title's own image is skipped because it would cover the
    // frame just drawn.
    if (!animating && ThroughImage(formActive))
        return DrawImage(frame, title, formActive, quickButtons, quickImageWidth);
    // The application's own drawing takes the title's place.
    if (PaintedByApplication(frame.DC(), o.ObjectRect, formActive)) return;
    if (title.empty()) return;
    cl::TCanvas& canvas = frame.Canvas();
    SetFont(canvas, formActive);
    HDC dc = static_cast<HDC>(frame.DC());
    // The order matters: SetFont prepares the font, this selects it, and only then can Place
    // measure the title with it. The selection lasts until the end of the method, through the
    // drawing.
    const cl::ObjectSelection selection(dc, canvas.Font().Handle());
    const skinframe::TitlePlacement place =
        Place(dc, title, {o.ObjectRect.Left, o.ObjectRect.Top}, quickButtons, quickImageWidth);
    if (!place.Drawn) return;
    // The text frame goes first so that the letters lie on top of it.
    DrawTextFrame(frame, place, formActive, {o.ObjectRect.Left, o.ObjectRect.Top});
    DrawLetters(canvas, place, formActive);
}

// The current frame of the strip over the title's place.
void CaptionTitleObject::DrawAnimationFrame(skincore::TbsBitmap& frame) const {
    const skinframe::CaptionObject& o = *object_;
    const int index = element_->ActivePictureIndex;
    // With no such picture only the strip is missing; Draw goes on to the text in the animation's
    // colours.
    if (index < 0 || index >= skin_->FActivePictures.Count()) return;
    skincore::TbsBitmap& picture = pictures_.Of(*skin_->FActivePictures[index]);
    if (picture.Empty()) return;
    // Cuts the current frame out of the strip, with the height of the object's rectangle in the
    // skin as the frame height; the cut-out is then drawn over the object's present place.
    const cl::TRect source = skinframe::CaptionAnimation::FrameRect(element_->AnimateSkinRect, o.SkinRect.Height(),
                                                                    element_->FrameCount, animation_->CurrentFrame());
    picture.Draw(frame, o.ObjectRect, source);
}

// The title comes with a picture of its own: while it fades, while the form
// is active, and while inactive when it fades, stretches or animates;
// otherwise its text goes onto the frame's own caption.
bool CaptionTitleObject::ThroughImage(bool active) const noexcept {
    const int index = element_->ActivePictureIndex;
    if (element_->ActiveSkinRect.IsEmpty() || index < 0 || index >= skin_->FActivePictures.Count()) return false;
    // Images outside their pictures (a damaged skin) are not drawn.
    const auto inside = [](const cl::TRect& r, const skincore::TbsSkinPicture& p) {
        // Right and bottom edges are exclusive, so a rectangle from 0 to 100 just fits a picture
        // 100 pixels wide.
        return r.Left >= 0 && r.Top >= 0 && r.Right <= p.Width() && r.Bottom <= p.Height();
    };
    // Both rectangles are checked whatever the state, because a fade builds the active and the
    // inactive image in the same paint.
    if (!inside(element_->ActiveSkinRect, *skin_->FActivePictures[index]) ||
        !inside(object_->SkinRect, skin_->FPicture))
        return false;
    // The test is whether an animation exists, not whether it is playing, so an inactive title
    // keeps its own image after the strip has run out.
    return active || Morphs() || element_->StretchEffect || animation_.has_value();
}

// The frame painter gives an inactive frame the skin's inactive look as a
// whole when the skin has no inactive picture; the title's image takes it
// itself only where that does not happen.
bool CaptionTitleObject::RenderInActive() const noexcept {
    return skin_->AutoRenderingInActiveImage && (onLayeredBand_ || !skin_->FInActivePicture.Empty());
}

void CaptionTitleObject::DrawImage(skincore::TbsBitmap& frame, const std::u16string& title, bool active,
                                   int quickButtons, int quickImageWidth) const {
    const double weight = morph_.Weight();
    skincore::TbsBitmap image;
    // Blending is needed only while the fade is short of its end: an inactive title at weight 0.4
    // mixes both images, while at 0.0 the inactive image alone is enough.
    if (Morphs() && (active ? weight < 1.0 : weight > 0.0)) {
        skincore::TbsBitmap target;
        // Both images are made without the inactive effect, which here belongs on the finished
        // mix.
        MakeImage(image, title, false, quickButtons, quickImageWidth, false);
        MakeImage(target, title, true, quickButtons, quickImageWidth, false);
        // The mix ends up in image, which is the bitmap drawn below; target is only an ingredient.
        BlendImages(image, target, element_->MorphKind, weight);
        // Working on the mix gives the inactive look to what still shows of the active image too,
        // letters included.
        if (!active && RenderInActive()) ApplyInActiveEffect(image, skin_->InActiveEffect);
    } else {
        MakeImage(image, title, active, quickButtons, quickImageWidth, !active && RenderInActive());
    }
    image.Draw(frame, object_->ObjectRect.Left, object_->ObjectRect.Top);
}

// The caption's picture at the title's width (its ends kept where the
// frame's corners lie, the middle stretched or tiled) with the title on it.
void CaptionTitleObject::MakeImage(skincore::TbsBitmap& image, const std::u16string& title, bool active,
                                   int quickButtons, int quickImageWidth, bool inactiveEffect) const {
    const skinframe::CaptionObject& o = *object_;
    const int w = o.ObjectRect.Width();
    const int h = o.ObjectRect.Height();
    const skincore::TbsSkinPicture& picture =
        active ? *skin_->FActivePictures[element_->ActivePictureIndex] : skin_->FPicture;
    const cl::TRect& source = active ? element_->ActiveSkinRect : o.SkinRect;
    // The kept ends are the parts of the object that reach into the frame's corners. With the
    // object starting at 12 and the left corner ending at 30, 18 pixels are kept; with a corner
    // ending at 8 the difference is -4 and nothing is.
    const int left = std::max(0, skin_->Cut.LTPoint.X - o.SkinRect.Left);
    const int right = std::max(0, o.SkinRect.Right - skin_->Cut.RTPoint.X);
    // With no corner to protect, the whole source goes onto the image in one draw.
    if (left == 0 && right == 0) {
        image.SetSize(w, h);
        pictures_.Of(picture).Draw(image, cl::Rect(0, 0, w, h), source);
    } else {
        skincore::CreateHSkinImage(left, right, image, skincore::ViewOf(picture.Pixels()), source, w, h,
                                   element_->StretchEffect);
    }
    if (image.Empty()) return;
    // Done before the text, so the letters keep the exact font colour of their state; in a fade
    // the effect comes after them instead.
    if (inactiveEffect) ApplyInActiveEffect(image, skin_->InActiveEffect);
    // The application may draw the title into the picture itself.
    if (PaintedByApplication(image.DC(), cl::Rect(0, 0, w, h), active)) return;
    if (title.empty()) return;
    cl::TCanvas& canvas = image.Canvas();
    SetFont(canvas, active);
    HDC dc = static_cast<HDC>(image.DC());
    const cl::ObjectSelection selection(dc, canvas.Font().Handle());
    // The image has its own coordinates, so the origin is {0, 0} here, where Draw passes the
    // object's corner in the frame.
    const skinframe::TitlePlacement place = Place(dc, title, {0, 0}, quickButtons, quickImageWidth);
    if (!place.Drawn) return;
    DrawTextFrame(image, place, active, {0, 0});
    DrawLetters(canvas, place, active);
}

// Hands the skin's unscaled rectangles over together with the object's present one. The drawing
// code uses the text, position and size in the answer, not the title passed in.
skinframe::TitlePlacement CaptionTitleObject::Place(HDC dc, const std::u16string& title, const cl::TPoint& origin,
                                                    int quickButtons, int quickImageWidth) const {
    skinframe::CaptionTitleLayout layout;
    layout.ObjectRect = object_->ObjectRect;
    layout.SkinRect = object_->SkinRect;
    layout.TextRct = element_->TextRct;
    layout.FrameRect = element_->FrameRect;
    layout.FrameTextRect = element_->FrameTextRect;
    layout.Alignment = AlignmentOf(element_->Alignment);
    layout.FontHeight = element_->FontHeight;
    layout.QuickButtons = quickButtons;
    layout.QuickImageWidth = quickImageWidth;
    const DCMeasurer measurer(dc);
    return skinframe::PlaceCaptionTitle(title, layout, origin, measurer);
}

// The skin's font, italic, underlined or struck out as the skin says, in the
// colour of the state and the character set of the skin's texts.
void CaptionTitleObject::SetFont(cl::TCanvas& canvas, bool active) const {
    cl::TFont& font = canvas.Font();
    if (Font) {
        font.Assign(Font);
    } else {
        font.SetName(element_->FontName);
        // A negative height asks Windows for the character height rather than the cell height.
        // Taking the absolute value first makes a skin's 13 and -13 both come out as -13.
        font.SetHeight(-std::abs(element_->FontHeight));
        font.SetStyle(element_->FontStyle);
    }
    // Colour and character set follow the choice of font, so they override those of an application
    // font as well.
    font.SetColor(active ? element_->ActiveFontColor : element_->FontColor);
    if (const skincore::TbsResourceStrData* strings = skin_->ResourceStrData()) font.SetCharset(strings->CharSet());
    // A clear brush keeps the text from filling its background over the caption picture.
    canvas.Brush().SetStyle(cl::bsClear);
}

void CaptionTitleObject::DrawTextFrame(skincore::TbsBitmap& frame, const skinframe::TitlePlacement& place, bool active,
                                       cl::TPoint origin) const {
    const int index = element_->ActivePictureIndex;
    // The text frame is cut from the active picture in both states, so a skin without one has no
    // text frame on inactive titles either.
    if (index < 0 || index >= skin_->FActivePictures.Count()) return;
    skinframe::TitleFrameInput in;
    in.FrameRect = element_->FrameRect;
    in.ActiveFrameRect = element_->ActiveFrameRect;
    in.FrameTextRect = element_->FrameTextRect;
    in.FullFrame = element_->FullFrame;
    in.ButtonsOffset = skin_->ButtonsOffset;
    const skinframe::TitleFramePlacement strip =
        skinframe::PlaceTitleFrame(place, in, object_->ObjectRect, origin, active);
    if (!strip.Shown) return;
    skincore::TbsBitmap image;
    // The two offsets are the end widths that keep their shape. The last argument is false where
    // MakeImage passes the skin's StretchEffect, so that setting has no say here.
    skincore::CreateHSkinImage(element_->FrameLeftOffset, element_->FrameRightOffset, image,
                               skincore::ViewOf(skin_->FActivePictures[index]->Pixels()), strip.Source,
                               strip.At.Width(), strip.At.Height(), false);
    image.Draw(frame, strip.At.Left, strip.At.Top);
}

// Light above-left, shadow below-right, then the text with its effect.
void CaptionTitleObject::DrawLetters(cl::TCanvas& canvas, const skinframe::TitlePlacement& place, bool active,
                                     bool layered, bool white) const {
    // Only a view into place, which must stay alive until the drawing is done.
    const cl::ustring_view text = place.Text;
    // Without DT_NOPREFIX an ampersand in the title would vanish and underline the next letter;
    // DT_NOCLIP lets glyphs reach past the measured rectangle.
    constexpr unsigned kFlags = DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP;
    if (white) canvas.Font().SetColor(cl::clWhite);
    // Read after the switch to white, so the plain text and the restored colour are white as well
    // in the mask pass.
    const cl::TColor color = canvas.Font().Color();
    auto tint = [white](cl::TColor c) { return white ? cl::clWhite : c; };
    auto at = [&](int dx, int dy) {
        return cl::Bounds(place.At.X + dx, place.At.Y + dy, place.Size.cx, place.Size.cy);
    };
    auto plain = [&](int dx, int dy, cl::TColor c) {
        canvas.Font().SetColor(c);
        cl::TRect r = at(dx, dy);
        skincore::DrawWideText(canvas, text, r, kFlags);
        // Put back after each use, so that the effect drawn next finds the title's colour in the
        // font and not that of the light or shadow.
        canvas.Font().SetColor(color);
    };
    const skincore::TbsDataSkinCaption& e = *element_;
    // One pixel up and left: for a title at (20, 5) the light lies at (19, 4) and the shadow at
    // (21, 6). Both come before the text, which covers their overlap.
    if (e.Light) plain(-1, -1, tint(active ? e.ActiveLightColor : e.LightColor));
    if (e.Shadow) plain(1, 1, tint(active ? e.ActiveShadowColor : e.ShadowColor));
    skinframe::TitleEffectFlags flags;
    flags.Reflection = e.ReflectionEffect;
    flags.GlassGlow = e.VistaGlowEffect;
    flags.GlassGlowInActive = e.VistaGlowInActiveEffect;
    flags.Glow = e.GlowEffect;
    flags.GlowInActive = e.GlowInActiveEffect;
    const cl::TColor glowColor = tint(active ? e.GlowActiveColor : e.GlowColor);
    // Exactly one way of drawing the text is chosen, and light and shadow are already down
    // whichever it is.
    switch (skinframe::ChooseTitleEffect(flags, active, layered)) {
    case skinframe::TitleTextEffect::Reflection:
        skincore::DrawReflectionText(canvas, at(0, 0), text, kFlags, e.ReflectionOffset,
                                     tint(active ? e.ReflectionActiveColor : e.ReflectionColor));
        break;
    case skinframe::TitleTextEffect::GlassGlow:
        if (layered)
            skincore::DrawVistaGlowText(canvas, at(0, 0), text, kFlags, glowColor);
        else
            skincore::DrawVistaGlowText2(canvas, at(0, 0), text, kFlags, glowColor);
        break;
    case skinframe::TitleTextEffect::Glow:
        skincore::DrawEffectTextW(canvas, at(0, 0), text, kFlags, e.GlowOffset, glowColor, e.GlowSize);
        break;
    case skinframe::TitleTextEffect::Plain:
        plain(0, 0, color);
        break;
    }
}

// --- the full layered border's band

void CaptionTitleObject::DrawAlpha(skincore::TbsBitmap& band, const std::u16string& title, bool formActive,
                                   int quickSpace, bool centred) const {
    if (!element_) return;
    const skinframe::CaptionObject& o = *object_;
    if (PaintedByApplication(band.DC(), o.ObjectRect, formActive)) return;
    if (title.empty()) return;
    // Relative to the object, not to the band, and already past the quick buttons and their
    // divider.
    cl::TRect area = cl::Rect(quickSpace, 0, o.ObjectRect.Width(), o.ObjectRect.Height());
    // Leaves a margin for the glow at both ends: with a width of 300, a quick space of 40 and the
    // glass glow, the text area runs from 46 to 294.
    const int narrowed = element_->VistaGlowEffect ? 6 : element_->GlowEffect ? 3 : 0;
    area.Left += narrowed;
    area.Right -= narrowed;
    cl::TCanvas& canvas = band.Canvas();
    SetFont(canvas, formActive);
    HDC dc = static_cast<HDC>(band.DC());
    const cl::ObjectSelection selection(dc, canvas.Font().Handle());
    skinframe::CaptionTitleLayout layout;
    // The area is already in the object's present size, so the skin rectangle is set equal to the
    // object's and there is no size difference to allow for. The quick-button fields keep their
    // defaults because area.Left has taken the buttons into account.
    layout.ObjectRect = layout.SkinRect = o.ObjectRect;
    layout.TextRct = area;
    layout.Alignment = centred ? skinframe::TitleAlignment::Center : AlignmentOf(element_->Alignment);
    layout.FontHeight = element_->FontHeight;
    const DCMeasurer measurer(dc);
    const skinframe::TitlePlacement place =
        skinframe::PlaceCaptionTitle(title, layout, {o.ObjectRect.Left, o.ObjectRect.Top}, measurer);
    if (place.Drawn) DrawLettersAlpha(band, place, formActive);
}

// The letters are drawn twice: in their colours over the band's pixels made
// opaque, and in white over a grey picture of the band's alpha; that grey
// becomes the alpha of the first, so the letters and their effect are opaque
// and the band around them keeps its own alpha.
void CaptionTitleObject::DrawLettersAlpha(skincore::TbsBitmap& band, const skinframe::TitlePlacement& place,
                                          bool active) const {
    const bool effect = element_->GlowEffect || element_->VistaGlowEffect || element_->ReflectionEffect;
    // One pixel is enough for the light and the shadow, which are offset by one; the effects
    // spread further.
    const int grow = effect ? 6 : 1;
    // A reflection needs a second text height below: with a height of 16 and an offset of 2 this
    // is 18, so the rectangle ends 16 + 6 + 18 = 40 pixels below the top of the text.
    const int below = element_->ReflectionEffect ? place.Size.cy + element_->ReflectionOffset : 0;
    const cl::TRect wanted = cl::Rect(place.At.X - grow, place.At.Y - grow, place.At.X + place.Size.cx + grow,
                                      place.At.Y + place.Size.cy + grow + below);
    // Cut to the band, which is what keeps both CopyPixels calls within its pixels.
    const cl::TRect r = cl::IntersectRect(wanted, cl::Rect(0, 0, band.Width(), band.Height()));
    if (r.IsEmpty()) return;
    const cl::TSize size{r.Width(), r.Height()};
    skincore::TbsBitmap letters;
    skincore::TbsBitmap mask;
    letters.SetSize(size.cx, size.cy);
    mask.SetSize(size.cx, size.cy);
    CopyPixels(band, {r.Left, r.Top}, letters, {0, 0}, size);
    // The mask must be filled before SetAlpha below overwrites the alpha it is read from. An alpha
    // of 0x80 becomes the opaque grey 0xFF808080.
    skincore::TbsColor* m = mask.Bits();
    const skincore::TbsColor* l = letters.Bits();
    for (std::size_t i = 0; i < static_cast<std::size_t>(size.cx) * size.cy; ++i) {
        const skincore::TbsColor a = l[i] >> 24;
        m[i] = 0xFF000000u | a << 16 | a << 8 | a;
    }
    letters.SetAlpha(255);
    skinframe::TitlePlacement shifted = place;
    // Moves the text into the small bitmaps. For a text at (50, 4) with a margin of 6, the cut
    // rectangle starts at (44, 0), so the text goes to (6, 4).
    shifted.At = {place.At.X - r.Left, place.At.Y - r.Top};
    // Both passes use the same font, place and effect, so the white shapes in the mask cover the
    // same pixels as the coloured ones.
    for (skincore::TbsBitmap* target : {&letters, &mask}) {
        cl::TCanvas& canvas = target->Canvas();
        SetFont(canvas, active);
        const cl::ObjectSelection selection(static_cast<HDC>(target->DC()), canvas.Font().Handle());
        DrawLetters(canvas, shifted, active, true, target == &mask);
    }
    // GDI text drawing does not maintain the alpha byte, so it is taken from the mask afterwards:
    // full white becomes 255, untouched grey 0x80 returns as 0x80, and soft letter edges fall in
    // between.
    skincore::SetAlphaFromMask(letters, mask);
    CopyPixels(letters, {0, 0}, band, {r.Left, r.Top}, size);
}

} // namespace skinforms
