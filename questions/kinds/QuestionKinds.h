// The process-wide objects of the question model: the registry of the six kinds
// (Single, Scale, Mean, MultiDich, MultiCode, Text), the variables selected in
// the main window's tree with the names the project's questions define, and the
// preview questions the definition dialogs show.
// Each is created on first use and lives until the program ends.
#pragma once

#include "questions/TZyrQList.h"
#include "questions/kinds/TZyrQClassList.h"
#include "questions/kinds/TZyrQMean.h"
#include "questions/kinds/TZyrQMultiCode.h"
#include "questions/kinds/TZyrQMultiDich.h"
#include "questions/kinds/TZyrQScale.h"
#include "questions/kinds/TZyrQSingle.h"
#include "questions/kinds/TZyrQText.h"

namespace qs {

const TZyrQClassList& QClassList();
// Owns the preview questions; they refer to the variables of SelectedVarList.
TZyrQList& PreviewQList();
// Refers to the selected variables; the main window fills and empties it.
xw::TXWSPSSVarList& SelectedVarList();
// The names the project's questions define; the main window fills it with
// SelectedVarList and empties it with it.
DefinedNameSet& ProjectNamesForPreview();

// Refills PreviewQList with selected questions of the kind over SelectedVarList:
// one per variable, or with group one per count consecutive variables (all of
// them when count is 0), with the IDs the project would give them, apart from
// ProjectNamesForPreview. A count that does not divide the selection is an
// assertion failure.
void BuildPreviewList(TZyrQClass kind, bool group, int count);

} // namespace qs
