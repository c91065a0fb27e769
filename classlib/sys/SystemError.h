// The operating system's error codes as text: errno natively, GetLastError on
// Windows. Messages name the failure in the system's words.
#pragma once

#include "classlib/core/Types.h"

namespace cl {

// The code of the last failed system call on this thread.
int LastSystemError() noexcept;
// The system's description of code, without a trailing line break.
ustring SystemErrorMessage(int code);
// The code the system gives for a file it may not write.
int AccessDeniedCode() noexcept;
// Raises EOSError "System Error.  Code: <code>." with the description on the next line.
[[noreturn]] void RaiseLastOSError();

} // namespace cl
