// Font styles and text alignment as skin elements hold them. The class library
// keeps these enumerations with its GUI half; builds without it get the same
// enumerations here, so skin data reads and compares alike on every build.
#pragma once

#include "classlib/core/EnumSet.h"

#if defined(_WIN32)
#include "classlib/gui/graphics/Font.h"
#include "classlib/gui/window/Control.h"
#else
namespace cl {

enum class TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = EnumSet<TFontStyle>;
using enum TFontStyle;

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
using enum TAlignment;

} // namespace cl
#endif
