#include "treeview/shared/TWideBufferedString.h"

namespace tv {

namespace {
constexpr std::size_t WideGrowStep = 4096;
}

void TWideBufferedString::Add(const cl::ustring& text) {
    // Growing also when the text would fill the block exactly keeps one
    // character free after every write.
    if (text.size() >= buffer_.size() - position_) Grow((text.size() + WideGrowStep - 1) / WideGrowStep * WideGrowStep);
    buffer_.replace(position_, text.size(), text);
    position_ += text.size();
}

void TWideBufferedString::AddNewLine() {
    if (buffer_.size() - position_ <= 4) Grow(WideGrowStep);
    buffer_[position_++] = u'\r';
    buffer_[position_++] = u'\n';
}

void TWideBufferedString::Grow(std::size_t amount) {
    buffer_.resize(buffer_.size() + amount);
}

} // namespace tv
