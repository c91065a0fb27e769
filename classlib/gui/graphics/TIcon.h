// An icon: an HICON that is owned, or shared (the system icons from LoadIcon,
// which must never be destroyed). Reads .ico files; drawn with DrawIconEx.
#pragma once

#include "classlib/gui/graphics/TGraphic.h"

#include <windows.h>

namespace cl {

class TIcon : public TGraphic {
    CL_CLASS(TIcon, TGraphic)

public:
    TIcon() = default;
    ~TIcon() override;

    HICON Handle() const noexcept { return icon_; }
    // Takes ownership of the icon.
    void SetHandle(HICON icon);
    // A module's icon by name or id (MAKEINTRESOURCE); with a null instance
    // the system icons (IDI_APPLICATION, IDI_WARNING ...), which are shared.
    // EResNotFound when there is none.
    void LoadIcon(HINSTANCE instance, LPCWSTR name);
    // Gives the handle to the caller; the icon becomes empty.
    HICON ReleaseHandle();

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool Empty() const override { return icon_ == nullptr; }
    void Draw(TCanvas& canvas, const TRect& rect) override;

    // An .ico file: the image nearest 32 x 32.
    void LoadFromStream(Stream& source) override;
    // EInvalidGraphicOperation: icons are read, never written.
    void SaveToStream(Stream& target) const override;

    using TGraphic::Assign;
    void Assign(const TPersistent* source) override;
    std::unique_ptr<TGraphic> Clone() const override;

private:
    void Replace(HICON icon, bool shared);
    void FreeIcon() noexcept;

    HICON icon_ = nullptr;
    bool shared_ = false;
    int width_ = 0;
    int height_ = 0;
};

} // namespace cl
