#include "classlib/io/SafeFileWriter.h"

#include "classlib/core/Exception.h"
#include "classlib/io/FileStream.h"
#include "classlib/io/Paths.h"
#include "classlib/sys/SystemError.h"

#include <atomic>
#include <random>

namespace cl {

namespace {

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

} // namespace

SafeFileWriter::SafeFileWriter(ustring targetPath) : target_(std::move(targetPath)) {
    for (int attempt = 0; attempt < 16 && !stream_; ++attempt) {
        temporary_ = TemporaryNameFor(target_);
        if (FileExists(temporary_)) continue;
        try {
            stream_ = std::make_unique<FileStream>(temporary_, fmCreate | fmShareExclusive);
        } catch (const EFCreateError&) {
            throw EFCreateError(u"Cannot create file \"" + target_ + u"\". " + SystemErrorMessage(LastSystemError()));
        }
    }
    if (!stream_) throw EFCreateError(u"Cannot create file \"" + target_ + u"\".");
}

SafeFileWriter::~SafeFileWriter() {
    if (!committed_ && stream_) Discard();
}

Stream& SafeFileWriter::GetStream() {
    Assert(stream_ != nullptr && !committed_, u"The file was already committed");
    return *stream_;
}

void SafeFileWriter::Commit() {
    Assert(stream_ != nullptr && !committed_, u"The file was already committed");
    try {
        stream_->Flush();
        stream_->Close();
    } catch (const EStreamError& e) {
        Discard();
        throw EWriteError(u"Cannot write file \"" + target_ + u"\". " + e.Message());
    }
    if (!RenameFileReplacing(temporary_, target_)) {
        const ustring reason = SystemErrorMessage(LastSystemError());
        Discard();
        throw EWriteError(u"Cannot write file \"" + target_ + u"\". " + reason);
    }
    stream_.reset();
    committed_ = true;
}

void SafeFileWriter::Discard() noexcept {
    stream_.reset();
    if (!temporary_.empty()) DeleteFile(temporary_);
}

} // namespace cl
