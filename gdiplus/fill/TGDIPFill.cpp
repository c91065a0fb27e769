/*
 * Implements a fill as a set of properties that can be painted, copied, and stored as INI text in
 * a file or on the clipboard. Fill paints in layers from the shadow up to the picture, and the
 * rectangle that remains after the shadow step is what the later layers use and the caller gets
 * back. Storage goes through one table of integer keys plus two pictures in hexadecimal, and the
 * file and clipboard forms share it. Changes to the pictures and bulk updates report through
 * Changed, which stays silent while an update is open.
 */
#include "gdiplus/fill/TGDIPFill.h"

#include "classlib/core/Exception.h"
#include "classlib/core/ScopeGuard.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/ole/TClipboard.h"
#include "classlib/io/IniFile.h"
#include "classlib/io/MemIniFile.h"
#include "classlib/io/MemoryStream.h"
#include "classlib/text/StringList.h"
#include "gdiplus/brushes/TGPLinearGradientBrush.h"
#include "gdiplus/brushes/TGPPathGradientBrush.h"
#include "gdiplus/brushes/TGPPen.h"
#include "gdiplus/fill/FillPainting.h"
#include "gdiplus/graphics/TGPGraphics.h"
#include "gdiplus/shapes/TGPGraphicsPath.h"
#include "gdiplus/shapes/TGPRegion.h"
#include "gdiplus/values/GPColors.h"

#include <cstring>
#include <type_traits>
#include <vector>

namespace gdip {

namespace {

constexpr int SmoothingModeDefault = 0;
constexpr int SmoothingModeAntiAlias = 4;

// Switches anti-aliasing on for rounded outlines and puts the old mode back.
class SmoothingScope {
public:
    // The old mode is read in the initialiser list, before the body sets the new one, so the
    // destructor restores what the caller had, also when painting throws.
    SmoothingScope(TGPGraphics& graphics, int mode) : graphics_(graphics), previous_(graphics.GetSmoothingMode()) {
        graphics_.SetSmoothingMode(mode);
    }
    ~SmoothingScope() { graphics_.SetSmoothingMode(previous_); }
    SmoothingScope(const SmoothingScope&) = delete;
    SmoothingScope& operator=(const SmoothingScope&) = delete;

private:
    TGPGraphics& graphics_;
    int previous_;
};

// Two upper-case digits for each byte, high half first: 0x4F becomes "4F". This keeps binary
// picture data on one line of INI text.
cl::ustring HexOf(cl::astring_view bytes) {
    static constexpr char16_t digits[] = u"0123456789ABCDEF";
    cl::ustring text;
    text.reserve(bytes.size() * 2);
    for (unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0x0F];
    }
    return text;
}

// Takes both letter cases, though HexOf writes upper case. Any other character throws, which ends
// the loading of the picture before its stream is made.
int HexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    throw cl::EConvertError(u"No Hex-Number");
}

// The reverse of HexOf: "4F" gives 4 * 16 + 15 = 79. The loop needs a full pair, so a last single
// digit is dropped: "4F0" also gives one byte.
cl::astring BytesOf(const cl::ustring& text) {
    cl::astring bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        bytes += static_cast<char>(HexDigit(text[i]) * 16 + HexDigit(text[i + 1]));
    return bytes;
}

void SavePicture(cl::CustomIniFile& ini, const cl::ustring& section, const TGDIPPicture& picture,
                 const cl::ustring& key, const cl::ustring& sizeKey) {
    const cl::ustring text = HexOf(picture.Bytes());
    ini.WriteString(section, key, text);
    // The length counts digits, not bytes: a picture of 10 bytes stores 20. An empty picture
    // stores 0, which LoadPicture takes as no picture.
    ini.WriteInteger(section, sizeKey, static_cast<int>(text.size()));
}

