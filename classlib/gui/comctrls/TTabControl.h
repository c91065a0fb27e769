// TTabControl: the tab row as forms use it.
#pragma once

#include "classlib/gui/comctrls/TCustomTabControl.h"

namespace cl {

class TTabControl : public TCustomTabControl {
    CL_CLASS(TTabControl, TCustomTabControl)
public:
    explicit TTabControl(TComponent* owner = nullptr) : TCustomTabControl(owner) {}
};

} // namespace cl
