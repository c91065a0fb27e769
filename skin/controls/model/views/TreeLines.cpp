/*
 * Computes the sizes, line spans and opacities for drawing a tree view's nodes, from numbers
 * alone.
 */
#include "skin/controls/model/views/TreeLines.h"

#include <algorithm>
#include <cmath>

namespace skinmodel {

int TreeButtonHalfSize(int imageListWidth, int imageListHeight, int skinPictureWidth) {
    if (imageListWidth > 0 || imageListHeight > 0) return std::max(imageListWidth, imageListHeight) / 2;
    if (skinPictureWidth > 0) return skinPictureWidth / 2 - 2;
    return 5;
}

TreeLineSpan TreeNodeLine(int rowLeft, int indent, int buttonHalf, bool hasChildren) {
    const int x0 = rowLeft + indent / 2;
    if (hasChildren) {
        const int left = x0 + buttonHalf - 1;
        // Ends where a leaf's line does when buttonHalf is 5: row 0 and indent 20 give 14 to 20
        // here, 9 to 20 for a leaf.
        return {left, rowLeft + indent + buttonHalf - 5 - left};
    }
    return {x0 - 1, rowLeft + indent - (x0 - 1)};
}

std::vector<int> FadingLineAlphas(int length) {
    std::vector<int> alphas(static_cast<size_t>(std::max(length, 0)), 255);
    const int half = length / 2;
    // Lengths 0 and 1 stay opaque, and the division below never meets a zero.
    if (half <= 0) return alphas;
    const int step = static_cast<int>(std::lround(255.0 / half));
    int alpha = 255;
    for (int i = half; i < length; ++i) {
        // Length 10 has step 51, so its right half runs 204, 153, 102, 51, 0.
        alpha = std::max(alpha - step, 0);
        alphas[static_cast<size_t>(i)] = alpha;
    }
    return alphas;
}

} // namespace skinmodel
