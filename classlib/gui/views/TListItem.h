// TListItem: one row of a list view. Its texts and images live here and the
// window asks for them when it draws (LPSTR_TEXTCALLBACK); its selection,
// focus and check mark live in the window.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/geometry/Geometry.h"
#include "classlib/text/StringList.h"

#include <windows.h>

#include <vector>

namespace cl {

class TCustomListView;

enum class TDisplayCode { drBounds, drIcon, drLabel, drSelectBounds };
using enum TDisplayCode;

class TListItem {
public:
    explicit TListItem(TCustomListView& owner) : owner_(owner) {}
    TListItem(const TListItem&) = delete;
    TListItem& operator=(const TListItem&) = delete;

    TCustomListView& ListView() const noexcept { return owner_; }
    // The row number, -1 for an item not in the list (an owner-data scratch item).
    int Index() const;

    const ustring& Caption() const noexcept { return caption_; }
    void SetCaption(const ustring& caption);
    // The texts of the columns after the first.
    StringList& SubItems() noexcept { return subItems_; }
    const StringList& SubItems() const noexcept { return subItems_; }
    int ImageIndex() const noexcept { return imageIndex_; }
    void SetImageIndex(int index);
    // The image beside a sub-item's text, -1 for none.
    int SubItemImages(int subItem) const;
    void SetSubItemImages(int subItem, int image);
    void* Data() const noexcept { return data_; }
    void SetData(void* data) noexcept { data_ = data; }

    bool Checked() const;
    void SetChecked(bool value);
    bool Selected() const;
    void SetSelected(bool value);
    bool Focused() const;
    void SetFocused(bool value);
    TRect DisplayRect(TDisplayCode code) const;
    // Redraws the row (after its texts changed).
    void Update() const;
    void MakeVisible(bool partialOK) const;

private:
    friend class TCustomListView;
    void SetState(UINT state, UINT mask) const;
    bool HasState(UINT mask) const;

    TCustomListView& owner_;
    int index_ = -1; // kept by the list view
    ustring caption_;
    StringList subItems_;
    std::vector<int> subItemImages_;
    int imageIndex_ = -1;
    void* data_ = nullptr; // not owned
};

} // namespace cl
