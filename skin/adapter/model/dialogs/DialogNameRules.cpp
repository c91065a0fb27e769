#include "skin/adapter/model/dialogs/DialogNameRules.h"

#include "classlib/text/StrUtils.h"
#include "skin/adapter/model/dialogs/FilterEntries.h"
#include "skin/adapter/model/files/DialogPaths.h"

namespace skinadapter {

namespace {

bool HasWildcard(cl::ustring_view text) noexcept {
    return text.find_first_of(u"*?") != cl::ustring_view::npos;
}

bool HasFolderPart(cl::ustring_view text) noexcept {
    return text.find_first_of(u"\\/") != cl::ustring_view::npos || IsRootedPath(text);
}

cl::ustring TypedFileName(const DialogNameInput& input) {
    const TypedTarget target = ResolveTypedText(input.Folder, input.Edited, {});
    return CompleteFileName(target.Path, input.FilterMask, input.DefaultExt);
}

NameDecision DecideOpenName(const DialogNameInput& input, bool nameFromTheBox,
                            const std::function<bool(cl::ustring_view)>& fileExists) {
    if (nameFromTheBox && (input.Edited.empty() || HasWildcard(input.Edited))) return {};
    const cl::ustring name = nameFromTheBox ? TypedFileName(input) : input.SelectedFile;
    if (input.CheckFileExists && !fileExists(name)) return {};
    return {NameAction::Close, name};
}

NameDecision DecideSaveName(const DialogNameInput& input, const std::function<bool(cl::ustring_view)>& fileExists) {
    if (input.Edited.empty() || HasWildcard(input.Edited)) return {};
    const cl::ustring name = TypedFileName(input);
    if (input.OverwritePrompt && fileExists(name)) return {NameAction::AskOverwrite, name};
    return {NameAction::Close, name};
}

// Longer than the program's paths may be, or with a part too long for a name.
bool NameTooLong(cl::ustring_view name) noexcept {
    if (name.size() > kMaxDialogPath) return true;
    std::size_t part = 0;
    for (const char16_t c : name) {
        part = c == u'\\' || c == u'/' ? 0 : part + 1;
        if (part > kMaxNamePart) return true;
    }
    return false;
}

// "\\srv\share" as a user writes it, without the "\" the rules add; a
// drive's root keeps its "\".
cl::ustring FolderShown(const cl::ustring& folder) {
    if (folder.size() > 3 && folder.back() == u'\\') return folder.substr(0, folder.size() - 1);
    return folder;
}

// What the platform refuses in any typed name, and a typed folder: entered
// when it is there, else told; so is a file typed in a folder not there.
NameDecision CheckTypedText(const DialogNameInput& input, const std::function<bool(cl::ustring_view)>& folderExists) {
    const cl::ustring bad = CharactersNotInNames(input.Edited);
    if (!bad.empty()) return {NameAction::BadCharacters, {}, bad};
    const cl::ustring device = ReservedDeviceName(input.Edited);
    if (!device.empty()) return {NameAction::ReservedName, {}, device};
    if (!folderExists || (input.Folder.empty() && !IsRootedPath(input.Edited))) return {};
    const TypedTarget target = ResolveTypedText(input.Folder, input.Edited, folderExists);
    if (target.Kind == TypedKind::Folder) return {NameAction::EnterFolder, target.Path};
    // The name the extension rule completes is what would be returned: when a
    // folder bears it, that folder is entered as if typed whole.
    const cl::ustring completed = CompleteFileName(target.Path, input.FilterMask, input.DefaultExt);
    if (completed != target.Path && folderExists(completed)) return {NameAction::EnterFolder, completed};
    if (NamesAFolder(input.Edited)) return {NameAction::NoSuchFolder, {}, FolderShown(target.Path)};
    const cl::ustring folder = FolderPartOf(target.Path);
    if (HasFolderPart(input.Edited) && !folder.empty() && !folderExists(folder))
        return {NameAction::NoSuchFolder, {}, folder};
    return {};
}

} // namespace

NameDecision DecideDialogName(const DialogNameInput& asTyped, const std::function<bool(cl::ustring_view)>& fileExists,
                              const std::function<bool(cl::ustring_view)>& folderExists) {
    DialogNameInput input = asTyped;
    // Spaces alone name nothing, as an empty box.
    if (input.Edited.find_first_not_of(u' ') == cl::ustring::npos) input.Edited.clear();
    const bool typedName = !input.Edited.empty() && !HasWildcard(input.Edited);
    // The list's selection fills the box with its bare name; a text naming a
    // folder (a path, a drive) was typed over it and says where to go.
    const bool nameFromTheBox =
        input.SaveMode || input.SelectedFile.empty() || (typedName && HasFolderPart(input.Edited));
    if (typedName && nameFromTheBox) {
        NameDecision checked = CheckTypedText(input, folderExists);
        if (checked.Action != NameAction::Stay) return checked;
    }
    if (input.Folder.empty() && typedName && nameFromTheBox && !IsRootedPath(input.Edited))
        return {NameAction::Refuse, {}};
    NameDecision decision =
        input.SaveMode ? DecideSaveName(input, fileExists) : DecideOpenName(input, nameFromTheBox, fileExists);
    if (decision.Action != NameAction::Stay && NameTooLong(decision.FileName)) return {NameAction::TooLong, {}};
    return decision;
}

bool OverwritesAnotherKind(cl::ustring_view fileName, cl::ustring_view filterMask, cl::ustring_view defaultExt) {
    const std::size_t slash = fileName.find_last_of(u"\\/");
    const cl::ustring_view name = slash == cl::ustring_view::npos ? fileName : fileName.substr(slash + 1);
    if (!MaskExtension(filterMask).empty()) return !NameMatchesFilter(name, filterMask, false);
    if (defaultExt.empty()) return false;
    return !cl::SameText(PathExtension(name), cl::Concat({u".", defaultExt}));
}

} // namespace skinadapter
