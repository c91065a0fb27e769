// A drawing surface over an HDC with a font, a pen and a brush that are
// selected into the DC only when a drawing call needs them and deselected when
// they change or the DC goes. This base class borrows its DC (SetHandle) and
// never frees it; canvases that make their own DC (bitmaps, controls) override
// CreateHandle and let their DC go with SetHandle(nullptr). The font, pen and
// brush are owned. The graphics classes keep the class library's names and,
// like the rest of it, live in namespace cl.
#pragma once

#include "classlib/core/EnumSet.h"
#include "classlib/core/Types.h"
#include "classlib/geometry/Geometry.h"
#include "classlib/gui/graphics/CanvasState.h"
#include "classlib/gui/graphics/TBrush.h"
#include "classlib/gui/graphics/TFont.h"
#include "classlib/gui/graphics/TPen.h"
#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/handles/WinGeometry.h"
#include "classlib/image/Color.h"
#include "classlib/sys/CriticalSection.h"

#include <windows.h>

#include <memory>
#include <span>
#include <vector>

namespace cl {

class TGraphic;

// Raised when a canvas is asked to draw without a DC.
CL_DECLARE_EXCEPTION(EInvalidOperation, Exception);

class TCanvas {
public:
    TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;
    virtual ~TCanvas();

    // The DC, made through CreateHandle when there is none; raises
    // EInvalidOperation ("Canvas does not allow drawing") when none can be had.
    HDC Handle();
    // The DC with the canvas's font selected and its colour set, for the
    // platform's own text calls (DrawText and the like).
    HDC TextHandle();
    // Borrows a DC (nullptr lets the current one go: selections are undone).
    void SetHandle(HDC dc);
    bool HandleAllocated() const noexcept { return dc_ != nullptr; }

    TFont& Font() noexcept { return *font_; }
    TPen& Pen() noexcept { return *pen_; }
    TBrush& Brush() noexcept { return *brush_; }
    // Copies of the description (the canvas keeps its own objects).
    void SetFont(const TFont& font) { font_->Assign(font); }
    void SetPen(const TPen& pen) { pen_->Assign(pen); }
    void SetBrush(const TBrush& brush) { brush_->Assign(brush); }

    TPoint PenPos();
    void SetPenPos(TPoint position);
    // ExtTextOut options for TextOut and TextRect (ETO_OPAQUE, ETO_CLIPPED ...).
    int TextFlags() const noexcept { return textFlags_; }
    void SetTextFlags(int flags) noexcept { textFlags_ = flags; }
    // The clip box in logical units.
    TRect ClipRect();

    // Composing (children, parent backgrounds): the origin and clip set here
    // hold until the guard Save returned goes, and guards nest.
    [[nodiscard]] CanvasState Save() { return CanvasState(*this); }
    // What is drawn at (0, 0) from now on lands at (dx, dy) of the coordinates
    // before; brush patterns move along.
    void Translate(int dx, int dy);
    // Narrows the clip region to rect, in the current coordinates.
    void IntersectClip(const TRect& rect);

    // Serialises drawing from several threads on one canvas; re-entrant.
    void Lock();
    void Unlock();
    bool TryLock();
    int LockCount() const noexcept { return lockCount_; }

    // Drawing. Rectangles follow the platform: right and bottom are outside.
    void FillRect(const TRect& rect);
    void FrameRect(const TRect& rect);
    void Rectangle(const TRect& rect);
    void Rectangle(int x1, int y1, int x2, int y2) { Rectangle(Rect(x1, y1, x2, y2)); }
    void RoundRect(const TRect& rect, int cornerWidth, int cornerHeight);
    void Ellipse(const TRect& rect);
    void Polygon(std::span<const TPoint> points);
    void Polyline(std::span<const TPoint> points);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void DrawFocusRect(const TRect& rect);

    // Pixels[x, y]: clNone outside the DC's surface.
    TColor Pixel(int x, int y);
    void SetPixel(int x, int y, TColor color);

    // Text at (x, y) in the font's colour; the background is the brush's
    // colour unless the brush is bsClear. The pen position moves past the text.
    void TextOut(int x, int y, ustring_view text);
    // Text at (x, y) clipped to rect.
    void TextRect(const TRect& rect, int x, int y, ustring_view text);
    TSize TextExtent(ustring_view text);
    int TextWidth(ustring_view text) { return TextExtent(text).cx; }
    int TextHeight(ustring_view text) { return TextExtent(text).cy; }

    // The graphic at its own size with its top-left at (x, y).
    void Draw(int x, int y, TGraphic& graphic);
    // The graphic scaled into rect, nearest pixel.
    void StretchDraw(const TRect& rect, TGraphic& graphic);
    // Copies source's sourceRect scaled into dest (nearest pixel), with CopyMode.
    void CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect);
    // The raster operation of CopyRect (SRCCOPY by default).
    DWORD CopyMode() const noexcept { return copyMode_; }
    void SetCopyMode(DWORD mode) noexcept { copyMode_ = mode; }

    // Deselects the font, pen and brush so the DC holds its stock objects again.
    void Refresh() noexcept;

    ChangeEvent OnChange{u"OnChange"};
    ChangeEvent OnChanging{u"OnChanging"};

protected:
    // A canvas that owns its DC makes it here and sets it with SetHandle.
    virtual void CreateHandle() {}

    void Changing();
    virtual void Changed();

private:
    enum class State { Handle, Font, Pen, Brush };
    void RequireState(EnumSet<State> state);
    void SelectFont();
    void SelectPen();
    void SelectBrush();
    void DeselectAll() noexcept;

    std::unique_ptr<TFont> font_;
    std::unique_ptr<TPen> pen_;
    std::unique_ptr<TBrush> brush_;
    HDC dc_ = nullptr;
    EnumSet<State> state_;
    ObjectSelection fontSelection_;
    ObjectSelection penSelection_;
    ObjectSelection brushSelection_;
    int textFlags_ = 0;
    DWORD copyMode_ = SRCCOPY;
    CriticalSection lock_;
    int lockCount_ = 0;
};

} // namespace cl
