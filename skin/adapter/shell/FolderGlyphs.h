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

} // namespace skinadapter
