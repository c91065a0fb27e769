// TComboBox: the combo box as forms use it.
#pragma once

#include "classlib/gui/stdctrls/TCustomComboBox.h"

namespace cl {

class TComboBox : public TCustomComboBox {
    CL_CLASS(TComboBox, TCustomComboBox)
public:
    explicit TComboBox(TComponent* owner = nullptr) : TCustomComboBox(owner) {}
};

} // namespace cl
