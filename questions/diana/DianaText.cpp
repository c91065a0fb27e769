/*
 * Builds pieces of the variables text from a question's variables and their value labels.
 * Descriptions pass through EscapeOutputText on their way into headers and titles, while codes are
 * written as they are. Nothing is kept between calls.
 */
#include "questions/diana/DianaText.h"

#include "base/spss/TXWSPSSVal.h"
#include "base/spss/TXWSPSSValList.h"
#include "base/spss/TXWSPSSVar.h"
#include "classlib/text/Format.h"
#include "questions/kinds/TZyrQ.h"
#include "scanner/kit/PYMStrings.h"

using scan::AppendLine;
using xw::TXWSPSSVar;

namespace qs {

namespace DianaText {

cl::ustring EscapeOutputText(cl::ustring_view text) {
    cl::ustring escaped(text);
    // Each replacement is one character for one, so the length and all positions stay the same.
    for (char16_t& c : escaped) {
        if (c == u'/')
            c = u'\\';
        else if (c == u'[')
            c = u'{';
        else if (c == u']')
            c = u'}';
    }
    return escaped;
}

void AddVarHeader(cl::ustring& text, const TXWSPSSVar& var, const cl::ustring& name) {
    const cl::ustring desc = EscapeOutputText(var.Desc());
    // A variable of size 1 gets its position alone, as in "*Q1 12 : text"; otherwise an L and
    // NIPOFormat's result follow it.
    if (var.Size() == 1)
        AppendLine(text, cl::Format(u"*%s %d : %s", {name, var.Pos(), desc}));
    else
        AppendLine(text, cl::Format(u"*%s %dL%s : %s", {name, var.Pos(), var.NIPOFormat(), desc}));
}

cl::ustring MultiTitle(const TZyrQ& question, bool fromLabels) {
    return EscapeOutputText(fromLabels ? question.GetCommonDesc() : question.VarAt(0)->Desc());
}

cl::ustring RemainderAfterTitle(const cl::ustring& desc, const cl::ustring& title) {
    if (title.empty()) return desc;
    // An empty title would wrap the start below zero, hence the return above. With "Which brand"
    // the search starts at 10, so "Which brand: Alpha" gives "Alpha".
    const size_t blank = desc.find(u' ', title.size() - 1);
    return blank == cl::ustring::npos ? desc : desc.substr(blank + 1);
}

cl::ustring ValueText(double value) {
    return cl::Format(u"%g", {value});
}

// A string's label keeps its value as text; the number beside it is made of
// the text's bytes and codes nothing.
cl::ustring CodeText(const TXWSPSSVar& var, const xw::TXWSPSSVal& label) {
    return var.Kind() == xw::vkString ? label.FValueText : ValueText(label.FValue);
}

cl::ustring ExactCodes(const TXWSPSSVar& var) {
    cl::ustring codes;
    if (var.Kind() != xw::vkString || var.ValList() == nullptr) return codes;
    for (int i = 0; i < var.ValList()->Count(); ++i) AppendLine(codes, var.ValList()->ValAt(i)->FValueText);
    return codes;
}

} // namespace DianaText

} // namespace qs
