// TAction: the action a program creates and sets up in code; its owner frees it.
#pragma once

#include "classlib/gui/actions/TCustomAction.h"

namespace cl {

class TAction : public TCustomAction {
    CL_CLASS(TAction, TCustomAction)
public:
    explicit TAction(TComponent* owner = nullptr) : TCustomAction(owner) {}
};

} // namespace cl
