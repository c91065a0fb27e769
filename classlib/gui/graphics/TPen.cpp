/*
 * Turns a pen description into an HPEN on first use. Colour, width and style pass through Update,
 * which frees the HPEN through Changed, so the next Handle call builds a fresh one. SetMode leaves
 * the handle alone, and Rop2 translates the mode into the value a device context takes.
 */
#include "classlib/gui/graphics/TPen.h"

#include <algorithm>
#include <utility>

namespace cl {

namespace {

int PenStyleFlag(TPenStyle style) {
    switch (style) {
    case psDash:
        return PS_DASH;
    case psDot:
        return PS_DOT;
    case psDashDot:
        return PS_DASHDOT;
    case psDashDotDot:
        return PS_DASHDOTDOT;
    case psClear:
        return PS_NULL;
    case psInsideFrame:
        return PS_INSIDEFRAME;
    case psSolid:
        break;
    }
    return PS_SOLID;
}

} // namespace

template <class T>
void TPen::Update(T& field, T value) {
    // Setting the value already held keeps the HPEN and notifies nobody.
    if (field == value) return;
    field = std::move(value);
    Changed();
}

HPEN TPen::Handle() {
    if (!handle_) {
        // LOGPEN takes its width from the x of the POINT; y is ignored. ColorToRGB is applied only
        // here, so color_ keeps the value it was given.
        const LOGPEN pen{static_cast<UINT>(PenStyleFlag(style_)), POINT{width_, 0},
                         static_cast<COLORREF>(ColorToRGB(color_))};
        handle_.Reset(::CreatePenIndirect(&pen));
    }
    return handle_.Get();
}

void TPen::SetColor(TColor color) {
    Update(color_, color);
}
void TPen::SetWidth(int width) {
    // Clamping before the comparison means that SetWidth(0) on a pen of width 1 changes nothing
    // and sends no notification.
    Update(width_, std::max(width, 1));
}
void TPen::SetStyle(TPenStyle style) {
    Update(style_, style);
}

void TPen::SetMode(TPenMode mode) {
    // The mode is a DC setting, not part of the HPEN.
    if (mode_ == mode) return;
    mode_ = mode;
    ChangedKeepingHandle();
}

int TPen::Rop2() const noexcept {
    // The modes are declared in the order of R2_BLACK .. R2_WHITE, but not
    // numbered like them.
    switch (mode_) {
    case pmBlack:
        return R2_BLACK;
    case pmWhite:
        return R2_WHITE;
    case pmNop:
        return R2_NOP;
    case pmNot:
        return R2_NOT;
    case pmCopy:
        return R2_COPYPEN;
    case pmNotCopy:
        return R2_NOTCOPYPEN;
    case pmMergePenNot:
        return R2_MERGEPENNOT;
    case pmMaskPenNot:
        return R2_MASKPENNOT;
    case pmMergeNotPen:
        return R2_MERGENOTPEN;
    case pmMaskNotPen:
        return R2_MASKNOTPEN;
    case pmMerge:
        return R2_MERGEPEN;
    case pmNotMerge:
        return R2_NOTMERGEPEN;
    case pmMask:
        return R2_MASKPEN;
    case pmNotMask:
        return R2_NOTMASKPEN;
    case pmXor:
        return R2_XORPEN;
    case pmNotXor:
        return R2_NOTXORPEN;
    }
    // Reached only by a value outside the enumeration, which then draws as pmCopy does.
    return R2_COPYPEN;
}

void TPen::Assign(const TPersistent* source) {
    const auto* pen = dynamic_cast<const TPen*>(source);
    if (!pen) {
        TGraphicsObject::Assign(source);
        return;
    }
    if (pen == this) return;
    // Equal pens return before Changed; otherwise all four fields are set first, so listeners hear
    // once and see a complete pen. A difference in mode alone also drops the HPEN here.
    if (color_ == pen->color_ && width_ == pen->width_ && style_ == pen->style_ && mode_ == pen->mode_) return;
    color_ = pen->color_;
    width_ = pen->width_;
    style_ = pen->style_;
    mode_ = pen->mode_;
    Changed();
}

} // namespace cl