void LoadPicture(const cl::CustomIniFile& ini, const cl::ustring& section, TGDIPPicture& picture,
                 const cl::ustring& key, const cl::ustring& sizeKey) {
    // A missing or zero length returns before the text is read, and the picture object keeps what
    // it held. Beyond this test the number is not used: the text itself decides how many bytes are
    // loaded.
    if (ini.ReadInteger(section, sizeKey, 0) <= 0) return;
    cl::MemoryStream stream(BytesOf(ini.ReadString(section, key, u"")));
    picture.LoadFromStream(stream);
}

} // namespace

// Both pictures report their own changes through this fill, so editing a picture in place reaches
// the fill's OnChange just as setting a property does. The callbacks hold a plain pointer to the
// fill, which owns the pictures.
TGDIPFill::TGDIPFill()
    : picture_(std::make_unique<TGDIPPicture>()), backGroundPicture_(std::make_unique<TGDIPPicture>()) {
    picture_->OnChange = [this] { Changed(); };
    backGroundPicture_->OnChange = [this] { Changed(); };
}

TGDIPFill::~TGDIPFill() = default;

// A change during an open update is dropped here, not remembered. Assign and LoadFromFile
// therefore call Changed themselves after EndUpdate.
void TGDIPFill::Changed() {
    if (updateCount_ == 0) cl::CallOutLast(OnChange);
}

// The picture is copied into the fill's own object, so the caller keeps its picture and the
// OnChange set in the constructor stays in place. Handing the fill its own picture does nothing.
void TGDIPFill::SetPicture(const TGDIPPicture* picture) {
    if (picture != picture_.get()) picture_->Assign(picture);
}

void TGDIPFill::SetBackGroundPicture(const TGDIPPicture* picture) {
    if (picture != backGroundPicture_.get()) backGroundPicture_->Assign(picture);
}

// A null source or one of another class is ignored. The focus flag, focus colour and focus
// rectangle are not copied, since they belong to the state of one control rather than to the look.
// A new property has to be added here as well as to kFillKeys, or copies and saved fills will lack
// it.
void TGDIPFill::Assign(const cl::TPersistent* source) {
    const auto* other = dynamic_cast<const TGDIPFill*>(source);
    if (!other) return;
    BeginUpdate();
    SetColor(other->color_);
    SetColorTo(other->colorTo_);
    SetColorMirror(other->colorMirror_);
    SetColorMirrorTo(other->colorMirrorTo_);
    SetGradientType(other->gradientType_);
    SetGradientMirrorType(other->gradientMirrorType_);
    SetHatchStyle(other->hatchStyle_);
    SetHatchStyleMirror(other->hatchStyleMirror_);
    SetBackGroundPictureMode(other->backGroundPictureMode_);
    SetBackGroundPicture(other->backGroundPicture_.get());
    SetBackGroundPicturePosition(other->backGroundPicturePosition_);
    SetBackGroundPictureLeft(other->backGroundPictureLeft_);
    SetBackGroundPictureTop(other->backGroundPictureTop_);
    SetPicture(other->picture_.get());
    SetPicturePosition(other->picturePosition_);
    SetPictureLeft(other->pictureLeft_);
    SetPictureTop(other->pictureTop_);
    SetPictureSize(other->pictureSize_);
    SetPictureWidth(other->pictureWidth_);
    SetPictureHeight(other->pictureHeight_);
    SetOpacity(other->opacity_);
    SetOpacityTo(other->opacityTo_);
    SetOpacityMirror(other->opacityMirror_);
    SetOpacityMirrorTo(other->opacityMirrorTo_);
    SetBorderColor(other->borderColor_);
    SetBorderOpacity(other->borderOpacity_);
    SetBorderWidth(other->borderWidth_);
    SetRounding(other->rounding_);
    SetRoundingType(other->roundingType_);
    SetShadowColor(other->shadowColor_);
    SetShadowOffset(other->shadowOffset_);
    SetAngle(other->angle_);
    SetGlow(other->glow_);
    SetGlowGradientColor(other->glowGradientColor_);
    SetGlowRadialColor(other->glowRadialColor_);
    EndUpdate();
    Changed();
}

