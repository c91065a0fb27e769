/*
 * Turns a failed HRESULT into an EOleError; success codes, S_FALSE included, pass through.
 */
#include "classlib/win/OleCheck.h"

#include "classlib/Exception.h"
#include "classlib/SystemError.h"

namespace cl {

HRESULT OleCheck(HRESULT hr) {
    if (FAILED(hr)) throw EOleError(SystemErrorMessage(static_cast<int>(hr)), hr);
    return hr;
}

} // namespace cl
