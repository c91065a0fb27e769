// When the project counts as changed (its unsaved-changes flag) after a command
// of the main window.
#pragma once

#include "classlib/core/Types.h"

namespace zyr {

enum class CommandOutcome {
    Started, // the empty project the window starts with
    NewClosed, // New replaced the project
    NewRefused, // New, but the user kept the old project
    OpenLoaded,
    OpenFailed, // cancelled or not loaded: a new empty project took its place
    OpenRefused, // the old project was kept
    Saved, // Save or Save as wrote the file
    SaveCancelled,
    Grouped,
    Ungrouped,
    Renamed, // a question's ID changed
    RenameKept, // the entered ID was refused or equal to the old one
};

struct QuestionRename {
    cl::ustring id;
    bool changed;
    // Why the entered ID was refused, for the user; empty when it was not.
    cl::ustring refusal;
};

class ChangedFlag {
public:
    static bool After(CommandOutcome outcome, bool before);
    // The ID a question gets from an in-place edit: the text as entered; an
    // all-blank text keeps the old ID, and so does one the NIPO DIANA text
    // cannot carry, with the reason.
    static QuestionRename Rename(const cl::ustring& oldID, const cl::ustring& enteredText);
};

} // namespace zyr
