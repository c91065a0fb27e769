// The registry of question kinds, in the order the project loader tries them.
// Holds kind descriptors, which live as long as the program.
#pragma once

#include "questions/kinds/TZyrQKind.h"

#include <vector>

namespace qs {

class TZyrQClassList {
public:
    void Add(TZyrQClass kind) { kinds_.push_back(kind); }
    int Count() const { return static_cast<int>(kinds_.size()); }
    // An index outside the list raises EListError.
    TZyrQClass At(int index) const;

private:
    std::vector<TZyrQClass> kinds_;
};

} // namespace qs
