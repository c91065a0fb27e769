// The owner's word on the content of a button's face: called with the canvas
// the face is drawn on, its client rectangle and whether it shows pressed and
// under the mouse, after the face and the font are in place and before the
// glyph and caption; setting drawDefault false keeps them out.
#pragma once

#include "classlib/core/TPersistent.h"
#include "classlib/core/components/EventHandler.h"
#include "classlib/geometry/Geometry.h"

#include <functional>

namespace cl {
class TCanvas;
} // namespace cl

namespace skincontrols {

using TbsButtonPaintEvent = cl::EventHandler<void(cl::TObject* sender, cl::TCanvas& canvas, const cl::TRect& rect,
                                                  bool down, bool mouseIn, bool& drawDefault)>;

} // namespace skincontrols
