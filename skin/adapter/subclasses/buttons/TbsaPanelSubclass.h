// The panel kind: the skin's "panel" element behind the panel, with its
// border pieces only when the panel has a bevel, the client tile over the
// rest, and the caption in the "stdlabel" colour aligned as the panel says.
// A size change tells the children that their background changed.
#pragma once

#include "skin/adapter/subclasses/base/TbsaPaintedSubclass.h"

namespace skinadapter {

// Sent to each child of a container whose background changed.
constexpr UINT WM_PARENTBACKGROUNDCHANGED = 1284;

class TbsaPanelSubclass : public TbsaPaintedSubclass {
public:
    void Paint(cl::TCanvas& canvas) override;
    void Dispatch(cl::TMessage& message) override;
};

// The background-changed message to each child of control, in child order.
void TellChildrenBackgroundChanged(cl::TControl* control);

} // namespace skinadapter
