/*
 * Keeps one setting, FValueFrom, through load, save and copy, and writes the VAR and JOB text of a
 * multi-coded question. In GetVARText that setting decides where the answer texts come from. The
 * VAR text first defines the variables under their own names, then adds a block under FID that
 * joins them answer by answer. The JOB text calls that block by the same FID.
 */
#include "questions/kinds/TZyrQMultiCode.h"

#include "classlib/text/Format.h"
#include "classlib/text/StrUtils.h"
#include "questions/ScriptNames.h"
#include "questions/diana/DianaText.h"
#include "questions/diana/ValueBlockRegistry.h"
#include "scanner/kit/PYMStrings.h"
#include "scanner/script/TWNTScanner.h"
#include "scanner/script/WNTStreams.h"

#include <vector>

using scan::AppendLine;
using scan::TWNTScanner;
using scan::WriteValueRaw;
using xw::TXWSPSSValList;
using xw::TXWSPSSVar;

namespace qs {

const TZyrQKind& TZyrQMultiCode::StaticKind() {
    static const TZyrQKind kind(u"MultiCode", [] { return std::unique_ptr<TZyrQ>(new TZyrQMultiCode()); });
    return kind;
}

bool TZyrQMultiCode::LoadFromZyr_Private(TWNTScanner& scanner) {
    // The default applies once: in a definition read in several passes the key
    // stands in one of them only.
    if (!ScriptNames::AcceptValueWord(scanner, u"ValueFrom", FValueFrom) && FValueFrom.empty()) FValueFrom = u"value";
    return true;
}

void TZyrQMultiCode::SaveToZyr_Private(cl::Stream& stream, int& indent) const {
    WriteValueRaw(stream, indent, u"ValueFrom", {}, ScriptNames::ValueFromWord(FValueFrom));
}

void TZyrQMultiCode::CopySettings(const TZyrQ& templateQ) {
    // The reference cast throws std::bad_cast when the template is a question of another kind.
    FValueFrom = dynamic_cast<const TZyrQMultiCode&>(templateQ).FValueFrom;
}

void TZyrQMultiCode::GetVARText(cl::ustring& text, ValueBlockRegistry& blocks) const {
    const TXWSPSSVar& first = *VarAt(0);
    const cl::ustring title = DianaText::MultiTitle(*this, FromLabels());
    // The two vectors run in parallel. From labels, variable i supplies one text and gets the code
    // i + 1; otherwise text and code come from one value label. A first variable without a list
    // leaves both empty, and no answer lines follow.
    std::vector<cl::ustring> codeTexts;
    std::vector<cl::ustring> codeValues;
    if (FromLabels()) {
        for (int i = 0; i < VarCount(); ++i) {
            codeTexts.push_back(
                cl::Trim(DianaText::RemainderAfterTitle(DianaText::EscapeOutputText(VarAt(i)->Desc()), title)));
            codeValues.push_back(cl::IntToStr(i + 1));
        }
    } else if (const TXWSPSSValList* labels = first.ValList()) {
        for (int i = 0; i < labels->Count(); ++i) {
            codeTexts.push_back(DianaText::EscapeOutputText(labels->ValAt(i)->FLabel));
            codeValues.push_back(DianaText::CodeText(first, *labels->ValAt(i)));
        }
    }

    DianaText::AddVarHeader(text, first, first.ID());
    cl::ustring block;
    for (size_t k = 0; k < codeTexts.size(); ++k) AppendLine(block, codeValues[k] + u": " + codeTexts[k]);
    // Codes counted from the variables are positions made up here, so an empty text stands in for
    // the exact codes.
    blocks.AddValueLabels(text, block, first.ID(), FromLabels() ? cl::ustring() : DianaText::ExactCodes(first));
    AppendLine(text, u"");
    // The other variables point to the first one's code list by its ID instead of repeating it, so
    // the first must be defined before them.
    for (int i = 1; i < VarCount(); ++i) {
        DianaText::AddVarHeader(text, *VarAt(i), VarAt(i)->ID());
        AppendLine(text, u"=" + first.ID());
    }
    AppendLine(text, u"");
    AppendLine(text, cl::Format(u"*%s : %s", {FID, DianaText::EscapeOutputText(first.Desc())}));
    // Each line names an answer by its place in the list, not by its code. With variables A and B,
    // the second answer gives "!C (A,2)\(B,2): text" even if its label has the code 5.
    for (size_t k = 0; k < codeTexts.size(); ++k) {
        cl::ustring line = u"!C ";
        for (int i = 0; i < VarCount(); ++i) {
            if (i > 0) line += u"\\";
            line += cl::Format(u"(%s,%d)", {VarAt(i)->ID(), static_cast<long long>(k + 1)});
        }
        AppendLine(text, line + u": " + codeTexts[k]);
    }
}

std::vector<cl::ustring> TZyrQMultiCode::NamesFromVariables() const {
    return VarNames();
}

void TZyrQMultiCode::GetJOBText(cl::ustring& text) const {
    text += u"!CROFF " + FID;
}

} // namespace qs
