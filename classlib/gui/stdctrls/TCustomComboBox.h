// TCustomComboBox: a combo box over the platform's COMBOBOX class, items in
// the window (CB_* messages). Choosing an item fires OnChange and OnSelect,
// typing into the edit part OnChange; Text answers the edit part's text.
#pragma once

#include "classlib/gui/stdctrls/TCustomListBox.h"
#include "classlib/gui/stdctrls/TItemStrings.h"
#include "classlib/gui/window/Messages.h"
#include "classlib/gui/window/TControlCanvas.h"
#include "classlib/gui/window/TWinControl.h"

#include <memory>

namespace cl {

enum class TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };
using enum TComboBoxStyle;

class TCustomComboBox : public TWinControl {
    CL_CLASS(TCustomComboBox, TWinControl)
public:
    explicit TCustomComboBox(TComponent* owner = nullptr);
    ~TCustomComboBox() override;

    TItemStrings& Items() noexcept { return *items_; }
    void SetItems(const Strings& items) { items_->Assign(items); }
    TControlCanvas& Canvas() noexcept { return *canvas_; }

    TComboBoxStyle Style() const noexcept { return style_; }
    void SetStyle(TComboBoxStyle value);
    int ItemIndex();
    void SetItemIndex(int index);
    bool DroppedDown();
    void SetDroppedDown(bool value);
    int DropDownCount() const noexcept { return dropDownCount_; }
    void SetDropDownCount(int value);
    int ItemHeight() const noexcept { return itemHeight_; }
    void SetItemHeight(int value);
    bool Sorted() const noexcept { return sorted_; }
    void SetSorted(bool value);
    int MaxLength() const noexcept { return maxLength_; }
    void SetMaxLength(int value);
    int SelStart();
    int SelLength();
    void SelectAll();
    // The edit, list and button parts of the window (GetComboBoxInfo).
    bool GetComboBoxInfo(COMBOBOXINFO& info);
    HWND EditHandle();
    HWND ListHandle();

    TNotifyEvent OnChange{u"OnChange"};
    TNotifyEvent OnSelect{u"OnSelect"};
    TNotifyEvent OnDropDown{u"OnDropDown"};
    TNotifyEvent OnCloseUp{u"OnCloseUp"};
    TDrawItemEvent OnDrawItem{u"OnDrawItem"};
    TMeasureItemEvent OnMeasureItem{u"OnMeasureItem"};

    void WndProc(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateHandleDone() override;
    void DestroyWnd() override;
    void TextChanged() override;
    virtual void Change();
    virtual void Select();
    virtual void DropDown();
    virtual void CloseUp();
    virtual void DrawItem(int index, const TRect& rect, TOwnerDrawState state);
    virtual void MeasureItem(int index, int& height);

private:
    LRESULT Send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
    void HandleCommand(TMessage& m);
    // Rolls up a list the platform dropped after a refused OnDropDown.
    void RollUpRefusedDrop();
    void HandleDrawItem(TWMDrawItem message);
    void HandleMeasureItem(TWMMeasureItem message);
    void CopyWindowText();
    void ApplyDropDownHeight();

    std::unique_ptr<TItemStrings> items_;
    std::unique_ptr<TControlCanvas> canvas_;
    std::vector<ustring> savedItems_;
    std::vector<LRESULT> savedData_;
    int savedItemIndex_ = -1;
    TComboBoxStyle style_ = csDropDown;
    int dropDownCount_ = 8;
    int itemHeight_ = 16;
    bool sorted_ = false;
    int maxLength_ = 0;
    bool copyingText_ = false;
    // OnDropDown released the box or its form: the list the platform drops
    // after the notification goes up again once the message that dropped it
    // is handled, and its close-up tells nobody.
    bool dropRefused_ = false;
};

} // namespace cl
