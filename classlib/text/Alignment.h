// The horizontal alignment of text. Portable, so that data read on every build
// (skin elements, for one) holds it; the GUI half's controls take it as it is.
#pragma once

namespace cl {

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
using enum TAlignment;

} // namespace cl
