/*
 * Takes the language list from the names of the "TEXT" resources and opens each table under its
 * language's identifier.
 */
#include "scanner/messages/TPYMResLangManager.h"

#include "scanner/messages/KitTextResources.h"
#include "scanner/messages/TPYMResINIFile.h"

namespace scan {

TPYMResLangManager::TPYMResLangManager() {
    // Start calls the virtual LoadAvailableLangs, which is pure in the base class, so it has to
    // wait for this constructor.
    Start();
}

void TPYMResLangManager::LoadAvailableLangs() {
    for (const cl::ustring& name : KitTextResourceNames(u"TEXT")) {
        cl::Assert(!name.empty(), u"Text resource without a name");
        AddAvailableLang(name);
    }
}

std::unique_ptr<cl::MemIniFile> TPYMResLangManager::OpenLangFile() {
    return std::make_unique<TPYMResINIFile>(u"TEXT", LangFileNameOf(LangID()));
}

cl::ustring TPYMResLangManager::LangFileNameOf(cl::ustring_view ALangID) const {
    return cl::ustring(ALangID);
}

TPYMResLangManager& PYMLangManager() {
    static TPYMResLangManager manager;
    return manager;
}

} // namespace scan
