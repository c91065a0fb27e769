// What the file dialog's Open or Save button does with the file-name box and
// the list's selection, decided without a window: stay open, close with a
// name, or first ask whether an existing file may be overwritten. The final
// name is computed once, so the question names exactly the file returned.
#pragma once

#include "classlib/core/Types.h"

#include <functional>
#include <utility>

namespace skinadapter {

struct DialogNameInput {
    bool SaveMode = false;
    bool CheckFileExists = true;
    bool OverwritePrompt = false;
    cl::ustring Folder; // the list's folder; empty outside the file system
    cl::ustring Edited; // the file-name box
    cl::ustring SelectedFile; // full name of the list's selected file, or empty
    cl::ustring FilterMask; // mask of the chosen file type
    cl::ustring DefaultExt; // without the dot
};

// Refuse: a name typed while the list shows a folder outside the file system
// (the computer, the network) has no folder to go into; the dialog stays open
// and says so, rather than return a name relative to the current folder.
// TooLong: the full name would be longer than a path the program can open
// (kMaxDialogPath characters), or one of its parts longer than a file system
// takes (kMaxNamePart); the dialog stays open and says so.
// EnterFolder: the typed text names an existing folder, which the list
// enters (FileName holds it). NoSuchFolder: the text names a folder, or a
// file in a folder, that is not there (Detail: that folder). ReservedName:
// a part of the text is a device name (Detail: the part). BadCharacters:
// the text holds characters no name can (Detail: those characters). In each
// refusal the dialog stays open and says why.
enum class NameAction {
    Stay,
    Close,
    AskOverwrite,
    Refuse,
    TooLong,
    EnterFolder,
    NoSuchFolder,
    ReservedName,
    BadCharacters
};

inline constexpr std::size_t kMaxDialogPath = 259;
inline constexpr std::size_t kMaxNamePart = 255;

struct NameDecision {
    NameDecision() = default;
    NameDecision(NameAction action, cl::ustring fileName = {}, cl::ustring detail = {})
        : Action(action), FileName(std::move(fileName)), Detail(std::move(detail)) {}

    NameAction Action = NameAction::Stay;
    cl::ustring FileName; // the name returned on Close, or after OK on AskOverwrite
    cl::ustring Detail; // what a refusal names

    bool operator==(const NameDecision&) const = default;
};

// The overwrite question is about a file of another kind than the dialog
// saves: the chosen file type's patterns do not take its name, or, under a
// type that takes any name, its extension is not the default one. Such a
// question defaults to No, so that one Enter keeps, say, a data file that a
// project was about to replace.
bool OverwritesAnotherKind(cl::ustring_view fileName, cl::ustring_view filterMask, cl::ustring_view defaultExt);

// Without `folderExists` no typed folder is checked or entered.
NameDecision DecideDialogName(const DialogNameInput& input, const std::function<bool(cl::ustring_view)>& fileExists,
                              const std::function<bool(cl::ustring_view)>& folderExists = {});

} // namespace skinadapter
