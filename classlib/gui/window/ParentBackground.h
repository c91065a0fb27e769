// What lies behind a see-through control, painted into its canvas (client
// coordinates): the parent's erased background and own surface, then the
// windowless siblings under the control (for a windowed control all of them,
// for a windowless one those before it), each marked as painting a copy. An MDI
// form gives its client window's background; a form's own surface is left out.
// A parent window of another kind gets the erase message and the print-client
// request, since its paint handler ignores a DC passed with WM_PAINT. Nothing
// without a parent.
#pragma once

namespace cl {

class TCanvas;
class TControl;

void PaintParentBackground(TControl& control, TCanvas& canvas);

} // namespace cl
