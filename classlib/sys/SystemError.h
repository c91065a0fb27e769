// The operating system's error codes as text: errno natively, GetLastError on
// Windows. Messages name the failure in the system's words.
#pragma once

#include "classlib/core/Types.h"

#include <system_error>

namespace cl {

// The code of the last failed system call on this thread.
int LastSystemError() noexcept;
// The system's description of code, without a trailing line break.
ustring SystemErrorMessage(int code);
// The code the system gives for a file it may not write.
int AccessDeniedCode() noexcept;
// The description of a code the standard library raised in a
// std::system_error (a thread that could not be started, say): the system's
// words for a system code, the runtime's for an errno value, which on Windows
// are other numbers than the system's.
ustring SystemErrorMessage(const std::error_code& code);
// Raises EOSError "System Error.  Code: <code>." with the description on the next line.
[[noreturn]] void RaiseLastOSError();

} // namespace cl