// Paints from back to front: shadow, parts, inner background picture, border, glow, focus, outer
// background picture, picture. The order matters, since each layer covers the ones before it. A
// rectangle with a width or height of 1 counts as a line and gets a single pen stroke instead of
// the first four layers. Without a graphics the rectangle comes back as it was and the stored
// focus rectangle keeps its old value.
TGPRectF TGDIPFill::Fill(TGPGraphics* graphics, const TGPRectF& rect, std::uint8_t borderOpacity, std::uint8_t opacity,
                         std::uint8_t opacityTo, std::uint8_t opacityMirror, std::uint8_t opacityMirrorTo) {
    // Both lists use the same order: border, colour, second colour, mirror colour, second mirror
    // colour. The result also holds one value for each, and the layers below read these instead of
    // the properties.
    const TFillOpacities o = ResolveOpacities({borderOpacity_, opacity_, opacityTo_, opacityMirror_, opacityMirrorTo_},
                                              {borderOpacity, opacity, opacityTo, opacityMirror, opacityMirrorTo});
    TGPRectF r = rect;
    const bool line = r.Height == 1 || r.Width == 1;
    if (line && graphics && HasBorder()) {
        const TGPPen pen(MakeArgbFromColor(o.border, borderColor_), float(borderWidth_));
        graphics->DrawLine(&pen, r.X, r.Y, r.X + r.Width, r.Y + r.Height);
    }
    if (!graphics) return r;
    if (!line) {
        // The shadow is painted over the full outline first. From then on r is the rectangle from
        // ShadowedRect, so the body, border, glow and focus move together and the caller learns
        // where the body lies.
        if (shadowOffset_ > 0 && shadowColor_ != cl::clNone) {
            const auto outline = MakeRoundedRectPath(r, rounding_, roundingType_);
            const auto shadow = MakeShadowBrush(*outline, shadowColor_);
            graphics->FillPath(shadow.get(), outline.get());
            r = ShadowedRect(r, shadowOffset_);
        }
        PaintParts(*graphics, r, o);
        // The clip follows the rounded outline, so the picture cannot cover the corners outside
        // it. This comes before the border, which then lies over the picture's edge.
        if (backGroundPictureMode_ == pmInsideFill && gradientType_ == gtTexture) {
            const auto outline = MakeRoundedRectPath(r, rounding_, roundingType_);
            const TGPRegion clip(outline.get());
            graphics->SetClip(&clip);
            DrawBackGroundPicture(*graphics, r);
            graphics->ResetClip();
        }
        if (HasBorder()) {
            const auto outline = MakeRoundedRectPath(r, rounding_, roundingType_);
            const TGPPen pen(MakeArgbFromColor(o.border, borderColor_), float(borderWidth_));
            graphics->DrawPath(&pen, outline.get());
        }
    }
    DrawGlow(*graphics, r);
    // The focus rectangle lies inside the border on all four sides: for a body at 0, 0, 100 x 30
    // and a border of 2 it is 2, 2, 96 x 26. It is stored even when the fill has no focus.
    focusRect_ =
        MakeRect(r.X + borderWidth_, r.Y + borderWidth_, r.Width - 2 * borderWidth_, r.Height - 2 * borderWidth_);
    if (focus_) PaintFocus(*graphics, o.main);
    // In this mode the background picture is drawn without a clip and above the glow and focus, so
    // it may reach past the outline.
    if (backGroundPictureMode_ == pmOutsideFill && gradientType_ == gtTexture) DrawBackGroundPicture(*graphics, r);
    DrawPicture(*graphics, r);
    return r;
}

