// HRESULT failures as EOleError, with the system's description of the code.
#pragma once

#include <windows.h>

namespace cl {

// Raises EOleError when hr is a failure code; returns hr otherwise.
HRESULT OleCheck(HRESULT hr);

} // namespace cl
