// Text rules of the shell layer: a display name cleaned of the question marks
// some shells put before digits, a root text made parseable, and the 64-bit
// size of find data.
#pragma once

#include "classlib/core/Types.h"

#include <cstdint>

namespace skinadapter {

// "?1?2" loses every "?"; a name not starting with "?" and a digit is kept.
cl::ustring CleanShellName(cl::ustring_view name);
// "C:" becomes "C:\"; any other text is kept. An empty text has no root and
// raises cl::EInvalidPath, so the caller keeps its old root.
cl::ustring RootTextForParsing(cl::ustring_view root);
std::int64_t FileSizeFromHalves(std::uint32_t high, std::uint32_t low) noexcept;

} // namespace skinadapter
