/*
 * Owns a GDI+ string format handle, whether created from flags and a language, cloned from another
 * format or taken over, and forwards each setting to it. Setters return the status; getters return
 * the value, so their status is reachable only through GetLastStatus. Nothing is cached here:
 * every getter asks GDI+ again.
 */
#include "gdiplus/text/TGPStringFormat.h"

namespace gdip {

TGPStringFormat::TGPStringFormat(int formatFlags, std::uint16_t language) {
    lastError.Set(gpflat::GdipCreateStringFormat(formatFlags, language, &nativeFormat));
}

TGPStringFormat::TGPStringFormat(const TGPStringFormat* format) {
    // The clone has its own handle, so later changes to either format leave the other alone.
    lastError.Set(gpflat::GdipCloneStringFormat(format ? format->NativeFormat() : nullptr, &nativeFormat));
}

TGPStringFormat::TGPStringFormat(gp::GpStringFormat* cloned, Status status) noexcept
    : nativeFormat(cloned), lastError(status) {}

TGPStringFormat::~TGPStringFormat() {
    gpflat::GdipDeleteStringFormat(nativeFormat);
}

Status TGPStringFormat::SetAlignment(StringAlignment align) {
    return Record(gpflat::GdipSetStringFormatAlign(nativeFormat, align));
}

StringAlignment TGPStringFormat::GetAlignment() {
    // Preset so that a call that fails without writing still gives a defined answer; the other
    // getters do the same with their own defaults.
    gp::GpStringAlignment align = gp::StringAlignmentNear;
    Record(gpflat::GdipGetStringFormatAlign(nativeFormat, &align));
    return align;
}

Status TGPStringFormat::SetLineAlignment(StringAlignment align) {
    return Record(gpflat::GdipSetStringFormatLineAlign(nativeFormat, align));
}

StringAlignment TGPStringFormat::GetLineAlignment() {
    gp::GpStringAlignment align = gp::StringAlignmentNear;
    Record(gpflat::GdipGetStringFormatLineAlign(nativeFormat, &align));
    return align;
}

Status TGPStringFormat::SetFormatFlags(int flags) {
    // Replaces the whole flag set. To add one flag, combine it with GetFormatFlags first, or the
    // others are lost.
    return Record(gpflat::GdipSetStringFormatFlags(nativeFormat, flags));
}

int TGPStringFormat::GetFormatFlags() {
    INT flags = 0;
    Record(gpflat::GdipGetStringFormatFlags(nativeFormat, &flags));
    return flags;
}

Status TGPStringFormat::SetTrimming(StringTrimming trimming) {
    return Record(gpflat::GdipSetStringFormatTrimming(nativeFormat, trimming));
}

StringTrimming TGPStringFormat::GetTrimming() {
    gp::GpStringTrimming trimming = gp::StringTrimmingNone;
    Record(gpflat::GdipGetStringFormatTrimming(nativeFormat, &trimming));
    return trimming;
}

Status TGPStringFormat::SetHotkeyPrefix(HotkeyPrefix hotkeyPrefix) {
    return Record(gpflat::GdipSetStringFormatHotkeyPrefix(nativeFormat, hotkeyPrefix));
}

HotkeyPrefix TGPStringFormat::GetHotkeyPrefix() {
    // The flat call writes through an INT pointer, so the value is read as an integer and cast to
    // the enumeration afterwards.
    INT prefix = gp::HotkeyPrefixNone;
    Record(gpflat::GdipGetStringFormatHotkeyPrefix(nativeFormat, &prefix));
    return static_cast<HotkeyPrefix>(prefix);
}

} // namespace gdip
