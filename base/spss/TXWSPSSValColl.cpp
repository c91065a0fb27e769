/*
 * Returns the first list that IsSame accepts, so label case makes no difference.
 */
#include "base/spss/TXWSPSSValColl.h"

namespace xw {

int TXWSPSSValColl::AddOrReuse(std::unique_ptr<TXWSPSSValList> list) {
    for (int i = 0; i < Count(); ++i)
        if (ValListAt(i)->IsSame(*list)) return i;
    return Add(std::move(list));
}

} // namespace xw
