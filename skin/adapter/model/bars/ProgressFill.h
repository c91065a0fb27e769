// How much of a skinned progress bar's progress area is filled: the fraction
// of the range reached and the filled rectangle, which grows from the left of
// a horizontal bar and from the bottom of a vertical one.
#pragma once

#include "classlib/geometry/Geometry.h"

namespace skinadapter {

// 0 for an empty range (maximum equal to minimum).
double ProgressFraction(int position, int minimum, int maximum) noexcept;

// The progress area of the skin's element (given in its picture of size
// skinSize) carried over to a bar of size barSize: its right and bottom edges
// keep their distance to the bar's edges.
cl::TRect ProgressAreaForBar(const cl::TRect& skinArea, cl::TSize skinSize, cl::TSize barSize) noexcept;

// Fractions are truncated to whole pixels.
cl::TRect ProgressFilledRect(const cl::TRect& area, double fraction, bool vertical) noexcept;

// The part of a progress strip (built from a progress picture of size picture
// at the strip's size) that is stretched over the filled part: the picture's
// begin and end offsets stay fixed along the bar and a third of its width
// across it. When the offsets leave nothing and the strip is longer than 2
// pixels along the bar, its middle third stretches instead; empty otherwise,
// and then nothing of the progress is drawn.
cl::TRect ProgressStripStretchPart(cl::TSize picture, cl::TSize strip, bool vertical, int beginOffset,
                                   int endOffset) noexcept;

} // namespace skinadapter
