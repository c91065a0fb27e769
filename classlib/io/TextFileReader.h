// Reads text lines from a file or a stream; a line ends at CR LF or LF (a lone
// CR stays part of the line). Lines come as bytes or decoded through the system
// code page.
#pragma once

#include "classlib/core/Types.h"

#include <memory>

namespace cl {

class Stream;

class TextFileReader {
public:
    // Raises EInOutError naming the file when it cannot be opened.
    explicit TextFileReader(const ustring& path);
    // Reads from source's position; the stream must outlive the reader.
    explicit TextFileReader(Stream& source);
    ~TextFileReader();
    TextFileReader(const TextFileReader&) = delete;
    TextFileReader& operator=(const TextFileReader&) = delete;

    bool Eof();
    // False at the end of the text; otherwise line receives the line without its end.
    bool ReadRawLine(astring& line);
    bool ReadLine(ustring& line);

private:
    bool FillBuffer();

    std::unique_ptr<Stream> file_;
    Stream* in_;
    astring buffer_;
    std::size_t next_ = 0;
};

} // namespace cl
