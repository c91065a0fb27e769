/*
 * Draws on a DC while tracking in state_ which of the font, pen and brush are currently selected.
 * A drawing call announces itself with Changing, has RequireState supply what is missing, calls
 * GDI and ends with Changed. Changes to the font, pen or brush come back through canvasHook_,
 * which undoes that selection and clears its flag, so the next call that needs the object selects
 * it afresh. Queries and pen moves use the same RequireState path but raise no events.
 */
#include "classlib/gui/graphics/TCanvas.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/graphics/TGraphic.h"
#include "classlib/text/win/WideText.h"

#include <vector>

namespace cl {

namespace {

// GDI gets an explicit count of UTF-16 units, so the text need not end in a null.
int Length(ustring_view text) {
    return static_cast<int>(text.size());
}

std::vector<POINT> ToPoints(std::span<const TPoint> points) {
    std::vector<POINT> result;
    result.reserve(points.size());
    for (const TPoint& p : points) result.push_back(ToPOINT(p));
    return result;
}

} // namespace

TCanvas::TCanvas()
    : font_(std::make_unique<TFont>()), pen_(std::make_unique<TPen>()), brush_(std::make_unique<TBrush>()) {
    // GDI cannot delete an object that is selected into a DC, so the hook puts the previous object
    // back. Clearing the flag makes the next RequireState call SelectFont again, which also renews
    // the text colour.
    font_->canvasHook_ = [this] {
        fontSelection_.Restore();
        state_.Exclude(State::Font);
    };
    pen_->canvasHook_ = [this] {
        penSelection_.Restore();
        state_.Exclude(State::Pen);
    };
    brush_->canvasHook_ = [this] {
        brushSelection_.Restore();
        state_.Exclude(State::Brush);
    };
}

TCanvas::~TCanvas() {
    // Selections are undone while the DC and the three objects still exist; a borrowed DC outlives
    // the canvas and must not keep handles the canvas owns.
    DeselectAll();
    // The hooks capture this and use the selection members, which are destroyed before font_, pen_
    // and brush_ because they are declared later. Clearing the hooks keeps a late notification
    // from reaching them.
    font_->canvasHook_ = nullptr;
    pen_->canvasHook_ = nullptr;
    brush_->canvasHook_ = nullptr;
}

void TCanvas::Translate(int dx, int dy) {
    const HDC dc = Handle();
    Refresh(); // a brush takes the new origin when it is selected again
    ::OffsetViewportOrgEx(dc, dx, dy, nullptr);
    // The brush origin does not follow the viewport, so it is shifted by the same amount: from (2,
    // 3), a move of (10, 5) gives (12, 8).
    POINT brush{};
    ::GetBrushOrgEx(dc, &brush);
    ::SetBrushOrgEx(dc, brush.x + dx, brush.y + dy, nullptr);
}

void TCanvas::IntersectClip(const TRect& rect) {
    ::IntersectClipRect(Handle(), rect.Left, rect.Top, rect.Right, rect.Bottom);
}

HDC TCanvas::Handle() {
    // An override of CreateHandle must call SetHandle. The base version does nothing, so dc_ stays
    // null and the exception follows.
    if (!dc_) CreateHandle();
    if (!dc_) throw EInvalidOperation(u"Canvas does not allow drawing");
    return dc_;
}

HDC TCanvas::TextHandle() {
    RequireState({State::Handle, State::Font});
    return dc_;
}

void TCanvas::SetHandle(HDC dc) {
    // Setting the same DC again keeps the current selections.
    if (dc_ == dc) return;
    // This must come before dc_ changes, since the selections belong to the old DC. The new one
    // starts with only the Handle flag, so each object is selected again on demand.
    DeselectAll();
    dc_ = dc;
    state_ = dc ? EnumSet<State>{State::Handle} : EnumSet<State>{};
}

void TCanvas::DeselectAll() noexcept {
    fontSelection_.Restore();
    penSelection_.Restore();
    brushSelection_.Restore();
    state_ = dc_ ? EnumSet<State>{State::Handle} : EnumSet<State>{};
}

// Selects only what state_ lacks. Callers include State::Handle in the set, because the Select
// methods use dc_ directly.
void TCanvas::RequireState(EnumSet<State> needed) {
    // When Handle is missing, state_ is empty, so this difference stays right even though
    // SetHandle resets state_ during the call to Handle() below.
    const EnumSet<State> missing = needed - state_;
    if (missing.Empty()) return;
    if (missing.Contains(State::Handle)) {
        Handle();
        state_.Include(State::Handle);
    }
    if (missing.Contains(State::Font)) SelectFont();
    if (missing.Contains(State::Pen)) SelectPen();
    if (missing.Contains(State::Brush)) SelectBrush();
}

// The text colour travels with the font: it is set only here, so a colour change takes effect once
// the Font flag has been cleared.
void TCanvas::SelectFont() {
    fontSelection_.Restore();
    fontSelection_ = ObjectSelection(dc_, font_->Handle());
    ::SetTextColor(dc_, static_cast<COLORREF>(ColorToRGB(font_->Color())));
    state_.Include(State::Font);
}

// The pen's raster operation is a DC setting, not part of the HPEN, so it is applied together with
// the selection.
void TCanvas::SelectPen() {
    penSelection_.Restore();
    penSelection_ = ObjectSelection(dc_, pen_->Handle());
    ::SetROP2(dc_, pen_->Rop2());
    state_.Include(State::Pen);
}

// Background colour and mode come from the brush. Only bsSolid gives OPAQUE; with a hatched or
// clear brush, the gaps in hatches and the area behind text keep what is already on the surface.
void TCanvas::SelectBrush() {
    brushSelection_.Restore();
    brushSelection_ = ObjectSelection(dc_, brush_->Handle());
    ::SetBkColor(dc_, static_cast<COLORREF>(ColorToRGB(brush_->Color())));
    ::SetBkMode(dc_, brush_->Style() == bsSolid ? OPAQUE : TRANSPARENT);
    state_.Include(State::Brush);
}

void TCanvas::Changing() {
    cl::CallOutLast(OnChanging);
}

void TCanvas::Changed() {
    cl::CallOutLast(OnChange);
}

TPoint TCanvas::PenPos() {
    RequireState({State::Handle});
    POINT p{};
    ::GetCurrentPositionEx(dc_, &p);
    return FromPOINT(p);
}

void TCanvas::SetPenPos(TPoint position) {
    RequireState({State::Handle});
    ::MoveToEx(dc_, position.X, position.Y, nullptr);
}

TRect TCanvas::ClipRect() {
    RequireState({State::Handle});
    RECT r{};
    ::GetClipBox(dc_, &r);
    return FromRECT(r);
}

void TCanvas::Lock() {
    lock_.Enter();
    // The count is changed only while the lock is held, here after Enter and in Unlock before
    // Leave, so it needs no atomic type. Each successful Lock or TryLock needs one Unlock.
    ++lockCount_;
}

void TCanvas::Unlock() {
    --lockCount_;
    lock_.Leave();
}

bool TCanvas::TryLock() {
    if (!lock_.TryEnter()) return false;
    ++lockCount_;
    return true;
}

void TCanvas::FillRect(const TRect& rect) {
    // Changing runs before RequireState here and in the other drawing calls, so a brush altered by
    // an OnChanging handler is still selected for this drawing.
    Changing();
    // The brush is passed to FillRect explicitly, but selecting it also sets the background colour
    // and mode that a hatched brush paints with.
    RequireState({State::Handle, State::Brush});
    const RECT r = ToRECT(rect);
    ::FillRect(dc_, &r, brush_->Handle());
    Changed();
}

void TCanvas::FrameRect(const TRect& rect) {
    Changing();
    RequireState({State::Handle, State::Brush});
    const RECT r = ToRECT(rect);
    ::FrameRect(dc_, &r, brush_->Handle());
    Changed();
}

void TCanvas::Rectangle(const TRect& rect) {
    Changing();
    RequireState({State::Handle, State::Pen, State::Brush});
    ::Rectangle(dc_, rect.Left, rect.Top, rect.Right, rect.Bottom);
    Changed();
}

void TCanvas::RoundRect(const TRect& rect, int cornerWidth, int cornerHeight) {
    Changing();
    RequireState({State::Handle, State::Pen, State::Brush});
    ::RoundRect(dc_, rect.Left, rect.Top, rect.Right, rect.Bottom, cornerWidth, cornerHeight);
    Changed();
}

void TCanvas::Ellipse(const TRect& rect) {
    Changing();
    RequireState({State::Handle, State::Pen, State::Brush});
    ::Ellipse(dc_, rect.Left, rect.Top, rect.Right, rect.Bottom);
    Changed();
}

void TCanvas::Polygon(std::span<const TPoint> points) {
    // No points means no drawing and no events, and the DC is not even created.
    if (points.empty()) return;
    Changing();
    RequireState({State::Handle, State::Pen, State::Brush});
    const std::vector<POINT> p = ToPoints(points);
    ::Polygon(dc_, p.data(), static_cast<int>(p.size()));
    Changed();
}

void TCanvas::Polyline(std::span<const TPoint> points) {
    if (points.empty()) return;
    Changing();
    // An open line has no interior, so the brush is not required.
    RequireState({State::Handle, State::Pen});
    const std::vector<POINT> p = ToPoints(points);
    ::Polyline(dc_, p.data(), static_cast<int>(p.size()));
    Changed();
}

void TCanvas::MoveTo(int x, int y) {
    RequireState({State::Handle});
    ::MoveToEx(dc_, x, y, nullptr);
}

void TCanvas::LineTo(int x, int y) {
    Changing();
    RequireState({State::Handle, State::Pen});
    ::LineTo(dc_, x, y);
    Changed();
}

void TCanvas::DrawFocusRect(const TRect& rect) {
    Changing();
    RequireState({State::Handle, State::Brush});
    const RECT r = ToRECT(rect);
    ::DrawFocusRect(dc_, &r);
    Changed();
}

TColor TCanvas::Pixel(int x, int y) {
    RequireState({State::Handle});
    const COLORREF color = ::GetPixel(dc_, x, y);
    // CLR_INVALID is a failure value rather than a colour, so it is mapped before the cast.
    return color == CLR_INVALID ? clNone : static_cast<TColor>(color);
}

void TCanvas::SetPixel(int x, int y, TColor color) {
    Changing();
    RequireState({State::Handle});
    ::SetPixelV(dc_, x, y, static_cast<COLORREF>(ColorToRGB(color)));
    Changed();
}

void TCanvas::TextOut(int x, int y, ustring_view text) {
    Changing();
    RequireState({State::Handle, State::Font, State::Brush});
    ::ExtTextOutW(dc_, x, y, static_cast<UINT>(textFlags_), nullptr, WideChars(text), static_cast<UINT>(Length(text)),
                  nullptr);
    // The pen is moved by the measured width and stays at y: text 42 units wide drawn at x = 10
    // leaves it at x = 52.
    SIZE extent{};
    ::GetTextExtentPoint32W(dc_, WideChars(text), Length(text), &extent);
    ::MoveToEx(dc_, x + extent.cx, y, nullptr);
    Changed();
}

void TCanvas::TextRect(const TRect& rect, int x, int y, ustring_view text) {
    Changing();
    RequireState({State::Handle, State::Font, State::Brush});
    const RECT r = ToRECT(rect);
    // Clipping is added whatever textFlags_ holds. Unlike TextOut, this leaves the pen position
    // alone.
    const UINT options = static_cast<UINT>(textFlags_) | ETO_CLIPPED;
    ::ExtTextOutW(dc_, x, y, options, &r, WideChars(text), static_cast<UINT>(Length(text)), nullptr);
    Changed();
}

TSize TCanvas::TextExtent(ustring_view text) {
    RequireState({State::Handle, State::Font});
    SIZE extent{};
    ::GetTextExtentPoint32W(dc_, WideChars(text), Length(text), &extent);
    return FromSIZE(extent);
}

void TCanvas::Draw(int x, int y, TGraphic& graphic) {
    // An empty graphic raises neither OnChanging nor OnChange.
    if (graphic.Empty()) return;
    Changing();
    RequireState({State::Handle});
    graphic.Draw(*this, Bounds(x, y, graphic.Width(), graphic.Height()));
    Changed();
}

void TCanvas::StretchDraw(const TRect& rect, TGraphic& graphic) {
    if (graphic.Empty()) return;
    Changing();
    RequireState({State::Handle});
    graphic.Draw(*this, rect);
    Changed();
}

void TCanvas::CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect) {
    Changing();
    // Font and brush are needed for their colours: a blit between monochrome and colour surfaces
    // maps bits through the DC's text and background colours.
    RequireState({State::Handle, State::Font, State::Brush});
    const HDC from = source.Handle();
    // COLORONCOLOR drops surplus pixels instead of combining them when shrinking. The previous
    // mode is put back afterwards because the DC may be borrowed.
    const int oldMode = ::SetStretchBltMode(dc_, COLORONCOLOR);
    ::StretchBlt(dc_, dest.Left, dest.Top, dest.Width(), dest.Height(), from, sourceRect.Left, sourceRect.Top,
                 sourceRect.Width(), sourceRect.Height(), copyMode_);
    ::SetStretchBltMode(dc_, oldMode);
    Changed();
}

void TCanvas::Refresh() noexcept {
    DeselectAll();
}

} // namespace cl