// Paints the body as one part, or as an upper and a lower part when SplitFillParts says so. The
// upper part uses the main colours and the lower one the mirror colours, each with a gradient type
// of its own, so a radial half can meet a linear one. Radial parts go to FillRadialPart, since
// PaintGradient paints nothing for them.
void TGDIPFill::PaintParts(TGPGraphics& graphics, const TGPRectF& r, const TFillOpacities& o) {
    const TFillParts parts = SplitFillParts(r, gradientType_, colorMirror_ != cl::clNone);
    // FillRadialPart needs two real colours, so a missing second colour repeats the first. The
    // other types deal with a missing colour in DrawGradientBackGround.
    const cl::TColor second = colorTo_ == cl::clNone ? color_ : colorTo_;
    if (!parts.twoParts) {
        if (gradientType_ != gtRadial)
            DrawGradientBackGround(graphics, r, false, o.main, o.mainTo, o.mirror, o.mirrorTo);
        else if (color_ != cl::clNone)
            FillRadialPart(graphics, r, color_, second, o.main, o.mainTo, true, rounding_, roundingType_);
        return;
    }
    // Radial halves are rounded on their outer side, rtTop above and rtBottom below, so that the
    // edge where they meet stays straight. The other types get their corners from
    // PartRoundingType.
    if (gradientType_ != gtRadial)
        DrawGradientBackGround(graphics, parts.upper, false, o.main, o.mainTo, o.mirror, o.mirrorTo);
    else if (color_ != cl::clNone)
        FillRadialPart(graphics, parts.upper, color_, second, o.main, o.mainTo, true, rounding_, rtTop);
    const cl::TColor mirrorSecond = colorMirrorTo_ == cl::clNone ? colorMirror_ : colorMirrorTo_;
    if (gradientMirrorType_ != gtRadial)
        DrawGradientBackGround(graphics, parts.lower, true, o.main, o.mainTo, o.mirror, o.mirrorTo);
    else
        FillRadialPart(graphics, parts.lower, colorMirror_, mirrorSecond, o.mirror, o.mirrorTo, false, rounding_,
                       rtBottom);
}

// Collects one part's settings into a parameter record, with mirror choosing between the two sets
// of properties. The caller passes all four opacities and the pair that belongs to the part is
// picked here.
void TGDIPFill::DrawGradientBackGround(TGPGraphics& graphics, const TGPRectF& r, bool mirror, std::uint8_t oc,
                                       std::uint8_t octo, std::uint8_t ocmr, std::uint8_t ocmrto) {
    TGradientParams p;
    p.graphics = &graphics;
    p.rect = r;
    p.gradientType = mirror ? gradientMirrorType_ : gradientType_;
    p.color = mirror ? colorMirror_ : color_;
    p.colorTo = mirror ? colorMirrorTo_ : colorTo_;
    p.opacity = mirror ? ocmr : oc;
    p.opacityTo = mirror ? ocmrto : octo;
    p.hatchStyle = mirror ? hatchStyleMirror_ : hatchStyle_;
    p.angle = angle_;
    // A tiled picture is painted as a texture by PaintGradient. At any other position the pointer
    // stays null, and Fill draws the picture once over the whole body instead of once in each
    // part.
    p.picture = backGroundPicturePosition_ == ppTiled ? backGroundPicture_.get() : nullptr;
    p.mirror = mirror;
    // The colours overrule the chosen type. Without a first colour the part stays unpainted; with
    // a first but no second colour it is solid. This holds for hatch and texture too, so both need
    // two colours to appear.
    if (p.color == cl::clNone)
        p.gradientType = gtNone;
    else if (p.colorTo == cl::clNone)
        p.gradientType = gtSolid;
    // Square corners need no path and no anti-aliasing: the plain rectangle is filled in the mode
    // the caller has set, which keeps its edges sharp.
    if (rounding_ == 0) {
        PaintGradient(p);
        return;
    }
    const auto path =
        MakeRoundedRectPath(r, rounding_, PartRoundingType(roundingType_, colorMirror_ != cl::clNone, mirror));
    p.path = path.get();
    p.fillPath = true;
    // Declared after the early return above, so the change of mode covers just the path fill and
    // ends with this method.
    const SmoothingScope smooth(graphics, SmoothingModeAntiAlias);
    PaintGradient(p);
}

