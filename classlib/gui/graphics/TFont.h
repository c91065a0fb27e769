// A font description (name, height, style, colour, character set, pitch,
// orientation, quality) with its HFONT created on demand and owned; any change
// drops the handle and notifies.
#pragma once

#include "classlib/core/EnumSet.h"
#include "classlib/core/Types.h"
#include "classlib/gui/graphics/TGraphicsObject.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/image/Color.h"
#include "classlib/text/FontStyle.h"

#include <windows.h>

namespace cl {

enum class TFontPitch { fpDefault, fpVariable, fpFixed };
using enum TFontPitch;

// The platform's LOGFONT quality values.
enum class TFontQuality {
    fqDefault = 0,
    fqDraft = 1,
    fqProof = 2,
    fqNonAntialiased = 3,
    fqAntialiased = 4,
    fqClearType = 5,
    fqClearTypeNatural = 6
};
using enum TFontQuality;

using TFontCharset = std::uint8_t;

class TFont : public TGraphicsObject {
    CL_CLASS(TFont, TGraphicsObject)

public:
    // "MS Sans Serif", height -11, clWindowText, DEFAULT_CHARSET, no style.
    TFont();

    // The handle for the current description; owned by the font and valid
    // until the next change.
    HFONT Handle();
    // Takes the description of a font made elsewhere; the given handle stays
    // its creator's.
    void SetHandle(HFONT font);

    const ustring& Name() const noexcept { return name_; }
    void SetName(ustring name);
    // Negative: character height in pixels; positive: cell height.
    int Height() const noexcept { return height_; }
    void SetHeight(int height);
    // Points at PixelsPerInch: Size = -Height * 72 / PixelsPerInch, rounded.
    int Size() const;
    void SetSize(int points);
    int PixelsPerInch() const noexcept { return pixelsPerInch_; }
    void SetPixelsPerInch(int value) noexcept { pixelsPerInch_ = value; }
    TFontStyles Style() const noexcept { return style_; }
    void SetStyle(TFontStyles style);
    TColor Color() const noexcept { return color_; }
    void SetColor(TColor color);
    TFontCharset Charset() const noexcept { return charset_; }
    void SetCharset(TFontCharset charset);
    TFontPitch Pitch() const noexcept { return pitch_; }
    void SetPitch(TFontPitch pitch);
    // Escapement in tenths of a degree (900 = text running upwards).
    int Orientation() const noexcept { return orientation_; }
    void SetOrientation(int tenthsOfDegree);
    TFontQuality Quality() const noexcept { return quality_; }
    void SetQuality(TFontQuality quality);

    // Copies the whole description (not the handlers), one notification;
    // EConvertError for anything but a font.
    void Assign(const TPersistent* source) override;
    void Assign(const TFont& source) { Assign(static_cast<const TPersistent*>(&source)); }
    bool SameAs(const TFont& other) const;

    LOGFONTW LogFont() const;

private:
    template <class T>
    void Update(T& field, T value);
    void FreeHandle() noexcept override { handle_.Reset(); }

    ustring name_;
    int height_ = -11;
    int pixelsPerInch_ = 96;
    TFontStyles style_;
    TColor color_ = clWindowText;
    TFontCharset charset_ = DEFAULT_CHARSET;
    TFontPitch pitch_ = fpDefault;
    int orientation_ = 0;
    TFontQuality quality_ = fqDefault;
    UniqueFont handle_;
};

} // namespace cl
