// The page kind: a page of a hooked page control filled with the background of
// the skin's "tab" element (its own background picture, else the tile of its
// client piece), so that the page and the frame around it are one surface.
// Hooked by the tab kind for each page it finds.
#pragma once

#include "skin/adapter/subclasses/base/TbsaPaintedSubclass.h"

namespace skinadapter {

class TbsaTabSheetSubclass : public TbsaPaintedSubclass {
public:
    void Paint(cl::TCanvas& canvas) override;
    void Dispatch(cl::TMessage& message) override;
};

} // namespace skinadapter
