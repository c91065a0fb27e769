// Every file the program writes goes through here: the bytes go to a temporary
// file beside the target, which replaces the target only on Commit(). A writer
// destroyed without Commit removes the temporary file; the old target stays.
// It refuses a target that a WriteGuard protects, one that exists but is not
// a regular file (a device, a pipe, a folder), which a rename would replace,
// and one marked read-only, in the system's words for a refused write.
#pragma once

#include "classlib/core/Types.h"

#include <memory>

namespace cl {

class FileStream;
class Stream;

// The leading words of the writer's messages, and of a file stream's that
// cannot open or create its file; the file's name and the system's reason
// follow them.
enum class FileWriteFault { CannotCreate, CannotWrite, NotRegularFile, CannotOpen };
using FileWriteTexts = ustring (*)(FileWriteFault fault);
// Lets the program give the texts in its current language; English without it.
void SetFileWriteTexts(FileWriteTexts texts) noexcept;
ustring FileWriteText(FileWriteFault fault);

class SafeFileWriter {
public:
    // Creates the temporary file; raises EFCreateError naming the target, also
    // for a guarded target, one that is not a regular file or a read-only one.
    explicit SafeFileWriter(ustring targetPath);
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // The stream to write into (the temporary file); valid until Commit. A write
    // that fails (a full disk) raises EWriteError naming the target and the reason.
    Stream& GetStream();
    // Flushes, closes and renames over the target. Raises EWriteError naming the
    // target when that fails, or when the target became read-only meanwhile;
    // the temporary file is then removed and the old target is left as it was.
    void Commit();

    const ustring& TargetPath() const noexcept { return target_; }
    const ustring& TemporaryPath() const noexcept { return temporary_; }
    bool Committed() const noexcept { return committed_; }

private:
    class TargetStream;
    void Discard() noexcept;

    ustring target_;
    ustring temporary_;
    std::unique_ptr<FileStream> stream_;
    std::unique_ptr<TargetStream> checked_;
    bool committed_ = false;
};

} // namespace cl
