/*
 * Copies list elements and turns their tokens into values. Each accessor asserts on the token
 * before it reads it, so an element built without one can be created and copied but has no value
 * to give.
 */
#include "scanner/script/WNTListElems.h"

#include "classlib/text/CodePage.h"

namespace scan {

void TWNTListElem::Copy(const TPYMObject& AExtObject) {
    TPYMObject::Copy(AExtObject);
    const auto& source = static_cast<const TWNTListElem&>(AExtObject);
    // Cloning keeps the two elements independent, and a source without a token clears the one held
    // here.
    FToken = source.FToken ? CloneOf(*source.FToken) : nullptr;
}

std::int32_t TWNTIntegerElem::Value() const {
    cl::Assert(Token() && Token()->InheritsFrom(TPYMTokenInteger::StaticClassInfo()),
               u"Integer element without an integer");
    return static_cast<const TPYMTokenInteger*>(Token())->Value();
}

double TWNTNumberElem::Value() const {
    cl::Assert(Token() && Token()->InheritsFrom(TPYMTokenNumber::StaticClassInfo()),
               u"Number element without a number");
    // An integer token is accepted as a number and converted, 5 giving 5.0; any other number token
    // is taken to be a float one.
    if (Token()->InheritsFrom(TPYMTokenInteger::StaticClassInfo()))
        return static_cast<const TPYMTokenInteger*>(Token())->Value();
    return static_cast<const TPYMTokenFloat*>(Token())->Value();
}

cl::ustring TWNTIdentifierElem::Text() const {
    cl::Assert(Token() != nullptr, u"Element without a token");
    return cl::CodePage::System().ToUnicode(Token()->Text());
}

cl::ustring TWNTStringElem::Text() const {
    cl::Assert(Token() != nullptr, u"Element without a token");
    return cl::CodePage::System().ToUnicode(Token()->Text());
}

} // namespace scan
