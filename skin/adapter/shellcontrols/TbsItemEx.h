// One entry of the look-in box: its caption, its folder (owned), how deep it
// is indented and its pictures in the system's small image list.
#pragma once

#include "classlib/core/Types.h"
#include "skin/adapter/shell/TbsShellFolder.h"

#include <memory>

namespace skinadapter {

struct TbsItemEx {
    cl::ustring Caption;
    std::unique_ptr<TbsShellFolder> Data;
    int Indent = 0; // the folder's level
    int ImageIndex = -1; // -1: no picture
    int SelectedImageIndex = -1;
};

} // namespace skinadapter
