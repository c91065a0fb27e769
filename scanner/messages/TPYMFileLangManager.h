// A language manager whose texts stand in one INI table per language: the table
// of the current language and that of the previous one stay open.
#pragma once

#include "scanner/messages/TPYMLangManager.h"

namespace cl {
class MemIniFile;
}

namespace scan {

class TPYMFileLangManager : public TPYMLangManager {
    CL_CLASS(TPYMFileLangManager, TPYMLangManager)
public:
    TPYMFileLangManager();
    ~TPYMFileLangManager() override;

    // The table of the current language, opened when the language changed.
    virtual cl::MemIniFile& LangFile();
    const cl::MemIniFile* PrevLangFile() const { return FPrevLangFile.get(); }

    // With a section: the key must exist (for several lines, every numbered key).
    cl::ustring GetStr(cl::ustring_view ASection, cl::ustring_view AKey, int ALinesNbr = 1,
                       bool APrevLang = false) override;
    // Several lines are the keys AKey1..AKeyN joined by a blank (none after a
    // line break); missing keys give ADefault.
    virtual cl::ustring GetStrDef(cl::ustring_view ASection, cl::ustring_view AKey, cl::ustring_view ADefault,
                                  int ALinesNbr = 1, bool APrevLang = false);
    // AKey itself, or the consecutive lines AKey1, AKey2, ... that exist.
    cl::ustring GetStrMulti(cl::ustring_view ASection, cl::ustring_view AKey, bool APrevLang = false);
    bool CheckStr(cl::ustring_view ASection, cl::ustring_view AKey);

protected:
    virtual std::unique_ptr<cl::MemIniFile> OpenLangFile() = 0;
    virtual cl::ustring LangFileNameOf(cl::ustring_view ALangID) const = 0;
    virtual bool LangFileOutdated() const;
    // The INI value with every "\n" (backslash, n) made a CR LF line break.
    virtual cl::ustring ReadLangValue(const cl::MemIniFile& ATable, cl::ustring_view ASection, cl::ustring_view AKey,
                                      cl::ustring_view ADefault) const;

private:
    const cl::MemIniFile& Table(bool APrevLang);
    cl::ustring JoinLines(const cl::MemIniFile& ATable, cl::ustring_view ASection, cl::ustring_view AKey,
                          cl::ustring_view ADefault, int ALinesNbr) const;

    std::unique_ptr<cl::MemIniFile> FLangFile;
    std::unique_ptr<cl::MemIniFile> FPrevLangFile;
};

} // namespace scan
