// The pictures of the skinned combo box: the boxed look with its drop-down
// button and item area, and the tool-button look in which the whole control
// is one flat button with a drop-down marker. Each has a default form drawn
// in system colours and a form composed from the skin's elements.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/geometry/Geometry.h"
#include "classlib/image/Color.h"
#include "skin/controls/lists/ListBoxLooks.h"

namespace cl {
class TCanvas;
class TFont;
} // namespace cl

namespace skincore {
class TbsBitmap;
class TbsDataSkinComboBox;
class TbsSkinData;
class TbsSkinPicture;
} // namespace skincore

namespace skincontrols {

// What the picture shows of the control's state.
struct ComboFace {
    cl::TSize Size;
    cl::TRect Button; // the drop-down button, boxed look
    cl::TRect Item; // the item area, boxed look
    cl::ustring Text; // the item shown: the one chosen before the list opened
    // How the item shows: its image, tab stops, or the owner's drawing (the
    // text field of Content is not read).
    ListItemFace Content;
    bool DroppedDown = false;
    bool MouseIn = false;
    bool Focused = false;
    bool Enabled = true;
    bool ButtonMouseIn = false;
    bool ButtonDown = false;
    // The text of a disabled box in the skin's strip look.
    cl::TColor DisabledColor = cl::clGrayText;
    // Off under an inner edit, which shows the text over the box's picture.
    bool ItemArea = true;
};

// The tool-button look's text room and marker, both 2 pixels lower and
// further right while the list is open in the default form.
cl::TRect ToolButtonTextRect(const ComboFace& face, bool shifted) noexcept;
cl::TRect ToolButtonMarkerRect(const ComboFace& face, bool shifted) noexcept;

void DrawDefaultToolButtonCombo(skincore::TbsBitmap& target, const ComboFace& face, cl::TFont& font);

// From the skin's "resizetoolbutton" element, or "resizebutton" without it;
// false when the skin has neither, and nothing was drawn. The marker picture
// is cut from that button element's own picture. useSkinFont: the element's
// font, else font.
bool DrawSkinToolButtonCombo(skincore::TbsBitmap& target, const skincore::TbsSkinData* skin, const ComboFace& face,
                             cl::TFont& font, bool useSkinFont);

// The boxed look in system colours; defaultColor fills the item area.
void DrawDefaultCombo(skincore::TbsBitmap& target, const ComboFace& face, cl::TFont& font, cl::TColor defaultColor);

// The boxed look's button and item area over a body already composed in
// target from the combo box element: the element's hot or pressed button
// picture, and the item picture strip under the text. picture: the element's.
void DrawSkinComboParts(skincore::TbsBitmap& target, const skincore::TbsDataSkinComboBox& element,
                        const skincore::TbsSkinPicture& picture, const ComboFace& face, cl::TFont& font,
                        bool useSkinFont);

// The boxed look at a size of its own (UseSkinSize off): the element's
// picture stretched over the whole control, the drop-down button composed at
// its size from the skin's "combobutton", "editbutton" or "resizebutton"
// (none drawn without any of them), and the item picture stretched over the
// item area. picture: the element's.
void DrawSkinComboAnySize(skincore::TbsBitmap& target, const skincore::TbsSkinData* skin,
                          const skincore::TbsDataSkinComboBox& element, const skincore::TbsSkinPicture& picture,
                          const ComboFace& face, cl::TFont& font, bool useSkinFont);

} // namespace skincontrols
