// The shape the program's small modal dialogs share: a skinned tool window
// with only a close button, centred on the main window, its two skins loaded
// from the stored packages the main window published, and helpers that make its
// named controls from short argument lists. The dialog owns every control as
// a component; its handlers keep typed members of the controls they read,
// while scripts and tests find them by name.
#pragma once

#include "app/main/MainFormControls.h"
#include "base/XWLang.h"
#include "classlib/gui/forms/TCustomForm.h"

namespace cl {
class TMemo;
}
namespace skincontrols {
class TbsSkinButton;
class TbsSkinComboBox;
class TbsSkinNumericEdit;
class TbsSkinSpinEdit;
class TbsSkinStdLabel;
} // namespace skincontrols

namespace zyr {

// A text in the two languages of the program, chosen by the current one.
struct DialogText {
    const char16_t* component; // nullptr for the form's caption
    const char16_t* polish;
    const char16_t* english;
};

class ToolDialog : public cl::TForm {
    CL_CLASS(ToolDialog, cl::TForm)
public:
    // The owned component of that name as T, as scripts and tests name it;
    // raises when there is none.
    template <class T>
    T& Part(cl::ustring_view name) const {
        return dynamic_cast<T&>(PartByName(name));
    }

protected:
    // Starts loading: the form, its skins and its skinning component; the
    // dialog then makes its controls and calls Loaded().
    ToolDialog(cl::TComponent* owner, const char16_t* name, int width, int height);

    // The dialog's skin (bsSkinData4); nullptr without published packages,
    // which gives the default look.
    skincore::TbsSkinData* DialogSkin() const { return dialogSkin_; }
    Place In(cl::TWinControl& parent) { return {*this, parent}; }

    skincontrols::TbsSkinPanel& MakeGroup(cl::TWinControl& parent, const char16_t* name, Box box,
                                          cl::TAlign align = cl::alNone);
    skincontrols::TbsSkinPanel& MakePanel(cl::TWinControl& parent, const char16_t* name, Box box,
                                          cl::TAlign align = cl::alNone);
    skincontrols::TbsSkinButton& MakeButton(cl::TWinControl& parent, const char16_t* name, Box box,
                                            cl::TModalResult result, cl::TAlign align = cl::alNone);
    skincontrols::TbsSkinStdLabel& MakeText(cl::TWinControl& parent, const char16_t* name, Box box,
                                            cl::TAlignment alignment = cl::taLeftJustify);
    skincontrols::TbsSkinSpinEdit& MakeSpin(cl::TWinControl& parent, const char16_t* name, Box box, double value);
    skincontrols::TbsSkinNumericEdit& MakeNumeric(cl::TWinControl& parent, const char16_t* name, Box box, double value);
    skincontrols::TbsSkinComboBox& MakeCombo(cl::TWinControl& parent, const char16_t* name, Box box);
    // The accept and cancel pair on a bottom panel of the given group; the
    // accept button.
    skincontrols::TbsSkinButton& MakeAcceptCancel(cl::TWinControl& group, std::function<void()> onAccept);
    // Preview_Group over the rest of the form with the read-only Preview_Memo,
    // which takes the focus when the dialog shows.
    void MakePreview();
    void ShowPreview(const cl::ustring& text);

    // Each component's caption (or hint, for hint rows) in the current language.
    void ApplyTexts(std::initializer_list<DialogText> captions, std::initializer_list<DialogText> hints = {});

private:
    cl::TComponent& PartByName(cl::ustring_view name) const;

    skincore::TbsSkinData* dialogSkin_ = nullptr; // owned as a component
    cl::TMemo* preview_ = nullptr; // owned as a component; made by MakePreview
};

} // namespace zyr
