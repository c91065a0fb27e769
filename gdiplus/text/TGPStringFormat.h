// A GDI+ string format: alignment, line alignment, flags, trimming and the
// hot-key prefix of text drawn or measured with it.
#pragma once

#include "gdiplus/core/GdiplusApi.h"
#include "gdiplus/core/TGPLastStatus.h"
#include "gdiplus/core/TGdiplusBase.h"

#include <cstdint>

namespace gdip {

class TGPStringFormat : public TGdiplusBase {
public:
    explicit TGPStringFormat(int formatFlags = 0, std::uint16_t language = 0);
    // A clone of format (no handle when format is nullptr).
    explicit TGPStringFormat(const TGPStringFormat* format);
    // Takes over a handle (owned from now on).
    TGPStringFormat(gp::GpStringFormat* clonedStringFormat, Status status) noexcept;
    ~TGPStringFormat() override;

    Status SetAlignment(StringAlignment align);
    StringAlignment GetAlignment();
    Status SetLineAlignment(StringAlignment align);
    StringAlignment GetLineAlignment();
    Status SetFormatFlags(int flags);
    int GetFormatFlags();
    Status SetTrimming(StringTrimming trimming);
    StringTrimming GetTrimming();
    Status SetHotkeyPrefix(HotkeyPrefix hotkeyPrefix);
    HotkeyPrefix GetHotkeyPrefix();

    Status GetLastStatus() noexcept { return lastError.Take(); }
    gp::GpStringFormat* NativeFormat() const noexcept { return nativeFormat; }

private:
    Status Record(Status status) noexcept { return lastError.Record(status); }

    gp::GpStringFormat* nativeFormat = nullptr;
    TGPLastStatus lastError;
};

} // namespace gdip
