// The progress window of one file operation, as the dialog seam hands it out.
// Owns the progress component the operation reports to.
#pragma once

#include "base/TXWProgress.h"

#include <memory>

namespace xw {

// The window is gone when the session is destroyed, also when an exception
// ends the operation.
class ProgressSession {
public:
    ProgressSession() : progress_(std::make_unique<TXWProgress>()) {}
    virtual ~ProgressSession() = default;
    ProgressSession(const ProgressSession&) = delete;
    ProgressSession& operator=(const ProgressSession&) = delete;

    TXWProgress& Progress() { return *progress_; }
    // The normal end of the operation; the window may linger briefly.
    virtual void Close() = 0;

private:
    std::unique_ptr<TXWProgress> progress_;
};

} // namespace xw
