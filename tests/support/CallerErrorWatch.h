// Every test program fails the test under way when a library names a caller's
// error (classlib/core/components/CallerError.h), unless the test expects one:
// an ExpectCallerErrors in scope counts them instead (and, as it ends, hands
// them on to the scope around it).
#pragma once

#include "classlib/core/Types.h"

#include <vector>

namespace testing_support {

class ExpectCallerErrors {
public:
    ExpectCallerErrors();
    ~ExpectCallerErrors();
    ExpectCallerErrors(const ExpectCallerErrors&) = delete;
    ExpectCallerErrors& operator=(const ExpectCallerErrors&) = delete;

    int Count() const noexcept { return static_cast<int>(messages_.size()); }
    const std::vector<cl::ustring>& Messages() const noexcept { return messages_; }

    // The scope the listener hands a named error to, or none.
    static ExpectCallerErrors* Current() noexcept;
    void Take(const cl::ustring& message) { messages_.push_back(message); }

private:
    ExpectCallerErrors* outer_;
    std::vector<cl::ustring> messages_;
};

} // namespace testing_support
