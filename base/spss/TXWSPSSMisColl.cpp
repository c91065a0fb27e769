/*
 * Keeps one list per missing-value definition: a matching list is returned, otherwise its entries
 * are built and appended here, and the caller gets a pointer it does not own.
 */
#include "base/spss/TXWSPSSMisColl.h"

#include "base/spss/TXWSPSSMisRange.h"
#include "base/spss/TXWSPSSMisValue.h"

namespace xw {

TXWSPSSMisList* TXWSPSSMisColl::MisListByValFindOrCreate(int misDefKind, std::span<const double> values) {
    for (int i = 0; i < Count(); ++i)
        if (MisListAt(i)->IsSameMis(misDefKind, values)) return MisListAt(i);
    auto list = std::make_unique<TXWSPSSMisList>();
    // Kind -3 with 1, 5, 9 gives the range 1 to 5, then the value 9; IsSameMis relies on the range
    // coming first.
    if (misDefKind == -2 || misDefKind == -3) {
        cl::Assert(values.size() >= 2, u"Missing range without its two ends");
        list->Add(std::make_unique<TXWSPSSMisRange>(values[0], values[1]));
        if (misDefKind == -3) {
            cl::Assert(values.size() >= 3, u"Missing range without its discrete value");
            list->Add(std::make_unique<TXWSPSSMisValue>(values[2]));
        }
    } else {
        for (int i = 0; i < misDefKind && static_cast<size_t>(i) < values.size(); ++i)
            list->Add(std::make_unique<TXWSPSSMisValue>(values[static_cast<size_t>(i)]));
    }
    // Taken before the move, which leaves list null.
    auto* result = list.get();
    Add(std::move(list));
    return result;
}

} // namespace xw
