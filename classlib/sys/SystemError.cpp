/*
 * Throws the last system error as an exception.
 */
#include "classlib/sys/SystemError.h"

#include "classlib/core/Exception.h"
#include "classlib/text/StrUtils.h"

namespace cl {

void RaiseLastOSError() {
    // Read first, since building the text could change it.
    const int code = LastSystemError();
    throw EOSError(u"System Error.  Code: " + IntToStr(code) + u".\r\n" + SystemErrorMessage(code));
}

} // namespace cl
