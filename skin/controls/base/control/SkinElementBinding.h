// What a skinned control knows of its skin, in one place for windowed and
// windowless controls alike: the skin and element name it is linked to, the
// element it found (kept as a reference the skin checks, so a use after a
// skin change finds nothing rather than another element), its cut at the
// control's size, its picture composed at that size and its mask's region.
// Whether the control draws from the skin or its default look is decided here.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "skin/controls/model/ElementSizing.h"
#include "skin/core/data/SkinElementLookup.h"

#include <functional>

namespace cl {
class TCanvas;
class TComponent;
} // namespace cl

namespace skincore {
class TbsBitmap;
class TbsDataSkinCustomControl;
class TbsSkinData;
class TbsSkinPicture;
} // namespace skincore

namespace skincontrols {

class SkinElementBinding {
public:
    skincore::TbsSkinData* SkinData() const noexcept { return skin_; }
    // Not owned.
    void SetSkinData(skincore::TbsSkinData* skin) noexcept { skin_ = skin; }
    // Links skin for owner, moving owner's free notification from the skin
    // linked before to this one; true when owner should re-skin at once (a
    // loaded skin, and owner not being designed).
    bool Link(cl::TComponent& owner, skincore::TbsSkinData* skin);
    // Takes owner's free notification off the linked skin.
    void Unlink(cl::TComponent& owner) noexcept;
    const cl::ustring& SkinDataName() const noexcept { return name_; }
    void SetSkinDataName(cl::ustring name) { name_ = std::move(name); }

    // Looks the element up again; true when the control draws from it. An
    // element that does not stretch, or whose picture the skin does not have,
    // gives the default look, as no element does.
    bool Lookup();
    // For an element drawn without a picture of its own (colours, a font):
    // looks it up by name alone, of whatever class; true when one was found.
    bool LookupNamed();
    // Before a skin change: the default look until the next lookup.
    void Forget() noexcept;
    bool HasElement() const noexcept { return !ref_.Empty(); }
    // The element's index in the skin's list; -1 for none.
    int Index() const noexcept { return ref_.Empty() ? -1 : ref_.Index; }
    // The element, while the kept index still names it in the skin's lists.
    const skincore::TbsDataSkinCustomControl* Element() const;
    // The element as class E (or derived from it); nullptr for none or another class.
    template <class E>
    const E* ElementAs() const {
        return skincore::SkinControlAs<E>(skin_, ref_);
    }

    // The element's picture, while the element is the skin's.
    const skincore::TbsSkinPicture* Picture() const;

    skinmodel::ElementSizing& Sizing() noexcept { return sizing_; }
    const skinmodel::ElementSizing& Sizing() const noexcept { return sizing_; }

    // Composes rect of the element's picture (a state picture of the skin
    // rectangle's size) at size into target, which it sizes; false when there
    // is nothing to compose from.
    bool Compose(skincore::TbsBitmap& target, const cl::TRect& rect, cl::TSize size);
    // The same, the whole picture stretched to size: a control that keeps any
    // size its element does not allow.
    bool ComposeStretched(skincore::TbsBitmap& target, const cl::TRect& rect, cl::TSize size);
    // Only piece of the element's picture into target, which it sizes to the
    // piece; false when there is no picture or the piece is empty.
    bool CopyPiece(skincore::TbsBitmap& target, const cl::TRect& piece) const;
    // The window region of the element's mask at size; none without a mask.
    cl::UniqueRegion Region(cl::TSize size);

    using PictureDrawer = std::function<void(skincore::TbsBitmap&)>;
    // Draws the control's picture of size off screen, by drawSkin while an
    // element was found and by drawDefault otherwise, then onto canvas.
    void PaintPicture(cl::TCanvas& canvas, cl::TSize size, const PictureDrawer& drawSkin,
                      const PictureDrawer& drawDefault) const;

private:
    skincore::TbsSkinData* skin_ = nullptr; // not owned
    cl::ustring name_;
    skincore::SkinElementRef ref_;
    skinmodel::ElementSizing sizing_;
};

// The plain face of a control without a skin: the button face colour.
void FillDefaultFace(skincore::TbsBitmap& target);

} // namespace skincontrols
