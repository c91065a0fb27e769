/*
 * Writes a multiple-choice question as a span of record columns with numbered answers. FValueFrom,
 * which is loaded, saved and copied here, selects the variables' descriptions or the first
 * variable's value labels as the answer texts. The VAR text defines the question under FID, and
 * the JOB text calls it by that name.
 */
#include "questions/kinds/TZyrQMultiDich.h"

#include "classlib/text/Format.h"
#include "classlib/text/StrUtils.h"
#include "questions/ScriptNames.h"
#include "questions/diana/DianaText.h"
#include "questions/diana/ValueBlockRegistry.h"
#include "scanner/kit/PYMStrings.h"
#include "scanner/script/TWNTScanner.h"
#include "scanner/script/WNTStreams.h"

using scan::AppendLine;
using scan::CharSetOf;
using scan::TrimRightSet;
using scan::TWNTScanner;
using scan::WriteValueRaw;
using xw::TXWSPSSValList;
using xw::TXWSPSSVar;

namespace qs {

const TZyrQKind& TZyrQMultiDich::StaticKind() {
    static const TZyrQKind kind(u"MultiDich", [] { return std::unique_ptr<TZyrQ>(new TZyrQMultiDich()); });
    return kind;
}

bool TZyrQMultiDich::LoadFromZyr_Private(TWNTScanner& scanner) {
    // The default applies once: in a definition read in several passes the key
    // stands in one of them only.
    if (!ScriptNames::AcceptValueWord(scanner, u"ValueFrom", FValueFrom) && FValueFrom.empty()) FValueFrom = u"label";
    // Words of earlier project files.
    if (FValueFrom == u"varlabel")
        FValueFrom = u"label";
    else if (FValueFrom == u"vallist")
        FValueFrom = u"value";
    return true;
}

void TZyrQMultiDich::SaveToZyr_Private(cl::Stream& stream, int& indent) const {
    WriteValueRaw(stream, indent, u"ValueFrom", {}, ScriptNames::ValueFromWord(FValueFrom));
}

void TZyrQMultiDich::CopySettings(const TZyrQ& templateQ) {
    FValueFrom = dynamic_cast<const TZyrQMultiDich&>(templateQ).FValueFrom;
}

void TZyrQMultiDich::GetVARText(cl::ustring& text, ValueBlockRegistry& blocks) const {
    const TXWSPSSVar& first = *VarAt(0);
    const TXWSPSSVar& last = *VarAt(VarCount() - 1);
    const cl::ustring title = DianaText::MultiTitle(*this, FromLabels());
    // Only the shown title loses its trailing spaces, hyphens and underscores; the full title is
    // still needed below to cut it from the descriptions.
    const cl::ustring shown = title.empty() ? FID : TrimRightSet(title, CharSetOf(" -_"));
    // The span ends at the last variable's final column: first at 10, last at 14 with size 2,
    // gives 10-15. It relies on the variables standing in record order.
    AppendLine(text, cl::Format(u"*%s *MV %d-%d : %s",
                                {FID, first.Pos(), static_cast<long long>(last.Pos()) + last.Size() - 1, shown}));
    cl::ustring block;
    if (FromLabels()) {
        for (int i = 0; i < VarCount(); ++i) {
            const TXWSPSSVar& var = *VarAt(i);
            const cl::ustring rest = DianaText::RemainderAfterTitle(DianaText::EscapeOutputText(var.Desc()), title);
            // The answer number is the variable's last column counted from the start of the span.
            // With a span starting at 10, a one-column variable at 12 gets 1 + 12 - 10 = 3.
            AppendLine(block, cl::Format(u"%d: %s", {static_cast<long long>(var.Size()) + var.Pos() - first.Pos(),
                                                     cl::Trim(rest)}));
        }
    } else if (const TXWSPSSValList* labels = first.ValList()) {
        // Here the number is the label's place in the list, counted from 1, and the label's own
        // value is not used.
        for (int i = 0; i < labels->Count(); ++i)
            AppendLine(block, cl::Format(u"%d: %s", {i + 1, DianaText::EscapeOutputText(labels->ValAt(i)->FLabel)}));
    }
    blocks.AddValueLabels(text, block, FID);
}

void TZyrQMultiDich::GetJOBText(cl::ustring& text) const {
    text += u"!CROFF " + FID;
}

} // namespace qs
