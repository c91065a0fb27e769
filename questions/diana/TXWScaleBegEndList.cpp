/*
 * Looks up a collected range by linear search; both ends must match exactly.
 */
#include "questions/diana/TXWScaleBegEndList.h"

namespace qs {

TXWScaleBegEnd* TXWScaleBegEndList::GetWith(std::int32_t beg, std::int32_t end) const {
    for (int i = 0; i < Count(); ++i)
        if (RangeAt(i)->FBeg == beg && RangeAt(i)->FEnd == end) return RangeAt(i);
    return nullptr;
}

} // namespace qs
