// The styles a font can carry. Portable, so that data read on every build
// (skin elements, for one) holds them; the GUI half's fonts take them as they are.
#pragma once

#include "classlib/core/EnumSet.h"

namespace cl {

enum class TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = EnumSet<TFontStyle>;
using enum TFontStyle;

} // namespace cl
