/*
 * Keeps the list of registered classes and finds the one that belongs to a signature record. Lists
 * being loaded use it to choose the class of each item. Classes are held as plain descriptor
 * pointers, which the registry does not own.
 */
#include "scanner/kit/TPYMObjectClassList.h"

#include "classlib/text/StrUtils.h"

#include <algorithm>

namespace scan {

void TPYMObjectClassList::Add(TPYMObjectClass AClass) {
    // FindPYMObjectClass creates an instance of each class it tests, so a class that cannot be
    // created must not get in.
    cl::Assert(AClass != nullptr && AClass->CanCreate(), u"Only creatable classes can be registered");
    FClasses.push_back(AClass);
}

void TPYMObjectClassList::Remove(TPYMObjectClass AClass) {
    const auto at = std::find(FClasses.begin(), FClasses.end(), AClass);
    // Only the first entry goes; a class added twice stays registered once.
    if (at != FClasses.end()) FClasses.erase(at);
}

TPYMObjectClass TPYMObjectClassList::At(int AIndex) const {
    if (AIndex < 0 || AIndex >= Count())
        throw cl::EListError(u"List index out of bounds (" + cl::IntToStr(AIndex) + u")");
    return FClasses[static_cast<std::size_t>(AIndex)];
}

TPYMObjectClassList& PYMObjectClassList() {
    // Created on the first call, so code running during static initialisation can already use it.
    static TPYMObjectClassList registry;
    return registry;
}

TPYMObjectClass FindPYMObjectClass(const TLSIGVER& ARecord) {
    const TPYMObjectClassList& registry = PYMObjectClassList();
    for (int i = 0; i < registry.Count(); ++i) {
        // The signature is a class function; a throwaway instance answers it.
        if (registry.At(i)->Create<TPYMObject>()->GetClassLSIGVER() == ARecord) return registry.At(i);
    }
    return nullptr;
}

} // namespace scan
