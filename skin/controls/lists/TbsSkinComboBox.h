// The skinned combo box in its fixed style: the chosen item in a box with a
// drop-down button, and a drop-down list that never takes the activation.
// A press opens the list and goes on as a drag: releasing over an item takes
// it, releasing outside after visiting the list closes without taking. The
// keys, the wheel and typed letters move the chosen item; Esc restores it.
// Its looks: a box with a button and an item area, or in the tool-button
// style one flat button with a marker; each in system colours or from the
// skin.
#pragma once

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/window/WindowProcLink.h"
#include "skin/controls/base/control/TbsSkinCustomControl.h"
#include "skin/controls/edits/TbsCustomEdit.h"
#include "skin/controls/lists/ComboBoxLooks.h"
#include "skin/controls/lists/TbsPopupListBox.h"
#include "skin/controls/model/lists/EditCompletion.h"
#include "skin/controls/model/lists/TypeToSelect.h"

namespace skincontrols {

// Fixed: the box shows the chosen item and takes the keys itself. Edit: an
// inner edit over the item area takes the typing, completed from the items.
enum class TbsComboBoxStyle { Edit, Fixed };

class TbsSkinComboBox : public TbsSkinCustomControl {
    CL_CLASS(TbsSkinComboBox, TbsSkinCustomControl)
public:
    // A press dragged above or below the open list scrolls it a row this often.
    static constexpr unsigned kAutoScrollMs = 25;
    static constexpr UINT_PTR kAutoScrollTimer = 1;

    explicit TbsSkinComboBox(cl::TComponent* owner = nullptr);
    ~TbsSkinComboBox() override;

    cl::TNotifyEvent OnChange{u"OnChange"};
    cl::TNotifyEvent OnClick{u"OnClick"};
    cl::TNotifyEvent OnDropDown{u"OnDropDown"};
    cl::TNotifyEvent OnCloseUp{u"OnCloseUp"};

    cl::TItemStrings& Items() noexcept { return list_->Items(); }
    int ItemIndex() { return list_->ItemIndex(); }
    // Fires OnClick, then OnChange.
    void SetItemIndex(int index);
    const cl::ustring& Text() const noexcept { return text_; }
    int DropDownCount() const noexcept { return dropDownCount_; }
    // Below 1 is refused.
    void SetDropDownCount(int value);
    TbsPopupListBox& List() noexcept { return *list_; }
    bool DroppedDown() const noexcept { return dropDown_; }
    void DropDown();
    // take: the list's selection becomes the item; else the old one returns.
    void CloseUp(bool take);
    // The drop-down button and the item area of the boxed look.
    cl::TRect ButtonRect() const noexcept;
    cl::TRect ItemRect() const noexcept;
    bool ToolButtonStyle() const noexcept { return toolButtonStyle_; }
    // On: the fixed style drawn as a flat button, at any size the control is
    // given (UseSkinSize off).
    void SetToolButtonStyle(bool value);
    bool UseSkinSize() const noexcept { return useSkinSize_; }
    void SetUseSkinSize(bool value);
    cl::TColor DefaultColor() const noexcept { return defaultColor_; }
    void SetDefaultColor(cl::TColor value);
    // The item the box shows: while the list is open, the one chosen before.
    int ShownIndex();

    TbsComboBoxStyle Style() const noexcept { return style_; }
    // Edit makes the inner edit (holding Text, taking the focus and the tab
    // stop); Fixed frees it.
    void SetStyle(TbsComboBoxStyle value);
    // The inner edit of the edit style; none in the fixed style.
    TbsCustomEdit* Edit() noexcept { return edit_; }
    // The edit style's edit takes numbers only (and Up, Down and the wheel
    // step through the items); a change makes the edit anew.
    bool NumEdit() const noexcept { return numEdit_; }
    void SetNumEdit(bool value);
    // Given to the inner edit.
    cl::TEditCharCase CharCase() const noexcept { return charCase_; }
    void SetCharCase(cl::TEditCharCase value);
    bool HideSelection() const noexcept { return hideSelection_; }
    void SetHideSelection(bool value);
    // The items kept in order; given to the list.
    bool Sorted();
    void SetSorted(bool value);
    // The open list scrolls sideways over its widest item; given to the list.
    bool HorizontalExtent() const noexcept { return list_->HorizontalExtent(); }
    void SetHorizontalExtent(bool value) { list_->SetHorizontalExtent(value); }
    // The open list's width; 0 takes the box's.
    int ListBoxWidth() const noexcept { return listBoxWidth_; }
    void SetListBoxWidth(int value) noexcept { listBoxWidth_ = value < 0 ? 0 : value; }
    // Each item's image, in the item area and in the list: image ImageIndex,
    // or the item's own index while ImageIndex is negative. Not owned.
    cl::TCustomImageList* Images() const noexcept { return list_->Images(); }
    void SetImages(cl::TCustomImageList* value);
    int ImageIndex() const noexcept { return list_->ImageIndex(); }
    void SetImageIndex(int value);
    // The tab stops of the items' text, in the item area and in the list.
    const std::vector<cl::ustring>& TabWidths() const noexcept { return list_->TabWidths(); }
    void SetTabWidths(std::vector<cl::ustring> lines);
    // Set: draws the content of the item area (with the shown item's index,
    // the area's size, its text room and odFocused while the box has the
    // focus), and of the list's rows.
    TbsSkinListBox::TDrawItemEvent OnComboBoxDrawItem{u"OnComboBoxDrawItem"};
    void SetOnListBoxDrawItem(TbsSkinListBox::TDrawItemEvent value) { list_->OnDrawItem = std::move(value); }
    // Typed letters build a word (fixed style) or are completed (edit style).
    bool AutoComplete() const noexcept { return autoComplete_; }
    void SetAutoComplete(bool value) noexcept;
    // The open list seen through: its alpha, faded in from 0 at each opening
    // with the animation.
    bool AlphaBlend() const noexcept { return blend_.On; }
    void SetAlphaBlend(bool value) noexcept { blend_.On = value; }
    std::uint8_t AlphaBlendValue() const noexcept { return blend_.Value; }
    void SetAlphaBlendValue(std::uint8_t value) noexcept { blend_.Value = value; }
    bool AlphaBlendAnimation() const noexcept { return blend_.Animation; }
    void SetAlphaBlendAnimation(bool value) noexcept { blend_.Animation = value; }
    // The edit's selection; 0 without an edit.
    int SelStart();
    int SelLength();

