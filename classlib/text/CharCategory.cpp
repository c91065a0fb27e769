/*
 * Classifies code points by binary search in a sorted table of ranges, whose order is checked at
 * compile time, and recognises noncharacters by arithmetic alone. Codes that fall between the
 * ranges come out as Other.
 */
#include "classlib/text/CharCategory.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace cl {

namespace {

// Both ends belong to the range; a single code point has first equal to last.
struct CategoryRange {
    char32_t first, last;
    CharCategory category;
};

// In code order, without overlaps.
constexpr CategoryRange kCategoryRanges[] = {
    {0x0000, 0x001F, CharCategory::Control},
    {0x0020, 0x0020, CharCategory::SpaceSeparator},
    {0x007F, 0x009F, CharCategory::Control},
    {0x00A0, 0x00A0, CharCategory::SpaceSeparator},
    {0x00AD, 0x00AD, CharCategory::Format},
    {0x0600, 0x0605, CharCategory::Format},
    {0x061C, 0x061C, CharCategory::Format},
    {0x06DD, 0x06DD, CharCategory::Format},
    {0x070F, 0x070F, CharCategory::Format},
    {0x0890, 0x0891, CharCategory::Format},
    {0x08E2, 0x08E2, CharCategory::Format},
    {0x1680, 0x1680, CharCategory::SpaceSeparator},
    {0x180E, 0x180E, CharCategory::Format},
    {0x2000, 0x200A, CharCategory::SpaceSeparator},
    {0x200B, 0x200F, CharCategory::Format},
    {0x2028, 0x2028, CharCategory::LineSeparator},
    {0x2029, 0x2029, CharCategory::ParagraphSeparator},
    {0x202A, 0x202E, CharCategory::Format},
    {0x202F, 0x202F, CharCategory::SpaceSeparator},
    {0x205F, 0x205F, CharCategory::SpaceSeparator},
    {0x2060, 0x2064, CharCategory::Format},
    {0x2066, 0x206F, CharCategory::Format},
    {0x3000, 0x3000, CharCategory::SpaceSeparator},
    {0xFEFF, 0xFEFF, CharCategory::Format},
    {0xFFF9, 0xFFFB, CharCategory::Format},
    {0x110BD, 0x110BD, CharCategory::Format},
    {0x110CD, 0x110CD, CharCategory::Format},
    {0x13430, 0x1343F, CharCategory::Format},
    {0x1BCA0, 0x1BCA3, CharCategory::Format},
    {0x1D173, 0x1D17A, CharCategory::Format},
    {0xE0001, 0xE0001, CharCategory::Format},
    {0xE0020, 0xE007F, CharCategory::Format},
};

// The binary search relies on this order, so a misplaced entry stops the build. Ranges may touch
// but not share a code: 0x2028 followed by 0x2029 passes.
constexpr bool CategoryRangesInOrder() {
    for (std::size_t i = 0; i < std::size(kCategoryRanges); ++i) {
        if (kCategoryRanges[i].first > kCategoryRanges[i].last) return false;
        if (i > 0 && kCategoryRanges[i - 1].last >= kCategoryRanges[i].first) return false;
    }
    return true;
}
static_assert(CategoryRangesInOrder());

} // namespace

CharCategory CategoryOf(char32_t code) {
    // Finds the first range that starts beyond the code; only the one before it can hold the code.
    // For 0x2010 that is 0x200B to 0x200F, which ends too early, so the answer is Other.
    const auto after = std::upper_bound(std::begin(kCategoryRanges), std::end(kCategoryRanges), code,
                                        [](char32_t c, const CategoryRange& range) { return c < range.first; });
    // Keeps std::prev from stepping before the table, should its first range ever start above
    // zero.
    if (after == std::begin(kCategoryRanges)) return CharCategory::Other;
    const CategoryRange& range = *std::prev(after);
    return code <= range.last ? range.category : CharCategory::Other;
}

bool IsNoncharacter(char32_t code) {
    // The mask drops the plane and the lowest bit, so one comparison catches both endings: 0x1FFFE
    // and 0x1FFFF each give 0xFFFE. Values above 0x10FFFF are no code points and give false.
    return (code >= 0xFDD0 && code <= 0xFDEF) || (code <= 0x10FFFF && (code & 0xFFFE) == 0xFFFE);
}

} // namespace cl
