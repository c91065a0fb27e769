// TLabel: the text label as forms use it.
#pragma once

#include "classlib/gui/extctrls/TCustomLabel.h"

namespace cl {

class TLabel : public TCustomLabel {
    CL_CLASS(TLabel, TCustomLabel)
public:
    explicit TLabel(TComponent* owner = nullptr) : TCustomLabel(owner) {}
};

} // namespace cl
