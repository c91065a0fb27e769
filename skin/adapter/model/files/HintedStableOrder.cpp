#include "skin/adapter/model/files/HintedStableOrder.h"

#include <algorithm>
#include <numeric>

namespace skinadapter {

namespace {

std::vector<std::size_t> FirstOrder(std::size_t count) {
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    return order;
}

} // namespace

std::vector<std::size_t> HintedStableOrder(std::size_t count,
                                           const std::function<bool(std::size_t, std::size_t)>& cheapLess,
                                           const std::function<int(std::size_t, std::size_t)>& compare) {
    std::vector<std::size_t> order = FirstOrder(count);
    std::stable_sort(order.begin(), order.end(), cheapLess);
    // Sorted by the comparison when no neighbour stands before one it
    // should follow; the items it holds equal then stand together, and take
    // their first order among themselves.
    std::size_t runStart = 0;
    for (std::size_t i = 1; i <= count; ++i) {
        const int relation = i < count ? compare(order[i - 1], order[i]) : 1;
        if (relation == 0) continue;
        if (relation < 0 || i == count) {
            std::sort(order.begin() + static_cast<std::ptrdiff_t>(runStart),
                      order.begin() + static_cast<std::ptrdiff_t>(i));
            runStart = i;
            continue;
        }
        order = FirstOrder(count);
        std::stable_sort(order.begin(), order.end(),
                         [&compare](std::size_t a, std::size_t b) { return compare(a, b) < 0; });
        return order;
    }
    return order;
}

} // namespace skinadapter
