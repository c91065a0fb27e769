/*
 * Encodes text through the system code page and sends all output through WriteRaw, which turns
 * stream errors into EInOutError. out_ points at the caller's stream or at the one inside file_;
 * Close clears it, so nothing may be written afterwards.
 */
#include "classlib/io/TextFileWriter.h"

#include "classlib/core/Exception.h"
#include "classlib/io/SafeFileWriter.h"
#include "classlib/io/Stream.h"
#include "classlib/text/CodePage.h"

namespace cl {

TextFileWriter::TextFileWriter(const ustring& path) {
    try {
        file_ = std::make_unique<SafeFileWriter>(path);
    } catch (const EStreamError& e) {
        throw EInOutError(e.Message());
    }
    out_ = &file_->GetStream();
}

TextFileWriter::TextFileWriter(Stream& target) : out_(&target) {}

TextFileWriter::~TextFileWriter() = default;

void TextFileWriter::Write(ustring_view text) {
    WriteRaw(CodePage::System().FromUnicode(text));
}

void TextFileWriter::WriteLine(ustring_view line) {
    WriteRawLine(CodePage::System().FromUnicode(line));
}

void TextFileWriter::WriteRaw(astring_view bytes) {
    Assert(out_ != nullptr, u"The text file is closed");
    try {
        out_->WriteBuffer(bytes.data(), bytes.size());
    } catch (const EStreamError& e) {
        throw EInOutError(e.Message());
    }
}

void TextFileWriter::WriteRawLine(astring_view line) {
    astring bytes(line);
    bytes += "\r\n";
    WriteRaw(bytes);
}

void TextFileWriter::Close() {
    // Cleared before file_ goes, since out_ may point into it. A second Close finds file_ empty
    // and returns.
    out_ = nullptr;
    if (!file_) return;
    try {
        file_->Commit();
    } catch (const EStreamError& e) {
        // Dropped on failure too, so Close cannot try the same commit twice.
        file_.reset();
        throw EInOutError(e.Message());
    }
    file_.reset();
}

} // namespace cl
