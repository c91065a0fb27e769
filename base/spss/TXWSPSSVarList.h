// Variables in dictionary order. The data file's list owns its variables; a
// question's list refers to variables the data file owns.
#pragma once

#include "base/TXWObjectList.h"
#include "base/spss/TXWSPSSVar.h"

namespace xw {

class TXWSPSSVarList : public TXWObjectList {
public:
    explicit TXWSPSSVarList(bool ownsObjects = true) : TXWObjectList(ownsObjects) {}
    TXWSPSSVarList(const TXWSPSSVarList& source) = default;
    std::unique_ptr<TXWObject> CopySelf() const override { return Copy<TXWSPSSVarList>(this); }

    TXWSPSSVar* VarAt(int index) const { return static_cast<TXWSPSSVar*>(CheckedAt(index)); }

    // Name searches start where the previous hit was and wrap around once, so
    // lookups in dictionary order cost one probe each; a miss leaves the index.
    // VarByID ignores case as the user's locale does, VarByShortID ASCII case only.
    TXWSPSSVar* VarByID(cl::ustring_view id);
    TXWSPSSVar* VarByShortID(cl::ustring_view shortID);
    // By the name the variable had before names were read by the file's
    // encoding (TXWSPSSVar::FormerID), case ignored as VarByID does.
    TXWSPSSVar* VarByFormerID(cl::ustring_view id);
    void ResetSearch() { FByIDLastIndex = 0; }
    int SearchIndex() const { return FByIDLastIndex; }

    // Removes every entry with an empty name (string continuations), last first.
    void DeleteContinuations();

    int FByIDLastIndex = 0;

private:
    template <class Match>
    TXWSPSSVar* Search(Match matches);
};

} // namespace xw
