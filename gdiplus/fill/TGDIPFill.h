// How to fill a rectangle, and the painting of it through GDI+: a main colour
// pair with its gradient kind, an optional mirror pair in the lower half,
// hatches, four opacities, rounded corners, a soft shadow, a border, a glow,
// a focus outline and two pictures it owns. Every change of a property is
// announced through OnChange unless updates are held.
#pragma once

#include "classlib/core/TPersistent.h"
#include "classlib/core/components/EventHandler.h"
#include "classlib/image/Color.h"
#include "gdiplus/core/GdiplusApi.h"
#include "gdiplus/images/TGDIPPicture.h"
#include "gdiplus/model/FillGeometry.h"
#include "gdiplus/model/FillTypes.h"
#include "gdiplus/values/GPValues.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace cl {
class CustomIniFile;
}

namespace gdip {

// Only pointers and references to the graphics appear in this header, so a declaration is enough
// to compile it.
class TGPGraphics;

// Every setter goes through Store, which ties a changed field to its notification, and the
// painting methods read the same fields. The unique_ptr members rule out copy construction and
// copy assignment, so one fill takes over another's properties through Assign.
class TGDIPFill : public cl::TPersistent {
    CL_CLASS(TGDIPFill, cl::TPersistent)

public:
    using THatchStyle = gdip::HatchStyle;

    // Picture() and BackGroundPicture() dereference their pointers without a test, and the member
    // declarations leave both pointers null. Both pictures must therefore exist once construction
    // ends and stay non-null for the life of the fill.
    TGDIPFill();
    ~TGDIPFill() override;

    // Only from another fill: every published property, then one OnChange.
    using cl::TPersistent::Assign;
    // An override hides any other base overload of the same name, and the using declaration above
    // keeps those callable on a TGDIPFill.
    void Assign(const cl::TPersistent* source) override;

    // Paints into r and answers what the fill took (r less a shadow). An
    // opacity argument of 255 keeps the fill's own value.
    TGPRectF Fill(TGPGraphics* graphics, const TGPRectF& r, std::uint8_t borderOpacity = 255,
                  std::uint8_t opacity = 255, std::uint8_t opacityTo = 255, std::uint8_t opacityMirror = 255,
                  std::uint8_t opacityMirrorTo = 255);
    // One part, main or mirror, with the given opacities.
    void DrawGradientBackGround(TGPGraphics& graphics, const TGPRectF& r, bool mirror, std::uint8_t oc,
                                std::uint8_t octo, std::uint8_t ocmr, std::uint8_t ocmrto);
    void DrawGlow(TGPGraphics& graphics, const TGPRectF& r);

    // While held no OnChange is raised, nor one afterwards.
    void BeginUpdate() noexcept { ++updateCount_; }
    // Holds nest: after two BeginUpdate calls, one EndUpdate leaves the count at 1 and the fill
    // still held. The test against zero keeps an unmatched call from driving the count to -1,
    // which would make the next BeginUpdate reach only 0 and hold nothing. Nothing is raised here,
    // so a caller that needs a repaint after a batch must ask for it.
    void EndUpdate() noexcept {
        if (updateCount_ > 0) --updateCount_;
    }

    // The INI form: every property as an integer under its name and the
    // pictures as hexadecimal text. EConvertError "No Hex-Number" for a
    // picture text that is not hexadecimal.
    void SaveToFile(cl::CustomIniFile& ini, const cl::ustring& section) const;
    void LoadFromFile(const cl::CustomIniFile& ini, const cl::ustring& section);
    void SaveToFile(const cl::ustring& fileName, const cl::ustring& section) const;
    void LoadFromFile(const cl::ustring& fileName, const cl::ustring& section);
    // The clipboard form, under the clipboard format "GDI+ Fill": the INI
    // form's text. Loading does nothing when the clipboard holds no fill.
    void SaveToClipBoard() const;
    void LoadFromClipBoard();
    static UINT ClipboardFormat();

