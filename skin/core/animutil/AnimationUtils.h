// Free routines of the animation units: rectangle arithmetic, a rectangle read
// from text, the string form of their streams and the runs of a picture's
// mask colour that a window region is made of. The rectangle sizes are the
// skin geometry's (SkinGeometry.h).
#pragma once

#include "classlib/core/Types.h"
#include "classlib/geometry/Geometry.h"
#include "classlib/image/Color.h"
#include "skin/core/compose/SkinPixels.h"
#include "skin/core/drawing/SkinGeometry.h"

#include <vector>

namespace cl {
class Stream;
}

namespace skincore {

// Pixels of the mask colour outside the region, or forming it.
enum class TseMaskMode { mmExclude, mmInclude };
using enum TseMaskMode;

// r moved so that it is centred in bounds (halves truncated toward zero);
// the caller's r is changed too.
cl::TRect CenterRect(cl::TRect& r, const cl::TRect& bounds) noexcept;

// The text up to the first separator (space ( ) , : ; =); the text loses it
// and the separator, and both are trimmed of blanks. At most the first 255
// characters are examined.
cl::ustring NextToken(cl::ustring& text);
// Left, top, right, bottom from four tokens; (0, 0, 0, 0) when any of them is
// not an integer. Never raises.
cl::TRect StrToRect(const cl::ustring& text);

// A 32-bit character count, then the UTF-16 characters. A negative count or
// one past the stream's end raises EReadError.
cl::ustring ReadString(cl::Stream& stream);
void WriteString(cl::Stream& stream, cl::ustring_view text);

// The one-row runs of the picture drawn at its own size on a black w x h
// bitmap whose pixels are inside by the mask colour (RGB, alpha ignored) and
// the mode; empty when the picture is empty or w x h is 0.
std::vector<cl::TRect> PictureMaskRuns(const ConstSkinPixels& picture, int w, int h, cl::TColor maskColor,
                                       TseMaskMode mode);

} // namespace skincore
