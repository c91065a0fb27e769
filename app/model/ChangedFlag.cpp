/*
 * Decides, without touching the project, whether it counts as changed after a command and which ID
 * a question has after an edit; the caller applies both answers.
 */
#include "app/model/ChangedFlag.h"

#include "questions/diana/DianaNames.h"

#include <algorithm>

namespace zyr {

bool ChangedFlag::After(CommandOutcome outcome, bool before) {
    switch (outcome) {
    case CommandOutcome::OpenLoaded:
    case CommandOutcome::Saved:
        return false;
    case CommandOutcome::OpenRefused:
    case CommandOutcome::RenameKept:
        return before;
    case CommandOutcome::Started:
    case CommandOutcome::NewClosed:
    case CommandOutcome::NewRefused: // New marks even the kept project changed
    case CommandOutcome::OpenFailed:
    case CommandOutcome::SaveCancelled:
    case CommandOutcome::Grouped:
    case CommandOutcome::Ungrouped:
    case CommandOutcome::Renamed:
        return true;
    }
    // Reached only for a value outside the enumerators; the flag then stays as it was.
    return before;
}

QuestionRename ChangedFlag::Rename(const cl::ustring& oldID, const cl::ustring& enteredText) {
    // Control characters count as blank too, and so does an empty text, for which all_of is true.
    const bool blank = std::all_of(enteredText.begin(), enteredText.end(), [](char16_t c) { return c <= u' '; });
    if (blank || enteredText == oldID) return {oldID, false, {}};
    cl::ustring refusal = qs::DianaNames::IdProblem(enteredText);
    if (!refusal.empty()) return {oldID, false, std::move(refusal)};
    return {enteredText, true, {}};
}

} // namespace zyr
