// The geometry of the skinned tree view's own lines and buttons: how big the
// expand button is, where a node's short horizontal line runs, and how that
// line fades out towards the text.
#pragma once

#include <vector>

namespace skinmodel {

// Half the expand button's size: from the button image list when there is
// one (its larger side), else from the skin's button picture, else 5.
int TreeButtonHalfSize(int imageListWidth, int imageListHeight, int skinPictureWidth);

struct TreeLineSpan {
    int Left = 0;
    int Length = 0;
};

// The horizontal line of a node whose row starts at rowLeft (after its
// level's indentation): a node with children starts it right of its button,
// a leaf at the vertical line; both end before the image.
TreeLineSpan TreeNodeLine(int rowLeft, int indent, int buttonHalf, bool hasChildren);

// The line's opacity pixel by pixel: its left half opaque, then falling by
// the nearest whole number to 255 / (half the length) a pixel, never below 0.
std::vector<int> FadingLineAlphas(int length);

} // namespace skinmodel
