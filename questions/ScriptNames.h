// How question IDs and variable names travel through the project script: bare
// where the script reads them back as identifiers, as quoted strings otherwise
// (keywords such as END or IN, "#", "$", "@", blanks, a leading digit), escaped
// UTF-8 under keys of their own when they hold anything beyond ASCII; and the
// strict reading rules of the project loader.
#pragma once

#include "classlib/core/Types.h"

#include <cstdint>
#include <vector>

namespace scan {
class TWNTScanner;
class TPYMTextPos;
} // namespace scan

namespace qs {

namespace ScriptNames {

// True when the script reads the name back as this one identifier.
bool IsBareName(cl::ustring_view name);
// The name as it stands after "Id =": bare, or quoted with doubled quotes.
cl::ustring NameValue(cl::ustring_view name);
// The names joined by ", ", each as NameValue writes it.
cl::ustring NameListValue(const std::vector<cl::ustring>& names);

// The multiple-choice setting as the script holds it: the word itself, or
// "value" (what any other text means) when the word would not read back.
cl::ustring ValueFromWord(const cl::ustring& valueFrom);

// The statement "key = name;" with an identifier or a string; false, reading
// nothing, when the statement has another key. A malformed value is a syntax error.
bool AcceptValueName(scan::TWNTScanner& scanner, cl::ustring_view key, cl::ustring& name);
// The statement "key = name, name, ...;" with identifiers or strings.
bool AcceptValueNameList(scan::TWNTScanner& scanner, cl::ustring_view key, std::vector<cl::ustring>& names);

// The statement "key = "text";" with the string exactly as written (doubled
// quotes undone), blanks and all: file names must not be normalised.
bool AcceptValueVerbatimString(scan::TWNTScanner& scanner, cl::ustring_view key, cl::ustring& text);

// A text as ASCII that reads back the same in every code page: its UTF-8
// bytes, each byte outside printable ASCII, and "%" and the quote, written
// as "%" and two upper-case hexadecimal digits.
cl::ustring EscapedUtf8(cl::ustring_view text);
// The text back; false for a malformed escape or bytes that are not UTF-8.
bool UnescapeUtf8(cl::ustring_view escaped, cl::ustring& text);

// The statement "key = "name";" with the name verbatim in the code page's
// text, or "keyUTF8 = "escaped";" with the name as EscapedUtf8 writes it; a
// malformed escape is a syntax error.
bool AcceptValueFileName(scan::TWNTScanner& scanner, cl::ustring_view key, cl::ustring& name);
// The key of the escaped form.
cl::ustring EscapedKey(cl::ustring_view key);

// True when a name holds anything beyond printable ASCII: the script then
// carries it escaped (EscapedUtf8), so that it reads back whole whatever the
// code pages of the systems that write and read it.
bool NeedsEscape(cl::ustring_view name);
// The names as "escaped", "escaped", ... .
cl::ustring EscapedNameListValue(const std::vector<cl::ustring>& names);
// The statement "key = "escaped", ...;" with the names undone; a malformed
// escape ends the reading with its line.
bool AcceptValueEscapedNames(scan::TWNTScanner& scanner, cl::ustring_view key, std::vector<cl::ustring>& names);

// The statements of the questions' settings, each value checked as it is
// read: "key = whole number;" (a leading "-" allowed), "key = 0 or 1;",
// "key = word;" (given lower-cased) and "key = n, n, ...;" of whole numbers
// from 0 up. False, reading nothing, when the statement has another key; a
// value of another form ends the reading with its line and what the key takes.
bool AcceptValueWhole(scan::TWNTScanner& scanner, cl::ustring_view key, std::int32_t& value);
bool AcceptValueFlag(scan::TWNTScanner& scanner, cl::ustring_view key, bool& value);
bool AcceptValueWord(scan::TWNTScanner& scanner, cl::ustring_view key, cl::ustring& word);
bool AcceptValueCounts(scan::TWNTScanner& scanner, cl::ustring_view key, std::vector<int>& counts);

// Ends the reading at a value that began at `at`, with its line, column and
// the reason, in the current language.
[[noreturn]] void RejectValueAt(const scan::TPYMTextPos& at, const cl::ustring& reason);

// Reports a statement or definition the reader does not know at the current
// token and ends the reading, whatever the message list allows.
[[noreturn]] void RejectStatement(scan::TWNTScanner& scanner);
// The same for a statement that began at `at`.
[[noreturn]] void RejectStatementAt(scan::TWNTScanner& scanner, const scan::TPYMTextPos& at);
// After "End": the ";" must follow.
void ExpectInstrSep(scan::TWNTScanner& scanner);
// Ends the reading when the message list holds any error, so that no syntax
// error is ever absorbed into a load that reports success.
void ThrowIfErrors(const scan::TWNTScanner& scanner);

} // namespace ScriptNames

} // namespace qs
