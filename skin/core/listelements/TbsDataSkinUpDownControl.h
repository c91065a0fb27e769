// Skin control element (kind "updown"): the two buttons of an up-down control with the same six
// rectangles as the spin edit.
#pragma once

#include "skin/core/elements/KeyedElement.h"
#include "skin/core/elements/TbsDataSkinCustomControl.h"

namespace skincore {

class TbsDataSkinUpDownControl : public KeyedElement<TbsDataSkinUpDownControl, TbsDataSkinCustomControl> {
public:
    using KeyedElement::KeyedElement;

    void LoadFromFile(const cl::CustomIniFile& ini) override;
    void SaveToFile(cl::CustomIniFile& ini) override;
    cl::ustring_view KindWord() const override { return u"updown"; }

    cl::TRect UpButtonRect;
    cl::TRect ActiveUpButtonRect;
    cl::TRect DownUpButtonRect;
    cl::TRect DownButtonRect;
    cl::TRect ActiveDownButtonRect;
    cl::TRect DownDownButtonRect;

    static std::span<const SkinKey<TbsDataSkinUpDownControl>> Keys();

private:
    // The buttons take no nine-piece geometry from the skin.
    void ClearNinePieceGeometry();
};

} // namespace skincore
