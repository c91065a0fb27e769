#include "tests/support/CallerErrorWatch.h"

#include "classlib/core/components/CallerError.h"
#include "classlib/text/Utf8.h"

#include <gtest/gtest.h>

namespace testing_support {

namespace {

ExpectCallerErrors*& CurrentScope() {
    static ExpectCallerErrors* scope = nullptr;
    return scope;
}

void Named(const cl::ustring& message) {
    if (ExpectCallerErrors* scope = CurrentScope()) {
        scope->Take(message);
        return;
    }
    ADD_FAILURE() << "a caller's error the test did not expect: " << cl::Utf8Encode(message);
}

// Linked into every test program through the kit (an object of its own, since
// nothing calls into it).
const bool installed = [] {
    cl::CallerError::SetListener(&Named);
    return true;
}();

} // namespace

ExpectCallerErrors::ExpectCallerErrors() : outer_(CurrentScope()) {
    CurrentScope() = this;
}

// A scope inside another hands what it counted on to the outer one, which
// expects them too.
ExpectCallerErrors::~ExpectCallerErrors() {
    CurrentScope() = outer_;
    if (outer_ == nullptr) return;
    try {
        for (const cl::ustring& message : messages_) outer_->Take(message);
    } catch (...) {
        ADD_FAILURE() << "the caller's errors counted could not be handed on";
    }
}

ExpectCallerErrors* ExpectCallerErrors::Current() noexcept {
    return CurrentScope();
}

} // namespace testing_support
