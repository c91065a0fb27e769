/*
 * Turns on auto-sizing, for which CanAutoSize supplies the height.
 */
#include "classlib/gui/stdctrls/TEdit.h"

namespace cl {

TEdit::TEdit(TComponent* owner) : TCustomEdit(owner) {
    SetAutoSize(true);
}

} // namespace cl
