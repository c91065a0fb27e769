// The tab-control kind: the strip behind the tabs, the page frame from the
// skin's "tab" element (reaching towards the tabs on whichever side they are)
// and every tab's face, the selected one last so that it lies on top.
#pragma once

#include "skin/adapter/subclasses/TbsaPaintedSubclass.h"

namespace skincore {
class TbsDataSkinTabControl;
class TbsSkinPicture;
} // namespace skincore

namespace skinadapter {

class TbsaTabSubclass : public TbsaPaintedSubclass {
public:
    void Paint(cl::TCanvas& canvas) override;
    void Dispatch(cl::TMessage& message) override;

private:
    void PaintTab(cl::TCanvas& canvas, const skincore::TbsDataSkinTabControl& e,
                  const skincore::TbsSkinPicture& picture, int index, bool selected);
};

} // namespace skinadapter
