// A question kind as a value: its KindID and the ways to make a question of it
// (empty, from a template, from the project script). Kinds are static objects
// that live as long as the program; TZyrQClass points at one.
#pragma once

#include "classlib/core/Types.h"

#include <memory>

namespace scan {
class TWNTScanner;
}
namespace xw {
class TXWSPSSVarList;
}

namespace qs {

class TZyrQ;

class TZyrQKind {
public:
    using Factory = std::unique_ptr<TZyrQ> (*)();

    TZyrQKind(const char16_t* kindID, Factory factory) : kindID_(kindID), factory_(factory) {}
    TZyrQKind(const TZyrQKind&) = delete;
    TZyrQKind& operator=(const TZyrQKind&) = delete;

    cl::ustring_view KindID() const { return kindID_; }

    // An empty question of this kind: no ID, no variables, settings zero.
    std::unique_ptr<TZyrQ> CreateWith() const;
    // A question of this kind with the template's settings but no ID and no
    // variables; a template of another kind is an assertion failure.
    std::unique_ptr<TZyrQ> CopyPrivate(const TZyrQ& templateQ) const;
    // Reads one question definition after its opening line up to its "End;",
    // finding the named variables in varList.
    std::unique_ptr<TZyrQ> LoadFromZyr(scan::TWNTScanner& scanner, xw::TXWSPSSVarList& varList) const;

private:
    const char16_t* kindID_;
    Factory factory_;
};

using TZyrQClass = const TZyrQKind*;

} // namespace qs
