// What the main window's status texts and command states read of the current
// project, copied out so that the decisions can be made and tested without a
// project, a data file or a window.
#pragma once

#include "classlib/core/Types.h"

namespace qs {
class TZyrProject;
}

namespace zyr {

struct ProjectSnapshot {
    cl::ustring projFileName; // '' while the project has no file
    bool projNeedSave = false;
    cl::ustring savFileName; // '' while no data file is named
    bool savLoaded = false; // the last data-file load succeeded
    int varsCount = 0;
    int recsCount = 0;
    int recLength = 0; // of one record of the fixed-ASCII copy
    cl::ustring savDataRel; // release of the program that wrote the data file
    cl::ustring codePage;
    int questionCount = 0;
    // Questions another data file left without variables since the last save.
    int droppedQuestions = 0;

    static ProjectSnapshot Of(const qs::TZyrProject& project);
};

} // namespace zyr