// The glow's corners continue its bands as filled triangles.
void TGDIPFill::DrawGlow(TGPGraphics& graphics, const TGPRectF& r) {
    // Without a glow the method leaves before it touches the clip. Otherwise it ends with
    // ResetClip, so the focus and pictures that follow are not held to this rectangle.
    if (glow_ == gmNone) return;
    const TGPRegion clip(r);
    graphics.SetClip(&clip);
    // The glow sits one unit inside the body, so that its outline does not fall on the outermost
    // row: 0, 0, 100 x 30 becomes 1, 1, 98 x 28.
    const TGPRectF g = MakeRect(r.X + 1, r.Y + 1, r.Width - 2, r.Height - 2);
    if (glow_ == gmGradient || glow_ == gmRadialGradient) {
        const auto outline = MakeRoundedRectPath(g, rounding_, roundingType_);
        const TGPPen pen(MakeArgbFromColor(200, glowGradientColor_), 1);
        graphics.DrawPath(&pen, outline.get());
        const float left = g.X, top = g.Y, right = g.X + g.Width, bottom = g.Y + g.Height;
        // The band leaves 5 units free at each end for the slanted corners. With g at 0, 0 and 100
        // wide it runs from 5 to 95, and the left triangle joins it with the points 0, 0, then 5,
        // 0 and 5, 4.
        const TGPRectF topBand = MakeRect(left + 5, top, g.Width - 10, 4);
        // The brush is one unit larger than the band on each side, hence 6 for a band of 4, for
        // the same reason as in Grown. Band and triangles share the brush, so the fade runs on
        // across their seams. Alpha falls from 175 at the top towards 0.
        const TGPLinearGradientBrush topBrush(MakeRect(topBand.X - 1, topBand.Y - 1, topBand.Width + 2, 6),
                                              MakeArgbFromColor(175, glowGradientColor_),
                                              MakeArgbFromColor(0, glowGradientColor_), gp::LinearGradientModeVertical);
        const TGPPointF topLeft[] = {{left, top}, {left + 5, top}, {left + 5, top + 4}};
        const TGPPointF topRight[] = {{right, top}, {right - 5, top}, {right - 5, top + 4}};
        graphics.FillPolygon(&topBrush, topLeft, 3);
        graphics.FillPolygon(&topBrush, topRight, 3);
        graphics.FillRectangle(&topBrush, topBand);
        // The lower band mirrors the upper one but is 7 high, so its brush is 9, and its alpha
        // grows downwards from 0 to 220. The glow is therefore strongest along the bottom edge.
        const TGPRectF bottomBand = MakeRect(left + 5, bottom - 7, g.Width - 10, 7);
        const TGPLinearGradientBrush bottomBrush(MakeRect(bottomBand.X - 1, bottomBand.Y - 1, bottomBand.Width + 2, 9),
                                                 MakeArgbFromColor(0, glowGradientColor_),
                                                 MakeArgbFromColor(220, glowGradientColor_),
                                                 gp::LinearGradientModeVertical);
        const TGPPointF bottomLeft[] = {{left, bottom}, {left + 5, bottom}, {left + 5, bottom - 7}};
        const TGPPointF bottomRight[] = {{right, bottom}, {right - 5, bottom}, {right - 5, bottom - 7}};
        graphics.FillPolygon(&bottomBrush, bottomLeft, 3);
        graphics.FillPolygon(&bottomBrush, bottomRight, 3);
        graphics.FillRectangle(&bottomBrush, bottomBand);
    }
    if (glow_ == gmRadial || glow_ == gmRadialGradient) {
        TGPGraphicsPath ellipse;
        // The ellipse is three heights tall and starts half a height above g, which puts its
        // centre on the bottom edge of g. For g at 0, 0, 100 x 40 the box is 10, -20, 80 x 120 and
        // the centre 50, 40. The clip set above cuts off what lies outside the body, so the light
        // seems to rise from the bottom.
        const TGPRectF e = MakeRect(g.X + 10, g.Y - g.Height / 2, g.Width - 20, 3 * g.Height);
        ellipse.AddEllipse(e);
        TGPPathGradientBrush brush(&ellipse);
        brush.SetCenterPoint(MakePoint(e.X + e.Width / 2, e.Y + e.Height / 2));
        brush.SetCenterColor(MakeArgbFromColor(150, glowRadialColor_));
        // The rim is fully transparent but carries the fill's own colour, so the blend moves
        // towards the body's colour as it fades out.
        TGPColor surround = MakeArgbFromColor(0, color_);
        int count = 1;
        brush.SetSurroundColors(&surround, count);
        graphics.FillPath(&brush, &ellipse);
    }
    graphics.ResetClip();
}

