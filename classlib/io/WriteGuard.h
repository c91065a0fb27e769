// Files that no SafeFileWriter may replace while a guard for them lives: the open
// data file and the temporary copy made of it. The guard only refers to the file
// by name; the identity check goes through the file system, so the same file
// reached by another spelling or through a link is refused as well.
#pragma once

#include "classlib/core/Types.h"

#include <functional>

namespace cl {

class WriteGuard {
public:
    // refusal makes the message for a refused target (in the program's language).
    WriteGuard(ustring path, std::function<ustring(const ustring& target)> refusal);
    ~WriteGuard();
    WriteGuard(const WriteGuard&) = delete;
    WriteGuard& operator=(const WriteGuard&) = delete;

    const ustring& Path() const noexcept { return path_; }

    // Raises EFCreateError with the guard's message when target is, or leads to,
    // a guarded file.
    static void CheckTarget(const ustring& target);

private:
    ustring path_;
    std::function<ustring(const ustring&)> refusal_;
};

} // namespace cl
