// A top-level item of the main menu on the bar: hot under the mouse, pressed
// while its submenu is open; an item without subitems runs its command on the
// press. Moving onto another item while a submenu is open opens that item's.
#pragma once

#include "skin/forms/menubar/TbsMenuBarObject.h"

namespace cl {
class TMenuItem;
} // namespace cl

namespace skinforms {

class TbsSkinMainMenuBarItem : public TbsMenuBarObject {
public:
    TbsSkinMainMenuBarItem(TbsSkinMainMenuBar& parent, cl::TMenuItem* menuItem);

    void Draw(cl::TCanvas& canvas) override;
    void MouseDown(int x, int y, cl::TMouseButton button) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void SetItemDown(bool value);
    bool HasSubItems() const;
    // The glyph: the menu's image-list image at the item's ImageIndex, else
    // the item's own bitmap; 0 x 0 without one.
    cl::TSize GlyphSize() const;
    // The glyph with its top-left corner at x, y, greyed when the item is disabled.
    void DrawGlyph(cl::TCanvas& canvas, int x, int y) const;

    cl::TMenuItem* MenuItem; // not owned
    bool OldEnabled = true; // Enabled while the item is out of the bar
    bool Fits = true; // in the bar; an item that does not fit is not drawn

private:
    void LeaveOtherItems();
    bool ReleaseOtherDownItem();
};

} // namespace skinforms
