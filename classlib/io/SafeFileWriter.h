// Every file the program writes goes through here: the bytes go to a temporary
// file beside the target, which replaces the target only on Commit(). A writer
// destroyed without Commit removes the temporary file; the old target stays.
#pragma once

#include "classlib/core/Types.h"

#include <memory>

namespace cl {

class FileStream;
class Stream;

class SafeFileWriter {
public:
    // Creates the temporary file; raises EFCreateError naming the target.
    explicit SafeFileWriter(ustring targetPath);
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // The stream to write into (the temporary file); valid until Commit.
    Stream& GetStream();
    // Flushes, closes and renames over the target. Raises EWriteError naming the
    // target when that fails; the temporary file is then removed and the old
    // target is left as it was.
    void Commit();

    const ustring& TargetPath() const noexcept { return target_; }
    const ustring& TemporaryPath() const noexcept { return temporary_; }
    bool Committed() const noexcept { return committed_; }

private:
    void Discard() noexcept;

    ustring target_;
    ustring temporary_;
    std::unique_ptr<FileStream> stream_;
    bool committed_ = false;
};

} // namespace cl
