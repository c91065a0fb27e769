// The drawing both menu buttons share, written once: a face composed part by
// part (main and track part) from the element's state pictures, the menu
// marker cut from the skin picture, and the default look's framed parts.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "classlib/image/Color.h"
#include "skin/controls/model/MenuButtonLook.h"
#include "skin/controls/model/StateFace.h"

namespace skincore {
class TbsBitmap;
class TbsDataSkinButtonControl;
class TbsSkinData;
class TbsSkinPicture;
} // namespace skincore

namespace cl {
class TCanvas;
}

namespace skincontrols {

class SkinElementBinding;

// The state picture of a part's look; a missing hot picture is the normal
// one, a missing pressed picture the hot one.
cl::TRect MenuPartRect(const skinmodel::StateRects& rects, skinmodel::PartLook look);

// The face at size into target (sized here): with trackMode a main part and a
// track part kMenuTrackWidth wide at the right, each from the picture of its
// look; without, the whole face from the main part's. stretched: every piece
// stretched ("toolbutton"); else nine-piece composition per part.
void ComposeMenuFace(skincore::TbsBitmap& target, SkinElementBinding& binding, const skinmodel::StateRects& rects,
                     skinmodel::MenuButtonLook look, bool trackMode, cl::TSize size, bool stretched);

// The skin's button element of that name in the picture of look, composed
// nine-piece at place's size and drawn at place; false when the skin has no
// such element.
bool DrawMenuButtonPart(skincore::TbsBitmap& target, skincore::TbsSkinData* skin, const cl::ustring& name,
                        const cl::TRect& place, skinmodel::PartLook look);

// Copies the pressed picture's track part (trackRect in element coordinates)
// onto place in target, stretched when the sizes differ.
void DrawPressedTrackPart(skincore::TbsBitmap& target, const skincore::TbsSkinPicture& picture,
                          const skinmodel::StateRects& rects, const cl::TRect& trackRect, const cl::TRect& place);

// The element's drop-down marker centred in area: pressed, hot, flat or
// normal picture, its transparent colour left out. False when the element
// has no marker picture.
bool DrawMenuMarker(skincore::TbsBitmap& target, const cl::TRect& area,
                    const skincore::TbsDataSkinButtonControl& element, const skincore::TbsSkinPicture& picture,
                    bool active, bool down, bool flat = false);

// The default look's parts: pressed and hot framed in navy, plain framed in
// the shadow colour (flat: face colour only).
void DrawDefaultMenuFace(cl::TCanvas& canvas, cl::TSize size, skinmodel::MenuButtonLook look, bool trackMode,
                         bool flat);
// The same with the track part at strip (at the right or the bottom); split
// off: the main part covers the whole face and no track part is drawn.
void DrawDefaultMenuFaceAt(cl::TCanvas& canvas, cl::TSize size, skinmodel::MenuButtonLook look, const cl::TRect& strip,
                           bool split, bool flat);

} // namespace skincontrols
