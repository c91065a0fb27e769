// A class-library graphic that keeps an image file's bytes as they are and
// decodes them through GDI+ whenever it is drawn, measured or used as a
// texture. Drawing never lets a failure out: a picture that cannot be decoded
// or allocated simply does not appear.
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TGraphic.h"
#include "classlib/io/MemoryStream.h"
#include "gdiplus/values/GPValues.h"

#include <windows.h>

#include <functional>

namespace gdip {

class TGPGraphics;
class TGPGraphicsPath;
class TGPImage;

class TGDIPPicture : public cl::TGraphic {
    CL_CLASS(TGDIPPicture, cl::TGraphic)

public:
    TGDIPPicture();
    ~TGDIPPicture() override;

    // nullptr empties it (OnChange, then OnClear); another picture's bytes
    // are copied; any other graphic, or a TPicture's graphic, gives the bytes
    // of its own stream format. Anything else leaves the picture empty.
    using TGraphic::Assign;
    void Assign(const cl::TPersistent* source) override;
    void Draw(cl::TCanvas& canvas, const cl::TRect& rect) override;
    bool Empty() const override { return FIsEmpty; }
    int Width() const override { return FWidth; }
    int Height() const override { return FHeight; }
    // The size is the image's own.
    void SetSize(int width, int height) override;
    // The bare bytes, as forms keep the picture.
    void ReadData(cl::Stream& stream);
    void WriteData(cl::Stream& stream) const;
    // The size comes from the file's header; a failure leaves the picture
    // empty and is not passed on.
    void LoadFromFile(const cl::ustring& fileName) override;
    // The stream's whole content; nothing for an empty stream.
    void LoadFromStream(cl::Stream& stream) override;
    void SaveToStream(cl::Stream& stream) const override;
    // The clipboard does not carry these pictures.
    void LoadFromClipboardFormat(UINT format, HANDLE data, HPALETTE palette);
    void SaveToClipboardFormat(UINT& format, HANDLE& data, HPALETTE& palette) const;
    std::unique_ptr<cl::TGraphic> Clone() const override;

    // A raw-data resource of that name; nothing when the module has none.
    void LoadFromResourceName(HINSTANCE instance, const cl::ustring& resName);
    // EResNotFound when the module has no raw-data resource of that number.
    void LoadFromResourceID(HINSTANCE instance, int resID);
    // "RES://name" (a resource of the program) or "FILE://path"; the prefix
    // in any letter case. Anything else does nothing.
    void LoadFromURL(const cl::ustring& url);

    // Measures through GDI+; true when the bytes could be decoded.
    bool GetImageSizes();
    // The size from the bytes' header, read as the extension of fileName says.
    void GetImageSizesFromFileName(const cl::ustring& fileName);

    void GDIPDraw(TGPGraphics& graphics, const cl::TRect& rect);
    // As above, scaling a transparent bitmap too; ignored while it runs.
    void GDIPDraw(TGPGraphics& graphics, const TGPRectF& rect);
    // Fill with the picture as a tiling texture.
    void FillPath(TGPGraphics& graphics, const TGPGraphicsPath* path);
    void FillRect(TGPGraphics& graphics, const TGPRectF& rect);

    cl::TTransparentMode BitmapTransparentMode() const noexcept { return FBitmapTransparentMode; }
    void SetBitmapTransparentMode(cl::TTransparentMode mode) noexcept { FBitmapTransparentMode = mode; }
    cl::TColor BitmapTransparentColor() const noexcept { return FBitmapTransparentColor; }
    void SetBitmapTransparentColor(cl::TColor color) noexcept { FBitmapTransparentColor = color; }
    int PixelDepth() const noexcept { return FPixelDepth; }
    bool HasAlpha() const noexcept { return FHasAlpha; }
    bool HasPalette() const noexcept { return FHasPalette; }
    int PixelFormat() const noexcept { return FPixelFormat; }
    cl::astring_view Bytes() const noexcept { return FDatastream.View(); }

    cl::EventHandler<void()> OnClear{u"OnClear"};

private:
    bool HasImage() const noexcept { return !FIsEmpty && FDatastream.Size() > 0; }
    // Decodes the bytes and hands the image to use; false when there is
    // nothing to decode or no memory for it.
    bool WithImage(const std::function<void(TGPImage&)>& use);
    void RecordImage(TGPImage& image);
    void DrawInto(TGPGraphics& graphics, TGPImage& image, const TGPRectF& destination, bool scaleTransparent);
    std::uint32_t TransparentKey();
    void TakeBytes(cl::Stream& stream);
    void ClearData();
    void NotifyClear();

    bool FDrawing = false;
    cl::MemoryStream FDatastream;
    bool FIsEmpty = true;
    int FWidth = 0;
    int FHeight = 0;
    cl::TTransparentMode FBitmapTransparentMode = cl::tmAuto;
    cl::TColor FBitmapTransparentColor = cl::clWhite;
    int FPixelDepth = 0;
    bool FHasAlpha = false;
    bool FHasPalette = false;
    int FPixelFormat = 0;
};

} // namespace gdip
