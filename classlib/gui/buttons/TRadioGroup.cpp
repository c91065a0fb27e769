/*
 * Keeps one radio button for each string in items_ and tracks the checked one in itemIndex_. A
 * change of the items rebuilds the buttons; a button's click ends in ButtonClicked, which stores
 * the index and runs the group's own Click. While updating_ is set, ButtonClicked ignores what the
 * group does to its buttons.
 */
#include "classlib/gui/buttons/TRadioGroup.h"

#include "classlib/gui/buttons/TRadioButton.h"

#include <algorithm>

namespace cl {

TRadioGroup::TRadioGroup(TComponent* owner) : TGroupBox(owner) {
    items_.OnChange = [this] { RebuildButtons(); };
}

TRadioGroup::~TRadioGroup() = default;

TRadioButton* TRadioGroup::Buttons(int index) const {
    if (index < 0 || index >= static_cast<int>(buttons_.size())) return nullptr;
    return buttons_[static_cast<size_t>(index)];
}

void TRadioGroup::RebuildButtons() {
    if (IsDestroying()) return;
    const int count = items_.Count();
    // Buttons are added and removed at the end alone, so the index captured by each OnClick stays
    // equal to the button's position.
    while (static_cast<int>(buttons_.size()) > count) {
        FreeComponent(buttons_.back());
        buttons_.pop_back();
    }
    while (static_cast<int>(buttons_.size()) < count) {
        auto* button = new TRadioButton(this);
        const int index = static_cast<int>(buttons_.size());
        button->OnClick = [this, index](TObject*) { ButtonClicked(index); };
        button->SetParent(this);
        buttons_.push_back(button);
    }
    updating_ = true;
    for (int i = 0; i < count; ++i) {
        TRadioButton* button = buttons_[static_cast<size_t>(i)];
        button->SetCaption(items_.Get(i));
        button->SetClicksDisabled(true);
        // The check stays with the position, not with the text: an item inserted above the checked
        // one leaves the same index checked.
        button->SetChecked(i == itemIndex_);
        button->SetClicksDisabled(false);
    }
    updating_ = false;
    // No Click runs for this loss. Going from 5 items to 3 with index 4 checked leaves every
    // button unchecked and the index at -1.
    if (itemIndex_ >= count) itemIndex_ = -1;
    Realign();
}

void TRadioGroup::SetItemIndex(int index) {
    if (index < -1 || index >= items_.Count()) index = -1;
    if (index == itemIndex_) return;
    if (index < 0) {
        updating_ = true;
        for (TRadioButton* button : buttons_) button->SetChecked(false);
        updating_ = false;
        itemIndex_ = -1;
        // Unchecking a radio button raises no click, so the group has to run its own here.
        Click();
        return;
    }
    // itemIndex_ is not set here: the check clicks the button, and ButtonClicked then stores the
    // index and runs Click.
    buttons_[static_cast<size_t>(index)]->SetChecked(true);
}

void TRadioGroup::ButtonClicked(int index) {
    if (updating_ || !buttons_[static_cast<size_t>(index)]->Checked() || index == itemIndex_) return;
    itemIndex_ = index;
    Click();
}

void TRadioGroup::SetColumns(int value) {
    value = std::clamp(value, 1, 16);
    if (value == columns_) return;
    columns_ = value;
    Realign();
}

void TRadioGroup::AlignControls(TControl* control, TRect& rect) {
    TGroupBox::AlignControls(control, rect);
    const int count = static_cast<int>(buttons_.size());
    if (count == 0) return;
    // Rounds up. With 5 items in 2 columns, (5 + 2 - 1) / 2 gives 3 rows, so items 0 to 2 fill the
    // first column and 3 and 4 the second.
    const int rows = (count + columns_ - 1) / columns_;
    const int columnWidth = std::max((rect.Width() - 8) / columns_, 1);
    const int rowHeight = std::max(rect.Height() / rows, 1);
    for (int i = 0; i < count; ++i) {
        const int column = i / rows;
        const int row = i % rows;
        buttons_[static_cast<size_t>(i)]->SetBounds(rect.Left + 8 + column * columnWidth, rect.Top + row * rowHeight,
                                                    columnWidth - 4, std::min(rowHeight, 20));
    }
}

} // namespace cl
