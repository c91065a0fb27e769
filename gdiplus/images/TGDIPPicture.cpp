/*
 * Holds an image file's bytes in FDatastream and builds a GDI+ image from them afresh for each
 * use. The loaders and Assign fill the stream and set FIsEmpty; HasImage needs both a cleared flag
 * and some bytes before anything is decoded. Most uses go through WithImage, which owns the
 * decoded image for the length of one callback and turns exceptions into false. FWidth and FHeight
 * are a cache, refreshed by measuring, by the file header or by drawing.
 */
#include "gdiplus/images/TGDIPPicture.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TPicture.h"
#include "classlib/io/ReadOnlyMemoryStream.h"
#include "classlib/text/StrUtils.h"
#include "gdiplus/brushes/TGPTextureBrush.h"
#include "gdiplus/graphics/TGPGraphics.h"
#include "gdiplus/headers/ImageHeaderSize.h"
#include "gdiplus/images/TGPBitmap.h"
#include "gdiplus/images/TGPGlobalStream.h"
#include "gdiplus/images/TGPImage.h"
#include "gdiplus/images/TGPImageAttributes.h"
#include "gdiplus/values/GPColors.h"

#include <exception>

namespace gdip {

namespace {

bool StartsWithText(const cl::ustring& text, cl::ustring_view prefix) {
    return text.size() >= prefix.size() && cl::SameText(cl::ustring_view(text).substr(0, prefix.size()), prefix);
}

TGPRectF RectF(const cl::TRect& r) {
    return MakeRect(float(r.Left), float(r.Top), float(r.Right - r.Left), float(r.Bottom - r.Top));
}

} // namespace

TGDIPPicture::TGDIPPicture() = default;

TGDIPPicture::~TGDIPPicture() = default;

// A TGDIPPicture is a TGraphic as well, so its branch has to come before the general one. A
// TPicture is unwrapped to the graphic it holds; if that is null, no branch applies and the
// picture stays empty.
void TGDIPPicture::Assign(const cl::TPersistent* source) {
    // Going on with itself as source would clear the bytes before they were copied.
    if (source == this) return;
    FIsEmpty = true;
    const cl::TGraphic* graphic = dynamic_cast<const cl::TGraphic*>(source);
    if (const auto* picture = dynamic_cast<const cl::TPicture*>(source)) graphic = picture->Graphic();
    if (!source) {
        ClearData();
        Changed();
        NotifyClear();
    } else if (const auto* other = dynamic_cast<const TGDIPPicture*>(source)) {
        ClearData();
        FDatastream.Write(other->Bytes().data(), other->Bytes().size());
        FIsEmpty = FDatastream.Size() == 0;
        Changed();
    } else if (graphic) {
        ClearData();
        graphic->SaveToStream(FDatastream);
        FIsEmpty = false;
        Changed();
    }
    GetImageSizes();
}

// A failure while drawing ends this drawing only: the paint handler that
// called it goes on with the rest of the window.
void TGDIPPicture::Draw(cl::TCanvas& canvas, const cl::TRect& rect) {
    if (!HasImage()) return;
    try {
        TGPGraphics graphics(canvas.Handle());
        TGPGlobalStream stream(Bytes());
        TGPImage image(stream.Get());
        // A BMP is drawn by the class library's own bitmap with its transparent colour left out.
        // It is given just the top left corner of rect, so it is not stretched.
        if (image.GetFormat() == ifBMP) {
            cl::TBitmap bitmap;
            cl::ReadOnlyMemoryStream source(Bytes());
            bitmap.LoadFromStream(source);
            bitmap.SetTransparentMode(cl::tmAuto);
            bitmap.SetTransparent(true);
            canvas.Draw(rect.Left, rect.Top, bitmap);
            return;
        }
        FWidth = static_cast<int>(image.GetWidth());
        FHeight = static_cast<int>(image.GetHeight());
        graphics.DrawImageRect(&image, rect);
    } catch (const std::exception&) {}
}

void TGDIPPicture::SetSize(int, int) {}

// Unlike LoadFromStream, this does not call Changed.
void TGDIPPicture::ReadData(cl::Stream& stream) {
    if (stream.Size() > 0) TakeBytes(stream);
}

void TGDIPPicture::WriteData(cl::Stream& stream) const {
    SaveToStream(stream);
}

void TGDIPPicture::LoadFromFile(const cl::ustring& fileName) {
    try {
        FDatastream.LoadFromFile(fileName);
        FIsEmpty = false;
        NotifyClear();
        // Sizes are set before Changed, so a handler already sees the new ones. An extension the
        // header reader does not know gives 0 x 0 until a later decode measures the image.
        GetImageSizesFromFileName(fileName);
        Changed();
    } catch (const std::exception&) {
        FIsEmpty = true;
    }
}

void TGDIPPicture::LoadFromStream(cl::Stream& stream) {
    // An empty stream leaves the present picture as it was.
    if (stream.Size() == 0) return;
    TakeBytes(stream);
    Changed();
}

void TGDIPPicture::SaveToStream(cl::Stream& stream) const {
    FDatastream.SaveToStream(stream);
}

void TGDIPPicture::LoadFromClipboardFormat(UINT, HANDLE, HPALETTE) {}

void TGDIPPicture::SaveToClipboardFormat(UINT&, HANDLE&, HPALETTE&) const {}

// Assign carries over the bytes but not the transparency settings, so these are copied one by one.
// A new setting has to be added here too.
std::unique_ptr<cl::TGraphic> TGDIPPicture::Clone() const {
    auto copy = std::make_unique<TGDIPPicture>();
    copy->FBitmapTransparentMode = FBitmapTransparentMode;
    copy->FBitmapTransparentColor = FBitmapTransparentColor;
    copy->SetTransparent(Transparent());
    copy->Assign(this);
    return copy;
}

void TGDIPPicture::LoadFromResourceName(HINSTANCE instance, const cl::ustring& resName) {
    const auto name = reinterpret_cast<LPCWSTR>(resName.c_str());
    HRSRC resource = ::FindResourceW(instance, name, reinterpret_cast<LPCWSTR>(RT_RCDATA));
    if (!resource) return;
    HGLOBAL loaded = ::LoadResource(instance, resource);
    // LoadResource and LockResource need no matching release; the memory belongs to the module.
    const void* data = loaded ? ::LockResource(loaded) : nullptr;
    if (!data) return;
    cl::ReadOnlyMemoryStream stream(data, ::SizeofResource(instance, resource));
    LoadFromStream(stream);
}

void TGDIPPicture::LoadFromResourceID(HINSTANCE instance, int resID) {
    HRSRC resource = ::FindResourceW(instance, MAKEINTRESOURCEW(resID), reinterpret_cast<LPCWSTR>(RT_RCDATA));
    HGLOBAL loaded = resource ? ::LoadResource(instance, resource) : nullptr;
    const void* data = loaded ? ::LockResource(loaded) : nullptr;
    // A missing resource, a failed load and a failed lock all arrive here as null data.
    if (!data) throw cl::EResNotFound(u"Resource #" + cl::IntToStr(resID) + u" not found");
    cl::ReadOnlyMemoryStream stream(data, ::SizeofResource(instance, resource));
    LoadFromStream(stream);
}

void TGDIPPicture::LoadFromURL(const cl::ustring& url) {
    static constexpr cl::ustring_view resource = u"RES://";
    static constexpr cl::ustring_view file = u"FILE://";
    if (StartsWithText(url, resource))
        LoadFromResourceName(::GetModuleHandleW(nullptr), url.substr(resource.size()));
    else if (StartsWithText(url, file))
        LoadFromFile(url.substr(file.size()));
}

// WithImage's own answer says that the callback ran, not that GDI+ understood the bytes, so the
// image's status is asked after both size calls.
bool TGDIPPicture::GetImageSizes() {
    bool decoded = false;
    WithImage([&](TGPImage& image) {
        FWidth = static_cast<int>(image.GetWidth());
        FHeight = static_cast<int>(image.GetHeight());
        decoded = image.GetLastStatus() == gp::Ok;
    });
    return decoded;
}

void TGDIPPicture::GetImageSizesFromFileName(const cl::ustring& fileName) {
    if (FDatastream.Size() == 0) return;
    const TImageHeaderSize size = ImageSizeFromHeader(Bytes(), fileName);
    FWidth = size.Width;
    FHeight = size.Height;
}

// RecordImage must run before DrawInto, which reads FWidth and FHeight.
void TGDIPPicture::GDIPDraw(TGPGraphics& graphics, const cl::TRect& rect) {
    WithImage([&](TGPImage& image) {
        RecordImage(image);
        DrawInto(graphics, image, RectF(rect), false);
    });
}

void TGDIPPicture::GDIPDraw(TGPGraphics& graphics, const TGPRectF& rect) {
    if (FDrawing) return;
    FDrawing = true;
    WithImage([&](TGPImage& image) {
        RecordImage(image);
        DrawInto(graphics, image, rect, true);
    });
    // Reached after a decoding failure too, because WithImage catches standard exceptions;
    // otherwise the flag would block later drawing.
    FDrawing = false;
}

// GDI+ lays the tiles from the origin of the coordinate system, not from the corner of the path.
void TGDIPPicture::FillPath(TGPGraphics& graphics, const TGPGraphicsPath* path) {
    WithImage([&](TGPImage& image) {
        const TGPTextureBrush brush(&image, gp::WrapModeTile);
        graphics.FillPath(&brush, path);
    });
}

void TGDIPPicture::FillRect(TGPGraphics& graphics, const TGPRectF& rect) {
    WithImage([&](TGPImage& image) {
        const TGPTextureBrush brush(&image, gp::WrapModeTile);
        graphics.FillRectangle(&brush, rect);
    });
}

bool TGDIPPicture::WithImage(const std::function<void(TGPImage&)>& use) {
    if (!HasImage()) return false;
    try {
        // The stream is declared first so that it outlives the image, since GDI+ may read from it
        // as long as the image exists.
        TGPGlobalStream stream(Bytes());
        TGPImage image(stream.Get());
        use(image);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Depth, alpha, palette and format are set here alone, so their getters tell of the last GDIPDraw,
// not of the last load.
void TGDIPPicture::RecordImage(TGPImage& image) {
    FHasAlpha = image.HasAlphaChannel();
    FHasPalette = image.HasPalette();
    FPixelDepth = image.GetPixelDepth();
    FPixelFormat = static_cast<int>(image.GetPixelFormat());
    FWidth = static_cast<int>(image.GetWidth());
    FHeight = static_cast<int>(image.GetHeight());
}

// A transparent bitmap leaves out every pixel of its key colour; other images
// are stretched into the rectangle.
void TGDIPPicture::DrawInto(TGPGraphics& graphics, TGPImage& image, const TGPRectF& destination,
                            bool scaleTransparent) {
    if (image.GetFormat() != ifBMP || !Transparent()) {
        graphics.DrawImage(&image, destination);
        return;
    }
    TGPImageAttributes attributes;
    const std::uint32_t key = TransparentKey();
    // Equal low and high keys leave out exactly one colour.
    attributes.SetColorKey(key, key);
    // Without scaling, a 100 x 50 bitmap sent to (10, 20, 300, 300) is drawn at (10, 20, 100, 50).
    const TGPRectF target =
        scaleTransparent ? destination : MakeRect(destination.X, destination.Y, float(FWidth), float(FHeight));
    graphics.DrawImage(&image, target, 0, 0, float(FWidth), float(FHeight), gp::UnitPixel, &attributes);
}

std::uint32_t TGDIPPicture::TransparentKey() {
    if (FBitmapTransparentMode == cl::tmFixed) return OpaqueArgbFromColor(FBitmapTransparentColor);
    TGPGlobalStream stream(Bytes());
    TGPBitmap bitmap(stream.Get());
    TGPColor corner = 0;
    // The key is the bottom left pixel: y is 49 for a height of 50. Reading it decodes the bytes a
    // second time.
    bitmap.GetPixel(0, static_cast<int>(bitmap.GetHeight()) - 1, corner);
    return corner;
}

// Calls no Changed; that is left to the caller.
void TGDIPPicture::TakeBytes(cl::Stream& stream) {
    FDatastream.LoadFromStream(stream);
    FIsEmpty = false;
    GetImageSizes();
}

// An emptied picture measures 0 x 0 rather than the size of what it held.
void TGDIPPicture::ClearData() {
    // FIsEmpty is not touched here; Assign sets it beforehand.
    FDatastream.Clear();
    FWidth = 0;
    FHeight = 0;
}

void TGDIPPicture::NotifyClear() {
    cl::CallOutLast(OnClear);
}

} // namespace gdip
