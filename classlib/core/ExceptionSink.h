// Where an exception goes when it reaches a boundary it must not cross (a
// window procedure, a timer, a hook, a destructor's teardown): the application
// object installs its handler, which shows the default exception display; with
// none installed the exception is dropped.
#pragma once

#include <exception>
#include <functional>

namespace cl {

using UnhandledExceptionHandler = std::function<void(std::exception_ptr)>;

// Passes the exception to the installed handler; never throws.
void ReportUnhandledException(std::exception_ptr exception) noexcept;
// Reports the exception being handled (call inside a catch block).
void ReportCurrentException() noexcept;
// Installs handler (empty: none); returns the previous one.
UnhandledExceptionHandler SetUnhandledExceptionHandler(UnhandledExceptionHandler handler);

// Runs body and reports whatever it throws; true when it returned normally.
template <class Body>
bool GuardBoundary(Body&& body) noexcept {
    try {
        body();
        return true;
    } catch (...) {
        ReportCurrentException();
        return false;
    }
}

} // namespace cl
