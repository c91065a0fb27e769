// The kinds, buttons and answers of a message dialog: one set for the class
// library's own dialogs and for every dialog seam above it, so that code seeing
// both speaks of the same enumerators.
#pragma once

#include "classlib/core/EnumSet.h"
#include "classlib/core/dialogs/ModalResult.h"

namespace cl {

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
using enum TMsgDlgType;
enum class TMsgDlgBtn {
    mbYes,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp,
    mbClose
};
using TMsgDlgButtons = EnumSet<TMsgDlgBtn>;
using enum TMsgDlgBtn;

} // namespace cl
