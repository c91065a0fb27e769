// The geometry of a progress bar, apart from GDI+: the box inside the
// background's border, the filled part for a position, the number and the
// place of the value text, and which font draws it.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "gdiplus/values/GPValues.h"

namespace gdip {

enum class TGDIPProgressValueType : int { vtPercentage, vtAbsolute };
using enum TGDIPProgressValueType;
enum class TGDIPProgressValuePosition : int { vpProgressCenter, vpProgressRight, vpCenter, vpLeft, vpRight, vpCustom };
using enum TGDIPProgressValuePosition;

// A border as the geometry sees it: present or not, and how wide.
struct TProgressBorder {
    bool present = false;
    int width = 0;
};

// Shrunk by 1 for a background border of width 1 or 2, by (width + 1) / 2
// for wider ones.
cl::TRect InsideRect(const cl::TRect& r, const TProgressBorder& background);
TGPRectF InsideRectF(const cl::TRect& r, const TProgressBorder& background);

// The filled part for pos between min and max; zero wide for an empty range.
TGPRectF ProgressRectangle(const cl::TRect& r, const TProgressBorder& background, const TProgressBorder& progress,
                           double min, double max, double pos);

// Where the background fill is painted: its border inside r, or one pixel
// beyond r on every side without a border.
TGPRectF BackgroundRectangle(const cl::TRect& r, bool backgroundHasBorder);

// The number the value text shows for pos (clamped into the range first); a
// percentage of an empty range shows the maximum itself.
double ValueNumber(TGDIPProgressValueType type, double min, double max, double pos);

struct TValueTextPlace {
    TGPPointF origin;
    bool progressFont = false; // the filled part covers more than half of the text
};

// tw and th are the text's measured size; inside and progress as above.
TValueTextPlace PlaceValueText(TGDIPProgressValuePosition position, const cl::TRect& r, const TGPRectF& inside,
                               const TGPRectF& progress, float tw, float th, int customLeft, int customTop);

} // namespace gdip
