// A one-line label whose text, when longer than the label is wide, ends in an
// ellipsis at its right edge instead of running into what stands beside it.
// The whole text stays the caption (and the window makes it the hint).
#pragma once

#include "classlib/gui/extctrls/TLabel.h"

namespace zyr {

class ElidedLabel : public cl::TLabel {
    CL_CLASS(ElidedLabel, cl::TLabel)
public:
    explicit ElidedLabel(cl::TComponent* owner = nullptr) : cl::TLabel(owner) {}

protected:
    void DoDrawText(cl::TRect& rect, UINT flags) override;
};

} // namespace zyr
