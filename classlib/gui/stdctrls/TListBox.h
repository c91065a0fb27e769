// TListBox: the list box as forms use it.
#pragma once

#include "classlib/gui/stdctrls/TCustomListBox.h"

namespace cl {

class TListBox : public TCustomListBox {
    CL_CLASS(TListBox, TCustomListBox)
public:
    explicit TListBox(TComponent* owner = nullptr) : TCustomListBox(owner) {}
};

} // namespace cl
