// The tree view's exception: every refused tree operation raises it with a
// message and a help context number that identifies the refusal.
#pragma once

#include "classlib/core/Exception.h"

namespace tv {

class EVTreeError : public cl::Exception {
public:
    using Exception::Exception;
};

// Help contexts of the refusals.
constexpr int hcTFEditLinkIsNil = 2000;
constexpr int hcTFWrongMoveError = 2001;
constexpr int hcTFWrongStreamFormat = 2002;
constexpr int hcTFWrongStreamVersion = 2003;
constexpr int hcTFStreamTooSmall = 2004;
constexpr int hcTFCorruptStream1 = 2005;
constexpr int hcTFCorruptStream2 = 2006;
constexpr int hcTFClipboardFailed = 2007;
constexpr int hcTFCannotSetUserData = 2008;

[[noreturn]] void RaiseTreeError(cl::ustring message, int helpContext);

} // namespace tv
