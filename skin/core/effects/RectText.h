// Rectangles written as text ("10, 20, 30, 40") in skin descriptions: a small
// tokenizer and the parser that builds on it.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/geometry/Geometry.h"

namespace skincore {

// Token := the text before the first separator (space ( ) , : ; =); text loses
// it and the separator; both are trimmed of blanks and control characters. A
// text without separator goes whole into token.
void CutToken(cl::ustring& text, cl::ustring& token);
// Left, top, right, bottom as decimal integers; (0, 0, 0, 0) when any of the
// four is not a number. Never raises.
cl::TRect ParseRectText(const cl::ustring& text);

} // namespace skincore
