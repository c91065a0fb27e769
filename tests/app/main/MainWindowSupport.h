// The real main window in a test process: made with settings folders of its
// own under the test's temporary folder and dialogs answered by a scripted
// host, shown, and freed at the end of the test as the program frees it.
#pragma once

#include "app/main/ZyrAppForm.h"
#include "tests/support/dialogs/ScriptedDialogHost.h"
#include "treeview/core/VTreeTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cl {
class TCustomForm;
}
namespace testing_support {
class ScreenCapture;
}
namespace qs {
class TZyrProject;
}
namespace tv {
class TVStringTree;
}

namespace mainwindow {

// A fresh folder below the test's temporary folder, in the test's own name.
std::string FreshFolder(const std::string& name);
// The clipboard's text, empty when it holds none; and a text put on it.
cl::ustring ClipboardText();
void PutClipboardText(const wchar_t* text);
// Copies a data file of the fixtures into folder; answers the copy's path.
std::string CopySavFixture(const std::string& name, const std::string& folder);
cl::ustring Wide(const std::string& text);
// The names of the caption buttons the form's skinning shows and answers on,
// separated by blanks; empty for a form without skinning.
std::string ShownCaptionButtons(const cl::TCustomForm& form);
// The window's picture shows its skin's own picture of the dialog close
// button where the form's frame laid the button: its normal or its inactive look.
bool ShowsDialogCloseButton(const testing_support::ScreenCapture& shot, const cl::TCustomForm& form);

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes and shows the window; settings come from userDir (may be made first).
    void Open();
    // Frees the window as the program does at exit.
    void Close();

    zyr::TZyrApp_Form& Form() const { return *form_; }
    qs::TZyrProject& Project() const;
    tv::TVStringTree& Tree() const;
    template <class T>
    T& Part(cl::ustring_view name) const {
        return form_->Part<T>(name);
    }
    bool Enabled(cl::ustring_view name) const;
    cl::ustring Caption(cl::ustring_view name) const;

    // Opens a data file through the open-data command.
    void OpenData(const std::string& path);
    // The root rows in order, and one column's texts of them.
    std::vector<tv::PVNode> RootRows() const;
    std::vector<cl::ustring> RootTexts(int column) const;
    // Selects exactly these rows and lets the window follow.
    void Select(const std::vector<tv::PVNode>& rows);
    // Brings the window to the front, repaints it whole and keeps its picture
    // as app/<name>.png.
    void KeepPicture(const std::string& name);

    std::string folder_;
    std::string userDir_;
    std::string programDir_;
    ScopedScriptedHost host_;

private:
    zyr::TZyrApp_Form* form_ = nullptr;
};

} // namespace mainwindow
