// Small parts of the NIPO DIANA variables text that several question kinds
// share: escaping of user text, the variable header line, and the parts of the
// multiple-choice descriptions.
#pragma once

#include "classlib/core/Types.h"

namespace xw {
class TXWSPSSVal;
class TXWSPSSVar;
} // namespace xw

namespace qs {

class TZyrQ;

namespace DianaText {

// "/" becomes "\", "[" becomes "{", "]" becomes "}": the variables file reads
// those characters as its own syntax.
cl::ustring EscapeOutputText(cl::ustring_view text);

// "*name pos : desc" or "*name posLformat : desc".
void AddVarHeader(cl::ustring& text, const xw::TXWSPSSVar& var, const cl::ustring& name);

// The title of a multiple-choice question: the common description of its
// variables when the code texts come from the labels, else the first one's.
cl::ustring MultiTitle(const TZyrQ& question, bool fromLabels);

// What follows the title in a description: the text after the first blank at or
// after the title's length (counted from 1), all of it when there is none.
cl::ustring RemainderAfterTitle(const cl::ustring& desc, const cl::ustring& title);

// A number as the variables file writes value codes: up to 15 significant
// digits, the locale's decimal separator, no point for whole numbers.
cl::ustring ValueText(double value);

// The code a value label stands for: a string variable's text value as its
// data holds it, else the number as ValueText writes it.
cl::ustring CodeText(const xw::TXWSPSSVar& var, const xw::TXWSPSSVal& label);
// A string variable's text codes of its labels, one per line, as CodeText
// writes them; empty for a number variable, whose codes have no letter case.
cl::ustring ExactCodes(const xw::TXWSPSSVar& var);

} // namespace DianaText

} // namespace qs
