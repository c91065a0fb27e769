/*
 * Cuts a byte stream into lines through one buffer. next_ marks the first byte not yet handed out;
 * FillBuffer discards what lies before it and appends a chunk, and ReadRawLine calls it until a
 * line feed turns up or the source runs dry. in_ is the stream being read, owned through file_ or
 * lent by the caller.
 */
#include "classlib/io/TextFileReader.h"

#include "classlib/core/Exception.h"
#include "classlib/io/FileStream.h"
#include "classlib/text/CodePage.h"

namespace cl {

namespace {

constexpr std::size_t kChunk = 64 * 1024;

} // namespace

TextFileReader::TextFileReader(const ustring& path) {
    try {
        file_ = std::make_unique<FileStream>(path, fmOpenRead | fmShareDenyWrite);
    } catch (const EStreamError& e) {
        throw EInOutError(e.Message());
    }
    in_ = file_.get();
}

TextFileReader::TextFileReader(Stream& source) : in_(&source) {}

TextFileReader::~TextFileReader() = default;

bool TextFileReader::FillBuffer() {
    buffer_.erase(0, next_);
    next_ = 0;
    const std::size_t old = buffer_.size();
    buffer_.resize(old + kChunk);
    std::size_t n = 0;
    try {
        n = in_->Read(buffer_.data() + old, kChunk);
    } catch (const EStreamError& e) {
        buffer_.resize(old);
        throw EInOutError(e.Message());
    }
    buffer_.resize(old + n);
    return n > 0;
}

bool TextFileReader::Eof() {
    return next_ >= buffer_.size() && !FillBuffer();
}

bool TextFileReader::ReadRawLine(astring& line) {
    if (Eof()) return false;
    std::size_t end = buffer_.find('\n', next_);
    while (end == astring::npos) {
        // Kept as a distance from next_, because FillBuffer shifts the text: with next_ at 100 and
        // 150 bytes held, 50 are scanned and the search resumes at 0 + 50.
        const std::size_t scanned = buffer_.size() - next_;
        if (!FillBuffer()) break;
        end = buffer_.find('\n', next_ + scanned);
    }
    const std::size_t stop = end == astring::npos ? buffer_.size() : end;
    line.assign(buffer_, next_, stop - next_);
    // Without a line feed, a CR that ends the text stays in the line.
    if (end != astring::npos && !line.empty() && line.back() == '\r') line.pop_back();
    next_ = end == astring::npos ? buffer_.size() : end + 1;
    return true;
}

bool TextFileReader::ReadLine(ustring& line) {
    astring bytes;
    if (!ReadRawLine(bytes)) return false;
    line = CodePage::System().ToUnicode(bytes);
    return true;
}

} // namespace cl
