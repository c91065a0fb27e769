// Writes text lines ending in CR LF, either into a stream the caller owns or into
// a file through SafeFileWriter: the file replaces the old one only on Close(),
// so a writer destroyed early (an exception) leaves the old file as it was.
// UTF-16 lines go out in the system code page; raw lines are written as given.
#pragma once

#include "classlib/core/Types.h"

#include <memory>

namespace cl {

class SafeFileWriter;
class Stream;

class TextFileWriter {
public:
    // Raises EInOutError when the file cannot be created.
    explicit TextFileWriter(const ustring& path);
    // Writes into target; the stream must outlive the writer.
    explicit TextFileWriter(Stream& target);
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    // All raise EInOutError when the bytes cannot be written.
    void Write(ustring_view text);
    void WriteLine(ustring_view line);
    void WriteRaw(astring_view bytes);
    void WriteRawLine(astring_view line);

    // Commits the file (nothing for a stream). Raises EInOutError on failure,
    // leaving the old file intact.
    void Close();

private:
    std::unique_ptr<SafeFileWriter> file_;
    Stream* out_;
};

} // namespace cl