// Depends on focusRect_, which Fill has to set first. The radius shrinks by the border width to
// keep the dotted line parallel to the border: a rounding of 8 with a border of 2 gives 6.
void TGDIPFill::PaintFocus(TGPGraphics& graphics, std::uint8_t opacity) {
    const auto outline = MakeRoundedRectPath(focusRect_, rounding_ - borderWidth_, roundingType_);
    // Smoothing would blur a dotted line of width 1, so the default mode applies while it is
    // drawn.
    const SmoothingScope plain(graphics, SmoothingModeDefault);
    TGPPen pen(MakeArgbFromColor(opacity, focusColor_), 1);
    pen.SetDashStyle(gp::DashStyleDot);
    graphics.DrawPath(&pen, outline.get());
}

// The background picture is placed at its own size; unlike the front picture it has no size
// properties. A tiled one is skipped by DrawFillPicture, since the texture has painted it already.
void TGDIPFill::DrawBackGroundPicture(TGPGraphics& graphics, const TGPRectF& r) {
    DrawFillPicture(graphics, *backGroundPicture_, backGroundPicturePosition_, backGroundPicture_->Width(),
                    backGroundPicture_->Height(), RoundedRect(r), backGroundPictureLeft_, backGroundPictureTop_);
}

// With psOriginal the picture's own width and height are used, otherwise the two size properties.
// This size goes into the placing, so a centred picture is centred by the size it is drawn at.
// GetImageSizes comes before the two reads.
void TGDIPFill::DrawPicture(TGPGraphics& graphics, const TGPRectF& r) {
    if (picture_->Empty()) return;
    picture_->GetImageSizes();
    const int w = pictureSize_ == psOriginal ? picture_->Width() : pictureWidth_;
    const int h = pictureSize_ == psOriginal ? picture_->Height() : pictureHeight_;
    DrawFillPicture(graphics, *picture_, picturePosition_, w, h, RoundedRect(r), pictureLeft_, pictureTop_);
}

