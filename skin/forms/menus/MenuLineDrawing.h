// Draws one line of a menu window in the plain look (no skin element): the
// glyph column, the caption, the shortcut, the submenu arrow, the check and
// radio marks and the caption glyphs of the system menu's lines.
#pragma once

#include "classlib/geometry/Geometry.h"

#include <string>

namespace cl {
class TCanvas;
class TFont;
class TMenuItem;
} // namespace cl

namespace skincontrols {
class ButtonMorph;
} // namespace skincontrols

namespace skinforms {

class MenuLineSkin;

struct MenuLinePaint {
    cl::TMenuItem* Item = nullptr;
    cl::TRect Rect; // where the line lies on the canvas
    int GlyphWidth = 19;
    bool Active = false; // highlighted or its submenu open
    // The fade between the normal and active pictures, when the skin asks
    // for one; its weight, not Active, chooses the picture.
    const skincontrols::ButtonMorph* Morph = nullptr;
    // The engine's font: a header stretched to another height than the
    // skin's writes in it instead of the header element's font.
    const cl::TFont* DefaultFont = nullptr;
    // A frame of the element's hover animation (1 for the first) in place
    // of the state's picture; 0 for none.
    int Frame = 0;
};

void DrawPlainMenuLine(cl::TCanvas& canvas, const MenuLinePaint& line);
// The line from the skin's menu-item element: at the element's own height
// (skinSize) or stretched to the line's height. An unusable element draws the
// plain look.
void DrawSkinMenuLine(cl::TCanvas& canvas, const MenuLinePaint& line, const MenuLineSkin& skin, bool skinSize);
// The window behind the lines: the glyph column, the white rest and the frame.
void DrawPlainMenuFrame(cl::TCanvas& canvas, const cl::TSize& size, int glyphWidth);
// The normal picture of the skin's menu line over r (the scroll areas and the
// room below the last line of a scrolling window); nothing without an element.
void DrawMenuItemBackground(cl::TCanvas& canvas, const cl::TRect& r, const MenuLineSkin& skin);
// A header line: a disabled item whose caption is a word between hyphens.
bool IsMenuHeader(const cl::TMenuItem& item);

} // namespace skinforms