    void ChangeSkinData() override;
    void WndProc(cl::TMessage& message) override;

protected:
    bool PaintsWhenErased() const override { return true; }
    void FocusChanged(bool focused) override;
    void EnabledChanged() override;
    void DrawDefaultImage(skincore::TbsBitmap& target) override;
    void DrawSkinImage(skincore::TbsBitmap& target) override;
    bool WantsRegion() const override { return useSkinSize_; }
    void MouseEnter() override;
    void MouseLeave() override;
    void MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void MouseMove(cl::TShiftState shift, int x, int y) override;
    void MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;
    void KeyDown(WORD& key, cl::TShiftState shift) override;
    void KeyPress(char16_t& key) override;
    // The chosen item changed: fires OnChange; a descendant may pass the
    // change on first.
    virtual void Change() { cl::CallOutLast(OnChange, this); }

private:
    ComboFace Face();
    void SetButtonMouseIn(bool value);
    bool FilterListMessage(cl::TMessage& m);
    // A press on pressed elsewhere on the form closes the open list, unless
    // it was on the combo box or its list.
    void CancelModeFrom(const cl::TControl* pressed);
    // The open list stays by the box: the parent form's move, or a press on
    // its frame, closes it.
    void WatchFormMoves();
    void HoverList(cl::TPoint screen);
    // 0 off, 1 up, 2 down.
    void SetAutoScroll(int mode);
    void AutoScrollTick();
    void Wheel(int delta);
    void Step(int by);
    void TypeLetter(char16_t key);
    void CreateEdit();
    void FreeEdit();
    void PlaceEdit();
    void ApplyEditLook();
    // The box or its edit has the focus.
    bool HasFocus();
    // The text colour of a disabled box: the skin's "edit" element's disabled
    // colour, or the system's grey text without an element or such an edit.
    cl::TColor DisabledTextColor() const;
    // The edit writes in the element's hot colour while the pointer is over
    // the box or it has the focus, in the disabled colour while disabled.
    void ApplyEditColor();
    void EditMessage(cl::TMessage& m, const cl::TWndMethod& next);
    void EditKeyDown(cl::TMessage& m, const cl::TWndMethod& next);
    void EditChanged();
    // False when the change's handler freed the box.
    [[nodiscard]] bool SetEditText(const cl::ustring& text);
    // The key-up rules of the edit, by the text's character set.
    void EditKeyUp(cl::TMessage& m, const cl::TWndMethod& next);
    // The skin's resource-string character set, else the default font's.
    unsigned TextCharset();
    void CompleteEdit(unsigned key);
    // Up, Down and the wheel in the edit: the item before or after; commit:
    // it also becomes the text, else only the open list's selection moves.
    void EditStep(int by, bool commit);
    // CloseUp, false when a handler freed the box.
    [[nodiscard]] bool CloseList(bool take);
    // The chosen row becomes the item: OnClick, then OnChange.
    [[nodiscard]] bool TakeItem(int index);
    // The press-focus rule, with the edit standing for the box.
    bool PressFocusRefusedHere(UINT message);

    TbsPopupListBox* list_ = nullptr; // owned by this control
    skinmodel::TypeToSelect typeToSelect_;
    cl::ustring text_;
    int dropDownCount_ = 8;
    int oldItemIndex_ = -1;
    bool dropDown_ = false;
    bool lbDown_ = false; // the press that opened the list is still held
    bool wasInLB_ = false; // the pointer visited the list during that press
    int autoScroll_ = 0;
    bool toolButtonStyle_ = false;
    bool useSkinSize_ = true;
    cl::TColor defaultColor_ = cl::clWindow;
    bool mouseIn_ = false;
    bool buttonMouseIn_ = false;
    bool buttonDown_ = false;
    TbsComboBoxStyle style_ = TbsComboBoxStyle::Fixed;
    TbsCustomEdit* edit_ = nullptr; // a child, owned by this control
    cl::WindowProcLink editHook_;
    cl::WindowProcLink formHook_;
    skinmodel::EditCompletion completion_;
    bool autoComplete_ = true;
    bool settingEditText_ = false; // the edit's text is being set from here
    bool numEdit_ = false;
    cl::TEditCharCase charCase_ = cl::ecNormal;
    bool hideSelection_ = true;
    int listBoxWidth_ = 0;
    TbsPopupListBox::Blend blend_;
};

} // namespace skincontrols
