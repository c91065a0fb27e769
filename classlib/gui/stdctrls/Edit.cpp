/*
 * A TCustomEdit that starts with automatic sizing switched on.
 */
#include "classlib/gui/stdctrls/Edit.h"

namespace cl {

TEdit::TEdit(TComponent* owner) : TCustomEdit(owner) {
    SetAutoSize(true);
}

} // namespace cl
