// What a single-line field takes of text given to it by paste or by setting
// its text: the window is a multi-line edit (for its formatting rectangle), so
// a line break would otherwise split the field.
#pragma once

#include "classlib/core/Types.h"

namespace skinmodel {

// The text up to the first carriage return or line feed.
cl::ustring_view SingleLineText(cl::ustring_view text) noexcept;

} // namespace skinmodel
