/*
 * Reads tab positions from text lines, giving one number for each line it reads.
 */
#include "skin/controls/model/lists/TabStops.h"

#include "classlib/text/Numbers.h"

#include <algorithm>

namespace skinmodel {

namespace {

constexpr std::size_t kMaxTabStops = 10;

int TabStopOf(const cl::ustring& line) {
    // Also turns away signs and spaces, so "-5" gives 0.
    if (line.empty() || !std::all_of(line.begin(), line.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; }))
        return 0;
    int value = 0;
    return cl::TryStrToInt(line, value) ? value : 0;
}

} // namespace

std::vector<int> ParseTabStops(const std::vector<cl::ustring>& lines) {
    std::vector<int> stops;
    const std::size_t count = std::min(lines.size(), kMaxTabStops);
    // A bad line keeps its place: "40", "x", "120" give 40, 0, 120.
    for (std::size_t i = 0; i < count; ++i) stops.push_back(TabStopOf(lines[i]));
    return stops;
}

} // namespace skinmodel
