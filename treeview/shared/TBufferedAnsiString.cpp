#include "treeview/shared/TBufferedAnsiString.h"

#include "classlib/text/CodePage.h"

namespace tv {

namespace {
constexpr std::size_t AnsiGrowStep = 4096;
}

void TBufferedAnsiString::Add(const cl::ustring& text) {
    Append(cl::CodePage::System().FromUnicode(text));
}

void TBufferedAnsiString::AddNewLine() {
    if (buffer_.size() - position_ <= 2) Grow(AnsiGrowStep);
    Append("\r\n");
}

void TBufferedAnsiString::Append(const std::string& bytes) {
    // Growing also when the text would fill the block exactly keeps one
    // character free after every write.
    if (bytes.size() >= buffer_.size() - position_)
        Grow((bytes.size() + AnsiGrowStep - 1) / AnsiGrowStep * AnsiGrowStep);
    buffer_.replace(position_, bytes.size(), bytes);
    position_ += bytes.size();
}

void TBufferedAnsiString::Grow(std::size_t amount) {
    buffer_.resize(buffer_.size() + amount);
}

} // namespace tv
