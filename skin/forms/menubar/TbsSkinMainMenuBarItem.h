// A top-level item of the main menu on the bar: hot under the mouse, pressed
// while its submenu is open; an item without subitems runs its command on the
// press. Moving onto another item while a submenu is open opens that item's.
// With the skin's item object it fades between its normal and hot pictures,
// or plays the object's hover frames (backwards too as the mouse leaves, when
// the object asks for it).
#pragma once

#include <memory>

#include "skin/core/ini/SkinKeywords.h"
#include "skin/forms/menubar/TbsMenuBarObject.h"

namespace cl {
class TMenuItem;
class TTimer;
} // namespace cl

namespace skincontrols {
class ButtonMorph;
} // namespace skincontrols

namespace skincore {
class TbsBitmap;
} // namespace skincore

namespace skinforms {

class TbsSkinMainMenuBarItem : public TbsMenuBarObject {
public:
    TbsSkinMainMenuBarItem(TbsSkinMainMenuBar& parent, cl::TMenuItem* menuItem);
    ~TbsSkinMainMenuBarItem() override;

    void RedrawState() override;
    // The skin's item object morphs / has hover frames, and skin effects are on.
    bool EnableMorphing() const;
    bool EnableAnimation() const;
    // 0 at the normal picture, 1 at the hot one; between them while fading.
    double MorphWeight() const noexcept;
    bool MorphBlending() const noexcept;
    // 0: no frame; 1 to FrameCount: the hover frame shown; FrameCount + 1:
    // past the last frame, the hot picture.
    int CurrentFrame = 0;
    // normal becomes the fade of normal towards hot at the item's weight.
    static void BlendMorph(const TbsSkinMainMenuBarItem& item, skincore::TbsBitmap& normal, skincore::TbsBitmap& hot,
                           skincore::TbsMorphKind kind);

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
    // The caption in text, or the menu item's own drawing there when it has
    // an OnDrawItem handler (hot: the item is hot or pressed).
    void DrawCaption(cl::TCanvas& canvas, const cl::TRect& text, bool hot) const;

    cl::TMenuItem* MenuItem; // not owned
    bool OldEnabled = true; // Enabled while the item is out of the bar
    bool Fits = true; // in the bar; an item that does not fit is not drawn

private:
    void AnimateTick();
    void StartAnimation();
    void LeaveOtherItems();
    bool ReleaseOtherDownItem();

    std::unique_ptr<skincontrols::ButtonMorph> morph_;
    std::unique_ptr<cl::TTimer> animateTimer_;
};

} // namespace skinforms
