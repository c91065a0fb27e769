#include "base/XWStrings.h"

#include "classlib/text/StrUtils.h"

namespace XWStrings {

namespace {

bool IsBlank(char16_t c) {
    return c >= 1 && c <= 32;
}

} // namespace

cl::ustring TrimRightSet(cl::ustring_view s, cl::ustring_view chars) {
    return cl::TrimRightSet(s, chars);
}

cl::ustring CommonPrefix(cl::ustring_view a, cl::ustring_view b) {
    return cl::CommonPrefix(a, b);
}

cl::ustring LeftChars(cl::ustring_view s, int n) {
    return cl::LeftChars(s, n);
}

cl::ustring RightChars(cl::ustring_view s, int n) {
    return cl::RightChars(s, n);
}

std::vector<cl::ustring> DelimitedToList(cl::ustring_view s, char16_t delimiter) {
    std::vector<cl::ustring> items;
    size_t at = 0;
    auto skipBlanks = [&] {
        while (at < s.size() && IsBlank(s[at])) ++at;
    };
    skipBlanks();
    while (at < s.size()) {
        cl::ustring item;
        if (s[at] == u'"') {
            ++at;
            while (at < s.size()) {
                if (s[at] == u'"') {
                    if (at + 1 < s.size() && s[at + 1] == u'"') {
                        item += u'"';
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                item += s[at++];
            }
        } else {
            while (at < s.size() && s[at] != delimiter && !IsBlank(s[at])) item += s[at++];
        }
        items.push_back(std::move(item));
        skipBlanks();
        if (at < s.size() && s[at] == delimiter) {
            ++at;
            if (at == s.size()) items.emplace_back();
            skipBlanks();
        }
    }
    return items;
}

void SplitAtSep(const cl::ustring& s, cl::ustring& left, cl::ustring& right, cl::ustring_view sep) {
    cl::SplitAtSep(s, left, right, sep);
}

int PosOf(cl::ustring_view s, cl::ustring_view sub) {
    return cl::Pos(sub, s);
}

} // namespace XWStrings
