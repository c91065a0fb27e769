#include "classlib/sys/SystemError.h"

#include "classlib/text/Utf8.h"

#include <cerrno>
#include <cstring>

namespace cl {

int LastSystemError() noexcept {
    return errno;
}

int AccessDeniedCode() noexcept {
    return EACCES;
}

ustring SystemErrorMessage(int code) {
    char buffer[256] = {};
    // The GNU strerror_r returns its text, which need not be in buffer.
    const char* text = strerror_r(code, buffer, sizeof buffer);
    return Utf8Decode(text ? text : "");
}

ustring SystemErrorMessage(const std::error_code& code) {
    // Both categories hold errno values here.
    if (code.category() == std::system_category() || code.category() == std::generic_category())
        return SystemErrorMessage(code.value());
    return Utf8Decode(code.message());
}

} // namespace cl
