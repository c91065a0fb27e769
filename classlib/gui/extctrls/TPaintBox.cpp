/*
 * Hands painting to the OnPaint handler, after setting the canvas font and brush colour from the
 * control's own.
 */
#include "classlib/gui/extctrls/TPaintBox.h"

#include "classlib/core/components/CallOut.h"
namespace cl {

TPaintBox::TPaintBox(TComponent* owner) : TGraphicControl(owner) {
    SetBounds(0, 0, 105, 105);
    SetParentColor(true);
}

TPaintBox::~TPaintBox() = default;

void TPaintBox::Paint() {
    Canvas().SetFont(Font());
    Canvas().Brush().SetColor(Color());
    cl::CallOutLast(OnPaint, this);
}

} // namespace cl
