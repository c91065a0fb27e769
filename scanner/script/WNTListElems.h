// The elements and lists of list values in a data script. An element owns a copy
// of the token it was read from; values leave as UTF-16 text or numbers.
#pragma once

#include "scanner/kit/PYMToken.h"
#include "scanner/kit/TPYMObjectList.h"

namespace scan {

// Keeps the token by its base type; the derived classes add no data and differ only in how they
// read it.
class TWNTListElem : public TPYMObject {
    CL_CLASS(TWNTListElem, TPYMObject)
public:
    TWNTListElem() = default;
    // Clones the token, so the element does not depend on how long the caller's token lives.
    explicit TWNTListElem(const TPYMToken& AToken) : FToken(CloneOf(AToken)) {}
    // Null for a default-constructed element. The element keeps ownership, so the pointer must not
    // outlive it or a later Copy, which replaces the token.
    const TPYMToken* Token() const { return FToken.get(); }
    void Copy(const TPYMObject& AExtObject) override;

private:
    std::unique_ptr<TPYMToken> FToken;
};

class TWNTIntegerElem : public TWNTListElem {
    CL_CLASS(TWNTIntegerElem, TWNTListElem)
public:
    using TWNTListElem::TWNTListElem;
    TWNTIntegerElem() = default;
    std::int32_t Value() const;
};

// Takes integer as well as float tokens, so a list of numbers may mix 1 and 2.5.
class TWNTNumberElem : public TWNTListElem {
    CL_CLASS(TWNTNumberElem, TWNTListElem)
public:
    using TWNTListElem::TWNTListElem;
    TWNTNumberElem() = default;
    double Value() const;
};

class TWNTIdentifierElem : public TWNTListElem {
    CL_CLASS(TWNTIdentifierElem, TWNTListElem)
public:
    using TWNTListElem::TWNTListElem;
    TWNTIdentifierElem() = default;
    // Lower case, compound parts joined by "@".
    cl::ustring Text() const;
};

class TWNTStringElem : public TWNTListElem {
    CL_CLASS(TWNTStringElem, TWNTListElem)
public:
    using TWNTListElem::TWNTListElem;
    TWNTStringElem() = default;
    cl::ustring Text() const;
};

template <class Elem>
class TWNTElemList : public TPYMObjectList {
public:
    TWNTElemList() : TPYMObjectList(true) {}
    // The cast is static and nothing here checks the type, so each item put in the list must
    // really be an Elem.
    Elem* At(int AIndex) const { return static_cast<Elem*>(Items(AIndex)); }
};

// The class info names TPYMObjectList as parent because the template between them declares none of
// its own; the other three lists do the same.
class TWNTIntegerList : public TWNTElemList<TWNTIntegerElem> {
    CL_CLASS(TWNTIntegerList, TPYMObjectList)
};

class TWNTNumberList : public TWNTElemList<TWNTNumberElem> {
    CL_CLASS(TWNTNumberList, TPYMObjectList)
};

class TWNTIdentifierList : public TWNTElemList<TWNTIdentifierElem> {
    CL_CLASS(TWNTIdentifierList, TPYMObjectList)
};

class TWNTStringList : public TWNTElemList<TWNTStringElem> {
    CL_CLASS(TWNTStringList, TPYMObjectList)
};

} // namespace scan
