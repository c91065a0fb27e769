// The inner edit of the spin edit: a number field that refuses other
// characters with a beep and turns the Up and Down keys and the wheel into
// two events, also while typing is switched off.
#pragma once

#include "skin/controls/edits/TbsCustomEdit.h"

namespace skincontrols {

class TbsSkinNumEdit : public TbsCustomEdit {
    CL_CLASS(TbsSkinNumEdit, TbsCustomEdit)
public:
    explicit TbsSkinNumEdit(cl::TComponent* owner = nullptr);

    cl::TNotifyEvent OnUpClick{u"OnUpClick"};
    cl::TNotifyEvent OnDownClick{u"OnDownClick"};

    // The locale's decimal separator may be typed.
    bool Float = false;
    bool EditorEnabled() const noexcept { return editorEnabled_; }
    void SetEditorEnabled(bool value) noexcept { editorEnabled_ = value; }

    bool CharAllowed(char16_t key);

    void WndProc(cl::TMessage& message) override;

protected:
    void KeyDown(WORD& key, cl::TShiftState shift) override;
    void KeyPress(char16_t& key) override;

private:
    bool editorEnabled_ = true;
};

} // namespace skincontrols
