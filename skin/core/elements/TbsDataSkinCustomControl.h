// The base of the control elements composed from nine pieces: corner points and a client rectangle
// cut SkinRect, with flags for stretching the sides.
#pragma once

#include "skin/core/elements/KeyedElement.h"
#include "skin/core/elements/TbsDataSkinControl.h"

class TbsDataSkinCustomControl : public KeyedElement<TbsDataSkinCustomControl, TbsDataSkinControl> {
public:
    using KeyedElement::KeyedElement;

    cl::TPoint LTPoint;
    cl::TPoint RTPoint;
    cl::TPoint LBPoint;
    cl::TPoint RBPoint;
    cl::TRect ClRect;
    bool StretchEffect = false;
    TbsStretchType StretchType = bsstFull;
    bool LeftStretch = false;
    bool TopStretch = false;
    bool RightStretch = false;
    bool BottomStretch = false;

    static std::span<const SkinKey<TbsDataSkinCustomControl>> Keys();
};
