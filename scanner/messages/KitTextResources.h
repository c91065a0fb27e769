// The kit's texts, compiled into the program as INI tables, one text resource
// per language (type "TEXT", named by the language identifier).
#pragma once

#include "classlib/core/Types.h"

#include <vector>

namespace scan {

// The names of every resource of the type, in a fixed order.
std::vector<cl::ustring> KitTextResourceNames(cl::ustring_view AResType);
// The resource's text, or nullptr when there is none of that type and name
// (names compare without regard to case).
const cl::ustring_view* FindKitTextResource(cl::ustring_view AResType, cl::ustring_view AResName);

} // namespace scan
