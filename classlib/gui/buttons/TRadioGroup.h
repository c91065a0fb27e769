// TRadioGroup: a group box with one radio button per item, laid out in
// Columns (each column filled top to bottom). ItemIndex is the checked one;
// a change by the user or from code fires OnClick.
#pragma once

#include "classlib/gui/buttons/TGroupBox.h"
#include "classlib/text/StringList.h"

#include <vector>

namespace cl {

class TRadioButton;

class TRadioGroup : public TGroupBox {
    CL_CLASS(TRadioGroup, TGroupBox)
public:
    explicit TRadioGroup(TComponent* owner = nullptr);
    ~TRadioGroup() override;

    StringList& Items() noexcept { return items_; }
    int ItemIndex() const noexcept { return itemIndex_; }
    void SetItemIndex(int index);
    int Columns() const noexcept { return columns_; }
    void SetColumns(int value);
    // The button of an item (nullptr for a bad index).
    TRadioButton* Buttons(int index) const;

protected:
    void AlignControls(TControl* control, TRect& rect) override;

private:
    void RebuildButtons();
    void ButtonClicked(int index);

    StringList items_;
    std::vector<TRadioButton*> buttons_; // owned by this group as their owner
    int itemIndex_ = -1;
    int columns_ = 1;
    bool updating_ = false;
};

} // namespace cl
