// Class descriptors: a name, the parent's descriptor and a factory per class.
// They stand in for class-reference values and virtual constructors: a registry
// keeps descriptors, asks InheritsFrom and creates instances through them.
#pragma once

#include "classlib/core/Exception.h"
#include "classlib/core/Types.h"

#include <memory>
#include <type_traits>

namespace cl {

class ClassInfo {
public:
    // Creates a default-constructed instance, returned as a pointer to the
    // hierarchy's root class (the class that declared itself with
    // CL_ROOT_CLASS), type-erased.
    using Factory = void* (*)();

    constexpr ClassInfo(const char16_t* name, const ClassInfo* parent, const ClassInfo* root, Factory factory)
        : name_(name), parent_(parent), root_(root ? root : this), factory_(factory) {}
    ClassInfo(const ClassInfo&) = delete;
    ClassInfo& operator=(const ClassInfo&) = delete;

    ustring_view Name() const { return name_; }
    const ClassInfo* Parent() const { return parent_; }
    bool CanCreate() const { return factory_ != nullptr; }

    // True for the class itself and for every descendant.
    bool InheritsFrom(const ClassInfo& other) const {
        for (const ClassInfo* c = this; c; c = c->parent_)
            if (c == &other) return true;
        return false;
    }

    // New instance of the described class. Root must be the hierarchy's root
    // class; EAssertionFailed for an abstract class or a wrong root.
    template <class Root>
    std::unique_ptr<Root> Create() const {
        Assert(root_ == &Root::StaticClassInfo() && factory_ != nullptr,
               u"Class cannot be created through this descriptor");
        return std::unique_ptr<Root>(static_cast<Root*>(factory_()));
    }

    template <class Class, class Root>
    static constexpr Factory FactoryFor() {
        if constexpr (std::is_default_constructible_v<Class> && !std::is_abstract_v<Class>)
            return [] { return static_cast<void*>(static_cast<Root*>(new Class())); };
        else
            return nullptr;
    }

private:
    const char16_t* name_;
    const ClassInfo* parent_;
    const ClassInfo* root_;
    Factory factory_;
};

} // namespace cl

#define CL_CLASS_NAME_LITERAL_(text) u##text

// Inside the root class of a hierarchy: StaticClassInfo(), the virtual
// ClassType() and ClassName(). The root needs a virtual destructor. Both
// macros leave the class's access at public.
#define CL_ROOT_CLASS(Class)                                                                                           \
public:                                                                                                                \
    using ClassInfoRoot = Class;                                                                                       \
    static const ::cl::ClassInfo& StaticClassInfo() {                                                                  \
        static const ::cl::ClassInfo info(CL_CLASS_NAME_LITERAL_(#Class), nullptr, nullptr,                            \
                                          ::cl::ClassInfo::FactoryFor<Class, Class>());                                \
        return info;                                                                                                   \
    }                                                                                                                  \
    virtual const ::cl::ClassInfo& ClassType() const {                                                                 \
        return StaticClassInfo();                                                                                      \
    }                                                                                                                  \
    ::cl::ustring_view ClassName() const {                                                                             \
        return ClassType().Name();                                                                                     \
    }

// Inside every class derived from a root, directly or not.
#define CL_CLASS(Class, Parent)                                                                                        \
public:                                                                                                                \
    static const ::cl::ClassInfo& StaticClassInfo() {                                                                  \
        static const ::cl::ClassInfo info(CL_CLASS_NAME_LITERAL_(#Class), &Parent::StaticClassInfo(),                  \
                                          &ClassInfoRoot::StaticClassInfo(),                                           \
                                          ::cl::ClassInfo::FactoryFor<Class, ClassInfoRoot>());                        \
        return info;                                                                                                   \
    }                                                                                                                  \
    const ::cl::ClassInfo& ClassType() const override {                                                                \
        return StaticClassInfo();                                                                                      \
    }
