// The panning indicator window, its artwork and the direction cursors.
#include "treeview/mouse/TVTPanningIndicator.h"

#include "classlib/core/Exception.h"
#include "classlib/gui/handles/ClientDC.h"

#include <array>
#include <vector>

namespace tv {

namespace {

// Which of the four arrows a picture or cursor shows: up, down, left, right.
using Arrows = std::array<bool, 4>;

// MoveNS shares the final return, which also answers for a value outside the enumeration, so each
// path yields a result.
Arrows ArrowsOf(TVTPanningImage image) {
    switch (image) {
    case TVTPanningImage::MoveAll:
        return {true, true, true, true};
    case TVTPanningImage::MoveEW:
        return {false, false, true, true};
    case TVTPanningImage::MoveNS:
        break;
    }
    return {true, true, false, false};
}

// direction follows the order of Arrows, with anything but 0 to 2 drawn as right. reach is the
// distance from the centre to the tip; the base lies 5 pixels nearer. With centre 16 and reach 12,
// the up arrow has its tip at (16, 4) and its base from (11, 9) to (21, 9). The pen and brush are
// those the caller has selected into dc.
void DrawArrow(HDC dc, int direction, int centre, int reach) {
    // A filled triangle pointing away from the centre.
    const int tip = reach;
    const int base = reach - 5;
    POINT p[3];
    switch (direction) {
    case 0:
        p[0] = {centre, centre - tip};
        p[1] = {centre - 5, centre - base};
        p[2] = {centre + 5, centre - base};
        break;
    case 1:
        p[0] = {centre, centre + tip};
        p[1] = {centre - 5, centre + base};
        p[2] = {centre + 5, centre + base};
        break;
    case 2:
        p[0] = {centre - tip, centre};
        p[1] = {centre - base, centre - 5};
        p[2] = {centre - base, centre + 5};
        break;
    default:
        p[0] = {centre + tip, centre};
        p[1] = {centre + base, centre - 5};
        p[2] = {centre + base, centre + 5};
        break;
    }
    ::Polygon(dc, p, 3);
}

// The cursor's arrows: the neutral kinds show both ends, a direction one.
Arrows CursorArrows(TVTPanningCursor kind, bool& diagonal, int& dx, int& dy) {
    // The outputs are reset first because the straight and neutral kinds return early without
    // touching them.
    diagonal = false;
    dx = dy = 0;
    switch (kind) {
    case TVTPanningCursor::MoveAll:
        return ArrowsOf(TVTPanningImage::MoveAll);
    case TVTPanningCursor::MoveEW:
        return ArrowsOf(TVTPanningImage::MoveEW);
    case TVTPanningCursor::MoveNS:
        return ArrowsOf(TVTPanningImage::MoveNS);
    case TVTPanningCursor::MoveN:
        return {true, false, false, false};
    case TVTPanningCursor::MoveS:
        return {false, true, false, false};
    case TVTPanningCursor::MoveW:
        return {false, false, true, false};
    case TVTPanningCursor::MoveE:
        return {false, false, false, true};
    // Screen y grows downwards, so north is dy = -1. The diagonal kinds leave the switch and get
    // no straight arrows; MakeCursor draws their one triangle from dx and dy.
    case TVTPanningCursor::MoveNE:
        dx = 1, dy = -1;
        break;
    case TVTPanningCursor::MoveNW:
        dx = -1, dy = -1;
        break;
    case TVTPanningCursor::MoveSE:
        dx = 1, dy = 1;
        break;
    case TVTPanningCursor::MoveSW:
        dx = -1, dy = 1;
        break;
    }
    diagonal = true;
    return {false, false, false, false};
}

// Draws the same shapes into two bitmaps: white on black for the colours, black on white for the
// mask. White mask over black colour leaves the screen as it is, black mask over white colour
// gives white. The caller owns the returned cursor.
HCURSOR MakeCursor(TVTPanningCursor kind) {
    constexpr int size = TVTPanningIndicator::Size;
    constexpr int centre = size / 2;
    // Colour picture on black, mask white (transparent) except where drawn.
    cl::UniqueBitmap colour(::CreateCompatibleBitmap(cl::ClientDC::TryGet().Handle(), size, size));
    cl::UniqueBitmap mask(::CreateBitmap(size, size, 1, 1, nullptr));
    cl::UniqueMemoryDC colourDC(::CreateCompatibleDC(nullptr));
    cl::UniqueMemoryDC maskDC(::CreateCompatibleDC(nullptr));
    // The previous bitmaps are put back before CreateIconIndirect reads ours, and before the DCs
    // are deleted.
    HGDIOBJ oldColour = ::SelectObject(colourDC.Get(), colour.Get());
    HGDIOBJ oldMask = ::SelectObject(maskDC.Get(), mask.Get());
    const RECT all{0, 0, size, size};
    ::FillRect(colourDC.Get(), &all, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    ::FillRect(maskDC.Get(), &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    bool diagonal = false;
    int dx = 0;
    int dy = 0;
    const Arrows arrows = CursorArrows(kind, diagonal, dx, dy);
    // One loop draws both bitmaps, so that the holes in the mask match the white shapes exactly;
    // only pen and brush differ.
    for (HDC dc : {colourDC.Get(), maskDC.Get()}) {
        const bool isMask = dc == maskDC.Get();
        HGDIOBJ pen = ::SelectObject(dc, ::GetStockObject(isMask ? BLACK_PEN : WHITE_PEN));
        HGDIOBJ brush = ::SelectObject(dc, ::GetStockObject(isMask ? BLACK_BRUSH : WHITE_BRUSH));
        ::Ellipse(dc, centre - 3, centre - 3, centre + 4, centre + 4);
        for (int direction = 0; direction < 4; ++direction)
            if (arrows[static_cast<std::size_t>(direction)]) DrawArrow(dc, direction, centre, 14);
        if (diagonal) {
            // For MoveNE, with dx 1, dy -1 and centre 16, the tip is (29, 3) and the other corners
            // are (21, 4) and (28, 11).
            const POINT p[3] = {{centre + dx * 13, centre + dy * 13},
                                {centre + dx * 5, centre + dy * 12},
                                {centre + dx * 12, centre + dy * 5}};
            ::Polygon(dc, p, 3);
        }
        ::SelectObject(dc, brush);
        ::SelectObject(dc, pen);
    }
    ::SelectObject(colourDC.Get(), oldColour);
    ::SelectObject(maskDC.Get(), oldMask);
    ICONINFO info{};
    // FALSE asks for a cursor rather than an icon; only then does the hot spot count. The system
    // copies both bitmaps, so the local ones may go when the function returns.
    info.fIcon = FALSE;
    info.xHotspot = centre;
    info.yHotspot = centre;
    info.hbmMask = mask.Get();
    info.hbmColor = colour.Get();
    return ::CreateIconIndirect(&info);
}

} // namespace

// The picture is made in the initializer list because the region is computed from it. Owner,
// region and bounds are set before the window is created and shown. A centre of (100, 100) puts
// the top left at (84, 84).
TVTPanningIndicator::TVTPanningIndicator(HWND owner, cl::TPoint screenCentre, TVTPanningImage image)
    : picture_(MakePicture(image)) {
    SetOwnerWindow(owner);
    SetRegion(RegionOf(picture_.Get()));
    SetBounds(screenCentre.X - Size / 2, screenCentre.Y - Size / 2, Size, Size);
    HandleNeeded();
    Show();
}

// Called from the destructor body, while picture_ and handler_ still exist for any message that
// arrives during it.
TVTPanningIndicator::~TVTPanningIndicator() {
    BeforeDestruction();
}

// A handler replaces the default handling altogether: unless it passes WM_PAINT to Default, the
// picture is not painted. Messages that arrive during construction go to Default, as no handler
// can be set yet.
void TVTPanningIndicator::WndProc(cl::TMessage& message) {
    if (handler_) {
        handler_(message);
        return;
    }
    Default(message);
}

// Copies the whole square, magenta corners included; the window region set in the constructor
// keeps those corners off the screen.
void TVTPanningIndicator::Paint() {
    cl::UniqueMemoryDC source(::CreateCompatibleDC(Canvas().Handle()));
    HGDIOBJ old = ::SelectObject(source.Get(), picture_.Get());
    ::BitBlt(Canvas().Handle(), 0, 0, Size, Size, source.Get(), 0, 0, SRCCOPY);
    ::SelectObject(source.Get(), old);
}

cl::UniqueBitmap TVTPanningIndicator::MakePicture(TVTPanningImage image) {
    constexpr int centre = Size / 2;
    cl::UniqueBitmap picture(::CreateCompatibleBitmap(cl::ClientDC::TryGet().Handle(), Size, Size));
    cl::UniqueMemoryDC dc(::CreateCompatibleDC(nullptr));
    HGDIOBJ old = ::SelectObject(dc.Get(), picture.Get());
    // Everything starts magenta, and whatever the disc leaves uncovered stays so, which is how
    // RegionOf finds the outline. The other colours used here must therefore never be this one.
    cl::UniqueBrush magenta(::CreateSolidBrush(Transparent));
    const RECT all{0, 0, Size, Size};
    ::FillRect(dc.Get(), &all, magenta.Get());
    // A light disc with a dark rim, a dot at the origin, arrows to each side
    // the tree can scroll to.
    cl::UniquePen rim(::CreatePen(PS_SOLID, 1, RGB(64, 64, 64)));
    cl::UniqueBrush face(::CreateSolidBrush(RGB(236, 236, 236)));
    cl::UniqueBrush ink(::CreateSolidBrush(RGB(32, 32, 32)));
    HGDIOBJ oldPen = ::SelectObject(dc.Get(), rim.Get());
    HGDIOBJ oldBrush = ::SelectObject(dc.Get(), face.Get());
    ::Ellipse(dc.Get(), 0, 0, Size, Size);
    ::SelectObject(dc.Get(), ink.Get());
    ::Ellipse(dc.Get(), centre - 2, centre - 2, centre + 3, centre + 3);
    const Arrows arrows = ArrowsOf(image);
    // A reach of 12 from centre 16 puts the tips at 4 and 28, inside the disc's rim. The arrows
    // use the rim pen and the ink brush, which are still selected.
    for (int direction = 0; direction < 4; ++direction)
        if (arrows[static_cast<std::size_t>(direction)]) DrawArrow(dc.Get(), direction, centre, 12);
    ::SelectObject(dc.Get(), oldBrush);
    ::SelectObject(dc.Get(), oldPen);
    ::SelectObject(dc.Get(), old);
    return picture;
}

// Reads the picture's pixels and joins each horizontal run of non-magenta ones into a region. A
// null handle, one that is no bitmap, or an entirely magenta picture ends in the assertion.
cl::UniqueRegion TVTPanningIndicator::RegionOf(HBITMAP picture) {
    BITMAP facts{};
    if (picture == nullptr || ::GetObjectW(picture, sizeof(facts), &facts) == 0 || facts.bmWidth <= 0 ||
        facts.bmHeight <= 0)
        cl::Assert(false, u"Invalid wheel panning image.");
    const int width = facts.bmWidth;
    const int height = facts.bmHeight;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A negative height asks for the rows from top to bottom, so that row y of the buffer is row y
    // of the region.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    // At 32 bits a pixel fills one array element and rows need no padding, which the row
    // arithmetic below relies on. The top byte carries no colour and is masked off in the
    // comparisons.
    info.bmiHeader.biBitCount = 32;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    ::GetDIBits(cl::ClientDC::TryGet().Handle(), picture, 0, static_cast<UINT>(height), pixels.data(), &info,
                DIB_RGB_COLORS);
    cl::UniqueRegion region(::CreateRectRgn(0, 0, 0, 0));
    // Red and blue are equal here, so the value is the same in the DIB's byte order and in a
    // COLORREF such as Transparent.
    constexpr std::uint32_t magenta = 0xFF00FF;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width;) {
            if ((row[x] & 0xFFFFFF) == magenta) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width && (row[x] & 0xFFFFFF) != magenta) ++x;
            // The right and bottom edges of a region rectangle are exclusive, and x already stands
            // one past the run: pixels 3 to 9 give the rectangle from 3 to 10.
            cl::UniqueRegion run(::CreateRectRgn(start, y, x, y + 1));
            ::CombineRgn(region.Get(), region.Get(), run.Get(), RGN_OR);
        }
    }
    RECT box{};
    if (::GetRgnBox(region.Get(), &box) == NULLREGION) cl::Assert(false, u"Invalid wheel panning image.");
    return region;
}

// Makes a cursor at the first request for its kind and keeps it in the slot of its enumeration
// value. The array has one slot for each of the 11 kinds and must grow with them. It keeps
// ownership, so callers must not destroy the handle.
HCURSOR TVTPanningIndicator::Cursor(TVTPanningCursor kind) {
    static std::array<cl::UniqueCursor, 11> cursors;
    cl::UniqueCursor& cursor = cursors[static_cast<std::size_t>(kind)];
    if (!cursor) cursor.Reset(MakeCursor(kind));
    return cursor.Get();
}

} // namespace tv
