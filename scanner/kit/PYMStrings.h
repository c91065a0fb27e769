// The kit's string helpers: small, exact (case-sensitive, code unit by code unit)
// operations on UTF-16 text, shared by the kit and by the path, data-file and
// question-text code above it. Positions are 1-based.
#pragma once

#include "classlib/core/Types.h"
#include "scanner/kit/PYMKernel.h"

#include <cstdint>

namespace scan {

void AppendStr(cl::ustring& S, cl::ustring_view Str);
void AppendLine(cl::ustring& S, cl::ustring_view Str);
cl::ustring SlashesToBackslashes(cl::ustring_view S);
cl::ustring TrimRightSet(cl::ustring_view S, const TPYMCharSet& Chars);
cl::ustring StripLeading(cl::ustring_view Text, cl::ustring_view Prefix);
cl::ustring StripTrailing(cl::ustring_view Text, cl::ustring_view Suffix);
cl::ustring ReplaceChar(cl::ustring_view S, char16_t A, char16_t B);
// Raises cl::EAssertionFailed for an empty Old.
cl::ustring ReplaceAll(cl::ustring_view S, cl::ustring_view Old, cl::ustring_view New);
cl::ustring CommonPrefix(cl::ustring_view A, cl::ustring_view B);
cl::ustring LeftChars(cl::ustring_view S, int N);
cl::ustring RightChars(cl::ustring_view S, int N);
cl::ustring RightCharsRaw(cl::ustring_view S, int N);
// S is taken by value, so the caller may pass the same variable as S and Right.
void SplitAtSep(cl::ustring S, cl::ustring& Left, cl::ustring& Right, cl::ustring Sep);
int PosOf(cl::ustring_view S, cl::ustring_view Sub);
int CountOf(cl::ustring_view S, cl::ustring_view Sub);
cl::ustring PadIntLeft(std::int32_t Value, int Width, char16_t Fill);
// Raises cl::EAssertionFailed for an empty Delim. The 8-bit overload serves the
// scanner, whose string contents stay bytes.
cl::ustring UndoubleDelimiter(cl::ustring_view S, cl::ustring_view Delim);
cl::astring UndoubleDelimiter(cl::astring_view S, cl::astring_view Delim);
cl::ustring Spaces(int N);

} // namespace scan
