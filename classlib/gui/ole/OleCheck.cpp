/*
 * Turns failure HRESULTs into EOleError; success codes, S_FALSE among them, come back unchanged.
 */
#include "classlib/gui/ole/OleCheck.h"

#include "classlib/core/Exception.h"
#include "classlib/sys/SystemError.h"

namespace cl {

HRESULT OleCheck(HRESULT hr) {
    if (FAILED(hr)) throw EOleError(SystemErrorMessage(static_cast<int>(hr)), hr);
    return hr;
}

} // namespace cl
