/*
 * Returns a kind by index, checking the range before the cast, which would turn -1 into a huge
 * position.
 */
#include "questions/kinds/TZyrQClassList.h"

#include "classlib/core/Exception.h"
#include "classlib/text/Format.h"

namespace qs {

TZyrQClass TZyrQClassList::At(int index) const {
    if (index < 0 || index >= Count()) throw cl::EListError(cl::Format(u"List index out of bounds (%d)", {index}));
    return kinds_[static_cast<size_t>(index)];
}

} // namespace qs
