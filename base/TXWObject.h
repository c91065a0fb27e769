// The root of the base library's data classes: an object that can be built as a
// copy of another object of its own class. Copies are owned by whoever asks for them.
#pragma once

#include "classlib/core/Exception.h"

#include <memory>

namespace xw {

class TXWObject {
public:
    TXWObject() = default;
    virtual ~TXWObject() = default;

    // The virtual copy constructor: a new object of this object's own class,
    // made from this object as that class's Copy makes it.
    virtual std::unique_ptr<TXWObject> CopySelf() const;

    // Copy called on a class: builds a T from source, which must be a T or a
    // descendant of T (an assertion error otherwise). T's copy constructor says
    // what is copied.
    template <class T>
    static std::unique_ptr<T> Copy(const TXWObject* source) {
        auto typed = dynamic_cast<const T*>(source);
        cl::Assert(typed != nullptr, u"Copy: the source is not an object of the class being constructed");
        return std::unique_ptr<T>(new T(*typed));
    }

protected:
    TXWObject(const TXWObject&) = default;
    TXWObject& operator=(const TXWObject&) = delete;
};

} // namespace xw
