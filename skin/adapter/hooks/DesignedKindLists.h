// What the skin adapter puts into its kind lists while its form is being
// designed: the class names each kind is meant for, and the kind a form's
// component belongs to by its class.
#pragma once

#include "classlib/core/Types.h"

#include <vector>

namespace cl {
class TComponent;
} // namespace cl

namespace skinadapter {

struct KindClassNames {
    cl::ustring_view Kind;
    std::vector<cl::ustring_view> ClassNames; // lower case
};

// Every kind with a list, in the order the lists are filled.
const std::vector<KindClassNames>& DesignedKindClassNames();

// The kind whose list takes the component's name, by the first class test it
// passes; empty for a component of no listed sort.
cl::ustring_view DesignedKindOf(const cl::TComponent& component);

} // namespace skinadapter
