/*
 * Connects the skin bitmap with the class library's canvases, pictures, clipboard and resources.
 * Incoming graphics take one of three ways: 32-bit bitmaps are copied with their alpha, other
 * bitmaps go through GDI, and the remaining graphics are drawn on a scratch bitmap first. The last
 * two end with the alpha set to 255. Outgoing pictures are drawn into a 32-bit class library
 * bitmap, which the clipboard form then reads row by row.
 */
#include "skin/core/bitmaps/TbsBitmap.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TPicture.h"
#include "classlib/gui/ole/TClipboard.h"
#include "classlib/text/win/WideText.h"

#include <windows.h>

#include <cstring>
#include <vector>

namespace skincore {

// The canvas only borrows the bitmap's DC, so the handle is taken away before the canvas is
// destroyed.
void TbsBitmap::CanvasDeleter::operator()(cl::TCanvas* canvas) const noexcept {
    canvas->SetHandle(nullptr);
    delete canvas;
}

// Created on first use and kept; later calls return the same canvas.
cl::TCanvas& TbsBitmap::Canvas() {
    if (!canvas_) {
        canvas_.reset(new cl::TCanvas());
        RetargetCanvas();
    }
    return *canvas_;
}

// Points an existing canvas at the current DC; before the first call of Canvas there is nothing to
// do.
void TbsBitmap::RetargetCanvas() noexcept {
    if (canvas_) canvas_->SetHandle(DC());
}

namespace {
bool IsDib32(const cl::TBitmap& bitmap) {
    return bitmap.PixelFormat() == cl::pf32bit && bitmap.Handle() != nullptr;
}
} // namespace

// True means the source was recognised, even if it held nothing to copy; false leaves it to the
// caller. A picture without a graphic leaves this bitmap unchanged, while an empty graphic still
// passes on its size.
bool TbsBitmap::AssignFromPlatform(const cl::TPersistent* source) {
    if (const auto* picture = dynamic_cast<const cl::TPicture*>(source)) {
        if (!picture->Graphic()) return true;
        return AssignFromPlatform(picture->Graphic());
    }
    auto* graphic = const_cast<cl::TGraphic*>(dynamic_cast<const cl::TGraphic*>(source));
    if (!graphic) return false;
    SetSize(graphic->Width(), graphic->Height());
    if (Empty() || graphic->Empty()) return true;
    if (auto* bitmap = dynamic_cast<cl::TBitmap*>(graphic)) {
        if (IsDib32(*bitmap)) {
            // Row by row, alpha included: the class library's rows run bottom-up.
            for (int y = 0; y < height_; ++y) {
                const auto* row = static_cast<const TbsColor*>(bitmap->ScanLine(y));
                std::copy_n(row, width_, ScanLine(y));
            }
            CheckingAlphaBlend();
            return true;
        }
        ::BitBlt(DC(), 0, 0, width_, height_, bitmap->Canvas().Handle(), 0, 0, SRCCOPY);
        // GDI does not supply a usable alpha when it copies colours, so the whole bitmap is made
        // opaque.
        SetAlpha(255);
        return true;
    }
    DrawGraphic(*graphic, cl::Rect(0, 0, width_, height_));
    SetAlpha(255);
    return true;
}

void TbsBitmap::DrawGraphic(cl::TGraphic& graphic, const cl::TRect& dstRect) {
    if (Empty()) return;
    // The graphic is drawn over magenta, so every pixel it leaves untouched
    // can be told apart and kept.
    cl::TBitmap scratch(width_, height_, cl::pf32bit);
    cl::TCanvas& canvas = scratch.Canvas();
    canvas.Brush().SetColor(cl::clFuchsia);
    // One pixel larger on each side, so the whole scratch bitmap is covered.
    canvas.FillRect(cl::Rect(-1, -1, width_ + 1, height_ + 1));
    canvas.StretchDraw(dstRect, graphic);
    for (int y = 0; y < height_; ++y) {
        // Magenta has equal red and blue, so the comparison below holds in either byte order. The
        // mask leaves alpha out of it.
        const auto* row = static_cast<const TbsColor*>(scratch.ScanLine(y));
        for (int x = 0; x < width_; ++x)
            if ((row[x] & kRgbMask) != 0xFF00FF) SetPixel(x, y, row[x]);
    }
}

bool TbsBitmap::AssignToPlatform(cl::TPersistent* dest) const {
    cl::TBitmap* bitmap = dynamic_cast<cl::TBitmap*>(dest);
    // A picture is filled through the bitmap it holds.
    if (auto* picture = dynamic_cast<cl::TPicture*>(dest)) bitmap = &picture->Bitmap();
    if (!bitmap) return false;
    bitmap->SetPixelFormat(cl::pf32bit);
    bitmap->SetSize(width_, height_);
    if (Empty()) return true;
    // Drawing does not change this bitmap; the routines take it by reference
    // because drawing onto another skin bitmap's DC reads it as a source.
    const_cast<TbsBitmap*>(this)->Draw(bitmap->Canvas(), 0, 0);
    return true;
}

void TbsBitmap::AssignToClipboard(cl::TClipboard& clipboard) const {
    if (Empty()) return;
    cl::TBitmap picture;
    AssignToPlatform(&picture);
    // The clipboard's device-independent form: the header, then the rows
    // from the bottom one up.
    BITMAPINFOHEADER header{};
    header.biSize = sizeof(header);
    header.biWidth = width_;
    // A positive height declares the rows bottom-up, which is why the loop below starts at the
    // last one.
    header.biHeight = height_;
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * sizeof(TbsColor);
    // For 10 by 4 pixels a row is 40 bytes and the image 160; with the 40-byte header the buffer
    // holds 200. Rows of 32-bit pixels need no padding.
    header.biSizeImage = static_cast<DWORD>(rowBytes * static_cast<std::size_t>(height_));
    std::vector<std::uint8_t> bytes(sizeof(header) + header.biSizeImage);
    std::memcpy(bytes.data(), &header, sizeof(header));
    std::uint8_t* out = bytes.data() + sizeof(header);
    for (int y = height_ - 1; y >= 0; --y, out += rowBytes) std::memcpy(out, picture.ScanLine(y), rowBytes);
    clipboard.SetBuffer(CF_DIB, bytes);
}

namespace {
// A module opened as data for its resources, released on destruction.
class DataModule {
public:
    // Opened as a data file, so no code of the module runs. On failure the handle is null, which
    // the caller must test.
    explicit DataModule(const cl::ustring& fileName)
        : module_(::LoadLibraryExW(cl::WideText(fileName), nullptr, LOAD_LIBRARY_AS_DATAFILE)) {}
    ~DataModule() {
        if (module_) ::FreeLibrary(module_);
    }
    // A copy would free the same module twice.
    DataModule(const DataModule&) = delete;
    DataModule& operator=(const DataModule&) = delete;
    HMODULE Get() const noexcept { return module_; }

private:
    HMODULE module_;
};

// The bits per pixel of a bitmap resource; 0 when it cannot be read.
int ResourceBitsPerPixel(HMODULE module, HRSRC resource) {
    const HGLOBAL data = ::LoadResource(module, resource);
    const void* header = data ? ::LockResource(data) : nullptr;
    // The size is checked first, so the header is not read past the end of a short resource.
    if (!header || ::SizeofResource(module, resource) < sizeof(BITMAPINFOHEADER)) return 0;
    return static_cast<const BITMAPINFOHEADER*>(header)->biBitCount;
}
} // namespace

// Leaves the bitmap unchanged when the file cannot be opened or has no such resource.
void TbsBitmap::LoadFromResource(const cl::ustring& resFileName, const cl::ustring& resName) {
    const DataModule module(resFileName);
    if (!module.Get()) return;
    const auto* name = cl::WideText(resName);
    const HRSRC resource = ::FindResourceW(module.Get(), name, MAKEINTRESOURCEW(2));
    if (!resource) return;
    cl::TBitmap bitmap;
    const auto instance = reinterpret_cast<HINSTANCE>(module.Get());
    HANDLE handle = nullptr;
    // 32-bit resources skip LoadImage and are read by the class library's own loader, which also
    // serves when LoadImage fails. A depth of 0, for an unreadable header, still tries LoadImage
    // first.
    if (ResourceBitsPerPixel(module.Get(), resource) != 32)
        handle = ::LoadImageW(instance, name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
    if (handle)
        bitmap.SetHandle(static_cast<HBITMAP>(handle));
    else
        bitmap.LoadFromResourceName(instance, resName);
    Assign(&bitmap);
}

} // namespace skincore
