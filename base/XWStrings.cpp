#include "base/XWStrings.h"

namespace XWStrings {

namespace {

bool InSet(char16_t c, cl::ustring_view chars) {
    return c <= 255 && chars.find(c) != cl::ustring_view::npos;
}

bool IsBlank(char16_t c) {
    return c >= 1 && c <= 32;
}

} // namespace

cl::ustring TrimRightSet(cl::ustring_view s, cl::ustring_view chars) {
    size_t end = s.size();
    while (end > 0 && InSet(s[end - 1], chars)) --end;
    return cl::ustring(s.substr(0, end));
}

cl::ustring CommonPrefix(cl::ustring_view a, cl::ustring_view b) {
    size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
    return cl::ustring(a.substr(0, n));
}

cl::ustring LeftChars(cl::ustring_view s, int n) {
    if (n <= 0) return {};
    return cl::ustring(s.substr(0, static_cast<size_t>(n)));
}

cl::ustring RightChars(cl::ustring_view s, int n) {
    if (n <= 0) return {};
    if (static_cast<size_t>(n) >= s.size()) return cl::ustring(s);
    return cl::ustring(s.substr(s.size() - static_cast<size_t>(n)));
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
    const size_t found = sep.empty() ? cl::ustring::npos : s.find(sep);
    if (found == cl::ustring::npos) {
        cl::ustring whole = s;
        right.clear();
        left = std::move(whole);
        return;
    }
    cl::ustring before = s.substr(0, found);
    cl::ustring after = s.substr(found + sep.size());
    left = std::move(before);
    right = std::move(after);
}

int PosOf(cl::ustring_view s, cl::ustring_view sub) {
    if (sub.empty()) return 0;
    const size_t found = s.find(sub);
    return found == cl::ustring_view::npos ? 0 : static_cast<int>(found) + 1;
}

} // namespace XWStrings
