#include "classlib/gui/stdctrls/TMemoStrings.h"

#include "classlib/core/collections/ObjectList.h"
#include "classlib/gui/stdctrls/TCustomMemo.h"

#include <algorithm>

namespace cl {

HWND TMemoStrings::Window() const {
    return memo_.Handle();
}

LRESULT TMemoStrings::Send(UINT msg, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessageW(Window(), msg, wParam, lParam);
}

int TMemoStrings::LineStart(int index) const {
    return static_cast<int>(Send(EM_LINEINDEX, static_cast<WPARAM>(index)));
}

int TMemoStrings::LineLength(int start) const {
    return static_cast<int>(Send(EM_LINELENGTH, static_cast<WPARAM>(start)));
}

void TMemoStrings::CheckIndex(int index, int count) const {
    if (index < 0 || index >= count) RaiseListIndexError(index);
}

int TMemoStrings::Count() const {
    // The window counts an empty line after a final line break; the list does not.
    int count = static_cast<int>(Send(EM_GETLINECOUNT));
    const int lastStart = LineStart(count - 1);
    if (lastStart >= 0 && LineLength(lastStart) == 0) --count;
    return count;
}

ustring TMemoStrings::Get(int index) const {
    CheckIndex(index, Count());
    const int start = LineStart(index);
    const int length = LineLength(start);
    // EM_GETLINE reads the buffer size from the buffer's first character.
    ustring line(static_cast<size_t>(std::max(length, 1)), u'\0');
    line[0] = static_cast<char16_t>(length);
    const int copied =
        static_cast<int>(Send(EM_GETLINE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(line.data())));
    line.resize(static_cast<size_t>(copied));
    return line;
}

void TMemoStrings::Replace(int start, int end, const ustring& text) const {
    Send(EM_SETSEL, static_cast<WPARAM>(start), end);
    Send(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
}

void TMemoStrings::Put(int index, const ustring& text) {
    CheckIndex(index, Count());
    const int start = LineStart(index);
    Replace(start, start + LineLength(start), text);
}

void TMemoStrings::Insert(int index, const ustring& text) {
    const int count = Count();
    if (index < 0 || index > count) RaiseListIndexError(index);
    if (index < count) {
        const int start = LineStart(index);
        Replace(start, start, text + u"\r\n");
        return;
    }
    // Every line added keeps its line break, so that an empty line added
    // last stays a line; a last line typed without one gets one first.
    const int end = ::GetWindowTextLengthW(Window());
    const bool openLine = end == 0 || LineLength(LineStart(static_cast<int>(Send(EM_GETLINECOUNT)) - 1)) == 0;
    Replace(end, end, (openLine ? u"" : u"\r\n") + text + u"\r\n");
}

void TMemoStrings::Delete(int index) {
    const int count = Count();
    CheckIndex(index, count);
    int start = LineStart(index);
    int end =
        index + 1 < static_cast<int>(Send(EM_GETLINECOUNT)) ? LineStart(index + 1) : ::GetWindowTextLengthW(Window());
    if (index == count - 1 && index > 0 && LineLength(start) + start == end) {
        // The last line takes the line break before it along.
        const int previous = LineStart(index - 1);
        start = previous + LineLength(previous);
    }
    Replace(start, end, u"");
}

void TMemoStrings::Clear() {
    ::SetWindowTextW(Window(), L"");
}

} // namespace cl
