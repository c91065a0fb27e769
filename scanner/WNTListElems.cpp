/*
 * Gives list elements their own copy of a token and reads typed values out of it. The accessors
 * use the token without a null check, although Copy can leave an element with none.
 */
#include "scanner/WNTListElems.h"

#include "classlib/CodePage.h"

void TWNTListElem::Copy(const TPYMObject& AExtObject)
{
    TPYMObject::Copy(AExtObject);
    const auto& source = static_cast<const TWNTListElem&>(AExtObject);
    FToken = source.FToken ? CloneOf(*source.FToken) : nullptr;
}

std::int32_t TWNTIntegerElem::Value() const
{
    return static_cast<const TPYMTokenInteger*>(Token())->Value();
}

double TWNTNumberElem::Value() const
{
    // An integer token also counts as a number; anything else is taken to be a float token.
    if (Token()->InheritsFrom(TPYMTokenInteger::StaticClassInfo()))
        return static_cast<const TPYMTokenInteger*>(Token())->Value();
    return static_cast<const TPYMTokenFloat*>(Token())->Value();
}

cl::ustring TWNTIdentifierElem::Text() const
{
    return cl::CodePage::System().ToUnicode(Token()->Text());
}

cl::ustring TWNTStringElem::Text() const
{
    return cl::CodePage::System().ToUnicode(Token()->Text());
}
