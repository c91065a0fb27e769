/*
 * Turns a colour, a style and an optional pattern bitmap into one GDI brush. The setters and
 * Assign alter the description and then call Changed, and Handle builds the brush again from
 * whatever is current. Calls that alter nothing return before Changed, so a cached handle survives
 * them.
 */
#include "classlib/gui/graphics/TBrush.h"

#include "classlib/gui/graphics/TBitmap.h"

namespace cl {

namespace {

// Returns -1 for styles without a hatch, because HS_HORIZONTAL is 0 and so a valid result.
int HatchFlag(TBrushStyle style) {
    switch (style) {
    case bsHorizontal:
        return HS_HORIZONTAL;
    case bsVertical:
        return HS_VERTICAL;
    case bsFDiagonal:
        return HS_FDIAGONAL;
    case bsBDiagonal:
        return HS_BDIAGONAL;
    case bsCross:
        return HS_CROSS;
    case bsDiagCross:
        return HS_DIAGCROSS;
    case bsSolid:
    case bsClear:
        break;
    }
    return -1;
}

} // namespace

TBrush::TBrush() = default;
TBrush::~TBrush() = default;

HBRUSH TBrush::Handle() {
    // The stock brush is returned directly and never stored in handle_, which owns what it holds.
    if (style_ == bsClear) return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
    if (!handle_) {
        const COLORREF color = static_cast<COLORREF>(ColorToRGB(color_));
        const int hatch = HatchFlag(style_);
        // A non-empty bitmap wins over hatch and colour.
        if (bitmap_ && !bitmap_->Empty())
            handle_.Reset(::CreatePatternBrush(bitmap_->Handle()));
        else if (hatch >= 0)
            handle_.Reset(::CreateHatchBrush(hatch, color));
        else
            handle_.Reset(::CreateSolidBrush(color));
    }
    return handle_.Get();
}

void TBrush::SetColor(TColor color) {
    // An equal colour still matters on a bsClear brush, which must turn solid.
    if (color_ == color && style_ != bsClear) return;
    color_ = color;
    if (style_ == bsClear) style_ = bsSolid;
    Changed();
}

void TBrush::SetStyle(TBrushStyle style) {
    if (style_ == style) return;
    style_ = style;
    Changed();
}

void TBrush::SetBitmap(const TBitmap* bitmap) {
    if (bitmap) {
        // The copy is finished before bitmap_ is replaced, so passing the brush's own Bitmap()
        // works.
        auto copy = std::make_unique<TBitmap>();
        copy->Assign(*bitmap);
        bitmap_ = std::move(copy);
    } else {
        if (!bitmap_) return;
        bitmap_.reset();
    }
    Changed();
}

void TBrush::Assign(const TPersistent* source) {
    const auto* brush = dynamic_cast<const TBrush*>(source);
    if (!brush) {
        TGraphicsObject::Assign(source);
        return;
    }
    if (brush == this) return;
    // Bitmaps are not compared; one on either side forces the full assignment.
    if (!brush->bitmap_ && !bitmap_ && color_ == brush->color_ && style_ == brush->style_) return;
    color_ = brush->color_;
    style_ = brush->style_;
    if (brush->bitmap_) {
        auto copy = std::make_unique<TBitmap>();
        copy->Assign(*brush->bitmap_);
        bitmap_ = std::move(copy);
    } else {
        bitmap_.reset();
    }
    Changed();
}

} // namespace cl
