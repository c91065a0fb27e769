/*
 * Throws the one index error that the list templates and TCollection share.
 */
#include "classlib/core/collections/ObjectList.h"

#include "classlib/text/StrUtils.h"

namespace cl {

void RaiseListIndexError(int index) {
    throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
}

} // namespace cl
