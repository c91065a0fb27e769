// The items of a list box or a combo box as a string list, kept in the
// window itself through its item messages (LB_* or CB_*, which number the
// same operations differently). The object of an item is its item data.
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "classlib/text/Strings.h"

#include <windows.h>

#include <functional>

namespace cl {

class TWinControl;

struct ItemMessages {
    UINT GetCount, GetTextLength, GetText, AddString, InsertString, DeleteString, ResetContent, GetItemData,
        SetItemData, FindStringExact, ErrorResult;
    static const ItemMessages& ListBox();
    static const ItemMessages& ComboBox();
};

class TItemStrings : public Strings {
public:
    TItemStrings(TWinControl& control, const ItemMessages& messages) : control_(control), messages_(messages) {}

    int Count() const override;
    ustring Get(int index) const override;
    void Put(int index, const ustring& text) override;
    void* Objects(int index) const override;
    void SetObjects(int index, void* object) override;
    int Add(const ustring& text) override;
    void Insert(int index, const ustring& text) override;
    void Delete(int index) override;
    void Clear() override;
    int IndexOf(ustring_view text) const override;

    // Called after the items changed (the owner keeps its selection or size).
    cl::EventHandler<void()> OnChanged{u"OnChanged"};

private:
    LRESULT Send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void CheckIndex(int index) const;
    void Changed() const;

    TWinControl& control_;
    const ItemMessages& messages_;
};

} // namespace cl
