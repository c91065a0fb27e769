#include "classlib/io/SafeFileWriter.h"

#include "classlib/core/Exception.h"
#include "classlib/io/FileStream.h"
#include "classlib/io/Paths.h"
#include "classlib/io/TempFileLedger.h"
#include "classlib/io/WriteGuard.h"
#include "classlib/sys/SystemError.h"

#include <atomic>
#include <filesystem>
#include <random>
#include <system_error>

namespace cl {

namespace {

std::atomic<FileWriteTexts> writeTexts{nullptr};

ustring EnglishText(FileWriteFault fault) {
    switch (fault) {
    case FileWriteFault::CannotCreate:
        return u"Cannot create file";
    case FileWriteFault::CannotWrite:
        return u"Cannot write file";
    case FileWriteFault::NotRegularFile:
        return u"Cannot replace what is not a regular file";
    case FileWriteFault::CannotOpen:
        return u"Cannot open file";
    }
    return u"Cannot write file";
}

ustring Message(FileWriteFault fault, const ustring& target, const ustring& reason) {
    ustring text = FileWriteText(fault) + u" \"" + target + u"\".";
    if (!reason.empty()) text += u" " + reason;
    return text;
}

// A name beside the target that no other writer picks: random per process,
// counted per writer.
ustring TemporaryNameFor(const ustring& target) {
    static const std::uint32_t processSalt = std::random_device{}();
    static std::atomic<std::uint32_t> counter{0};
    std::uint32_t value = processSalt ^ (counter.fetch_add(1) * 2654435761u);
    ustring hex;
    for (int i = 0; i < 8; ++i) {
        hex.insert(hex.begin(), u"0123456789abcdef"[value & 0xF]);
        value >>= 4;
    }
    return target + u".~" + hex + u".tmp";
}

// Renaming over a device or a pipe would put a regular file in its place.
bool ExistsAndIsNotRegular(const ustring& target) {
    std::error_code error;
    const auto status = std::filesystem::status(std::filesystem::path(target), error);
    if (error || !std::filesystem::exists(status)) return false;
    return !std::filesystem::is_regular_file(status);
}

// The read-only mark is the user's word that the file stays as it is. Windows
// refuses to rename over such a file, but not every system does (Wine and
// POSIX replace it and the mark goes with it), so the writer looks itself.
ustring ReadOnlyRefusal(const ustring& target) {
    return Message(FileWriteFault::CannotWrite, target, SystemErrorMessage(AccessDeniedCode()));
}

} // namespace

void SetFileWriteTexts(FileWriteTexts texts) noexcept {
    writeTexts.store(texts);
}

ustring FileWriteText(FileWriteFault fault) {
    const FileWriteTexts texts = writeTexts.load();
    return texts != nullptr ? texts(fault) : EnglishText(fault);
}

// Passes everything to the temporary file and turns a short write into an
// error that names the target and the system's reason.
class SafeFileWriter::TargetStream : public Stream {
public:
    TargetStream(FileStream& file, const ustring& target) : file_(file), target_(target) {}

    std::size_t Read(void* buffer, std::size_t count) override { return file_.Read(buffer, count); }
    std::size_t Write(const void* buffer, std::size_t count) override {
        const std::size_t done = file_.Write(buffer, count);
        if (done != count) {
            const int code = LastSystemError();
            throw EWriteError(
                Message(FileWriteFault::CannotWrite, target_, code != 0 ? SystemErrorMessage(code) : ustring()));
        }
        return done;
    }
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override { return file_.Seek(offset, origin); }
    std::int64_t Position() const override { return file_.Position(); }
    std::int64_t Size() const override { return file_.Size(); }
    void SetSize(std::int64_t size) override { file_.SetSize(size); }
    void Flush() override {
        try {
            file_.Flush();
        } catch (const EStreamError& e) {
            throw EWriteError(Message(FileWriteFault::CannotWrite, target_, e.Message()));
        }
    }

private:
    FileStream& file_;
    const ustring& target_;
};

SafeFileWriter::SafeFileWriter(ustring targetPath) : target_(std::move(targetPath)) {
    WriteGuard::CheckTarget(target_);
    if (ExistsAndIsNotRegular(target_))
        throw EFCreateError(Message(FileWriteFault::NotRegularFile, target_, ustring()));
    if (IsReadOnlyFile(target_)) throw EFCreateError(ReadOnlyRefusal(target_));
    for (int attempt = 0; attempt < 16 && !stream_; ++attempt) {
        temporary_ = TemporaryNameFor(target_);
        if (FileExists(temporary_)) continue;
        // A program killed while it writes leaves the half-written file to the
        // next start: the name is claimed before the file is made.
        TempFileLedger::Claim(temporary_);
        try {
            stream_ = std::make_unique<FileStream>(temporary_, fmCreate | fmShareExclusive);
        } catch (const EFCreateError&) {
            const ustring reason = SystemErrorMessage(LastSystemError());
            TempFileLedger::Release(temporary_);
            throw EFCreateError(Message(FileWriteFault::CannotCreate, target_, reason));
        }
    }
    if (!stream_) throw EFCreateError(Message(FileWriteFault::CannotCreate, target_, ustring()));
    checked_ = std::make_unique<TargetStream>(*stream_, target_);
}

SafeFileWriter::~SafeFileWriter() {
    if (!committed_ && stream_) Discard();
}

Stream& SafeFileWriter::GetStream() {
    Assert(stream_ != nullptr && !committed_, u"The file was already committed");
    return *checked_;
}

void SafeFileWriter::Commit() {
    Assert(stream_ != nullptr && !committed_, u"The file was already committed");
    try {
        stream_->Flush();
        stream_->Close();
    } catch (const EStreamError& e) {
        Discard();
        throw EWriteError(Message(FileWriteFault::CannotWrite, target_, e.Message()));
    }
    if (IsReadOnlyFile(target_)) {
        Discard();
        throw EWriteError(ReadOnlyRefusal(target_));
    }
    if (!RenameFileReplacing(temporary_, target_)) {
        const ustring reason = SystemErrorMessage(LastSystemError());
        Discard();
        throw EWriteError(Message(FileWriteFault::CannotWrite, target_, reason));
    }
    checked_.reset();
    stream_.reset();
    committed_ = true;
    TempFileLedger::Release(temporary_);
}

void SafeFileWriter::Discard() noexcept {
    checked_.reset();
    stream_.reset();
    if (!temporary_.empty()) TempFileLedger::Delete(temporary_);
}

} // namespace cl
