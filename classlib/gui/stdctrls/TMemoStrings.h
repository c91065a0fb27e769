// The lines of a memo as a string list, read and changed through the EDIT
// window's own messages so that the caret, the selection and the undo state
// of the rest of the text stay where they were. Lines added through the list
// end in CR LF; a last line without one (typed by the user) counts as well.
#pragma once

#include "classlib/text/Strings.h"

#include <windows.h>

namespace cl {

class TCustomMemo;

class TMemoStrings : public Strings {
public:
    explicit TMemoStrings(TCustomMemo& memo) : memo_(memo) {}

    int Count() const override;
    ustring Get(int index) const override;
    void Put(int index, const ustring& text) override;
    void Insert(int index, const ustring& text) override;
    void Delete(int index) override;
    void Clear() override;

private:
    HWND Window() const;
    LRESULT Send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const;
    int LineStart(int index) const;
    int LineLength(int start) const;
    void Replace(int start, int end, const ustring& text) const;
    void CheckIndex(int index, int count) const;

    TCustomMemo& memo_;
};

} // namespace cl
