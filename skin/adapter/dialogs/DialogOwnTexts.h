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
    // Why a call of the dialog was refused: a handler run while the window
    // was prepared disabled it.
    WindowDisabled,
    // The following name what was typed: see DialogTextAbout.
    // A typed folder, or the folder of a typed file, that is not there.
    NoSuchFolder,
    // A typed name that is a device's ("con", "aux.sav").
    ReservedName,
    // Typed characters that no file name can hold.
    BadCharacters,
};

cl::ustring DialogText(DialogOwnText which, const skincore::TbsSkinData* skin);
// The text of `which` naming `subject` (a folder, a name, characters).
cl::ustring DialogTextAbout(DialogOwnText which, const cl::ustring& subject, const skincore::TbsSkinData* skin);
// A new name of a row that the shell refused (taken, or holding characters
// a file name cannot have).
cl::ustring RenameRefusedText(const cl::ustring& name, const skincore::TbsSkinData* skin);

} // namespace skinadapter
