/*
 * Upper-cases names both when storing and when looking up, so letter case never separates two of
 * them. The tail numbers are kept apart: adding a name moves none, and noting a tail adds no name.
 */
#include "questions/diana/DefinedNameSet.h"

#include "classlib/text/StrUtils.h"
#include "questions/TZyrQList.h"
#include "questions/kinds/TZyrQScale.h"

namespace qs {

DefinedNameSet::DefinedNameSet(const TZyrQList& questions) {
    for (int i = 0; i < questions.Count(); ++i) Add(*questions.QAt(i));
}

void DefinedNameSet::Add(const TZyrQ& question) {
    if (const auto* scale = dynamic_cast<const TZyrQScale*>(&question))
        names_.insert(cl::AnsiUpperCase(scale->TechnicalName()));
    for (const cl::ustring& name : question.DefinedNames()) names_.insert(cl::AnsiUpperCase(name));
}

bool DefinedNameSet::Holds(cl::ustring_view name) const {
    return names_.contains(cl::AnsiUpperCase(name));
}

void DefinedNameSet::Clear() {
    names_.clear();
    nextTail_.clear();
}

int DefinedNameSet::FirstTailToTry(const cl::ustring& base) const {
    const auto found = nextTail_.find(cl::AnsiUpperCase(base));
    return found == nextTail_.end() ? 1 : found->second;
}

void DefinedNameSet::NoteTailTaken(const cl::ustring& base, int number) {
    int& next = nextTail_[cl::AnsiUpperCase(base)];
    // A new base starts at 0 and the number only rises: noting 3 and then 1 leaves 4.
    if (next <= number) next = number + 1;
}

} // namespace qs
