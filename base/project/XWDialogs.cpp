/*
 * Turns the callers' arguments into a request or a message call for the host that
 * CurrentDialogHost gives at that moment. Both file dialogs build their request in MakeRequest and
 * hand back a name only after the host confirms. Their filter string can be put together with
 * AddDialogFilter, one pair at a time, or from whole lists with BuildDialogFilter.
 */
#include "base/project/XWDialogs.h"

#include "classlib/core/Exception.h"
#include "classlib/io/Paths.h"

namespace xw {

namespace {

FileDialogRequest MakeRequest(cl::ustring_view title, cl::ustring_view defaultExt, cl::ustring_view filter,
                              cl::ustring_view initialDir) {
    FileDialogRequest request;
    request.Title = cl::ustring(title);
    request.DefaultExt = cl::ustring(defaultExt);
    request.Filter = cl::ustring(filter);
    if (!initialDir.empty() && cl::DirectoryExists(initialDir)) request.InitialDir = cl::ustring(initialDir);
    return request;
}

} // namespace

bool SkinOpenDialog(cl::ustring& AFileName, cl::ustring_view ATitle, cl::ustring_view ADefaultExt,
                    cl::ustring_view AFilter, cl::ustring_view AInitialDir, bool ACheckFileExists) {
    FileDialogRequest request = MakeRequest(ATitle, ADefaultExt, AFilter, AInitialDir);
    request.CheckFileExists = ACheckFileExists;
    // The host fills a local, so AFileName keeps its value on cancel whatever the host wrote.
    cl::ustring chosen;
    if (!CurrentDialogHost().AskOpenFile(request, chosen)) return false;
    AFileName = std::move(chosen);
    return true;
}

bool SkinSaveDialog(cl::ustring& AFileName, cl::ustring_view ATitle, cl::ustring_view ADefaultExt,
                    cl::ustring_view AFilter, cl::ustring_view AInitialDir) {
    const FileDialogRequest request = MakeRequest(ATitle, ADefaultExt, AFilter, AInitialDir);
    cl::ustring chosen;
    if (!CurrentDialogHost().AskSaveFile(request, chosen)) return false;
    AFileName = std::move(chosen);
    return true;
}

void AddDialogFilter(cl::ustring_view ADesc, cl::ustring_view AMask, cl::ustring& AFilter) {
    if (!AFilter.empty()) AFilter += u'|';
    // "Text" with "*.txt" gives "Text (*.txt)|*.txt"; adding "All" with "*.*" then appends "|All
    // (*.*)|*.*".
    AFilter.append(ADesc).append(u" (").append(AMask).append(u")|").append(AMask);
}

void BuildDialogFilter(const std::vector<cl::ustring>& ADescs, const std::vector<cl::ustring>& AMasks,
                       cl::ustring& AFilter) {
    cl::Assert(ADescs.size() == AMasks.size());
    // Drops what the caller passed in, so the first pair gets no leading bar; two empty lists
    // leave an empty filter.
    AFilter.clear();
    for (std::size_t i = 0; i < ADescs.size(); ++i) AddDialogFilter(ADescs[i], AMasks[i], AFilter);
}

int SkinMessageBox(const cl::ustring& AMsg, TMsgDlgType ADlgType, TMsgDlgButtons AButtons) {
    return CurrentDialogHost().ShowMessage(AMsg, ADlgType, AButtons);
}

// Uses a separate host call; the overload without ADefault leaves the default button to the host.
int SkinMessageBox(const cl::ustring& AMsg, TMsgDlgType ADlgType, TMsgDlgButtons AButtons, TMsgDlgBtn ADefault) {
    return CurrentDialogHost().ShowMessageWithDefault(AMsg, ADlgType, AButtons, ADefault);
}

} // namespace xw
