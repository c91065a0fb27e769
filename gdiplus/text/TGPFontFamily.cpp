/*
 * Looks up a GDI+ font family by name and owns the resulting handle until destruction.
 */
#include "gdiplus/text/TGPFontFamily.h"

#include "gdiplus/text/TGPFontCollection.h"

namespace gdip {

TGPFontFamily::TGPFontFamily(const cl::ustring& name, const TGPFontCollection* fontCollection) {
    // The cast relies on both character types being 16 bits wide, as on Windows; a null collection
    // means the installed fonts.
    lastResult.Set(gpflat::GdipCreateFontFamilyFromName(
        reinterpret_cast<const WCHAR*>(name.c_str()), fontCollection ? fontCollection->NativeFontCollection() : nullptr,
        &nativeFamily));
}

TGPFontFamily::TGPFontFamily(gp::GpFontFamily* native, Status status) noexcept
    : nativeFamily(native), lastResult(status) {}

TGPFontFamily::~TGPFontFamily() {
    gpflat::GdipDeleteFontFamily(nativeFamily);
}

} // namespace gdip
