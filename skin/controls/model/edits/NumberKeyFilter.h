// Which typed characters a number field lets through: digits, a minus sign and
// in float mode the decimal separator, each sign once; control characters pass
// so that the clipboard shortcuts still work. A refused character beeps.
#pragma once

#include "classlib/core/Types.h"

namespace skinmodel {

struct NumberKeyFilter {
    bool Float = false;
    // Off (the editor disabled, or the field read-only): no printable
    // character and no Backspace, while the other control characters pass.
    bool TypingAllowed = true;
    char16_t Separator = u'.';

    // text is the field's text before the key.
    bool CharAllowed(char16_t key, cl::ustring_view text) const noexcept;
};

} // namespace skinmodel
