#include "skin/adapter/shell/FolderGlyphs.h"

namespace skinadapter {

namespace {

constexpr cl::TColor kFolderFace = 0x4FD7F5; // warm yellow (BGR)
constexpr cl::TColor kFolderEdge = 0x1A7FA8; // brown (BGR)
constexpr cl::TColor kCurrentFace = 0xE0A040; // blue (BGR)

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
    FillBox(canvas, face, left + 2, top + 5, left + 14, top + 13);
    // An opened folder shows its lid tipped forward.
    if (kind != FolderItemKind::Closed) FillBox(canvas, kFolderEdge, left + 4, top + 7, left + 15, top + 8);
}

} // namespace skinadapter
