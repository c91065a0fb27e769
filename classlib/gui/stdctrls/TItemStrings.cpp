/*
 * Turns string list calls into window messages for a list box or a combo box, so the window holds
 * the items and nothing is cached here. One of two static message tables, handed over at
 * construction, lets the same methods serve either kind. Methods that take an index check it
 * against the window's current count before acting, and a successful add, insert, delete or clear
 * ends by calling OnChanged.
 */
#include "classlib/gui/stdctrls/TItemStrings.h"

#include "classlib/core/collections/ObjectList.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/window/TWinControl.h"

namespace cl {

const ItemMessages& ItemMessages::ListBox() {
    static const ItemMessages messages{
        LB_GETCOUNT,     LB_GETTEXTLEN,  LB_GETTEXT,     LB_ADDSTRING,       LB_INSERTSTRING,          LB_DELETESTRING,
        LB_RESETCONTENT, LB_GETITEMDATA, LB_SETITEMDATA, LB_FINDSTRINGEXACT, static_cast<UINT>(LB_ERR)};
    return messages;
}

const ItemMessages& ItemMessages::ComboBox() {
    static const ItemMessages messages{
        CB_GETCOUNT,     CB_GETLBTEXTLEN, CB_GETLBTEXT,   CB_ADDSTRING,       CB_INSERTSTRING,          CB_DELETESTRING,
        CB_RESETCONTENT, CB_GETITEMDATA,  CB_SETITEMDATA, CB_FINDSTRINGEXACT, static_cast<UINT>(CB_ERR)};
    return messages;
}

LRESULT TItemStrings::Send(UINT msg, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessageW(control_.Handle(), msg, wParam, lParam);
}

void TItemStrings::CheckIndex(int index) const {
    if (index < 0 || index >= Count()) RaiseListIndexError(index);
}

void TItemStrings::Changed() const {
    cl::CallOutLast(OnChanged);
}

int TItemStrings::Count() const {
    return static_cast<int>(Send(messages_.GetCount));
}

ustring TItemStrings::Get(int index) const {
    CheckIndex(index);
    const LRESULT length = Send(messages_.GetTextLength, static_cast<WPARAM>(index));
    // One more than the length, for the terminator the window writes: a text of 3 characters gets
    // a buffer of 4, and the resize to the 3 copied drops it again. A negative error result ends
    // as an empty text.
    ustring text(static_cast<size_t>(length > 0 ? length : 0) + 1, u'\0');
    const LRESULT copied = Send(messages_.GetText, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
    return text;
}

void TItemStrings::Put(int index, const ustring& text) {
    // The item is replaced by deleting and inserting it, so its object and selection are read
    // first, before the deletion loses them. OnChanged already fires in between, while the item is
    // missing.
    void* object = Objects(index);
    const LRESULT selected =
        Send(messages_.GetCount == LB_GETCOUNT ? LB_GETSEL : CB_GETCURSEL, static_cast<WPARAM>(index));
    Delete(index);
    InsertObject(index, text, object);
    if (messages_.GetCount == LB_GETCOUNT && selected > 0) Send(LB_SETSEL, TRUE, index);
    if (messages_.GetCount == CB_GETCOUNT && selected == index) Send(CB_SETCURSEL, static_cast<WPARAM>(index));
}

void* TItemStrings::Objects(int index) const {
    CheckIndex(index);
    return reinterpret_cast<void*>(Send(messages_.GetItemData, static_cast<WPARAM>(index)));
}

void TItemStrings::SetObjects(int index, void* object) {
    CheckIndex(index);
    Send(messages_.SetItemData, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(object));
}

int TItemStrings::Add(const ustring& text) {
    // The window answers with the index it chose, which in a sorted list need not be the last.
    const LRESULT index = Send(messages_.AddString, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (index < 0) throw EOutOfResources(u"Insufficient space for the item");
    Changed();
    return static_cast<int>(index);
}

void TItemStrings::Insert(int index, const ustring& text) {
    // An index equal to the count is allowed and appends.
    if (index < 0 || index > Count()) RaiseListIndexError(index);
    if (Send(messages_.InsertString, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.c_str())) < 0)
        throw EOutOfResources(u"Insufficient space for the item");
    Changed();
}

void TItemStrings::Delete(int index) {
    CheckIndex(index);
    Send(messages_.DeleteString, static_cast<WPARAM>(index));
    Changed();
}

void TItemStrings::Clear() {
    Send(messages_.ResetContent);
    Changed();
}

int TItemStrings::IndexOf(ustring_view text) const {
    // The message needs a terminated string, which a view does not promise.
    const ustring wanted(text);
    const LRESULT found =
        Send(messages_.FindStringExact, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(wanted.c_str()));
    return found < 0 ? -1 : static_cast<int>(found);
}

} // namespace cl
