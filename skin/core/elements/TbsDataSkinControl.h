// The base of every skin control element: a plain data object named by its IDName that reads and
// writes the INI section of that name.
#pragma once

#include "skin/core/elements/KeyedElement.h"
#include "skin/core/elements/SkinElement.h"

#include <span>

namespace skincore {

class TbsDataSkinControl : public KeyedElement<TbsDataSkinControl, SkinElement> {
public:
    using KeyedElement::KeyedElement;

    int PictureIndex = -1;
    int MaskPictureIndex = -1;
    cl::TRect SkinRect;

    static std::span<const SkinKey<TbsDataSkinControl>> Keys();
};

} // namespace skincore
