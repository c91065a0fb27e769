/*
 * Copies the component's settings into an options record and runs the shared open-file dialog with
 * it.
 */
#include "classlib/gui/forms/TOpenDialog.h"

#include "classlib/gui/forms/MessageDialog.h"

namespace cl {

TOpenDialog::TOpenDialog(TComponent* owner) : TComponent(owner) {}

TOpenDialog::~TOpenDialog() = default;

bool TOpenDialog::Execute() {
    FileDialogOptions options;
    options.Title = title_;
    options.Filter = filter_;
    options.DefaultExt = defaultExt_;
    options.InitialDir = initialDir_;
    options.MustExist = fileMustExist_;
    // Working on a copy keeps the previous file name when the dialog returns false.
    ustring chosen = fileName_;
    if (!OpenFileDialog(options, chosen)) return false;
    fileName_ = std::move(chosen);
    return true;
}

} // namespace cl
