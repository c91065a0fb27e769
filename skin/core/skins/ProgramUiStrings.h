// The texts the skin library shows on its own (system menu, caption button
// hints, edit context menu, message and file dialogs, and the rest of the
// default table), in the program's two languages, as NAME=text lines for a
// TbsResourceStrData.
#pragma once

#include "classlib/text/StringList.h"

namespace skincore {

enum class ProgramUiLanguage { English, Polish };

// Every name of the default table once, in the default table's order.
cl::StringList ProgramUiStrings(ProgramUiLanguage language);

} // namespace skincore
