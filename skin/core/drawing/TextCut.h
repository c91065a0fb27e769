// Shortening a caption to a width with "...": the measuring is the caller's
// (a canvas's text width), the cutting is the same for every caller.
#pragma once

#include "classlib/core/Types.h"

#include <functional>

namespace skincore {

using TextMeasure = std::function<int(cl::ustring_view text)>;

// When text is wider than width, drops whole code points from its end (a
// surrogate pair goes as one) until text + "..." fits or text is empty, then
// appends "...". A text that fits is left alone.
void CutTextToWidth(cl::ustring& text, int width, const TextMeasure& measure);

} // namespace skincore
