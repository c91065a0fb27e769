// The program's languages and the one process-wide current language. Every text
// the user sees exists in Polish and English; code picks one when it makes the text.
#pragma once

#include "classlib/core/Types.h"

namespace xw {

enum class TXWLangSet { ls_XX = 0, ls_PL = 1, ls_EN = 2 };
using enum TXWLangSet;

// The codes of the settings file, in enumeration order.
extern const char16_t* const LangCodes[3];

// Starts as English; only the main window's language switch writes it.
extern TXWLangSet CurrentLang;

// Exact, case-sensitive match of "XX", "PL", "EN"; anything else is English.
TXWLangSet LangFromCode(cl::ustring_view code);

// The Polish literal for Polish, the English one for any other language.
cl::ustring PickLang(cl::ustring_view polish, cl::ustring_view english);

// One language out of a text marked with [XX], [PL] and [EN] sections; text
// before the first marker and after [XX] belongs to every language.
cl::ustring LangTextFor(cl::ustring_view text, TXWLangSet lang);
cl::ustring LangText(cl::ustring_view text);

} // namespace xw
