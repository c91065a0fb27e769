// The pictures of the skinned list box's rows and of the list's background:
// rows in system colours, or from the list box element's item pictures as a
// strip of the picture's own height or stretched to the row, and the
// background tiled from the element's client part.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/geometry/Geometry.h"

#include <functional>
#include <vector>

namespace cl {
class TCanvas;
class TCustomImageList;
class TFont;
} // namespace cl

namespace skincore {
class TbsBitmap;
class TbsDataSkinListBox;
class TbsSkinPicture;
} // namespace skincore

namespace skincontrols {

enum class ListItemLook { Default, Strip, Stretched };

struct ListItemFace {
    cl::TSize Size; // the row
    cl::ustring Text;
    bool Selected = false;
    bool Focused = false;
    // Not empty: the text is drawn with tabs expanded to these pixel stops.
    std::vector<int> TabStops;
    // Set: image ImageNumber (when the list has it) left of the text, which
    // moves right by the images' width + 2 in any case.
    cl::TCustomImageList* Images = nullptr;
    int ImageNumber = -1;
    // The horizontal scroll: image and untabbed text move left by it.
    int ScrollOffset = 0;
    // Pixels the text stands in from its room's left edge (nested entries).
    int Indent = 0;
    // Set: draws the row's content (image and text) itself, in the text
    // room of the composed picture, in place of the list.
    std::function<void(cl::TCanvas& canvas, const cl::TRect& textRoom)> DrawContent;
};

// A row's content in its text room: the drawer's, or the image and the text
// (tabbed or centred from top to bottom), in the canvas's font and colour.
void DrawListItemContent(cl::TCanvas& canvas, const ListItemFace& face, const cl::TRect& room);

// A row composed off screen; in the strip look as high as the element's item
// picture.
void ComposeDefaultListItem(skincore::TbsBitmap& target, const ListItemFace& face, cl::TFont& font);
void ComposeSkinListItem(skincore::TbsBitmap& target, const skincore::TbsDataSkinListBox& element,
                         const skincore::TbsSkinPicture& picture, ListItemLook look, const ListItemFace& face,
                         cl::TFont& font, bool useSkinFont);

// The list's background over area: the element's client part tiled from the
// area's top-left corner; the window colour without an element, and also
// when the element's client part is empty and there is nothing to tile.
void PaintListBackground(cl::TCanvas& canvas, const cl::TRect& area, const skincore::TbsDataSkinListBox* element,
                         const skincore::TbsSkinPicture* picture);

} // namespace skincontrols
