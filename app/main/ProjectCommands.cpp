#include "app/main/ProjectCommands.h"

#include "app/main/VariableTree.h"
#include "app/main/ZyrAppForm.h"
#include "app/model/MainFormTexts.h"
#include "app/viewer/TZyrDianaForm.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "questions/TZyrProject.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"
#include "treeview/text/TVStringTree.h"

namespace zyr {

void ProjectCommands::NewProject() {
    form_.ClearVarsView();
    form_.ReplaceProject(qs::TZyrProject::New<qs::TZyrProject>());
    form_.ShowInfo();
    form_.UpdateActions();
}

bool ProjectCommands::CloseProject() {
    if (!form_.Project().CanClose()) return false;
    NewProject();
    return true;
}

void ProjectCommands::New() {
    CloseProject();
    form_.Project().FProjNeedSave = true;
    form_.ShowInfo();
}

void ProjectCommands::Open() {
    if (CloseProject()) {
        if (form_.Project().DoLoadProj(cl::ustring())) {
            form_.ShowVars();
            form_.Project().FProjNeedSave = false;
        } else {
            NewProject();
            form_.Project().FProjNeedSave = true;
        }
    }
    form_.ShowInfo();
}

void ProjectCommands::Save(bool saveAs) {
    const bool saved = form_.Project().DoSaveProj(saveAs);
    form_.Project().FProjNeedSave = !saved;
    // The dropped questions are gone from the saved file too.
    if (saved) form_.Project().FDroppedQuestions = 0;
    form_.ShowInfo();
}

void ProjectCommands::OpenData() {
    // Only a file that opened replaced the variables and rebound the
    // questions; a cancel, a failure or a refusal left the views as they were.
    ShowDataFile(form_.Project().DoLoadSAV(true));
}

void ProjectCommands::ShowDataFile(bool replaced) {
    form_.ShowInfo();
    if (replaced) {
        form_.ShowVars();
        RefreshOutputViewer();
    }
    form_.UpdateActions();
}

// A data file changed on disk is read anew before an export reads it, and the
// views show the file as it is now; one the user keeps unread stops the export.
bool ProjectCommands::DataFileCurrent() {
    const xw::DataFileCheck check = form_.Project().ReadDataFileAnewIfChanged();
    if (check != xw::DataFileCheck::Unchanged) ShowDataFile(check == xw::DataFileCheck::ReadAnew);
    return check != xw::DataFileCheck::Refused;
}

// A viewer on screen shows the questions as they are now; a hidden one is
// made afresh when it is asked for again.
void ProjectCommands::RefreshOutputViewer() {
    TZyrDiana_Form* viewer = form_.OutputViewer();
    if (viewer != nullptr && viewer->Visible()) viewer->ShowViewer();
}

void ProjectCommands::SaveDAT() {
    if (DataFileCurrent()) form_.Project().DoSaveDAT();
}

void ProjectCommands::SaveXLS() {
    if (DataFileCurrent()) form_.Project().DoSaveXLS();
}

void ProjectCommands::SaveTXT() {
    if (DataFileCurrent()) form_.Project().DoSaveTXT();
}

void ProjectCommands::SaveCopyAll(TSaveCopy_Mode mode) {
    form_.Project().QList()->SetSelectedState(true);
    RunOutput(mode, true);
}

void ProjectCommands::PopupSaveCopy(TSaveCopy_Mode mode, cl::TControl& button) {
    static constexpr MainText kBase[] = {MainText::SaveVARBase, MainText::CopyVARBase, MainText::SaveJOBBase,
                                         MainText::CopyJOBBase};
    FSCMode = mode;
    const xw::TXWLangSet lang = xw::CurrentLang;
    const cl::ustring base(MainFormTexts::Get(kBase[static_cast<int>(mode)], lang));
    form_.Part<cl::TMenuItem>(u"WHead_MenuItem")
        .SetCaption(base + cl::ustring(MainFormTexts::Get(MainText::WithHeaderSuffix, lang)));
    form_.Part<cl::TMenuItem>(u"WOHead_MenuItem")
        .SetCaption(base + cl::ustring(MainFormTexts::Get(MainText::WithoutHeaderSuffix, lang)));
    const cl::TPoint corner = button.ClientToScreen({0, button.ClientHeight()});
    form_.Part<skinforms::TbsSkinPopupMenu>(u"VARJOBSaveCopy_PopupMenu").Popup(corner.X, corner.Y);
}

void ProjectCommands::SaveCopySelected(bool addHeader) {
    qs::TZyrQList& questions = *form_.Project().QList();
    questions.SetSelectedState(false);
    for (tv::PVNode node : form_.Vars().SelectedNodes())
        if (qs::TZyrQ* question = form_.Vars().QuestionOf(node)) question->SetSelected(true);
    RunOutput(FSCMode, addHeader);
}

void ProjectCommands::RunOutput(TSaveCopy_Mode mode, bool addHeader) {
    qs::TZyrProject& project = form_.Project();
    switch (mode) {
    case TSaveCopy_Mode::sc_VARSave:
        project.DoSaveVAR(addHeader);
        break;
    case TSaveCopy_Mode::sc_VARCopy:
        project.DoCopyVAR(addHeader);
        break;
    case TSaveCopy_Mode::sc_JOBSave:
        project.DoSaveJOB(addHeader);
        break;
    case TSaveCopy_Mode::sc_JOBCopy:
        project.DoCopyJOB(addHeader);
        break;
    }
}

} // namespace zyr