namespace {

// One integer key of the INI form: a property, read and set as its stored number.
struct FillKey {
    const char16_t* Name;
    // Plain function pointers are enough, as the lambdas in Key capture nothing, and they let the
    // whole table be a compile-time constant.
    int (*Get)(const TGDIPFill&);
    void (*Set)(TGDIPFill&, int);
};

// Builds one table entry from a getter and setter pair given at compile time. Colours,
// enumerations and opacities alike pass through int. On the way back the number is cast to the
// type the getter returns, without its const or reference, and any limit on its range is left to
// the setter.
template <auto Getter, auto Setter>
constexpr FillKey Key(const char16_t* name) {
    return {name, [](const TGDIPFill& fill) { return static_cast<int>((fill.*Getter)()); },
            [](TGDIPFill& fill, int value) {
                using Value = std::remove_cvref_t<decltype((fill.*Getter)())>;
                (fill.*Setter)(static_cast<Value>(value));
            }};
}

// Each key is named after its property, in the order the INI form writes them.
constexpr FillKey kFillKeys[] = {
    Key<&TGDIPFill::Color, &TGDIPFill::SetColor>(u"Color"),
    Key<&TGDIPFill::ColorTo, &TGDIPFill::SetColorTo>(u"ColorTo"),
    Key<&TGDIPFill::ColorMirror, &TGDIPFill::SetColorMirror>(u"ColorMirror"),
    Key<&TGDIPFill::ColorMirrorTo, &TGDIPFill::SetColorMirrorTo>(u"ColorMirrorTo"),
    Key<&TGDIPFill::GradientType, &TGDIPFill::SetGradientType>(u"GradientType"),
    Key<&TGDIPFill::GradientMirrorType, &TGDIPFill::SetGradientMirrorType>(u"GradientMirrorType"),
    Key<&TGDIPFill::HatchStyle, &TGDIPFill::SetHatchStyle>(u"HatchStyle"),
    Key<&TGDIPFill::HatchStyleMirror, &TGDIPFill::SetHatchStyleMirror>(u"HatchStyleMirror"),
    Key<&TGDIPFill::BackGroundPictureMode, &TGDIPFill::SetBackGroundPictureMode>(u"BackGroundPictureMode"),
    Key<&TGDIPFill::BackGroundPicturePosition, &TGDIPFill::SetBackGroundPicturePosition>(u"BackGroundPicturePosition"),
    Key<&TGDIPFill::BackGroundPictureLeft, &TGDIPFill::SetBackGroundPictureLeft>(u"BackGroundPictureLeft"),
    Key<&TGDIPFill::BackGroundPictureTop, &TGDIPFill::SetBackGroundPictureTop>(u"BackGroundPictureTop"),
    Key<&TGDIPFill::PicturePosition, &TGDIPFill::SetPicturePosition>(u"PicturePosition"),
    Key<&TGDIPFill::PictureLeft, &TGDIPFill::SetPictureLeft>(u"PictureLeft"),
    Key<&TGDIPFill::PictureTop, &TGDIPFill::SetPictureTop>(u"PictureTop"),
    Key<&TGDIPFill::PictureSize, &TGDIPFill::SetPictureSize>(u"PictureSize"),
    Key<&TGDIPFill::PictureWidth, &TGDIPFill::SetPictureWidth>(u"PictureWidth"),
    Key<&TGDIPFill::PictureHeight, &TGDIPFill::SetPictureHeight>(u"PictureHeight"),
    Key<&TGDIPFill::Opacity, &TGDIPFill::SetOpacity>(u"Opacity"),
    Key<&TGDIPFill::OpacityTo, &TGDIPFill::SetOpacityTo>(u"OpacityTo"),
    Key<&TGDIPFill::OpacityMirror, &TGDIPFill::SetOpacityMirror>(u"OpacityMirror"),
    Key<&TGDIPFill::OpacityMirrorTo, &TGDIPFill::SetOpacityMirrorTo>(u"OpacityMirrorTo"),
    Key<&TGDIPFill::BorderColor, &TGDIPFill::SetBorderColor>(u"BorderColor"),
    Key<&TGDIPFill::BorderOpacity, &TGDIPFill::SetBorderOpacity>(u"BorderOpacity"),
    Key<&TGDIPFill::BorderWidth, &TGDIPFill::SetBorderWidth>(u"BorderWidth"),
    Key<&TGDIPFill::Rounding, &TGDIPFill::SetRounding>(u"Rounding"),
    Key<&TGDIPFill::RoundingType, &TGDIPFill::SetRoundingType>(u"RoundingType"),
    Key<&TGDIPFill::ShadowOffset, &TGDIPFill::SetShadowOffset>(u"ShadowOffset"),
    Key<&TGDIPFill::ShadowColor, &TGDIPFill::SetShadowColor>(u"ShadowColor"),
    Key<&TGDIPFill::Angle, &TGDIPFill::SetAngle>(u"Angle"),
    Key<&TGDIPFill::Glow, &TGDIPFill::SetGlow>(u"Glow"),
    Key<&TGDIPFill::GlowGradientColor, &TGDIPFill::SetGlowGradientColor>(u"GlowGradientColor"),
    Key<&TGDIPFill::GlowRadialColor, &TGDIPFill::SetGlowRadialColor>(u"GlowRadialColor"),
};

} // namespace

