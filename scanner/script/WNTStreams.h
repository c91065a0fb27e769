// The writer of the data-script syntax: free routines that append lines to a
// stream in the system's 8-bit code page, each ending in CR LF. The caller keeps
// the indent (spaces) that the definition routines move by 2 per level.
#pragma once

#include "classlib/core/Types.h"

#include <cstdint>

namespace cl {
class Stream;
}

namespace scan {

void WriteText(cl::Stream& f, cl::ustring_view Text);
void WriteTextLn(cl::Stream& f, cl::ustring_view Text);
void WriteIndentedLn(cl::Stream& f, int Indent, cl::ustring_view Text);
// A non-empty comment becomes " // " and the comment.
void CommentSuffix(cl::ustring& Comment);
void WriteDefBegin(cl::Stream& f, int& Indent, cl::ustring_view Name, cl::ustring Comment);
void WriteDefEnd(cl::Stream& f, int& Indent, cl::ustring Comment);
void WriteValueInteger(cl::Stream& f, int Indent, cl::ustring_view Name, cl::ustring Comment, std::int32_t Value);
void WriteValueBoolean(cl::Stream& f, int Indent, cl::ustring_view Name, cl::ustring Comment, bool Value);
// Value must be one line (a line break would make it unreadable): an assertion
// failure, before anything is written, otherwise.
void WriteValueString(cl::Stream& f, int Indent, cl::ustring_view Name, cl::ustring Comment, cl::ustring_view Value);
void WriteValueRaw(cl::Stream& f, int Indent, cl::ustring_view Name, cl::ustring Comment, cl::ustring_view Value);
void WriteValueIdentifier(cl::Stream& f, int Indent, cl::ustring_view Name, cl::ustring Comment,
                          cl::ustring_view Value);
void WriteEmptyLn(cl::Stream& f);

} // namespace scan
