// TEdit: the single-line edit as forms use it, one line of its font high.
#pragma once

#include "classlib/gui/stdctrls/TCustomEdit.h"

namespace cl {

class TEdit : public TCustomEdit {
    CL_CLASS(TEdit, TCustomEdit)
public:
    explicit TEdit(TComponent* owner = nullptr);
};

} // namespace cl
