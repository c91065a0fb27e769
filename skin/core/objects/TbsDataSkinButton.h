// Skin object element (kind "button"): a button on the form.
#pragma once

#include "skin/core/elements/KeyedElement.h"
#include "skin/core/objects/TbsDataSkinObject.h"

namespace skincore {

class TbsDataSkinButton : public KeyedElement<TbsDataSkinButton, TbsDataSkinObject> {
public:
    using KeyedElement::KeyedElement;

    cl::ustring_view KindWord() const override { return u"button"; }

    cl::TRect DownRect;
    cl::TRect DisableSkinRect;
    int AlphaMaskPictureIndex = -1;
    int AlphaMaskActivePictureIndex = -1;
    int AlphaMaskInActivePictureIndex = -1;

    static std::span<const SkinKey<TbsDataSkinButton>> Keys();
};

} // namespace skincore
