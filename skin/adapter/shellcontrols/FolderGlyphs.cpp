/*
 * Builds each picture from a few filled boxes laid over one another, later ones covering earlier
 * ones, so the order of the calls is part of the picture. Positions are offsets from the given
 * top-left corner. OpenGlyphRoom is used on an item already drawn, to free the place where such a
 * picture then goes.
 */
#include "skin/adapter/shellcontrols/FolderGlyphs.h"

#include <windows.h>

namespace skinadapter {

namespace {

// The low byte is red: 0x4FD7F5 is red F5, green D7, blue 4F.
constexpr cl::TColor kFolderFace = 0x4FD7F5; // warm yellow (BGR)
constexpr cl::TColor kFolderEdge = 0x1A7FA8; // brown (BGR)
constexpr cl::TColor kCurrentFace = 0xE0A040; // blue (BGR)

// Right and bottom lie outside the box, so left + 1 to left + 15 fills 14 pixels. The canvas keeps
// the brush set here.
void FillBox(cl::TCanvas& canvas, cl::TColor color, int left, int top, int right, int bottom) {
    canvas.Brush().SetStyle(cl::bsSolid);
    canvas.Brush().SetColor(color);
    canvas.FillRect(cl::Rect(left, top, right, bottom));
}

} // namespace

void DrawFolderGlyph(cl::TCanvas& canvas, FolderItemKind kind, int left, int top) {
    const cl::TColor face = kind == FolderItemKind::Current ? kCurrentFace : kFolderFace;
    // The tab, then the body with its edge.
    FillBox(canvas, kFolderEdge, left + 1, top + 2, left + 7, top + 5);
    FillBox(canvas, kFolderEdge, left + 1, top + 4, left + 15, top + 14);
    // One pixel smaller on each side than the 14 x 10 box beneath, which leaves that box showing
    // as a border.
    FillBox(canvas, face, left + 2, top + 5, left + 14, top + 13);
    // An opened folder shows its lid tipped forward.
    if (kind != FolderItemKind::Closed) FillBox(canvas, kFolderEdge, left + 4, top + 7, left + 15, top + 8);
}

void DrawDriveGlyph(cl::TCanvas& canvas, unsigned driveType, int left, int top) {
    constexpr cl::TColor kCase = 0xC0C0C0, kEdge = 0x404040, kLight = 0x00C000, kDisc = 0xE0E0E0, kRam = 0x208020;
    switch (driveType) {
    case DRIVE_REMOVABLE: // a floppy disk with its shutter and label
        FillBox(canvas, kEdge, left + 1, top + 1, left + 15, top + 15);
        FillBox(canvas, 0x802000, left + 2, top + 2, left + 14, top + 14);
        FillBox(canvas, kCase, left + 5, top + 2, left + 11, top + 6);
        FillBox(canvas, 0xFFFFFF, left + 4, top + 9, left + 12, top + 14);
        break;
    case DRIVE_REMOTE: // a drive under a network cable
        FillBox(canvas, kEdge, left + 1, top + 2, left + 15, top + 9);
        FillBox(canvas, kCase, left + 2, top + 3, left + 14, top + 8);
        FillBox(canvas, kEdge, left + 7, top + 9, left + 9, top + 13);
        FillBox(canvas, kEdge, left + 2, top + 13, left + 14, top + 15);
        break;
    case DRIVE_CDROM: // a disc in a tray
        FillBox(canvas, kEdge, left + 1, top + 8, left + 15, top + 15);
        FillBox(canvas, kCase, left + 2, top + 9, left + 14, top + 14);
        // Drawn after the tray and reaching one row into it, so the disc covers the middle of the
        // tray's upper edge.
        FillBox(canvas, kDisc, left + 4, top + 1, left + 12, top + 9);
        FillBox(canvas, kEdge, left + 7, top + 4, left + 9, top + 6);
        break;
    case DRIVE_RAMDISK: // a memory module with its chips
        FillBox(canvas, kRam, left + 1, top + 5, left + 15, top + 12);
        // Three chips, at 2, 6 and 10, each three pixels wide with one pixel between them.
        for (int x = 2; x < 14; x += 4) FillBox(canvas, kEdge, left + x, top + 6, left + x + 3, top + 10);
        break;
    // Also taken for an unknown type or a drive without a root.
    default: // a hard disk with its light
        FillBox(canvas, kEdge, left + 1, top + 5, left + 15, top + 12);
        FillBox(canvas, kCase, left + 2, top + 6, left + 14, top + 11);
        FillBox(canvas, kLight, left + 11, top + 8, left + 13, top + 10);
        break;
    }
}

cl::TPoint OpenGlyphRoom(cl::TCanvas& canvas, const cl::TRect& item, int room) {
    const HDC dc = canvas.Handle();
    // The text must be moved before the room is filled, as the fill covers its old start. For an
    // item from 0 to 100 and a room of 20, the 76 pixels from 2 go to 22, then the single column
    // at 1 is stretched over 2 to 21. That column must hold plain background.
    const int left = item.Left + 2;
    ::BitBlt(dc, left + room, item.Top, item.Right - left - room - 2, item.Height(), dc, left, item.Top, SRCCOPY);
    ::StretchBlt(dc, left, item.Top, room, item.Height(), dc, item.Left + 1, item.Top, 1, item.Height(), SRCCOPY);
    return {left, item.Top};
}

} // namespace skinadapter
