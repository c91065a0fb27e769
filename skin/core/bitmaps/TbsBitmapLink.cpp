/*
 * Implements a link to a rectangle of a bitmap it does not own: copying, streaming, drawing and
 * the search for masked pixels. Both forms of drawing pass through one check that there is
 * something to draw. The masked flags are a stored result: only a scan or a copy from another link
 * changes them, so they must be scanned again after the image, its pixels or the rectangle change.
 */
#include "skin/core/bitmaps/TbsBitmapLink.h"

#include "classlib/io/Stream.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/effects/StreamString.h"

namespace skincore {

namespace {
// Pixels of this value are never masked: skins use it as an opaque filler.
constexpr TbsColor kNeverMasked = 0x33333333;

// Half-open on the right and bottom, so neighbouring regions share no pixel, and a region of zero
// width or height holds none.
bool InRegion(cl::TPoint p, int left, int top, int right, int bottom) {
    return p.X >= left && p.X < right && p.Y >= top && p.Y < bottom;
}
} // namespace

bool TbsBitmapLink::Assigned() const noexcept {
    // Widened before multiplying: a 65536 by 65536 rectangle would overflow an int.
    return image_ != nullptr && static_cast<long long>(rect_.Width()) * rect_.Height() > 0;
}

bool TbsBitmapLink::CanDraw() const noexcept {
    return image_ != nullptr && !image_->Empty() && rect_.Width() > 0 && rect_.Height() > 0;
}

// Copies the image pointer, not the pixels, so both links then refer to the same bitmap. The flags
// come along without a new scan.
void TbsBitmapLink::Assign(const cl::TPersistent* source) {
    if (const auto* link = dynamic_cast<const TbsBitmapLink*>(source)) {
        image_ = link->image_;
        rect_ = link->rect_;
        name_ = link->name_;
        masked_ = link->masked_;
        maskedBorder_ = link->maskedBorder_;
        maskedAngles_ = link->maskedAngles_;
        return;
    }
    cl::TPersistent::Assign(source);
}

void TbsBitmapLink::SaveToStream(cl::Stream& stream) const {
    WriteStreamString(stream, name_);
    stream.WriteInt32(rect_.Left);
    stream.WriteInt32(rect_.Top);
    stream.WriteInt32(rect_.Right);
    stream.WriteInt32(rect_.Bottom);
}

// Reads into locals first, so a read that throws leaves the link as it was. The image and the
// masked flags keep their old values.
void TbsBitmapLink::LoadFromStream(cl::Stream& stream) {
    cl::ustring name;
    ReadStreamString(stream, name);
    cl::TRect rect;
    rect.Left = stream.ReadInt32();
    rect.Top = stream.ReadInt32();
    rect.Right = stream.ReadInt32();
    rect.Bottom = stream.ReadInt32();
    name_ = std::move(name);
    rect_ = rect;
}

void TbsBitmapLink::Draw(TbsBitmap& target, int x, int y) {
    if (CanDraw()) image_->Draw(target, x, y, rect_);
}

bool TbsBitmapLink::PixelMasked(int x, int y) const noexcept {
    // A pixel outside the image reads as 0, which is masked by its alpha.
    if (!image_ || image_->Empty() || x < 0 || y < 0 || x >= image_->Width() || y >= image_->Height()) return true;
    const TbsColor c = *image_->PixelPtr(x, y);
    // Must come before the alpha test, which would count this value as masked since its alpha is
    // not 255.
    if (c == kNeverMasked) return false;
    return c == TransparentKey || bsAlpha(c) != 255;
}

void TbsBitmapLink::CheckingMasked() {
    CheckingMasked(cl::TRect{});
}

void TbsBitmapLink::CheckingMasked(const cl::TRect& margin) {
    masked_ = maskedBorder_ = maskedAngles_ = false;
    if (image_) image_->Bits();
    const bool noMargin = margin.Left == 0 && margin.Top == 0 && margin.Right == 0 && margin.Bottom == 0;
    const int w = rect_.Width();
    const int h = rect_.Height();
    const int mL = margin.Left, mT = margin.Top, mR = margin.Right, mB = margin.Bottom;
    for (int y = rect_.Top; y < rect_.Bottom; ++y) {
        for (int x = rect_.Left; x < rect_.Right; ++x) {
            if (!PixelMasked(x, y)) continue;
            // Without a margin one masked pixel settles the answer; with one, the scan goes on
            // because three separate flags may still be set.
            if (noMargin) {
                masked_ = true;
                return;
            }
            // Relative to the rectangle, as the margins are. In a 10 by 10 rectangle with margins
            // of 3, (1, 1) is a corner, (5, 1) an edge and (5, 5) the centre.
            const cl::TPoint p{x - rect_.Left, y - rect_.Top};
            if (InRegion(p, 0, 0, mL, mT) || InRegion(p, w - mR, 0, w, mT) || InRegion(p, w - mR, h - mB, w, h) ||
                InRegion(p, 0, h - mB, mL, h))
                maskedAngles_ = true;
            if (InRegion(p, mL, 0, w - mR, mT) || InRegion(p, mL, h - mB, w - mR, h) ||
                InRegion(p, 0, mT, mL, h - mB) || InRegion(p, w - mR, mT, w, h - mB))
                maskedBorder_ = true;
            if (InRegion(p, mL, mT, w - mR, h - mB)) masked_ = true;
        }
    }
}

} // namespace skincore
