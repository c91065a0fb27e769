// The face a text box takes to show a text its own face has no letters for.
// Text drawn by the platform's text output borrows the letters of the faces
// linked to the font (the system's font links); an edit box draws the glyphs
// of its own face alone, so a Japanese file name shows there as boxes while
// the list beside it shows letters.
#pragma once

#include "classlib/core/Types.h"

namespace skincontrols {

// `face` when a font of it at `height` has a glyph for every character of
// `text`; else the first face linked to it that has the glyphs `face` lacks;
// else `face`.
cl::ustring FaceShowingText(const cl::ustring& face, int height, cl::ustring_view text);

} // namespace skincontrols
