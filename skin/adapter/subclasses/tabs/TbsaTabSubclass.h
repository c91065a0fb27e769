// The tab-control kind: the strip behind the tabs, the page frame from the
// skin's "tab" element (reaching towards the tabs on whichever side they are)
// and every tab's face, the selected one last so that it lies on top. Tabs
// are built as top tabs and mirrored for the bottom, or turned a quarter for
// the left (top edge to the left) and the right (top edge to the right).
#pragma once

#include "skin/adapter/subclasses/base/TbsaPaintedSubclass.h"

namespace skincore {
class TbsBitmap;
class TbsDataSkinTabControl;
class TbsSkinPicture;
} // namespace skincore

namespace skinadapter {

// source turned a quarter into target (sized by the call).
void TurnQuarter(const skincore::TbsBitmap& source, skincore::TbsBitmap& target, bool clockwise);

class TbsaTabSubclass : public TbsaPaintedSubclass {
public:
    void Paint(cl::TCanvas& canvas) override;
    void Dispatch(cl::TMessage& message) override;

private:
    void PaintTab(cl::TCanvas& canvas, const skincore::TbsDataSkinTabControl& e,
                  const skincore::TbsSkinPicture& picture, int index, bool selected);
};

} // namespace skinadapter
