// The kit's language manager: one text table per language, held as text
// resources of the program. The one process-wide instance is PYMLangManager().
#pragma once

#include "scanner/messages/TPYMFileLangManager.h"

namespace scan {

class TPYMResLangManager : public TPYMFileLangManager {
    CL_CLASS(TPYMResLangManager, TPYMFileLangManager)
public:
    TPYMResLangManager();

    void LoadAvailableLangs() override;

protected:
    std::unique_ptr<cl::MemIniFile> OpenLangFile() override;
    cl::ustring LangFileNameOf(cl::ustring_view ALangID) const override;
};

TPYMResLangManager& PYMLangManager();

} // namespace scan
