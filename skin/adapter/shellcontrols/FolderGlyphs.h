// The small pictures of the folder and drive lists, drawn in code: a closed,
// an opened and the current folder (16 x 15), and a drive of each kind
// (16 x 16). Drawn straight onto a canvas; nothing is kept.
#pragma once

#include "classlib/gui/graphics/TCanvas.h"
#include "skin/adapter/model/files/FolderListItems.h"

namespace skinadapter {

constexpr int kFolderGlyphWidth = 16;
constexpr int kFolderGlyphHeight = 15;

void DrawFolderGlyph(cl::TCanvas& canvas, FolderItemKind kind, int left, int top);

constexpr int kDriveGlyphSize = 16;
// A drive of a platform drive type (DRIVE_FIXED, DRIVE_REMOTE ...): a floppy,
// a hard disk, a network drive, a compact disc or a RAM disk.
void DrawDriveGlyph(cl::TCanvas& canvas, unsigned driveType, int left, int top);

// A combo box draws its item's text at the item area's left edge: the text
// moves right by `room` pixels and the room takes the area's own background,
// ready for a picture at its top-left corner, which is answered.
cl::TPoint OpenGlyphRoom(cl::TCanvas& canvas, const cl::TRect& item, int room);

} // namespace skinadapter
