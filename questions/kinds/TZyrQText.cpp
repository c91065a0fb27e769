/*
 * Writes an open-text question as one VAR line giving its record position, and a JOB line that
 * calls it by the same FID.
 */
#include "questions/kinds/TZyrQText.h"

#include "classlib/text/Format.h"
#include "questions/diana/DianaText.h"
#include "scanner/kit/PYMStrings.h"

using scan::AppendLine;
using xw::TXWSPSSVar;

namespace qs {

const TZyrQKind& TZyrQText::StaticKind() {
    static const TZyrQKind kind(u"Text", [] { return std::unique_ptr<TZyrQ>(new TZyrQText()); });
    return kind;
}

void TZyrQText::GetVARText(cl::ustring& text, ValueBlockRegistry&) const {
    const TXWSPSSVar& var = *VarAt(0);
    const cl::ustring desc = DianaText::EscapeOutputText(var.Desc());
    // The length is written only when it is not 1: position 12 gives "*TEK 12" for size 1 and
    // "*TEK 12L20" for size 20.
    if (var.Size() == 1)
        AppendLine(text, cl::Format(u"*%s *TEK %d : %s", {FID, var.Pos(), desc}));
    else
        AppendLine(text, cl::Format(u"*%s *TEK %dL%d : %s", {FID, var.Pos(), var.Size(), desc}));
}

void TZyrQText::GetJOBText(cl::ustring& text) const {
    text += u"!CROFF " + FID;
}

} // namespace qs
