/*
 * Each setter stores its value and then calls Apply, which sends the whole set of fields to the
 * window's header, so values set while there is no window simply wait in the object.
 */
#include "classlib/gui/views/TListColumn.h"

#include "classlib/gui/views/TCustomListView.h"

#include <commctrl.h>

namespace cl {

int TListColumn::Index() const {
    // The position is searched for on each call rather than stored, so it cannot go stale when
    // columns move; -1 means the owner does not list this column.
    for (int i = 0; i < owner_.ColumnCount(); ++i)
        if (owner_.Columns(i) == this) return i;
    return -1;
}

void TListColumn::SetCaption(const ustring& caption) {
    caption_ = caption;
    Apply();
}

int TListColumn::Width() const {
    const int index = Index();
    if (!owner_.HandleAllocated() || index < 0) return width_;
    return static_cast<int>(owner_.Send(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(index)));
}

void TListColumn::SetWidth(int width) {
    width_ = width;
    Apply();
}

void TListColumn::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    Apply();
}

void TListColumn::SetImageIndex(int index) {
    imageIndex_ = index;
    Apply();
}

void TListColumn::Apply() const {
    const int index = Index();
    if (!owner_.HandleAllocated() || index < 0) return;
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    column.pszText = const_cast<wchar_t*>(WideText(caption_));
    column.cx = width_;
    column.fmt = alignment_ == taRightJustify ? LVCFMT_RIGHT : alignment_ == taCenter ? LVCFMT_CENTER : LVCFMT_LEFT;
    // Without LVCFMT_IMAGE in the format the header shows text alone, so a negative index means no
    // image.
    if (imageIndex_ >= 0) {
        column.mask |= LVCF_IMAGE;
        column.fmt |= LVCFMT_IMAGE;
        column.iImage = imageIndex_;
    }
    owner_.Send(LVM_SETCOLUMNW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&column));
}

} // namespace cl
