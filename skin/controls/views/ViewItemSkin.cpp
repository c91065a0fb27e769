/*
 * Builds what a row-drawing view needs from an item element: the composed face of a selected row,
 * the text colour that goes with it, mixed colours and a font. The functions keep no state. The
 * first two look the element up through the binding at each call, and both take the same focused
 * flag, so a caller should pass the same value to both.
 */
#include "skin/controls/views/ViewItemSkin.h"

#include "classlib/gui/graphics/TFont.h"
#include "skin/controls/base/control/SkinElementBinding.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/drawing/SkinGeometry.h"
#include "skin/core/listelements/TbsDataSkinListBox.h"

namespace skincontrols {

bool ComposeSelectedRow(skincore::TbsBitmap& target, const SkinElementBinding& items, cl::TSize size, bool focused) {
    const auto* e = items.ElementAs<skincore::TbsDataSkinListBox>();
    const skincore::TbsSkinPicture* picture = items.Picture();
    if (e == nullptr || picture == nullptr || size.cx <= 0 || size.cy <= 0) return false;
    // An empty rectangle means the element has no face for this state; returning before SetSize
    // leaves target as it was.
    const cl::TRect source = focused ? e->FocusItemRect : e->ActiveItemRect;
    if (source.IsEmpty()) return false;
    target.SetSize(size.cx, size.cy);
    skincore::CreateStretchImage(target, skincore::ViewOf(picture->Pixels()), source, e->ItemTextRect, true);
    return true;
}

cl::TColor SelectedRowFontColor(const SkinElementBinding& items, bool focused) {
    const auto* e = items.ElementAs<skincore::TbsDataSkinListBox>();
    if (e == nullptr) return cl::clBlack;
    return focused ? e->FocusFontColor : e->ActiveFontColor;
}

// Each pass feeds its result into the next, so after 2 steps about a quarter of the original
// colour remains; 0 or a negative count returns it unchanged.
cl::TColor MixedToward(cl::TColor color, cl::TColor background, int steps) {
    for (int i = 0; i < steps; ++i) color = skincore::MixColors(color, background);
    return color;
}

void TakeElementFont(cl::TFont& font, const cl::ustring& name, cl::TFontStyles style, int height, bool useSkinFont,
                     const cl::TFont& fallback) {
    if (!useSkinFont) {
        font.Assign(fallback);
        return;
    }
    font.SetName(name);
    font.SetStyle(style);
    font.SetHeight(height);
}

} // namespace skincontrols
