#include "app/main/ElidedLabel.h"

#include <windows.h>

namespace zyr {

void ElidedLabel::DoDrawText(cl::TRect& rect, UINT flags) {
    // Measuring keeps the whole text's size; only the painting is cut short.
    if ((flags & DT_CALCRECT) == 0) flags |= DT_SINGLELINE | DT_END_ELLIPSIS;
    cl::TLabel::DoDrawText(rect, flags);
}

} // namespace zyr
