// A growable 8-bit text buffer for the content exports: appends in steps of
// 4096 characters so that a large tree is written without a reallocation
// per cell. UTF-16 text crosses into it through the system code page.
#pragma once

#include "classlib/core/Types.h"

#include <string>

namespace tv {

class TBufferedAnsiString {
public:
    void Add(const cl::ustring& text);
    void AddNewLine();
    // The text written so far.
    std::string AsString() const { return buffer_.substr(0, position_); }
    // The characters the block holds, written or not.
    std::size_t Capacity() const { return buffer_.size(); }

private:
    void Append(const std::string& bytes);
    void Grow(std::size_t amount);

    std::string buffer_;
    std::size_t position_ = 0;
};

} // namespace tv
