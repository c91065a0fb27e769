// The root of every kit class: a virtual copy (Copy fills a fresh object of the
// same class, Clone makes one through the class descriptor) and the binary
// persistence that starts with the class's 17-byte signature record.
#pragma once

#include "classlib/core/ClassInfo.h"
#include "scanner/kit/PYMKernel.h"

#include <memory>

namespace cl {
class Stream;
}

namespace scan {

class TPYMObject {
    CL_ROOT_CLASS(TPYMObject)
public:
    TPYMObject() = default;
    virtual ~TPYMObject() = default;
    TPYMObject(const TPYMObject&) = delete;
    TPYMObject& operator=(const TPYMObject&) = delete;

    // Copies AExtObject's fields into this object, which must be of AExtObject's
    // class or one of its ancestors; anything else is an assertion failure.
    // Descendants run the inherited Copy, then copy their own fields deeply.
    virtual void Copy(const TPYMObject& AExtObject);
    // Reads the object written by Save; the signature record must match.
    virtual void Load(cl::Stream& f);
    virtual TLSIGVER GetClassLSIGVER() const;
    virtual void Save(cl::Stream& f) const;

    // A new object of this object's class holding a copy of it.
    virtual std::unique_ptr<TPYMObject> Clone() const;

    bool InheritsFrom(const cl::ClassInfo& AClass) const { return ClassType().InheritsFrom(AClass); }
};

// The class-of value of the kit: a class descriptor.
using TPYMObjectClass = const cl::ClassInfo*;

// A clone typed as the class it was made from.
template <class T>
std::unique_ptr<T> CloneOf(const T& object) {
    return std::unique_ptr<T>(static_cast<T*>(object.Clone().release()));
}

// A new instance of a kit class through its descriptor; nullptr for a class
// that cannot be created or is no T.
template <class T>
std::unique_ptr<T> CreateInstanceOf(TPYMObjectClass AClass) {
    cl::Assert(AClass != nullptr && AClass->CanCreate() && AClass->InheritsFrom(T::StaticClassInfo()),
               u"Class cannot be created as requested");
    return std::unique_ptr<T>(static_cast<T*>(AClass->Create<TPYMObject>().release()));
}

} // namespace scan
