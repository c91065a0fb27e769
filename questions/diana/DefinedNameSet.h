// The names the variables text of some questions defines, the letter case
// aside as NIPO DIANA reads them: an ID the program proposes for another
// question repeats none of them. Holds copies of the names, not the questions.
#pragma once

#include "classlib/core/Types.h"

#include <unordered_map>
#include <unordered_set>

namespace qs {

class TZyrQ;
class TZyrQList;

class DefinedNameSet {
public:
    DefinedNameSet() = default;
    // Every question's names, selected or not: a question left out of one
    // text is in the next.
    explicit DefinedNameSet(const TZyrQList& questions);

    // The question's names, and the scale range its header defines.
    void Add(const TZyrQ& question);
    bool Holds(cl::ustring_view name) const;
    bool Empty() const { return names_.empty(); }
    void Clear();

    // The first numbered tail worth trying for an ID made from base: the
    // ones before it went to questions proposed earlier, so that a hundred
    // questions of one base do not each try every tail from the first.
    int FirstTailToTry(const cl::ustring& base) const;
    void NoteTailTaken(const cl::ustring& base, int number);

private:
    std::unordered_set<cl::ustring> names_; // upper-cased
    std::unordered_map<cl::ustring, int> nextTail_;
};

} // namespace qs
