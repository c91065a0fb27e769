/*
 * Raises the last system error as an EOSError, reading the code before building the message can
 * overwrite it.
 */
#include "classlib/SystemError.h"

#include "classlib/Exception.h"
#include "classlib/StrUtils.h"

namespace cl {

void RaiseLastOSError() {
    const int code = LastSystemError();
    throw EOSError(u"System Error.  Code: " + IntToStr(code) + u".\r\n" + SystemErrorMessage(code));
}

} // namespace cl
