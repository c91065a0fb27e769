// The thickness of the layered border outside a form on each side.
#pragma once

namespace skinframe {

struct BorderSizes {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool operator==(const BorderSizes&) const = default;
};

} // namespace skinframe
