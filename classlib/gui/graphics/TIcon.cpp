/*
 * Holds one HICON with its size and a flag saying whether it must be destroyed. Loading, SetHandle
 * and copying a non-empty icon end in Replace, which frees the old icon, stores and measures the
 * new one and notifies. LoadFromStream checks the .ico directory by hand, picks one image and lets
 * Windows build the icon from it. The size is cached, so the paths that clear icon_ also reset
 * width_ and height_.
 */
#include "classlib/gui/graphics/TIcon.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TPicture.h"
#include "classlib/io/Stream.h"

#include <cstdlib>
#include <utility>
#include <vector>

namespace cl {

namespace {

// Little-endian and without a bounds check: the caller makes sure that at + 1 lies inside d. The
// bytes 20 01 read as 0x0120.
std::uint16_t U16(const std::vector<std::uint8_t>& d, std::size_t at) {
    return static_cast<std::uint16_t>(d[at] | (d[at + 1] << 8));
}

std::uint32_t U32(const std::vector<std::uint8_t>& d, std::size_t at) {
    return static_cast<std::uint32_t>(d[at]) | (static_cast<std::uint32_t>(d[at + 1]) << 8) |
           (static_cast<std::uint32_t>(d[at + 2]) << 16) | (static_cast<std::uint32_t>(d[at + 3]) << 24);
}

constexpr std::size_t DirectoryHeaderSize = 6;
constexpr std::size_t DirectoryEntrySize = 16;

[[noreturn]] void RaiseInvalid() {
    throw EInvalidGraphic(u"Invalid icon file");
}

} // namespace

TIcon::~TIcon() {
    FreeIcon();
}

void TIcon::FreeIcon() noexcept {
    // A shared icon is only forgotten, since Windows owns it.
    if (icon_ && !shared_) ::DestroyIcon(icon_);
    icon_ = nullptr;
    shared_ = false;
    width_ = 0;
    height_ = 0;
}

void TIcon::Replace(HICON icon, bool shared) {
    FreeIcon();
    icon_ = icon;
    shared_ = shared;
    ICONINFO info{};
    if (icon_ && ::GetIconInfo(icon_, &info)) {
        // GetIconInfo hands over copies of both bitmaps; the mask holds the
        // AND and XOR halves stacked when there is no colour bitmap.
        BITMAP bitmap{};
        if (info.hbmColor && ::GetObjectW(info.hbmColor, sizeof bitmap, &bitmap)) {
            width_ = bitmap.bmWidth;
            height_ = bitmap.bmHeight;
        } else if (info.hbmMask && ::GetObjectW(info.hbmMask, sizeof bitmap, &bitmap)) {
            width_ = bitmap.bmWidth;
            // A 32 x 64 mask thus describes a 32 x 32 icon.
            height_ = bitmap.bmHeight / 2;
        }
        // Without these deletes each Replace would leak GDI bitmaps.
        if (info.hbmColor) ::DeleteObject(info.hbmColor);
        if (info.hbmMask) ::DeleteObject(info.hbmMask);
    }
    Changed();
}

void TIcon::SetHandle(HICON icon) {
    // Replacing an owned handle with itself would destroy the icon and then store the dead handle.
    if (icon == icon_) return;
    Replace(icon, false);
}

void TIcon::LoadIcon(HINSTANCE instance, LPCWSTR name) {
    const HICON icon = ::LoadIconW(instance, name);
    if (!icon) throw EResNotFound(u"Icon resource not found");
    Replace(icon, true);
}

HICON TIcon::ReleaseHandle() {
    // Clearing icon_ without DestroyIcon is what passes the icon on. The fields are reset before
    // Changed so that listeners see an empty icon.
    const HICON icon = std::exchange(icon_, nullptr);
    shared_ = false;
    width_ = 0;
    height_ = 0;
    Changed();
    return icon;
}

void TIcon::Draw(TCanvas& canvas, const TRect& rect) {
    if (!icon_) return;
    ::DrawIconEx(canvas.Handle(), rect.Left, rect.Top, icon_, rect.Width(), rect.Height(), 0, nullptr, DI_NORMAL);
}

void TIcon::LoadFromStream(Stream& source) {
    const std::int64_t remaining = source.Remaining();
    // The six header bytes must be there before U16 reads them, and 64 MiB caps the buffer
    // allocated below.
    if (remaining < static_cast<std::int64_t>(DirectoryHeaderSize) || remaining > (std::int64_t{1} << 26))
        RaiseInvalid();
    std::vector<std::uint8_t> data(static_cast<std::size_t>(remaining));
    source.ReadBuffer(data.data(), data.size());

    if (U16(data, 0) != 0 || U16(data, 2) != 1) RaiseInvalid();
    const std::size_t count = U16(data, 4);
    // Dividing the bytes after the header by 16 bounds the count: 38 bytes leave room for 2
    // entries. The entries read below then lie inside data.
    if (count == 0 || count > (data.size() - DirectoryHeaderSize) / DirectoryEntrySize) RaiseInvalid();

    // The image nearest 32 x 32 (a stored size of 0 means 256).
    std::size_t best = 0;
    int bestDistance = 1 << 30;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = DirectoryHeaderSize + i * DirectoryEntrySize;
        const int width = data[entry] ? data[entry] : 256;
        const int distance = std::abs(width - 32);
        // Only the width is compared, and on a tie the earlier entry wins: of 16 and 48, both 16
        // away, the first listed is taken.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = entry;
        }
    }
    const std::uint32_t size = U32(data, best + 8);
    const std::uint32_t offset = U32(data, best + 12);
    // Testing offset first keeps data.size() - offset from wrapping below zero.
    if (offset > data.size() || size > data.size() - offset || size == 0) RaiseInvalid();
    const int width = data[best] ? data[best] : 256;
    const int height = data[best + 1] ? data[best + 1] : 256;
    const HICON icon =
        ::CreateIconFromResourceEx(data.data() + offset, size, TRUE, 0x00030000, width, height, LR_DEFAULTCOLOR);
    if (!icon) RaiseInvalid();
    // The old icon is given up only here, so a rejected file leaves it in place.
    Replace(icon, false);
}

void TIcon::SaveToStream(Stream&) const {
    throw EInvalidGraphicOperation(u"Icons cannot be saved");
}

void TIcon::Assign(const TPersistent* source) {
    if (!source) {
        FreeIcon();
        Changed();
        return;
    }
    if (const auto* picture = dynamic_cast<const TPicture*>(source)) {
        // An empty picture passes nullptr on, which empties this icon.
        Assign(static_cast<const TPersistent*>(picture->Graphic()));
        return;
    }
    if (const auto* icon = dynamic_cast<const TIcon*>(source)) {
        if (icon == this) return;
        if (!icon->icon_) {
            FreeIcon();
            Changed();
        } else if (icon->shared_) {
            // Both objects can use a shared handle, as neither destroys it; an owned one is copied
            // so that each destroys its own.
            Replace(icon->icon_, true);
        } else {
            Replace(::CopyIcon(icon->icon_), false);
        }
        return;
    }
    TGraphic::Assign(source);
}

std::unique_ptr<TGraphic> TIcon::Clone() const {
    auto copy = std::make_unique<TIcon>();
    copy->Assign(*this);
    return copy;
}

} // namespace cl
