// Numbers to text and text to numbers, built on std::to_chars/from_chars so the
// same value gives the same text on every build (the C runtime's printf does
// not), with the decimal separator of CurrentFormatSettings().
#pragma once

#include "classlib/core/Types.h"
#include "classlib/text/FormatSettings.h"

#include <cstdint>

namespace cl {

enum class FloatFormat { General, Fixed };

// General form, 15 significant digits without trailing zeros: plain notation
// when the value has at most 15 integer digits and is at least 1E-5 in size
// ("0.00001", "123.456"), otherwise mantissa and exponent ("1E15", "1E-6",
// "1.5E-7"); "NAN", "INF", "-INF".
ustring FloatToStr(double value);
ustring FloatToStr(double value, const FormatSettings& settings);

// General: as FloatToStr with `precision` significant digits (1..18); `digits`
// is not used.
// Fixed: the value is first taken to `precision` significant digits (1..18),
// then rounded half away from zero to `digits` decimals (0..18). A result that
// rounds to zero has no minus sign. A value with more integer digits than
// `precision` is written in the general form instead.
ustring FloatToStrF(double value, FloatFormat format, int precision, int digits);
ustring FloatToStrF(double value, FloatFormat format, int precision, int digits, const FormatSettings& settings);

// Mask with "0" (digit), "#" (optional digit), "." (decimal separator),
// "," (thousands grouping) and literal text, e.g. "#,##0.0" or "##0.0 %".
// Text in quotes is literal; literal text before the first placeholder leads
// the number, any other follows it. The value is taken to 15 significant
// digits, then rounded half away from zero; a zero result has no minus sign.
ustring FormatFloat(ustring_view mask, double value);
ustring FormatFloat(ustring_view mask, double value, const FormatSettings& settings);

// Round to nearest, halves to even (the default floating-point rounding).
double RoundHalfEven(double value);

// a * b / c with a 64-bit intermediate, rounded to nearest with halves away from
// zero; -1 when c is 0 or the result does not fit in 32 bits.
int MulDiv(int a, int b, int c);

// Optional sign and decimal digits, or "$" and up to 8 hex digits wrapping to a
// signed 32-bit value ("$FFFFFFFF" is -1). Anything else, including values that
// do not fit in 32 bits, fails. StrToInt raises EConvertError
// "'<text>' is not a valid integer value".
bool TryStrToInt(ustring_view text, int& value);
int StrToInt(ustring_view text);
// The same for 64 bits ("$" with up to 16 hex digits).
bool TryStrToInt64(ustring_view text, std::int64_t& value);
std::int64_t StrToInt64(ustring_view text);

// Blanks (codes <= 32) around, an optional sign, digits with the decimal
// separator, an optional exponent ("E" or "e", sign, digits). StrToFloat
// raises EConvertError "'<text>' is not a valid floating point value".
bool TryStrToFloat(ustring_view text, double& value);
bool TryStrToFloat(ustring_view text, double& value, const FormatSettings& settings);
double StrToFloat(ustring_view text);

} // namespace cl
