/*
 * Owns a GDI+ font handle, created from a family or taken over, and reads its size and style back,
 * while FontStyleOf turns the class library's style set into GDI+ style bits.
 */
#include "gdiplus/text/TGPFont.h"

#include "gdiplus/text/TGPFontFamily.h"

namespace gdip {

TGPFont::TGPFont(const TGPFontFamily* family, float emSize, int style, Unit_ unit) {
    lastResult.Set(gpflat::GdipCreateFont(family ? family->NativeFamily() : nullptr, emSize, style, unit, &nativeFont));
}

TGPFont::TGPFont(gp::GpFont* font, Status status) noexcept : nativeFont(font), lastResult(status) {}

TGPFont::~TGPFont() {
    gpflat::GdipDeleteFont(nativeFont);
}

float TGPFont::GetSize() {
    gp::REAL size = 0;
    if (Record(gpflat::GdipGetFontSize(nativeFont, &size)) != gp::Ok) return 0;
    return size;
}

int TGPFont::GetStyle() {
    INT style = 0;
    // 0 is the valid regular style, so failure needs a value outside the bit set.
    if (Record(gpflat::GdipGetFontStyle(nativeFont, &style)) != gp::Ok) return -1;
    return style;
}

int FontStyleOf(const cl::TFontStyles& styles) {
    int style = gp::FontStyleRegular;
    // The styles are separate bits and add up: bold with underline gives 1 | 4 = 5.
    if (styles.Contains(cl::fsBold)) style |= gp::FontStyleBold;
    if (styles.Contains(cl::fsItalic)) style |= gp::FontStyleItalic;
    if (styles.Contains(cl::fsUnderline)) style |= gp::FontStyleUnderline;
    return style;
}

} // namespace gdip
