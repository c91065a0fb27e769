#include "classlib/gui/extctrls/TPaintBox.h"

namespace cl {

TPaintBox::TPaintBox(TComponent* owner) : TGraphicControl(owner) {
    SetBounds(0, 0, 105, 105);
    SetParentColor(true);
}

TPaintBox::~TPaintBox() = default;

void TPaintBox::Paint() {
    Canvas().SetFont(Font());
    Canvas().Brush().SetColor(Color());
    if (OnPaint) OnPaint(this);
}

} // namespace cl
