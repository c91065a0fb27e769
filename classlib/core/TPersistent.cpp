/*
 * Default copying in two steps: Assign hands over to the source's AssignTo, which throws unless a
 * descendant overrides it.
 */
#include "classlib/core/TPersistent.h"

namespace cl {

void TPersistent::Assign(const TPersistent* source) {
    if (!source) throw EConvertError(u"Cannot assign a nil to a " + ustring(ClassName()));
    source->AssignTo(this);
}

void TPersistent::AssignTo(TPersistent* dest) const {
    const ustring to = dest ? ustring(dest->ClassName()) : ustring(u"nil");
    throw EConvertError(u"Cannot assign a " + ustring(ClassName()) + u" to a " + to);
}

} // namespace cl
