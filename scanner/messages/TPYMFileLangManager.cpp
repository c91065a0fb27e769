/*
 * Reads texts from the INI table of the current language, which is opened on first use and again
 * when the language's file name changes. The replaced table is kept as the previous one, and
 * APrevLang chooses between the two. Texts spread over numbered keys are put together by
 * JoinLines.
 */
#include "scanner/messages/TPYMFileLangManager.h"

#include "classlib/io/MemIniFile.h"
#include "classlib/text/StrUtils.h"
#include "scanner/kit/PYMStrings.h"

namespace scan {

TPYMFileLangManager::TPYMFileLangManager() = default;
TPYMFileLangManager::~TPYMFileLangManager() = default;

cl::MemIniFile& TPYMFileLangManager::LangFile() {
    if (LangFileOutdated()) {
        // The current table is handed over before the new one takes its place. After the first
        // opening there is still no previous table.
        FPrevLangFile = std::move(FLangFile);
        FLangFile = OpenLangFile();
    }
    return *FLangFile;
}

bool TPYMFileLangManager::LangFileOutdated() const {
    return !FLangFile || FLangFile->FileName() != LangFileNameOf(LangID());
}

const cl::MemIniFile& TPYMFileLangManager::Table(bool APrevLang) {
    if (!APrevLang) return LangFile();
    // Asking for the previous table does not check for a language change; that happens in LangFile
    // alone.
    cl::Assert(FPrevLangFile != nullptr, u"No table of the previous language");
    return *FPrevLangFile;
}

cl::ustring TPYMFileLangManager::GetStr(cl::ustring_view ASection, cl::ustring_view AKey, int ALinesNbr,
                                        bool APrevLang) {
    if (ASection.empty()) return TPYMLangManager::GetStr(ASection, AKey, ALinesNbr, APrevLang);
    const cl::MemIniFile& table = Table(APrevLang);
    const cl::ustring where = cl::Concat({u"[", ASection, u"].", AKey});
    // Missing keys are caught here, with the place named as [Section].Key, because GetStrDef below
    // would quietly return an empty text.
    if (ALinesNbr <= 1) {
        cl::Assert(table.ValueExists(ASection, AKey), where);
    } else {
        for (int line = 1; line <= ALinesNbr; ++line)
            cl::Assert(table.ValueExists(ASection, cl::ustring(AKey) + cl::IntToStr(line)), where + cl::IntToStr(line));
    }
    return GetStrDef(ASection, AKey, u"", ALinesNbr, APrevLang);
}

cl::ustring TPYMFileLangManager::JoinLines(const cl::MemIniFile& ATable, cl::ustring_view ASection,
                                           cl::ustring_view AKey, cl::ustring_view ADefault, int ALinesNbr) const {
    cl::ustring text = ReadLangValue(ATable, ASection, cl::ustring(AKey) + u"1", ADefault);
    for (int line = 2; line <= ALinesNbr; ++line) {
        // Parts "Too many" and "errors" become "Too many errors"; a part that ends in a line break
        // gets no space after it.
        if (!text.ends_with(u"\r\n")) text += u' ';
        text += ReadLangValue(ATable, ASection, cl::ustring(AKey) + cl::IntToStr(line), ADefault);
    }
    return text;
}

cl::ustring TPYMFileLangManager::GetStrDef(cl::ustring_view ASection, cl::ustring_view AKey, cl::ustring_view ADefault,
                                           int ALinesNbr, bool APrevLang) {
    const cl::MemIniFile& table = Table(APrevLang);
    if (ALinesNbr <= 1) return ReadLangValue(table, ASection, AKey, ADefault);
    return JoinLines(table, ASection, AKey, ADefault, ALinesNbr);
}

cl::ustring TPYMFileLangManager::GetStrMulti(cl::ustring_view ASection, cl::ustring_view AKey, bool APrevLang) {
    const cl::MemIniFile& table = Table(APrevLang);
    // An unnumbered key wins over numbered ones.
    if (table.ValueExists(ASection, AKey)) return ReadLangValue(table, ASection, AKey, u"");
    cl::Assert(table.ValueExists(ASection, cl::ustring(AKey) + u"1"), cl::Concat({u"[", ASection, u"].", AKey, u"1"}));
    // Counting stops at the first gap: keys ending in 1, 2 and 4 give two lines.
    int lines = 1;
    while (table.ValueExists(ASection, cl::ustring(AKey) + cl::IntToStr(lines + 1))) ++lines;
    return JoinLines(table, ASection, AKey, u"", lines);
}

bool TPYMFileLangManager::CheckStr(cl::ustring_view ASection, cl::ustring_view AKey) {
    return LangFile().ValueExists(ASection, AKey);
}

cl::ustring TPYMFileLangManager::ReadLangValue(const cl::MemIniFile& ATable, cl::ustring_view ASection,
                                               cl::ustring_view AKey, cl::ustring_view ADefault) const {
    // A table value sits on one line, so a backslash followed by "n" stands for a line break and
    // becomes CR LF, the ending JoinLines tests for.
    return ReplaceAll(ATable.ReadString(ASection, AKey, ADefault), u"\\n", u"\r\n");
}

} // namespace scan
