// The value syntax of skin INI text: rectangles and points as comma-separated
// integers, booleans that are true only for 1, font style words, keywords and
// numbered string lists, read and written through the class library's INI
// interface. Stateless.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/geometry/Geometry.h"
#include "skin/core/ini/SkinKeywords.h"

namespace cl {
class CustomIniFile;
class Strings;
} // namespace cl

namespace skincore {

// The five sections every skin INI has; a header without entries counts as missing.
bool IsSkinIniValid(const cl::CustomIniFile& ini);

// Digits of each comma-separated field; a "-" right before a field's first digit
// keeps the field negative, every other character is dropped. A field without
// digits raises EConvertError; fields past the fourth (second) are ignored.
cl::TRect StrToSkinRect(cl::ustring_view text);
cl::TPoint StrToSkinPoint(cl::ustring_view text);

cl::TRect ReadSkinRect(const cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view key);
void WriteSkinRect(cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view key, const cl::TRect& value);
cl::TPoint ReadSkinPoint(const cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view key);
void WriteSkinPoint(cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view key, cl::TPoint value);

// True exactly for the integer 1 (also "0x1"); the INI object's own boolean
// takes every non-zero value.
bool ReadSkinBoolean(const cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view key);
void WriteSkinBoolean(cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view key, bool value);

cl::TFontStyles ReadFontStyles(const cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view key);
void WriteFontStyles(cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view key, cl::TFontStyles value);

cl::TAlignment ReadAlignment(const cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view key);
void WriteAlignment(cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view key, cl::TAlignment value);
TbsStretchType ReadStretchType(const cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view key);
void WriteStretchType(cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view key, TbsStretchType value);
TbsMorphKind ReadMorphKind(const cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view key);
void WriteMorphKind(cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view key, TbsMorphKind value);
TbsInActiveEffect ReadInActiveEffect(const cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view key);
void WriteInActiveEffect(cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view key,
                         TbsInActiveEffect value);
TbsStdCommand ReadStdCommand(const cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view key);
void WriteStdCommand(cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view key, TbsStdCommand value);

// The count of a numbered list under key; a negative count is none. Each entry
// is a key of the same section, so a count above the number of keys there
// cannot be met: it raises EReadError instead of running a load for hours.
int ReadSkinCount(const cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view key);

// The count under prefix + "count" (bounded as ReadSkinCount), then the keys
// "0", "1", ... (without the prefix), appended to list, which is not emptied first.
void ReadSkinStrings(const cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view prefix,
                     cl::Strings& list);
void WriteSkinStrings(cl::CustomIniFile& ini, cl::ustring_view section, cl::ustring_view prefix,
                      const cl::Strings& list);

} // namespace skincore
