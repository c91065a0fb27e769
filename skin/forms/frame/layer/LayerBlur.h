// Where the desktop blurs behind the strips of a layered border: in each strip
// the band between the skin's outer and inner blur limits, and in the top and
// bottom strips also the black pixels of the corners of the skin's blur mask
// picture. Rectangles whose union is each strip's region, in strip coordinates.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "skin/forms/frame/layer/LayerFrame.h"

#include <vector>

namespace cl {
class PixelBuffer;
}

namespace skinframe {

struct LayerBlurRegions {
    std::vector<cl::TRect> Top;
    std::vector<cl::TRect> Bottom;
    std::vector<cl::TRect> Left; // none while the side shows no rows
    std::vector<cl::TRect> Right;

    bool operator==(const LayerBlurRegions&) const = default;
};

// growth: the strips' width less the frame picture's; leftHeight and
// rightHeight: the side strips' heights now.
LayerBlurRegions LayerBlurRegionRects(const LayerFrameData& data, const cl::PixelBuffer& mask, int growth,
                                      int leftHeight, int rightHeight);

// The black pixels of a piece of the mask, in runs along its rows, placed at (x, y).
std::vector<cl::TRect> BlackRuns(const cl::PixelBuffer& mask, const cl::TRect& piece, int x, int y);

} // namespace skinframe
