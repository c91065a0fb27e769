// A growable UTF-16 text buffer for the content exports: appends in steps of
// 4096 characters so that a large tree is written without a reallocation
// per cell.
#pragma once

#include "classlib/core/Types.h"

namespace tv {

class TWideBufferedString {
public:
    void Add(const cl::ustring& text);
    void AddNewLine();
    // The text written so far.
    cl::ustring AsString() const { return buffer_.substr(0, position_); }
    // The characters the block holds, written or not.
    std::size_t Capacity() const { return buffer_.size(); }

private:
    void Grow(std::size_t amount);

    cl::ustring buffer_;
    std::size_t position_ = 0;
};

} // namespace tv
