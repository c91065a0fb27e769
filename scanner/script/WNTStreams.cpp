/*
 * Turns names, values and comments into lines of script text and appends them to a stream. The
 * value routines format their value and meet in one statement writer, from which the text passes
 * through indenting and line ending to the single place that converts it to bytes. Opening and
 * closing a definition must be paired, since both change the caller's indent; no other state lasts
 * between calls.
 */
#include "scanner/script/WNTStreams.h"

#include "classlib/core/Exception.h"
#include "classlib/io/Stream.h"
#include "classlib/text/CodePage.h"
#include "classlib/text/StrUtils.h"
#include "scanner/kit/PYMStrings.h"

namespace scan {

namespace {

// Builds the whole line: indent 2, name A, value 1 and comment x give "  A = 1; // x".
void WriteStatement(cl::Stream& f, int Indent, cl::ustring_view Name, cl::ustring Comment, cl::ustring_view Value) {
    CommentSuffix(Comment);
    WriteIndentedLn(f, Indent, cl::ustring(Name) + u" = " + cl::ustring(Value) + u";" + Comment);
}

} // namespace

void WriteText(cl::Stream& f, cl::ustring_view Text) {
    if (Text.empty()) return;
    f.WriteBytes(cl::CodePage::System().FromUnicode(Text));
}

void WriteTextLn(cl::Stream& f, cl::ustring_view Text) {
    WriteText(f, cl::ustring(Text) + u"\r\n");
}

void WriteIndentedLn(cl::Stream& f, int Indent, cl::ustring_view Text) {
    WriteTextLn(f, Spaces(Indent) + cl::ustring(Text));
}

void CommentSuffix(cl::ustring& Comment) {
    if (!Comment.empty()) Comment = u" // " + Comment;
}

void WriteDefBegin(cl::Stream& f, int& Indent, cl::ustring_view Name, cl::ustring Comment) {
    CommentSuffix(Comment);
    // Written at the outer indent, before it grows, and without a semicolon, unlike the closing
    // line.
    WriteIndentedLn(f, Indent, u"Set " + cl::ustring(Name) + Comment);
    Indent += 2;
}

void WriteDefEnd(cl::Stream& f, int& Indent, cl::ustring Comment) {
    // Reduced first so that End lines up with its Set: opened at 0, the body stands at 2 and End
    // at 0 again.
    Indent -= 2;
    CommentSuffix(Comment);
    WriteIndentedLn(f, Indent, u"End;" + Comment);
}

void WriteValueInteger(cl::Stream& f, int Indent, cl::ustring_view Name, cl::ustring Comment, std::int32_t Value) {
    WriteStatement(f, Indent, Name, std::move(Comment), cl::IntToStr(Value));
}

// Written as the integer 1 or 0, not as a word.
void WriteValueBoolean(cl::Stream& f, int Indent, cl::ustring_view Name, cl::ustring Comment, bool Value) {
    WriteValueInteger(f, Indent, Name, std::move(Comment), Value ? 1 : 0);
}

void WriteValueString(cl::Stream& f, int Indent, cl::ustring_view Name, cl::ustring Comment, cl::ustring_view Value) {
    cl::Assert(Value.find_first_of(u"\r\n") == cl::ustring_view::npos, u"A data-script string value must be one line");
    // Inner quotes are doubled so that they do not end the string: a"b is written as "a""b".
    WriteStatement(f, Indent, Name, std::move(Comment), cl::Concat({u"\"", ReplaceAll(Value, u"\"", u"\"\""), u"\""}));
}

// No quoting and no check here, so the caller must pass text that is already a valid value.
void WriteValueRaw(cl::Stream& f, int Indent, cl::ustring_view Name, cl::ustring Comment, cl::ustring_view Value) {
    WriteStatement(f, Indent, Name, std::move(Comment), Value);
}

void WriteValueIdentifier(cl::Stream& f, int Indent, cl::ustring_view Name, cl::ustring Comment,
                          cl::ustring_view Value) {
    WriteValueRaw(f, Indent, Name, std::move(Comment), Value);
}

void WriteEmptyLn(cl::Stream& f) {
    WriteTextLn(f, u"");
}

} // namespace scan
