/*
 * Keeps a font description and turns it into a GDI font only when one is asked for. The setters
 * here other than SetColor store a differing value through Update, whose Changed call frees the
 * HFONT; the next Handle call builds a new one from LogFont. SetHandle goes the other way, reading
 * a LOGFONTW back into the fields, and Assign copies them from another font. Both write the fields
 * directly, so listeners hear once, after the last field is set.
 */
#include "classlib/gui/graphics/TFont.h"

#include "classlib/gui/handles/ClientDC.h"
#include "classlib/text/win/WideText.h"
#include <algorithm>
#include <cwchar>

namespace cl {

namespace {

// The static is initialised once, so a later change of the screen's DPI is not picked up. 96 is
// used when there is no DC or GetDeviceCaps reports zero.
int ScreenPixelsPerInch() {
    static const int value = [] {
        const ClientDC screen = ClientDC::TryGet();
        const int dpi = screen ? ::GetDeviceCaps(screen.Handle(), LOGPIXELSY) : 96;
        return dpi > 0 ? dpi : 96;
    }();
    return value;
}

BYTE PitchFlag(TFontPitch pitch) {
    switch (pitch) {
    case fpVariable:
        return VARIABLE_PITCH;
    case fpFixed:
        return FIXED_PITCH;
    case fpDefault:
        break;
    }
    return DEFAULT_PITCH;
}

TFontPitch PitchOf(BYTE flags) {
    // The low two bits hold the pitch and the higher ones the font family, so 0x31 (FF_MODERN with
    // FIXED_PITCH) masks to 1 and gives fpFixed.
    switch (flags & 3) {
    case VARIABLE_PITCH:
        return fpVariable;
    case FIXED_PITCH:
        return fpFixed;
    default:
        return fpDefault;
    }
}

} // namespace

TFont::TFont() : name_(u"MS Sans Serif"), pixelsPerInch_(ScreenPixelsPerInch()) {}

template <class T>
void TFont::Update(T& field, T value) {
    // An equal value returns early, which keeps the HFONT and spares listeners a call.
    if (field == value) return;
    field = std::move(value);
    Changed();
}

HFONT TFont::Handle() {
    if (!handle_) {
        const LOGFONTW font = LogFont();
        handle_.Reset(::CreateFontIndirectW(&font));
    }
    return handle_.Get();
}

void TFont::SetHandle(HFONT font) {
    LOGFONTW description{};
    // GetObjectW returns the number of bytes it stored, so a null handle or one to another kind of
    // object leaves the font untouched and nobody is notified.
    if (!font || ::GetObjectW(font, sizeof description, &description) != sizeof description) return;
    name_ = FromWide(description.lfFaceName);
    height_ = description.lfHeight;
    style_ = {};
    // Weights collapse to two: 600 reads as not bold and LogFont writes it as 400, while 900 comes
    // back as 700.
    if (description.lfWeight >= FW_BOLD) style_.Include(fsBold);
    if (description.lfItalic) style_.Include(fsItalic);
    if (description.lfUnderline) style_.Include(fsUnderline);
    if (description.lfStrikeOut) style_.Include(fsStrikeOut);
    charset_ = description.lfCharSet;
    pitch_ = PitchOf(description.lfPitchAndFamily);
    orientation_ = description.lfEscapement;
    quality_ = static_cast<TFontQuality>(description.lfQuality);
    Changed();
}

void TFont::SetName(ustring name) {
    Update(name_, std::move(name));
}
void TFont::SetHeight(int height) {
    Update(height_, height);
}

int TFont::Size() const {
    // Height -11 at 96 pixels per inch gives -8.25, rounded to -8, so the size is 8.
    return -::MulDiv(height_, 72, pixelsPerInch_);
}
void TFont::SetSize(int points) {
    // 8 points at 96 pixels per inch make 10.67, rounded to 11 and stored as -11.
    SetHeight(-::MulDiv(points, pixelsPerInch_, 72));
}

void TFont::SetStyle(TFontStyles style) {
    Update(style_, style);
}

void TFont::SetColor(TColor color) {
    // The colour is not part of the HFONT: only the listeners need to know.
    if (color_ == color) return;
    color_ = color;
    ChangedKeepingHandle();
}

void TFont::SetCharset(TFontCharset charset) {
    Update(charset_, charset);
}
void TFont::SetPitch(TFontPitch pitch) {
    Update(pitch_, pitch);
}
void TFont::SetOrientation(int tenthsOfDegree) {
    Update(orientation_, tenthsOfDegree);
}
void TFont::SetQuality(TFontQuality quality) {
    Update(quality_, quality);
}

void TFont::Assign(const TPersistent* source) {
    const auto* font = dynamic_cast<const TFont*>(source);
    // A null source also fails the cast and goes to the base class.
    if (!font) {
        TGraphicsObject::Assign(source);
        return;
    }
    if (font == this || SameAs(*font)) return;
    name_ = font->name_;
    height_ = font->height_;
    pixelsPerInch_ = font->pixelsPerInch_;
    style_ = font->style_;
    color_ = font->color_;
    charset_ = font->charset_;
    pitch_ = font->pitch_;
    orientation_ = font->orientation_;
    quality_ = font->quality_;
    Changed();
}

bool TFont::SameAs(const TFont& other) const {
    return name_ == other.name_ && height_ == other.height_ && style_ == other.style_ && color_ == other.color_ &&
           charset_ == other.charset_ && pitch_ == other.pitch_ && orientation_ == other.orientation_ &&
           quality_ == other.quality_;
}

LOGFONTW TFont::LogFont() const {
    LOGFONTW font{};
    font.lfHeight = height_;
    font.lfEscapement = orientation_;
    font.lfOrientation = orientation_;
    font.lfWeight = style_.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
    font.lfItalic = style_.Contains(fsItalic);
    font.lfUnderline = style_.Contains(fsUnderline);
    font.lfStrikeOut = style_.Contains(fsStrikeOut);
    font.lfCharSet = charset_;
    font.lfOutPrecision = OUT_DEFAULT_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = static_cast<BYTE>(quality_);
    font.lfPitchAndFamily = PitchFlag(pitch_);
    // At most 31 of the 32 characters are filled, so the zero left by the initialiser ends the
    // name. A longer name is cut only in the LOGFONTW; name_ keeps it whole.
    const std::size_t length = std::min<std::size_t>(name_.size(), LF_FACESIZE - 1);
    std::copy_n(name_.data(), length, reinterpret_cast<char16_t*>(font.lfFaceName));
    return font;
}

} // namespace cl
