// Two tables of colour names: the names of the class library's colour
// constants with their values, and the web colour names with their #RRGGBB
// text. Fixed data, portable; nothing of the program reads them.
#pragma once

#include "classlib/image/Color.h"

#include <span>

namespace nx {

struct TIdentColor {
    const char16_t* name;
    cl::TColor color;
};

struct TWebColorName {
    const char16_t* name;
    const char16_t* rgb; // "#RRGGBB", red first
};

// The class library's colour constants by name; the aliases of silver and
// gray (light and dark gray) are left out, their values being listed.
std::span<const TIdentColor> ColorConstantNames() noexcept;
// The web colour names, lower case and sorted, one spelling of "gray" each.
std::span<const TWebColorName> WebColorNames() noexcept;

} // namespace nx
