// Measures text in the font a caption is drawn with. The windowed side answers
// from a device context; tests give every character the same width.
#pragma once

#include <string>

namespace skinframe {

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual int TextWidth(const std::u16string& text) const = 0;
    virtual int TextHeight(const std::u16string& text) const = 0;
};

} // namespace skinframe
