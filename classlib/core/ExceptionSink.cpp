#include "classlib/core/ExceptionSink.h"

#include <utility>

namespace cl {

namespace {
UnhandledExceptionHandler& Handler() {
    static UnhandledExceptionHandler handler;
    return handler;
}
} // namespace

void ReportUnhandledException(std::exception_ptr exception) noexcept {
    try {
        if (Handler()) Handler()(exception);
    } catch (...) {
        // The handler itself failed; there is nobody left to tell.
    }
}

void ReportCurrentException() noexcept {
    ReportUnhandledException(std::current_exception());
}

UnhandledExceptionHandler SetUnhandledExceptionHandler(UnhandledExceptionHandler handler) {
    return std::exchange(Handler(), std::move(handler));
}

} // namespace cl
