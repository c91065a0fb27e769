// Selects the kit's language and looks its texts up. A text may carry several
// languages at once, marked by tags ("<en>Yes<pl>Tak"; "<*>" returns to text
// shared by all); tags of languages without a table are ordinary text.
#pragma once

#include "scanner/kit/TPYMObject.h"

#include <vector>

namespace scan {

class TPYMLangManager : public TPYMObject {
    CL_CLASS(TPYMLangManager, TPYMObject)
public:
    // Lower-case identifiers of the languages that have a text table, sorted.
    const std::vector<cl::ustring>& AvailableLangs() const { return FAvailableLangs; }
    const cl::ustring& LangID() const { return FLangID; }
    virtual void SetLangID(cl::ustring_view AValue);
    const cl::ustring& PrevLangID() const { return FPrevLangID; }

    virtual void LoadAvailableLangs() = 0;
    // The language of the user's locale, or the closest one available.
    virtual void SelectSystemLang();
    virtual cl::ustring ExtractLangStr(cl::ustring_view AValue, cl::ustring_view ALangID, bool APrevLang) const;
    virtual cl::ustring ExtractStr(cl::ustring_view AValue, bool APrevLang) const;
    virtual cl::ustring FindClosestAvailable(cl::ustring_view ALangID) const;
    // Here the section must be empty: the key itself is the multilingual text.
    virtual cl::ustring GetStr(cl::ustring_view ASection, cl::ustring_view AKey, int ALinesNbr = 1,
                               bool APrevLang = false);

protected:
    // The kit's constructor, run by the concrete class once it is complete.
    void Start();
    void AddAvailableLang(cl::ustring_view ALangID);
    bool IsAvailable(cl::ustring_view ALangID) const;

private:
    std::vector<cl::ustring> FAvailableLangs;
    cl::ustring FLangID;
    cl::ustring FPrevLangID;
};

} // namespace scan
