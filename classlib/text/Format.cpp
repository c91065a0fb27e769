#include "classlib/text/Format.h"

#include "classlib/core/Exception.h"
#include "classlib/text/Numbers.h"
#include "classlib/text/StrUtils.h"

#include <optional>

namespace cl {

namespace {

class Formatter {
public:
    Formatter(ustring_view format, std::initializer_list<FormatArg> args) : format_(format), args_(args) {}

    ustring Run() {
        while (pos_ < format_.size()) {
            const char16_t c = format_[pos_++];
            if (c != u'%') {
                out_ += c;
            } else if (pos_ < format_.size() && format_[pos_] == u'%') {
                out_ += u'%';
                ++pos_;
            } else {
                Specifier();
            }
        }
        return std::move(out_);
    }

private:
    [[noreturn]] void Fail() const {
        throw EConvertError(u"Format '" + ustring(format_) + u"' invalid or incompatible with argument");
    }

    std::optional<int> Digits() {
        if (pos_ >= format_.size() || format_[pos_] < u'0' || format_[pos_] > u'9') return std::nullopt;
        long value = 0;
        while (pos_ < format_.size() && format_[pos_] >= u'0' && format_[pos_] <= u'9') {
            value = value * 10 + (format_[pos_++] - u'0');
            if (value > 100000) Fail();
        }
        return static_cast<int>(value);
    }

    bool Take(char16_t c) {
        if (pos_ < format_.size() && format_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    const FormatArg& NextArg() {
        if (next_ >= args_.size()) Fail();
        return args_.begin()[next_++];
    }

    // A width or precision: digits, "*" (the next integer argument) or nothing.
    std::optional<int> Count() {
        if (Take(u'*')) {
            const FormatArg& arg = NextArg();
            if (arg.GetKind() != FormatArg::Kind::Integer) Fail();
            return static_cast<int>(std::max<std::int64_t>(0, std::min<std::int64_t>(arg.Integer(), 100000)));
        }
        return Digits();
    }

    void Specifier() {
        std::optional<int> width = Digits();
        if (width && Take(u':')) {
            next_ = static_cast<std::size_t>(*width);
            width.reset();
        }
        const bool leftAlign = !width && Take(u'-');
        if (!width) width = Count();
        std::optional<int> precision;
        if (Take(u'.')) precision = Count().value_or(0);
        if (pos_ >= format_.size()) Fail();
        const char16_t type = format_[pos_++];
        ustring text = Convert(type, precision);
        const auto w = static_cast<std::size_t>(width.value_or(0));
        if (text.size() < w) {
            const ustring pad(w - text.size(), u' ');
            text = leftAlign ? text + pad : pad + text;
        }
        out_ += text;
    }

    ustring Convert(char16_t type, std::optional<int> precision) {
        const FormatArg& arg = NextArg();
        switch (type) {
        case u'd':
        case u'D':
            if (arg.GetKind() != FormatArg::Kind::Integer) Fail();
            return Integer(arg.Integer(), precision.value_or(0));
        case u's':
        case u'S':
            if (arg.GetKind() != FormatArg::Kind::Text) Fail();
            return precision ? ustring(arg.Text().substr(0, static_cast<std::size_t>(*precision)))
                             : ustring(arg.Text());
        case u'f':
        case u'F':
            return FloatToStrF(Number(arg), FloatFormat::Fixed, 18, precision.value_or(2));
        case u'g':
        case u'G':
            return FloatToStrF(Number(arg), FloatFormat::General, precision.value_or(15), 0);
        default:
            Fail();
        }
    }

    // "%.3d" pads the digits, not the sign, with zeros.
    static ustring Integer(std::int64_t value, int minDigits) {
        ustring digits = IntToStr(value);
        const bool negative = value < 0;
        const std::size_t have = digits.size() - (negative ? 1 : 0);
        if (have < static_cast<std::size_t>(minDigits))
            digits.insert(negative ? 1 : 0, static_cast<std::size_t>(minDigits) - have, u'0');
        return digits;
    }

    double Number(const FormatArg& arg) const {
        if (arg.GetKind() == FormatArg::Kind::Float) return arg.Float();
        if (arg.GetKind() == FormatArg::Kind::Integer) return static_cast<double>(arg.Integer());
        Fail();
    }

    ustring_view format_;
    std::initializer_list<FormatArg> args_;
    std::size_t pos_ = 0;
    std::size_t next_ = 0;
    ustring out_;
};

} // namespace

ustring Format(ustring_view format, std::initializer_list<FormatArg> args) {
    return Formatter(format, args).Run();
}

} // namespace cl
