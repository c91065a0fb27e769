// What the file dialog's Open or Save button does with the file-name box and
// the list's selection, decided without a window: stay open, close with a
// name, or first ask whether an existing file may be overwritten. The final
// name is computed once, so the question names exactly the file returned.
#pragma once

#include "classlib/core/Types.h"

#include <functional>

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
enum class NameAction { Stay, Close, AskOverwrite, Refuse, TooLong };

inline constexpr std::size_t kMaxDialogPath = 259;
inline constexpr std::size_t kMaxNamePart = 255;

struct NameDecision {
    NameAction Action = NameAction::Stay;
    cl::ustring FileName; // the name returned on Close, or after OK on AskOverwrite

    bool operator==(const NameDecision&) const = default;
};

NameDecision DecideDialogName(const DialogNameInput& input, const std::function<bool(cl::ustring_view)>& fileExists);

} // namespace skinadapter
