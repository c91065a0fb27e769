// The window of the skinned open and save dialogs, built in code for one
// run: a tool bar with the look-in box and the Back, Up and New folder
// buttons, the folder's file list, and a bottom panel with the file-name box,
// the file-type box and the Open (or Save) and Cancel buttons. The buttons'
// rules decide the returned name once, so the save question names exactly
// the file returned.
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/views/TCustomListView.h"
#include "skin/adapter/dialogs/DialogOwnTexts.h"
#include "skin/adapter/model/dialogs/FolderHistory.h"
#include "skin/adapter/model/dialogs/NewFolderNames.h"
#include "skin/adapter/shell/ShellItemIdList.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace cl {
class TCustomImageList;
class TImageList;
class TMenuItem;
} // namespace cl

namespace skincore {
class TbsSkinData;
} // namespace skincore

namespace skincontrols {
class TbsSkinButton;
class TbsSkinEdit;
class TbsSkinMenuSpeedButton;
class TbsSkinScrollBar;
class TbsSkinPanel;
class TbsSkinSpeedButton;
class TbsSkinStdLabel;
class TbsSkinToolBar;
} // namespace skincontrols

namespace skinforms {
class TbsBusinessSkinForm;
class TbsSkinPopupMenu;
} // namespace skinforms

namespace skinadapter {

class TbsSkinFilterComboBox;
class TbsSkinShellComboBox;
class TbsSkinShellListView;

class TbsOpenDlgForm : public cl::TForm {
    CL_CLASS(TbsOpenDlgForm, cl::TForm)
public:
    // ctrlSkin: the controls' skin and the source of the texts (not owned).
    // toolBarImages: when given, the tool buttons take its images 0 to 3
    // instead of their own pictures (not owned).
    TbsOpenDlgForm(cl::TComponent* owner, bool saveMode, skincore::TbsSkinData* ctrlSkin, bool toolButtonsFlat,
                   cl::TCustomImageList* toolBarImages = nullptr);
    ~TbsOpenDlgForm() override;

    bool SaveMode() const noexcept { return saveMode_; }
    cl::ustring DefaultExt;
    bool OverwritePrompt = false;
    bool CheckFileExists = true;
    // The confirmed name after a run that closed with OK.
    cl::ustring FileName;
    // The list's folder or selection changed.
    cl::EventHandler<void()> OnFolderChange{u"OnFolderChange"};

    skinforms::TbsBusinessSkinForm* BSF = nullptr;
    skincontrols::TbsSkinToolBar* ToolPanel = nullptr;
    skincontrols::TbsSkinStdLabel* DriveLabel = nullptr;
    TbsSkinShellComboBox* ShellBox = nullptr;
    skincontrols::TbsSkinSpeedButton* BackToolButton = nullptr;
    skincontrols::TbsSkinSpeedButton* UpToolButton = nullptr;
    skincontrols::TbsSkinSpeedButton* NewFolderToolButton = nullptr;
    skincontrols::TbsSkinMenuSpeedButton* StyleToolButton = nullptr;
    skinforms::TbsSkinPopupMenu* StylePopupMenu = nullptr;
    skincontrols::TbsSkinPanel* BottomPanel = nullptr;
    skincontrols::TbsSkinPanel* FileListPanel = nullptr;
    skincontrols::TbsSkinScrollBar* FLVHScrollBar = nullptr;
    skincontrols::TbsSkinScrollBar* FLVVScrollBar = nullptr;
    TbsSkinShellListView* FileList = nullptr;
    skincontrols::TbsSkinStdLabel* OpenFileLabel = nullptr;
    skincontrols::TbsSkinStdLabel* FileTypeLabel = nullptr;
    skincontrols::TbsSkinEdit* FileNameEdit = nullptr;
    TbsSkinFilterComboBox* FilterComboBox = nullptr;
    skincontrols::TbsSkinButton* OpenButton = nullptr;
    skincontrols::TbsSkinButton* CancelButton = nullptr;

    // Shows the start folder, records it in the Back list and puts the name
    // into the file-name box.
    void Start(const cl::ustring& folder, const cl::ustring& name);
    // The smallest client size at which no control lies on another and
    // both buttons show whole.
    cl::TSize LeastClientSize() const;
    // Raises the window's least size to hold that client size in its frame;
    // a larger least size the caller gave stays.
    void KeepLeastSize();
    // The Back list's folders as paths, oldest first.
    std::vector<cl::ustring> HistoryPaths() const;

    void OpenButtonClick();
    void BackToolButtonClick();
    void UpToolButtonClick();
    void NewFolderToolButtonClick();
    // The list's view style, with only its menu item ticked.
    void SetListStyle(cl::TViewStyle style);

protected:
    void DoShow() override;
    void WndProc(cl::TMessage& message) override;
    void Notification(cl::TComponent* component, cl::TOperation operation) override;

private:
    struct HistoryFolder {
        ShellItemIdList Id;
        bool operator==(const HistoryFolder& other) const;
    };

    cl::ustring Text(cl::ustring_view key, cl::ustring_view fallback) const;
    void BuildToolBar(bool flat, cl::TCustomImageList* images);
    void BuildBottom();
    void BuildFileList();
    void BuildStyleMenu(bool flat);
    void PlaceToolBar();
    // The texts of the controls' skin's language, and the boxes placed beside
    // the labels that hold them.
    void ApplyTexts();
    void PlaceBoxes();
    skincontrols::TbsSkinSpeedButton* MakeToolButton(const char16_t* name, int image, bool flat);
    void FileListPathChanged();
    void FileListSelectionChanged();
    void EditKeyPress(char16_t& key);
    void FilterChanged();
    void Close(const cl::ustring& name);
    // Cancel is the default answer when the file is of another kind.
    bool AskOverwrite(const cl::ustring& fileName);
    // Says why the typed name is not taken; the dialog stays open.
    void Tell(DialogOwnText which);
    void Tell(const cl::ustring& text);
    void EnterTypedFolder(const cl::ustring& folder);
    cl::ustring FolderPath() const;

    bool saveMode_;
    skincore::TbsSkinData* ctrlSkin_; // not owned; forgotten when it goes
    std::unique_ptr<cl::TImageList> glyphs_;
    FolderHistory<HistoryFolder> history_;
    bool stopAddToHistory_ = false;
    std::optional<NewFolderNames> newFolderNames_;
    std::array<cl::TMenuItem*, 4> styleItems_{}; // owned by the menu
};

} // namespace skinadapter
