// The images menu's geometry: image cells in rows of ColumnsCount, header and
// button rows across the whole grid, and the keyboard's moves between items
// (headers are never chosen).
#pragma once

#include "classlib/geometry/Geometry.h"

#include <vector>

namespace skinframe {

enum class ImagesMenuItemKind { Image, Header, Button };

struct ImagesMenuLayoutParams {
    cl::TSize Image; // the image list's image size
    int Columns = 1;
    cl::TPoint Origin{5, 5}; // the skin's items area's top-left corner with a skin
    int LabelHeight = 0; // the skin's "label" element's height; 0 without it
};

std::vector<cl::TRect> LayOutImagesMenu(const std::vector<ImagesMenuItemKind>& items,
                                        const ImagesMenuLayoutParams& params);

// The grid's size: the columns' width, from the first item's top to the
// last one's bottom.
cl::TSize ImagesMenuGridSize(const std::vector<cl::TRect>& rects, const ImagesMenuLayoutParams& params) noexcept;

enum class ImagesMenuMove { Left, Right, Up, Down };

// The item chosen after the move from current (-1: none); current when no
// item qualifies.
int MoveInImagesMenu(const std::vector<ImagesMenuItemKind>& items, const std::vector<cl::TRect>& rects, int current,
                     ImagesMenuMove move) noexcept;

} // namespace skinframe
