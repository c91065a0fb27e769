// The base of the control elements composed from nine pieces: corner points and a client rectangle
// cut SkinRect, with flags for stretching the sides.
#pragma once

#include "skin/core/compose/TbsNinePieceCut.h"
#include "skin/core/elements/KeyedElement.h"
#include "skin/core/elements/TbsDataSkinControl.h"

namespace skincore {

class TbsDataSkinCustomControl : public KeyedElement<TbsDataSkinCustomControl, TbsDataSkinControl> {
public:
    using KeyedElement::KeyedElement;

    TbsNinePieceCut Cut;

    static std::span<const SkinKey<TbsDataSkinCustomControl>> Keys();
};

} // namespace skincore
