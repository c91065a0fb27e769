// Shortening a caption to a width with "...": the measuring is the caller's
// (a canvas's text width), the cutting is the same for every caller.
#pragma once

#include "classlib/core/Types.h"

#include <functional>

namespace skincore {

using TextMeasure = std::function<int(cl::ustring_view text)>;

// When text is wider than width, keeps the longest start of whole code
// points (a surrogate pair is one) with which text + "..." fits, none when
// nothing does, then appends "...". A text that fits, or an empty one at any
// width (a negative one included), is left alone. The
// measure must not grow narrower as text grows.
void CutTextToWidth(cl::ustring& text, int width, const TextMeasure& measure);

} // namespace skincore
