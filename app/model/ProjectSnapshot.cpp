/*
 * Copies a project's values into a plain struct in one pass, so later changes to the project do
 * not show in a snapshot already taken.
 */
#include "app/model/ProjectSnapshot.h"

#include "base/spss/TXWSPSS.h"
#include "questions/TZyrProject.h"

using qs::TZyrProject;
using qs::TZyrQList;
using xw::TXWSPSS;

namespace zyr {

ProjectSnapshot ProjectSnapshot::Of(const TZyrProject& project) {
    ProjectSnapshot snapshot;
    snapshot.projFileName = project.FProjFileName;
    snapshot.projNeedSave = project.FProjNeedSave;
    snapshot.savFileName = project.FSAVFileName;
    snapshot.savLoaded = project.FSAVLoaded;
    // Without an SPSS object the counts stay 0 and its texts empty, while savFileName and
    // savLoaded are still filled, as they come from the project itself.
    if (const TXWSPSS* spss = project.SPSS()) {
        snapshot.varsCount = spss->FSAVVarsCount;
        snapshot.recsCount = spss->FSAVRecsCount;
        snapshot.recLength = spss->FSAVRecLength;
        snapshot.savDataRel = spss->SAVDataRel();
        snapshot.codePage = spss->FDataFileCodePage;
    }
    if (const TZyrQList* questions = project.QList()) snapshot.questionCount = questions->Count();
    snapshot.droppedQuestions = project.FDroppedQuestions;
    return snapshot;
}

} // namespace zyr
