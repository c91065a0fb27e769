// TListColumn: one column of a list view in report style, kept in the
// window's header (LVM_*COLUMN) and re-made with the window.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/gui/stdctrls/StdControlTypes.h"

namespace cl {

class TCustomListView;

class TListColumn {
public:
    explicit TListColumn(TCustomListView& owner) : owner_(owner) {}
    TListColumn(const TListColumn&) = delete;
    TListColumn& operator=(const TListColumn&) = delete;

    int Index() const;
    const ustring& Caption() const noexcept { return caption_; }
    void SetCaption(const ustring& caption);
    // The window's width when there is one (the user may have dragged it).
    int Width() const;
    void SetWidth(int width);
    TAlignment Alignment() const noexcept { return alignment_; }
    void SetAlignment(TAlignment alignment);
    int ImageIndex() const noexcept { return imageIndex_; }
    void SetImageIndex(int index);

private:
    friend class TCustomListView;
    void Apply() const;

    TCustomListView& owner_;
    ustring caption_;
    int width_ = 50;
    TAlignment alignment_ = taLeftJustify;
    int imageIndex_ = -1;
};

} // namespace cl
