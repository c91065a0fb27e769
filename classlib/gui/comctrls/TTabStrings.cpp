/*
 * Presents the tabs as a string list without keeping a copy: reads and writes are messages to the
 * tab window, so the window is the only store. Indexed calls check their range against the
 * window's current count first. Insert, Delete and Clear fire OnChanged after the window has
 * changed; Put and SetObjects do not.
 */
#include "classlib/gui/comctrls/TTabStrings.h"

#include "classlib/core/collections/ObjectList.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/comctrls/TCustomTabControl.h"
#include "classlib/text/win/WideText.h"

#include <commctrl.h>

namespace cl {

namespace {

// Buffer size in characters, including the closing zero, so Get returns at most 4095.
constexpr int MaxTabText = 4096;

} // namespace

void TTabStrings::CheckIndex(int index) const {
    if (index < 0 || index >= Count()) RaiseListIndexError(index);
}

int TTabStrings::Count() const {
    return static_cast<int>(::SendMessageW(control_.Handle(), TCM_GETITEMCOUNT, 0, 0));
}

ustring TTabStrings::Get(int index) const {
    CheckIndex(index);
    std::u16string buffer(MaxTabText, u'\0');
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = reinterpret_cast<wchar_t*>(buffer.data());
    item.cchTextMax = MaxTabText;
    ::SendMessageW(control_.Handle(), TCM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    // Reads item.pszText rather than buffer, because the window may point it at its own text
    // instead of filling the buffer.
    return FromWide(item.pszText);
}

void TTabStrings::Put(int index, const ustring& text) {
    CheckIndex(index);
    TCITEMW item{};
    // The mask limits the write to the text; the tab's image and object stay as they are.
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<wchar_t*>(WideText(text));
    ::SendMessageW(control_.Handle(), TCM_SETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
}

void* TTabStrings::Objects(int index) const {
    CheckIndex(index);
    TCITEMW item{};
    item.mask = TCIF_PARAM;
    ::SendMessageW(control_.Handle(), TCM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    return reinterpret_cast<void*>(item.lParam);
}

void TTabStrings::SetObjects(int index, void* object) {
    CheckIndex(index);
    TCITEMW item{};
    item.mask = TCIF_PARAM;
    // Only the pointer value is stored; Delete and Clear do not free the object.
    item.lParam = reinterpret_cast<LPARAM>(object);
    ::SendMessageW(control_.Handle(), TCM_SETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
}

void TTabStrings::Insert(int index, const ustring& text) {
    // Unlike CheckIndex this allows index == Count(), which appends: with 3 tabs, 0 to 3 are
    // valid.
    if (index < 0 || index > Count()) RaiseListIndexError(index);
    TCITEMW item{};
    item.mask = TCIF_TEXT | TCIF_IMAGE;
    item.pszText = const_cast<wchar_t*>(WideText(text));
    item.iImage = control_.GetImageIndex(index);
    // The message returns the new index, or -1 on failure; the throw then skips OnChanged.
    if (::SendMessageW(control_.Handle(), TCM_INSERTITEMW, static_cast<WPARAM>(index),
                       reinterpret_cast<LPARAM>(&item)) < 0)
        throw EOutOfResources(u"Insufficient space for the tab");
    cl::CallOutLast(OnChanged);
}

void TTabStrings::Delete(int index) {
    CheckIndex(index);
    ::SendMessageW(control_.Handle(), TCM_DELETEITEM, static_cast<WPARAM>(index), 0);
    cl::CallOutLast(OnChanged);
}

void TTabStrings::Clear() {
    ::SendMessageW(control_.Handle(), TCM_DELETEALLITEMS, 0, 0);
    cl::CallOutLast(OnChanged);
}

} // namespace cl
