// TCustomEdit: a single-line edit over the platform's EDIT class, so that a
// skin adapter recognises it by class. The text typed into the window is
// copied into Text on every EN_CHANGE, which also fires OnChange. Descendants
// that need EM_SETRECT add ES_MULTILINE in their CreateParams override.
#pragma once

#include "classlib/gui/stdctrls/StdControlTypes.h"
#include "classlib/gui/window/TWinControl.h"

namespace cl {

class TCustomEdit : public TWinControl {
    CL_CLASS(TCustomEdit, TWinControl)
public:
    explicit TCustomEdit(TComponent* owner = nullptr);
    ~TCustomEdit() override;

    bool Modified();
    void SetModified(bool value);
    int SelStart();
    void SetSelStart(int value);
    int SelLength();
    void SetSelLength(int value);
    ustring SelText();
    void SetSelText(const ustring& text);
    void SelectAll();
    void ClearSelection();
    void CutToClipboard();
    void CopyToClipboard();
    void PasteFromClipboard();
    void Undo();
    bool CanUndo();
    void ClearUndo();

    bool AutoSelect() const noexcept { return autoSelect_; }
    void SetAutoSelect(bool value) noexcept { autoSelect_ = value; }
    int MaxLength() const noexcept { return maxLength_; }
    void SetMaxLength(int value);
    char16_t PasswordChar() const noexcept { return passwordChar_; }
    void SetPasswordChar(char16_t value);
    TEditCharCase CharCase() const noexcept { return charCase_; }
    void SetCharCase(TEditCharCase value);
    bool OEMConvert() const noexcept { return oemConvert_; }
    void SetOEMConvert(bool value);
    bool HideSelection() const noexcept { return hideSelection_; }
    void SetHideSelection(bool value);
    TBorderStyle BorderStyle() const noexcept { return borderStyle_; }
    void SetBorderStyle(TBorderStyle value);
    bool ReadOnly() const noexcept { return readOnly_; }
    void SetReadOnly(bool value);

    bool CanAutoSize(int& newWidth, int& newHeight) override;

    TNotifyEvent OnChange{u"OnChange"};

    void WndProc(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateHandleDone() override;
    void DoEnter() override;
    void TextChanged() override;
    // The text changed, by the user or by the program.
    virtual void Change();

private:
    void HandleCommand(TMessage& m);
    LRESULT Send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
    void Selection(DWORD& start, DWORD& end);

    bool autoSelect_ = true;
    int maxLength_ = 0;
    char16_t passwordChar_ = 0;
    TEditCharCase charCase_ = ecNormal;
    bool oemConvert_ = false;
    bool hideSelection_ = true;
    TBorderStyle borderStyle_ = TBorderStyle::bsSingle;
    bool readOnly_ = false;
    bool modified_ = false; // kept while there is no window
    bool copyingText_ = false;
};

} // namespace cl