// The length of the picture text has a key of its own: "PictureSize" holds
// the PictureSize property.
void TGDIPFill::SaveToFile(cl::CustomIniFile& ini, const cl::ustring& section) const {
    // Enumerations are stored as their numbers, so changing the order of their values would give
    // saved fills another meaning. The key names are part of the stored form for the same reason.
    for (const FillKey& key : kFillKeys) ini.WriteInteger(section, key.Name, key.Get(*this));
    SavePicture(ini, section, *picture_, u"Picture", u"PictureTextSize");
    SavePicture(ini, section, *backGroundPicture_, u"BackgroundPicture", u"BackgroundPictureSize");
}

// Changes the fill in place rather than resetting it first. The update is held open so that
// listeners hear of one change after the last key and picture, not one for each.
void TGDIPFill::LoadFromFile(const cl::CustomIniFile& ini, const cl::ustring& section) {
    BeginUpdate();
    // The current value serves as the default, so a key that is absent leaves its property as it
    // was and an INI with a few keys works as a partial change.
    for (const FillKey& key : kFillKeys) key.Set(*this, ini.ReadInteger(section, key.Name, key.Get(*this)));
    {
        // Reading a picture can throw on a bad digit. The guard closes the update in that case
        // too, as a count left above zero would silence Changed for good; the exception then skips
        // the notice below.
        const auto endUpdate = cl::MakeScopeGuard([this] { EndUpdate(); });
        LoadPicture(ini, section, *picture_, u"Picture", u"PictureTextSize");
        LoadPicture(ini, section, *backGroundPicture_, u"BackgroundPicture", u"BackgroundPictureSize");
    }
    Changed();
}

void TGDIPFill::SaveToFile(const cl::ustring& fileName, const cl::ustring& section) const {
    cl::IniFile ini(fileName);
    SaveToFile(ini, section);
    ini.UpdateFile();
}

void TGDIPFill::LoadFromFile(const cl::ustring& fileName, const cl::ustring& section) {
    const cl::IniFile ini(fileName);
    LoadFromFile(ini, section);
}

// The format is registered on the first call and its number kept, so saving and loading ask the
// clipboard for the same one.
UINT TGDIPFill::ClipboardFormat() {
    static const UINT format = cl::TClipboard::RegisterFormat(u"GDI+ Fill");
    return format;
}

namespace {

constexpr char16_t kClipboardSection[] = u"GDIPFill";

} // namespace

// The clipboard holds the INI text that the file form would have, built in memory under a fixed
// section name. Both directions must use that name, or loading would find no keys and change
// nothing.
void TGDIPFill::SaveToClipBoard() const {
    cl::MemIniFile ini;
    SaveToFile(ini, kClipboardSection);
    cl::StringList lines;
    ini.GetStrings(lines);
    const cl::ustring text = lines.Text();
    const auto* first = reinterpret_cast<const std::uint8_t*>(text.data());
    // The text is handed over as raw UTF-16 bytes, two for each character and with no closing
    // zero: 10 characters make 20 bytes.
    cl::Clipboard().SetBuffer(ClipboardFormat(),
                              std::vector<std::uint8_t>(first, first + text.size() * sizeof(char16_t)));
}

void TGDIPFill::LoadFromClipBoard() {
    // Without this format on the clipboard the fill stays as it is and no change is reported.
    if (!cl::Clipboard().HasFormat(ClipboardFormat())) return;
    const std::vector<std::uint8_t> bytes = cl::Clipboard().GetBuffer(ClipboardFormat());
    // The division drops an odd last byte: 21 bytes give 10 characters. Windows may return a
    // clipboard block larger than the one stored, so zeros at the end are cut off before the text
    // is split into lines.
    cl::ustring text(bytes.size() / sizeof(char16_t), u'\0');
    std::memcpy(text.data(), bytes.data(), text.size() * sizeof(char16_t));
    while (!text.empty() && text.back() == u'\0') text.pop_back();
    cl::StringList lines;
    lines.SetText(text);
    cl::MemIniFile ini;
    ini.SetStrings(lines);
    LoadFromFile(ini, kClipboardSection);
}

} // namespace gdip
