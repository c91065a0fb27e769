// The status texts of the main window's project and data groups, made from a
// project snapshot in one language.
#pragma once

#include "app/model/ProjectSnapshot.h"
#include "base/XWLang.h"

namespace zyr {

struct StatusTexts {
    cl::ustring zyrGroup; // caption of the project group
    cl::ustring zyrInfo; // the project's state
    cl::ustring spsGroup; // caption of the data group
    cl::ustring savInfo; // two lines about the data file
    cl::ustring nLabel; // the number of records above the frequencies

    bool operator==(const StatusTexts&) const = default;

    // Polish for ls_PL, English otherwise; file names are shown without folders.
    static StatusTexts ShowInfo(const ProjectSnapshot& project, xw::TXWLangSet lang);
};

} // namespace zyr
