// TOpenDialog: the platform's open-file dialog as a component: Filter
// ("description|mask|..."), FileName (the initial and the chosen name),
// Title, DefaultExt, InitialDir; Execute shows it.
#pragma once

#include "classlib/core/components/TComponent.h"

namespace cl {

class TOpenDialog : public TComponent {
    CL_CLASS(TOpenDialog, TComponent)
public:
    explicit TOpenDialog(TComponent* owner = nullptr);
    ~TOpenDialog() override;

    const ustring& Filter() const noexcept { return filter_; }
    void SetFilter(ustring filter) { filter_ = std::move(filter); }
    const ustring& FileName() const noexcept { return fileName_; }
    void SetFileName(ustring fileName) { fileName_ = std::move(fileName); }
    const ustring& Title() const noexcept { return title_; }
    void SetTitle(ustring title) { title_ = std::move(title); }
    const ustring& DefaultExt() const noexcept { return defaultExt_; }
    void SetDefaultExt(ustring ext) { defaultExt_ = std::move(ext); }
    const ustring& InitialDir() const noexcept { return initialDir_; }
    void SetInitialDir(ustring dir) { initialDir_ = std::move(dir); }
    // Only an existing file may be chosen (on by default).
    bool FileMustExist() const noexcept { return fileMustExist_; }
    void SetFileMustExist(bool value) noexcept { fileMustExist_ = value; }

    // True when the user chose a file (FileName holds it); false when cancelled.
    virtual bool Execute();

private:
    ustring filter_;
    ustring fileName_;
    ustring title_;
    ustring defaultExt_;
    ustring initialDir_;
    bool fileMustExist_ = true;
};

} // namespace cl
