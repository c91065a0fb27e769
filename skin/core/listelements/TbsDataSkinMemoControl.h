// Skin control element (kind "memo"): adds the background colours of a memo, normal and
// highlighted.
#pragma once

#include "skin/core/elements/KeyedElement.h"
#include "skin/core/listelements/TbsDataSkinEditControl.h"

namespace skincore {

class TbsDataSkinMemoControl : public KeyedElement<TbsDataSkinMemoControl, TbsDataSkinEditControl> {
public:
    using KeyedElement::KeyedElement;

    cl::ustring_view KindWord() const override { return u"memo"; }

    cl::TColor BGColor = 0;
    cl::TColor ActiveBGColor = 0;

    static std::span<const SkinKey<TbsDataSkinMemoControl>> Keys();
};

} // namespace skincore
