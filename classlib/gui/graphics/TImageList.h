// The image list that forms and controls hold: the custom image list as it is.
#pragma once

#include "classlib/gui/graphics/TCustomImageList.h"

namespace cl {

class TImageList : public TCustomImageList {
    CL_CLASS(TImageList, TCustomImageList)

public:
    using TCustomImageList::TCustomImageList;
};

} // namespace cl
