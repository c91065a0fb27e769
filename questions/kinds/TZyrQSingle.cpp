/*
 * Writes a single-choice question as one variable header under FID, followed by its code list, and
 * a JOB line that calls the same FID.
 */
#include "questions/kinds/TZyrQSingle.h"

#include "questions/diana/DianaText.h"
#include "questions/diana/ValueBlockRegistry.h"
#include "scanner/kit/PYMStrings.h"

using scan::AppendLine;
using xw::TXWSPSSVal;
using xw::TXWSPSSValList;
using xw::TXWSPSSVar;

namespace qs {

const TZyrQKind& TZyrQSingle::StaticKind() {
    static const TZyrQKind kind(u"Single", [] { return std::unique_ptr<TZyrQ>(new TZyrQSingle()); });
    return kind;
}

void TZyrQSingle::GetVARText(cl::ustring& text, ValueBlockRegistry& blocks) const {
    const TXWSPSSVar& var = *VarAt(0);
    DianaText::AddVarHeader(text, var, FID);
    // Each label becomes one "code: text" line. A variable without a value list leaves the block
    // empty, but it is still handed to the registry together with the variable's exact codes.
    cl::ustring block;
    if (const TXWSPSSValList* labels = var.ValList()) {
        for (int i = 0; i < labels->Count(); ++i) {
            const TXWSPSSVal& label = *labels->ValAt(i);
            AppendLine(block, DianaText::CodeText(var, label) + u": " + DianaText::EscapeOutputText(label.FLabel));
        }
    }
    blocks.AddValueLabels(text, block, FID, DianaText::ExactCodes(var));
}

void TZyrQSingle::GetJOBText(cl::ustring& text) const {
    text += u"!CROFF " + FID;
}

} // namespace qs
