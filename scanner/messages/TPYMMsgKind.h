// The kinds of kit messages, error and fatal error. A kind is a descriptor, never
// a message: the fatal kind counts as an error kind, so every test for errors
// also holds for fatal errors.
#pragma once

#include "classlib/core/Types.h"

namespace scan {

class TPYMMsgKind {
public:
    virtual ~TPYMMsgKind() = default;
    // The display word, from the kit's texts (section "PYMMsgKind").
    virtual cl::ustring AsString() const = 0;
    virtual cl::ustring ID() const = 0;
    virtual const TPYMMsgKind* Parent() const { return nullptr; }
    bool InheritsFrom(const TPYMMsgKind& AKind) const;
};

class TPYMMsgKind_Error : public TPYMMsgKind {
public:
    static const TPYMMsgKind& Kind();
    cl::ustring AsString() const override;
    cl::ustring ID() const override { return u"E"; }
};

class TPYMMsgKind_FatalError : public TPYMMsgKind_Error {
public:
    static const TPYMMsgKind& Kind();
    cl::ustring AsString() const override;
    cl::ustring ID() const override { return u"FE"; }
    const TPYMMsgKind* Parent() const override { return &TPYMMsgKind_Error::Kind(); }
};

// The class-of value of message kinds.
using TPYMMsgKindClass = const TPYMMsgKind*;

} // namespace scan
