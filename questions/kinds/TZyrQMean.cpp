/*
 * Implements a question that tabulates the average of its first variable, limited to the values
 * from FLower to FUpper. LoadDefinition has the settings read here and calls InvalidSetting once
 * the variables are bound, as the check needs the field size. The VAR text defines FID and the job
 * line refers to it, so both must be made with the same ID.
 */
#include "questions/kinds/TZyrQMean.h"

#include "base/XWLang.h"
#include "classlib/text/Format.h"
#include "classlib/text/StrUtils.h"
#include "questions/ScriptNames.h"
#include "questions/diana/DianaText.h"
#include "scanner/kit/PYMStrings.h"
#include "scanner/script/TWNTScanner.h"
#include "scanner/script/WNTStreams.h"

using scan::AppendLine;
using scan::TWNTScanner;
using scan::WriteValueInteger;
using xw::PickLang;
using xw::TXWSPSSVar;

namespace qs {

const TZyrQKind& TZyrQMean::StaticKind() {
    static const TZyrQKind kind(u"Mean", [] { return std::unique_ptr<TZyrQ>(new TZyrQMean()); });
    return kind;
}

// The result does not tell whether a key was read: LoadDefinition compares scanner positions and
// calls again until the definition ends, so the keys may come in another order.
bool TZyrQMean::LoadFromZyr_Private(TWNTScanner& scanner) {
    ScriptNames::AcceptValueWhole(scanner, u"Lower", FLower);
    ScriptNames::AcceptValueWhole(scanner, u"Upper", FUpper);
    ScriptNames::AcceptValueWhole(scanner, u"Fract", FFract);
    return true;
}

// The decimals are a part of the variable's field, which keeps at least one digit
// before them. A question whose variable the data file lacks is dropped anyway.
cl::ustring TZyrQMean::InvalidSetting() const {
    // VarCount() is tested first because VarAt(0) needs a variable. With Size 8, FFract 7 passes
    // and 8 is refused; with Size 1 only 0 passes.
    const bool tooWide = VarCount() > 0 && FFract > static_cast<std::int64_t>(VarAt(0)->Size()) - 1;
    if (FFract < 0 || tooWide) return u"Fract = " + cl::IntToStr(FFract);
    return {};
}

void TZyrQMean::SaveToZyr_Private(cl::Stream& stream, int& indent) const {
    WriteValueInteger(stream, indent, u"Lower", {}, FLower);
    WriteValueInteger(stream, indent, u"Upper", {}, FUpper);
    WriteValueInteger(stream, indent, u"Fract", {}, FFract);
}

void TZyrQMean::CopySettings(const TZyrQ& templateQ) {
    // The cast to a reference throws std::bad_cast for a template of another kind, before any
    // setting changes.
    const auto& source = dynamic_cast<const TZyrQMean&>(templateQ);
    FLower = source.FLower;
    FUpper = source.FUpper;
    FFract = source.FFract;
}

// Needs at least one variable. Pos 12, Size 8 and FFract 2 give 12L6.2, since the decimals are
// taken out of the size; FFract 0 gives 12L8, and Size 1 gives just 12.
void TZyrQMean::GetVARText(cl::ustring& text, ValueBlockRegistry&) const {
    const TXWSPSSVar& var = *VarAt(0);
    const cl::ustring desc = DianaText::EscapeOutputText(var.Desc());
    if (var.Size() == 1)
        AppendLine(text, cl::Format(u"*%s %d : %s", {FID, var.Pos(), desc}));
    else if (FFract == 0)
        AppendLine(text, cl::Format(u"*%s %dL%d : %s", {FID, var.Pos(), var.Size(), desc}));
    else
        AppendLine(text, cl::Format(u"*%s %dL%d.%d : %s",
                                    {FID, var.Pos(), static_cast<long long>(var.Size()) - FFract, FFract, desc}));
    // The indexed placeholders let one FID argument serve twice: Q1 with limits 1 and 5 gives (Q1
    // >= 1)&(Q1 <= 5).
    AppendLine(text, cl::Format(u"FI (%0:s >= %1:d)&(%0:s <= %2:d)", {FID, FLower, FUpper}));
    AppendLine(text, cl::Format(PickLang(u"%%%s: średnia", u"%%%s: average"), {FID}));
}

void TZyrQMean::GetJOBText(cl::ustring& text) const {
    text += u"!CRON " + FID;
}

} // namespace qs
