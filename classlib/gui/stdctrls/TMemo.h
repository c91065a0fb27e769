// TMemo: the multi-line edit as forms use it.
#pragma once

#include "classlib/gui/stdctrls/TCustomMemo.h"

namespace cl {

class TMemo : public TCustomMemo {
    CL_CLASS(TMemo, TCustomMemo)
public:
    explicit TMemo(TComponent* owner = nullptr) : TCustomMemo(owner) {}
};

} // namespace cl
