/*
 * Provides one static object per message kind and tests kinds by following the Parent links.
 */
#include "scanner/messages/TPYMMsgKind.h"

#include "scanner/messages/TPYMResLangManager.h"

namespace scan {

bool TPYMMsgKind::InheritsFrom(const TPYMMsgKind& AKind) const {
    // Kinds are compared by address, so both sides must come from Kind(). A fatal error meets the
    // error kind on its second step.
    for (const TPYMMsgKind* kind = this; kind; kind = kind->Parent())
        if (kind == &AKind) return true;
    return false;
}

const TPYMMsgKind& TPYMMsgKind_Error::Kind() {
    static const TPYMMsgKind_Error kind;
    return kind;
}

cl::ustring TPYMMsgKind_Error::AsString() const {
    return PYMLangManager().GetStr(u"PYMMsgKind", u"Error");
}

const TPYMMsgKind& TPYMMsgKind_FatalError::Kind() {
    static const TPYMMsgKind_FatalError kind;
    return kind;
}

cl::ustring TPYMMsgKind_FatalError::AsString() const {
    return PYMLangManager().GetStr(u"PYMMsgKind", u"FatalError");
}

} // namespace scan
