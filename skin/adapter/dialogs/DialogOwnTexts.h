// The few texts of the file dialogs that the skin's table of UI strings does
// not carry, in the program's two languages. The language is the one the
// control skin's UI strings speak; without UI strings the texts are English.
#pragma once

#include "classlib/core/Types.h"

namespace skincore {
class TbsSkinData;
} // namespace skincore

namespace skinadapter {

enum class DialogOwnText {
    // A typed name while the list shows a folder outside the file system.
    NotInFileSystem,
    // The list's own menu entry that renames the item under the menu.
    Rename,
    // A typed name longer than a path the program can open.
    NameTooLong,
    // A bare name typed while the folder shown cannot be read (a drive
    // without its medium, a folder gone).
    FolderNotReady,
};

cl::ustring DialogText(DialogOwnText which, const skincore::TbsSkinData* skin);
// A new name of a row that the shell refused (taken, or holding characters
// a file name cannot have).
cl::ustring RenameRefusedText(const cl::ustring& name, const skincore::TbsSkinData* skin);

} // namespace skinadapter
