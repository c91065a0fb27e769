// Rectangle, point, number and colour arithmetic shared by every skinned
// control. Rectangles have their right and bottom edges outside; the tests
// that say otherwise do so on purpose and are named for it.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "classlib/image/Color.h"

namespace skincore {

int IntMax(int a, int b) noexcept;
int IntMin(int a, int b) noexcept;

int RectWidth(const cl::TRect& r) noexcept;
int RectHeight(const cl::TRect& r) noexcept;
cl::TRect EmptyRect() noexcept;
bool RectIsEmpty(const cl::TRect& r) noexcept;
bool RectsAreEqual(const cl::TRect& a, const cl::TRect& b) noexcept;
// Either coordinate zero: skin points use 0 for "not given".
bool PointIsEmpty(const cl::TPoint& p) noexcept;
// Right and bottom edges count as inside.
bool RectContainsPoint(const cl::TRect& r, const cl::TPoint& p) noexcept;
// Both corners of inner lie in outer, outer's right and bottom edges outside.
bool RectInsideRect(const cl::TRect& inner, const cl::TRect& outer) noexcept;
// inner's top or bottom edge falls within outer's vertical span.
bool RectTopOrBottomInRect(const cl::TRect& inner, const cl::TRect& outer) noexcept;

// Channel by channel mean of two colours (system colours resolved).
cl::TColor MixColors(cl::TColor a, cl::TColor b);
// Each channel lowered by percent of itself, rounded to nearest.
cl::TColor DarkerColor(cl::TColor color, int percent);

} // namespace skincore
