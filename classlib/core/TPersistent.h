// The root of the class library's object hierarchy for objects that copy their
// state from one another (fonts, collections, components). Assign asks the
// source to copy itself when the target does not know the source's class.
#pragma once

#include "classlib/core/ClassInfo.h"
#include "classlib/core/Exception.h"

namespace cl {

class TPersistent {
    CL_ROOT_CLASS(TPersistent)
public:
    TPersistent() = default;
    TPersistent(const TPersistent&) = delete;
    TPersistent& operator=(const TPersistent&) = delete;
    virtual ~TPersistent() = default;

    // Copies source into this object; EConvertError when neither side knows
    // the other's class.
    virtual void Assign(const TPersistent* source);

    // The object that owns this one for naming and notification (a
    // collection's owner, a component's owner); nullptr by default.
    virtual TPersistent* GetOwner() const { return nullptr; }

protected:
    // Copies this object into dest; the fall-back of Assign.
    virtual void AssignTo(TPersistent* dest) const;
};

// The sender of events: any object of the hierarchy.
using TObject = TPersistent;

} // namespace cl
