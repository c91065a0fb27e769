// What the skinned list and tree views share when they draw their rows: the
// selected row's face from the item element's selection picture, the element
// colours mixed for lines and buttons, and the element's font.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/geometry/Geometry.h"
#include "classlib/image/Color.h"
#include "classlib/text/FontStyle.h"

namespace cl {
class TFont;
} // namespace cl

namespace skincore {
class TbsBitmap;
class TbsDataSkinListBox;
class TbsSkinData;
class TbsSkinPicture;
} // namespace skincore

namespace skincontrols {

class SkinElementBinding;

// The selection picture of the item element (the focused one while the view
// has the focus) stretched to size into target, its text room as the
// client; false when the binding has no element or picture to draw from.
bool ComposeSelectedRow(skincore::TbsBitmap& target, const SkinElementBinding& items, cl::TSize size, bool focused);
// The text colour on that picture; black without an element.
cl::TColor SelectedRowFontColor(const SkinElementBinding& items, bool focused);

// A colour mixed toward background: each step halves the distance.
cl::TColor MixedToward(cl::TColor color, cl::TColor background, int steps);

// Name, style and height of an element's font, or all of fallback.
void TakeElementFont(cl::TFont& font, const cl::ustring& name, cl::TFontStyles style, int height, bool useSkinFont,
                     const cl::TFont& fallback);

} // namespace skincontrols
