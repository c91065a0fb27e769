// The text types every layer of the program speaks: UTF-16 for all text the user
// sees or the program keeps, bytes for 8-bit code-page text read from or written
// to files. Only the CodePage module converts between the two.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace cl {

using ustring = std::u16string;
using ustring_view = std::u16string_view;
using astring = std::string;
using astring_view = std::string_view;

} // namespace cl
