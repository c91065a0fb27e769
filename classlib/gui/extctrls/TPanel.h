// TPanel: the bevelled container as forms use it.
#pragma once

#include "classlib/gui/extctrls/TCustomPanel.h"

namespace cl {

class TPanel : public TCustomPanel {
    CL_CLASS(TPanel, TCustomPanel)
public:
    explicit TPanel(TComponent* owner = nullptr) : TCustomPanel(owner) {}
};

} // namespace cl
