// A named rectangle of a skin bitmap, so that one large picture serves many
// skin parts: it draws that rectangle, keeps itself in a stream, and tells which
// parts of the rectangle are masked. The bitmap is not owned.
#pragma once

#include "classlib/core/TPersistent.h"
#include "classlib/core/Types.h"
#include "classlib/geometry/Geometry.h"

namespace cl {
class Stream;
class TCanvas;
} // namespace cl

namespace skincore {

class TbsBitmap;

class TbsBitmapLink : public cl::TPersistent {
    CL_CLASS(TbsBitmapLink, cl::TPersistent)

public:
    TbsBitmapLink() = default;

    TbsBitmap* Image() const noexcept { return image_; }
    void SetImage(TbsBitmap* image) noexcept { image_ = image; }
    const cl::TRect& Rect() const noexcept { return rect_; }
    void SetRect(const cl::TRect& rect) noexcept { rect_ = rect; }
    const cl::ustring& Name() const noexcept { return name_; }
    void SetName(cl::ustring name) { name_ = std::move(name); }
    int Left() const noexcept { return rect_.Left; }
    int Top() const noexcept { return rect_.Top; }
    int Right() const noexcept { return rect_.Right; }
    int Bottom() const noexcept { return rect_.Bottom; }
    void SetLeft(int value) noexcept { rect_.Left = value; }
    void SetTop(int value) noexcept { rect_.Top = value; }
    void SetRight(int value) noexcept { rect_.Right = value; }
    void SetBottom(int value) noexcept { rect_.Bottom = value; }

    // An image is set and the rectangle covers at least one pixel.
    bool Assigned() const noexcept;
    bool Masked() const noexcept { return masked_; }
    bool MaskedBorder() const noexcept { return maskedBorder_; }
    bool MaskedAngles() const noexcept { return maskedAngles_; }

    using cl::TPersistent::Assign;
    void Assign(const cl::TPersistent* source) override;

    // Name, then Left, Top, Right, Bottom; the image is not stored.
    void SaveToStream(cl::Stream& stream) const;
    void LoadFromStream(cl::Stream& stream);

    // The rectangle of the image at (x, y); nothing unless there is something
    // to draw.
    void Draw(TbsBitmap& target, int x, int y);
#ifdef _WIN32
    void Draw(cl::TCanvas& canvas, int x, int y);
#endif

    // Without margin: Masked := some pixel of the rectangle is masked. With a
    // margin, masked pixels in the corners set MaskedAngles, along the edges
    // MaskedBorder, in the centre Masked.
    void CheckingMasked();
    void CheckingMasked(const cl::TRect& margin);

private:
    bool CanDraw() const noexcept;
    bool PixelMasked(int x, int y) const noexcept;

    TbsBitmap* image_ = nullptr;
    cl::TRect rect_;
    cl::ustring name_;
    bool maskedBorder_ = false;
    bool maskedAngles_ = false;
    bool masked_ = false;
};

} // namespace skincore