    cl::TColor Color() const noexcept { return color_; }
    void SetColor(cl::TColor v) { Store(color_, v); }
    cl::TColor ColorTo() const noexcept { return colorTo_; }
    void SetColorTo(cl::TColor v) { Store(colorTo_, v); }
    cl::TColor ColorMirror() const noexcept { return colorMirror_; }
    void SetColorMirror(cl::TColor v) { Store(colorMirror_, v); }
    cl::TColor ColorMirrorTo() const noexcept { return colorMirrorTo_; }
    void SetColorMirrorTo(cl::TColor v) { Store(colorMirrorTo_, v); }
    TGDIPGradientType GradientType() const noexcept { return gradientType_; }
    void SetGradientType(TGDIPGradientType v) { Store(gradientType_, v); }
    TGDIPGradientType GradientMirrorType() const noexcept { return gradientMirrorType_; }
    void SetGradientMirrorType(TGDIPGradientType v) { Store(gradientMirrorType_, v); }
    // The getter shares its name with the type gdip::HatchStyle and hides it inside the class, so
    // the declarations here use the alias THatchStyle instead.
    THatchStyle HatchStyle() const noexcept { return hatchStyle_; }
    void SetHatchStyle(THatchStyle v) { Store(hatchStyle_, v); }
    THatchStyle HatchStyleMirror() const noexcept { return hatchStyleMirror_; }
    void SetHatchStyleMirror(THatchStyle v) { Store(hatchStyleMirror_, v); }
    TFillPictureMode BackGroundPictureMode() const noexcept { return backGroundPictureMode_; }
    void SetBackGroundPictureMode(TFillPictureMode v) { Store(backGroundPictureMode_, v); }
    // Changes made through this reference do not pass through Store, so neither its equality test
    // nor its call of Changed runs for them. The reference must not outlive the fill, which owns
    // the picture.
    TGDIPPicture& BackGroundPicture() noexcept { return *backGroundPicture_; }
    const TGDIPPicture& BackGroundPicture() const noexcept { return *backGroundPicture_; }
    void SetBackGroundPicture(const TGDIPPicture* picture);
    TFillPicturePosition BackGroundPicturePosition() const noexcept { return backGroundPicturePosition_; }
    void SetBackGroundPicturePosition(TFillPicturePosition v) { Store(backGroundPicturePosition_, v); }
    int BackGroundPictureLeft() const noexcept { return backGroundPictureLeft_; }
    void SetBackGroundPictureLeft(int v) { Store(backGroundPictureLeft_, v); }
    int BackGroundPictureTop() const noexcept { return backGroundPictureTop_; }
    void SetBackGroundPictureTop(int v) { Store(backGroundPictureTop_, v); }
    TGDIPPicture& Picture() noexcept { return *picture_; }
    const TGDIPPicture& Picture() const noexcept { return *picture_; }
    void SetPicture(const TGDIPPicture* picture);
    TFillPicturePosition PicturePosition() const noexcept { return picturePosition_; }
    void SetPicturePosition(TFillPicturePosition v) { Store(picturePosition_, v); }
    int PictureLeft() const noexcept { return pictureLeft_; }
    void SetPictureLeft(int v) { Store(pictureLeft_, v); }
    int PictureTop() const noexcept { return pictureTop_; }
    void SetPictureTop(int v) { Store(pictureTop_, v); }
    TFillPictureSize PictureSize() const noexcept { return pictureSize_; }
    void SetPictureSize(TFillPictureSize v) { Store(pictureSize_, v); }
    int PictureWidth() const noexcept { return pictureWidth_; }
    void SetPictureWidth(int v) { Store(pictureWidth_, v); }
    int PictureHeight() const noexcept { return pictureHeight_; }
    void SetPictureHeight(int v) { Store(pictureHeight_, v); }
    std::uint8_t Opacity() const noexcept { return opacity_; }
    // The parameter is one byte, so an int argument wraps before it gets here: 256 arrives as 0
    // and 300 as 44. Callers that compute an opacity must clamp it to 0..255 first.
    void SetOpacity(std::uint8_t v) { Store(opacity_, v); }
    std::uint8_t OpacityTo() const noexcept { return opacityTo_; }
    void SetOpacityTo(std::uint8_t v) { Store(opacityTo_, v); }
    std::uint8_t OpacityMirror() const noexcept { return opacityMirror_; }
    void SetOpacityMirror(std::uint8_t v) { Store(opacityMirror_, v); }
    std::uint8_t OpacityMirrorTo() const noexcept { return opacityMirrorTo_; }
    void SetOpacityMirrorTo(std::uint8_t v) { Store(opacityMirrorTo_, v); }
    cl::TColor BorderColor() const noexcept { return borderColor_; }
    void SetBorderColor(cl::TColor v) { Store(borderColor_, v); }
    std::uint8_t BorderOpacity() const noexcept { return borderOpacity_; }
    void SetBorderOpacity(std::uint8_t v) { Store(borderOpacity_, v); }
    int BorderWidth() const noexcept { return borderWidth_; }
    // The value is kept as given, without a range check. Zero and negative widths are accepted and
    // make HasBorder answer false.
    void SetBorderWidth(int v) { Store(borderWidth_, v); }
    int Rounding() const noexcept { return rounding_; }
    void SetRounding(int v) { Store(rounding_, v); }
    TFillRoundingType RoundingType() const noexcept { return roundingType_; }
    void SetRoundingType(TFillRoundingType v) { Store(roundingType_, v); }
    cl::TColor ShadowColor() const noexcept { return shadowColor_; }
    void SetShadowColor(cl::TColor v) { Store(shadowColor_, v); }
    int ShadowOffset() const noexcept { return shadowOffset_; }
    void SetShadowOffset(int v) { Store(shadowOffset_, v); }
    int Angle() const noexcept { return angle_; }
    void SetAngle(int v) { Store(angle_, v); }
    TGlowMode Glow() const noexcept { return glow_; }
    void SetGlow(TGlowMode v) { Store(glow_, v); }
    cl::TColor GlowGradientColor() const noexcept { return glowGradientColor_; }
    void SetGlowGradientColor(cl::TColor v) { Store(glowGradientColor_, v); }
    cl::TColor GlowRadialColor() const noexcept { return glowRadialColor_; }
    void SetGlowRadialColor(cl::TColor v) { Store(glowRadialColor_, v); }
    bool Focus() const noexcept { return focus_; }
    void SetFocus(bool v) { Store(focus_, v); }
    cl::TColor FocusColor() const noexcept { return focusColor_; }
    void SetFocusColor(cl::TColor v) { Store(focusColor_, v); }
    // The rectangle of the last focus outline.
    const TGPRectF& FocusRect() const noexcept { return focusRect_; }

