// The process-wide registry of kit classes that binary loading recognises by
// their signature records; the program registers none, tests may.
#pragma once

#include "scanner/kit/TPYMObject.h"

#include <vector>

namespace scan {

class TPYMObjectClassList {
public:
    void Add(TPYMObjectClass AClass);
    void Remove(TPYMObjectClass AClass);
    int Count() const { return static_cast<int>(FClasses.size()); }
    TPYMObjectClass At(int AIndex) const;

private:
    std::vector<TPYMObjectClass> FClasses;
};

TPYMObjectClassList& PYMObjectClassList();

// The first registered class whose signature record equals ARecord, or nullptr.
TPYMObjectClass FindPYMObjectClass(const TLSIGVER& ARecord);

} // namespace scan
