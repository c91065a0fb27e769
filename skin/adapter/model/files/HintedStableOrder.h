// The order a stable sort by a costly comparison gives, found with few calls
// of it: the items are first sorted by a cheap key expected to agree with the
// comparison, and the result is checked pair by pair of neighbours. Items the
// comparison holds equal keep the order they came in; where the key
// disagrees with the comparison anywhere, the items are sorted by the
// comparison itself after all. The comparison must be a strict weak order
// (as for any sort).
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace skinadapter {

// Indices 0 .. count - 1 in the order found. `cheapLess(a, b)`: a's key
// before b's; `compare(a, b)`: < 0, 0 or > 0.
std::vector<std::size_t> HintedStableOrder(std::size_t count,
                                           const std::function<bool(std::size_t, std::size_t)>& cheapLess,
                                           const std::function<int(std::size_t, std::size_t)>& compare);

} // namespace skinadapter
