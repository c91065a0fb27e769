// The group box kind: the parent's background behind the box, the caption
// in the "stdlabel" colour 12 pixels from the left, and a one-pixel frame in
// the colour of the bottom middle pixel of the skin's "panel" picture, its
// top line broken by the caption with 2 pixels on each side. An empty
// caption gives a closed frame at half a text line's height.
#pragma once

#include "skin/adapter/subclasses/base/TbsaPaintedSubclass.h"

namespace skinadapter {

class TbsaGroupBoxSubclass : public TbsaPaintedSubclass {
public:
    void Paint(cl::TCanvas& canvas) override;
    void Dispatch(cl::TMessage& message) override;
};

} // namespace skinadapter
