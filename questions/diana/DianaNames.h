// The names of the NIPO DIANA texts: which question IDs the variables text can
// carry, and the names a text would define more than once.
#pragma once

#include "classlib/core/Types.h"

namespace qs {

class TZyrQList;

namespace DianaNames {

// Why the variables text cannot carry the ID, in the current language; empty
// when it can. A blank ends a name there, its syntax stands around names, and
// the files are written in the system code page.
cl::ustring IdProblem(cl::ustring_view id);
// The same but for the system code page: why the text could carry the ID on
// no system at all (empty, a blank or control character, a character of its
// syntax); empty when some system's text can.
cl::ustring IdSyntaxProblem(cl::ustring_view id);

// The names that the selected questions' variables text defines more than
// once, the letter case aside: one line per name with the IDs of the questions
// that define it; empty when every name is defined once.
cl::ustring RepeatedDefinitions(const TZyrQList& questions);

// The text values that the selected questions would write as codes of string
// variables and that the variables text cannot hold as codes (empty, with a
// blank or a character of its syntax, or a letter the code page lacks): one
// line per question, "ID: 'value', 'value'"; empty when every code is sound.
cl::ustring UncodableStringCodes(const TZyrQList& questions);

} // namespace DianaNames

} // namespace qs
