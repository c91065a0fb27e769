// The skinned open dialog: a non-visual component that asks for one file name
// in a window drawn by the skin, built for each Execute and freed after it.
// FilterIndex and the window's size carry over to the next call; FileName
// keeps its old value when the user cancels.
#pragma once

#include "classlib/core/TComponent.h"

#include <functional>

namespace skincore {
class TbsSkinData;
} // namespace skincore

namespace skinadapter {

class TbsOpenDlgForm;

class TbsSkinOpenDialog : public cl::TComponent {
    CL_CLASS(TbsSkinOpenDialog, cl::TComponent)
public:
    explicit TbsSkinOpenDialog(cl::TComponent* owner = nullptr);
    ~TbsSkinOpenDialog() override;

    cl::ustring Title = u"Open file";
    cl::ustring DefaultExt; // without the dot
    cl::ustring Filter = u"All files|*.*";
    int FilterIndex = 1; // counted from 1
    cl::ustring InitialDir;
    cl::ustring FileName;
    bool CheckFileExists = true;
    bool OverwritePrompt = false;
    bool ToolButtonsTransparent = false;
    // The window's client size; 0 or less gives 450 by 290.
    int DialogWidth = 0;
    int DialogHeight = 0;

    // The window's frame skin and the controls' skin with the texts; not owned.
    skincore::TbsSkinData* SkinData() const noexcept { return skinData_; }
    void SetSkinData(skincore::TbsSkinData* value);
    skincore::TbsSkinData* CtrlSkinData() const noexcept { return ctrlSkinData_; }
    void SetCtrlSkinData(skincore::TbsSkinData* value);

    // True when the user confirmed a name, which is then in FileName.
    bool Execute();

    // Called with the window just before it runs, for tests and automation
    // that answer it.
    static inline std::function<void(TbsOpenDlgForm& form)> OnBeforeShowModal;

protected:
    void Notification(cl::TComponent* component, cl::TOperation operation) override;
    bool saveMode_ = false;

private:
    cl::ustring StartFolder() const;

    skincore::TbsSkinData* skinData_ = nullptr;
    skincore::TbsSkinData* ctrlSkinData_ = nullptr;
};

// The same window in save mode: asks before an existing file is chosen.
class TbsSkinSaveDialog : public TbsSkinOpenDialog {
    CL_CLASS(TbsSkinSaveDialog, TbsSkinOpenDialog)
public:
    explicit TbsSkinSaveDialog(cl::TComponent* owner = nullptr);
};

} // namespace skinadapter
