// Every file dialog and message box of the project layer goes through these
// calls, which give the dialogs the program's defaults and build their filters.
// They own nothing; the dialogs come from the installed DialogHost.
#pragma once

#include "base/project/DialogHost.h"
#include "classlib/core/Types.h"

#include <vector>

namespace xw {

// True with the chosen full name in AFileName when the user confirms; otherwise
// false and AFileName unchanged. An initial folder that does not exist is not
// passed on.
bool SkinOpenDialog(cl::ustring& AFileName, cl::ustring_view ATitle, cl::ustring_view ADefaultExt,
                    cl::ustring_view AFilter, cl::ustring_view AInitialDir, bool ACheckFileExists);
// The same with the save dialog, which asks before it overwrites a file.
bool SkinSaveDialog(cl::ustring& AFileName, cl::ustring_view ATitle, cl::ustring_view ADefaultExt,
                    cl::ustring_view AFilter, cl::ustring_view AInitialDir);

// Appends "desc (mask)|mask", with a "|" before it when AFilter is not empty.
void AddDialogFilter(cl::ustring_view ADesc, cl::ustring_view AMask, cl::ustring& AFilter);
// The whole filter from parallel lists; lists of different lengths are an
// assertion failure.
void BuildDialogFilter(const std::vector<cl::ustring>& ADescs, const std::vector<cl::ustring>& AMasks,
                       cl::ustring& AFilter);

// The modal result of the button pressed.
int SkinMessageBox(const cl::ustring& AMsg, TMsgDlgType ADlgType, TMsgDlgButtons AButtons);
// The same with the button Enter answers and the focus starts on.
int SkinMessageBox(const cl::ustring& AMsg, TMsgDlgType ADlgType, TMsgDlgButtons AButtons, TMsgDlgBtn ADefault);

} // namespace xw
