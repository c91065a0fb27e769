// The fixed header of the NIPO DIANA job text: title block, table layouts,
// output settings and the macros CROFF, CRON and CROFFON that each question's
// job line calls. Language-dependent lines follow the current language.
#pragma once

#include "classlib/core/Types.h"

namespace qs {

void AppendJobHeader(cl::ustring& text);

} // namespace qs
