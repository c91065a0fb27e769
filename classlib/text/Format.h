// Format: the class library's formatting routine over UTF-16 text, built on
// the number module so every build writes the same digits. The format is
// always program text; user text only ever travels as an argument.
#pragma once

#include "classlib/core/Types.h"

#include <cstdint>
#include <initializer_list>

namespace cl {

// One argument of Format. Holds a view: the text must outlive the call,
// which it does for temporaries passed in the argument list.
class FormatArg {
public:
    enum class Kind { Integer, Float, Text };

    FormatArg(int v) : kind_(Kind::Integer), integer_(v) {}
    FormatArg(long v) : kind_(Kind::Integer), integer_(v) {}
    FormatArg(long long v) : kind_(Kind::Integer), integer_(v) {}
    FormatArg(unsigned v) : kind_(Kind::Integer), integer_(v) {}
    FormatArg(unsigned long v) : kind_(Kind::Integer), integer_(static_cast<std::int64_t>(v)) {}
    FormatArg(unsigned long long v) : kind_(Kind::Integer), integer_(static_cast<std::int64_t>(v)) {}
    FormatArg(double v) : kind_(Kind::Float), float_(v) {}
    FormatArg(const char16_t* v) : kind_(Kind::Text), text_(v ? ustring_view(v) : ustring_view()) {}
    FormatArg(ustring_view v) : kind_(Kind::Text), text_(v) {}
    FormatArg(const ustring& v) : kind_(Kind::Text), text_(v) {}

    Kind GetKind() const { return kind_; }
    std::int64_t Integer() const { return integer_; }
    double Float() const { return float_; }
    ustring_view Text() const { return text_; }

private:
    Kind kind_;
    std::int64_t integer_ = 0;
    double float_ = 0;
    ustring_view text_;
};

// Specifiers: "%" [index ":"] ["-"] [width] ["." precision] type, where width
// and precision may be "*" (taken from the next integer argument) and type is
// d, s, f or g; "%%" is a percent sign. %d with a precision pads with zeros
// ("%.3d" of 7 gives "007"); %s with a precision cuts the text; %f (2 decimals
// unless given) and %g (15 significant digits unless given) use the current
// decimal separator and also take integers. An index sets the argument the
// next specifiers continue from. A malformed specifier, a missing argument or
// an argument of the wrong kind raises EConvertError.
ustring Format(ustring_view format, std::initializer_list<FormatArg> args);

} // namespace cl