    cl::EventHandler<void()> OnChange{u"OnChange"};

private:
    // T is deduced from both arguments, so the field and the value must have exactly the same
    // type; a mismatch fails to compile instead of converting silently.
    template <class T>
    void Store(T& field, T value) {
        // Setting the current value raises nothing. This also ends recursion: if an OnChange
        // handler calls SetAngle(90), the first call writes 90 and notifies, and the handler's
        // nested call finds 90 already stored and returns.
        if (field == value) return;
        // The write comes before the notification, so a handler that reads the property back sees
        // the new value.
        field = value;
        Changed();
    }
    void Changed();
    // Both conditions are needed. A new fill has width 1 but colour clNone, so it has no border
    // until SetBorderColor gives it one. Border opacity plays no part: a border with opacity 0
    // still counts as present.
    bool HasBorder() const noexcept { return borderWidth_ > 0 && borderColor_ != cl::clNone; }
    void PaintParts(TGPGraphics& graphics, const TGPRectF& r, const TFillOpacities& o);
    void PaintFocus(TGPGraphics& graphics, std::uint8_t opacity);
    void DrawBackGroundPicture(TGPGraphics& graphics, const TGPRectF& r);
    void DrawPicture(TGPGraphics& graphics, const TGPRectF& r);

    cl::TColor borderColor_ = cl::clNone;
    // Because 255 passed to Fill means "keep the fill's own value", a stored opacity of 100 cannot
    // be raised to fully opaque by that argument; it has to be set on the property.
    std::uint8_t opacity_ = 255;
    TFillPicturePosition picturePosition_ = ppTopLeft;
    TGDIPGradientType gradientType_ = gtVertical;
    std::uint8_t opacityTo_ = 255;
    // Owned by the fill and destroyed with it. The accessors give out references only, so callers
    // must not delete the picture.
    std::unique_ptr<TGDIPPicture> picture_;
    THatchStyle hatchStyle_ = gp::HatchStyleHorizontal;
    cl::TColor color_ = cl::clSilver;
    int shadowOffset_ = 0;
    std::uint8_t opacityMirror_ = 255;
    TGDIPGradientType gradientMirrorType_ = gtSolid;
    std::uint8_t opacityMirrorTo_ = 255;
    int rounding_ = 0;
    cl::TColor shadowColor_ = cl::clGray;
    int borderWidth_ = 1;
    // Both mirror colours start as clNone, so a new fill has only its main pair, silver to gray.
    cl::TColor colorMirror_ = cl::clNone;
    cl::TColor colorMirrorTo_ = cl::clNone;
    cl::TColor colorTo_ = cl::clGray;
    THatchStyle hatchStyleMirror_ = gp::HatchStyleHorizontal;
    int pictureTop_ = 0;
    int pictureLeft_ = 0;
    int backGroundPictureTop_ = 0;
    int backGroundPictureLeft_ = 0;
    TFillPicturePosition backGroundPicturePosition_ = ppTopLeft;
    std::unique_ptr<TGDIPPicture> backGroundPicture_;
    int pictureWidth_ = 50;
    TFillPictureSize pictureSize_ = psOriginal;
    int pictureHeight_ = 50;
    TFillRoundingType roundingType_ = rtBoth;
    // A count and not a flag, so that nested holds work. It is changed directly and not through
    // Store, since holding updates is not itself a change of the fill.
    int updateCount_ = 0;
    bool focus_ = false;
    cl::TColor focusColor_ = cl::clBlack;
    int angle_ = 0;
    std::uint8_t borderOpacity_ = 255;
    // There is no setter: this is a result of painting, not a property, and it tells nothing
    // useful before a focus outline has been drawn.
    TGPRectF focusRect_;
    TFillPictureMode backGroundPictureMode_ = pmOutsideFill;
    cl::TColor glowGradientColor_ = cl::clWhite;
    TGlowMode glow_ = gmNone;
    cl::TColor glowRadialColor_ = cl::clWhite;
};

} // namespace gdip
