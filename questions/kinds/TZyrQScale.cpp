#include "questions/kinds/TZyrQScale.h"

#include "base/XWLang.h"
#include "classlib/text/Format.h"
#include "classlib/text/StrUtils.h"
#include "questions/ScriptNames.h"
#include "questions/diana/DianaText.h"
#include "questions/diana/ValueBlockRegistry.h"
#include "scanner/kit/PYMStrings.h"
#include "scanner/script/TWNTScanner.h"
#include "scanner/script/WNTStreams.h"

using scan::AppendLine;
using scan::PadIntLeft;
using scan::TWNTScanner;
using scan::WriteValueBoolean;
using scan::WriteValueInteger;
using xw::PickLang;
using xw::TXWSPSSVal;
using xw::TXWSPSSVar;

namespace qs {

const TZyrQKind& TZyrQScale::StaticKind() {
    static const TZyrQKind kind(u"Scale", [] { return std::unique_ptr<TZyrQ>(new TZyrQScale()); });
    return kind;
}

bool TZyrQScale::LoadFromZyr_Private(TWNTScanner& scanner) {
    ScriptNames::AcceptValueWhole(scanner, u"Upper", FUpper);
    ScriptNames::AcceptValueWhole(scanner, u"Lower", FLower);
    ScriptNames::AcceptValueWhole(scanner, u"NBox", FNBox);
    ScriptNames::AcceptValueFlag(scanner, u"HardToSay", FHardToSay);
    return true;
}

// Points below 0 are refused by the scale dialog; the VAR header's range parts
// have three digits, so a scale has at most 1,000 points.
cl::ustring TZyrQScale::InvalidSetting() const {
    if (FUpper < 0) return u"Upper = " + cl::IntToStr(FUpper);
    if (FLower < 0) return u"Lower = " + cl::IntToStr(FLower);
    if (static_cast<std::int64_t>(Largest()) - Smallest() + 1 > 1000)
        return u"Upper = " + cl::IntToStr(FUpper) + u", Lower = " + cl::IntToStr(FLower);
    // A box reaches no further than the scale: a wider one would run into
    // negative codes, which the VAR text cannot carry. A box of another size
    // than the dialog offers is written as it stands.
    if (FNBox < 0 || static_cast<std::int64_t>(FNBox) > static_cast<std::int64_t>(Largest()) - Smallest() + 1)
        return u"NBox = " + cl::IntToStr(FNBox);
    return {};
}

void TZyrQScale::SaveToZyr_Private(cl::Stream& stream, int& indent) const {
    WriteValueInteger(stream, indent, u"Upper", {}, FUpper);
    WriteValueInteger(stream, indent, u"Lower", {}, FLower);
    WriteValueInteger(stream, indent, u"NBox", {}, FNBox);
    WriteValueBoolean(stream, indent, u"HardToSay", {}, FHardToSay);
}

void TZyrQScale::CopySettings(const TZyrQ& templateQ) {
    SetSettings(dynamic_cast<const TZyrQScale&>(templateQ).Settings());
}

namespace {

// At least three digits; an end past 999 keeps all of its own, so that two
// ranges never share a name.
cl::ustring RangePart(std::int32_t end) {
    return end > 999 ? cl::IntToStr(end) : PadIntLeft(end, 3, u'0');
}

} // namespace

cl::ustring TZyrQScale::TechnicalName(std::int32_t smallest, std::int32_t largest) {
    return u"SCL_" + RangePart(smallest) + u"_" + RangePart(largest);
}

cl::ustring TZyrQScale::TechnicalName() const {
    return TechnicalName(Smallest(), Largest());
}

cl::ustring TZyrQScale::PartName(const TXWSPSSVar& var) {
    return var.ID();
}

// Each variable scaled is defined with its mean ("X") and its description
// ("S"): a scale over one variable under its ID, one over several under each
// variable's own name, with the ID for the whole.
namespace {

void AddScaled(std::vector<cl::ustring>& names, const cl::ustring& name) {
    for (const char16_t* suffix : {u"", u"X", u"S"}) names.push_back(name + suffix);
}

} // namespace

std::vector<cl::ustring> TZyrQScale::NamesFromID(const cl::ustring& id) const {
    if (VarCount() != 1) return {id};
    std::vector<cl::ustring> names;
    AddScaled(names, id);
    return names;
}

std::vector<cl::ustring> TZyrQScale::NamesFromVariables() const {
    std::vector<cl::ustring> names;
    if (VarCount() == 1) return names;
    for (int i = 0; i < VarCount(); ++i) AddScaled(names, PartName(*VarAt(i)));
    return names;
}

cl::ustring TZyrQScale::BoxLine(std::int64_t from, std::int64_t to, const char16_t* end) const {
    const char16_t* size = FNBox == 2 ? u"two" : FNBox == 3 ? u"three" : u"";
    const cl::ustring name = cl::ustring(end) + u" " + size + u" box";
    return cl::Format(u"%d-%d", {from, to}) + u": " + DianaText::EscapeOutputText(name);
}

namespace {

// The label of a point's code, or nullptr. A string's labels are found by
// their texts: the number beside each is made of the text's bytes and
// matches no point.
const TXWSPSSVal* PointLabel(const TXWSPSSVar& var, std::int64_t point) {
    const xw::TXWSPSSValList* labels = var.ValList();
    if (labels == nullptr) return nullptr;
    if (var.Kind() == xw::vkString) return labels->ValByText(cl::IntToStr(point));
    return labels->ValByValue(static_cast<double>(point));
}

} // namespace

cl::ustring TZyrQScale::CodeBlock(const TXWSPSSVar& var) const {
    // 64-bit arithmetic: end points come from project files unchecked.
    const std::int64_t u = FUpper, l = FLower, k = FNBox;
    const bool downward = u >= l;
    cl::ustring block;
    if (k > 0) AppendLine(block, downward ? BoxLine(u - k + 1, u, u"top") : BoxLine(u, u + k - 1, u"top"));
    const std::int64_t step = downward ? -1 : 1;
    for (std::int64_t v = u;; v += step) {
        const TXWSPSSVal* label = PointLabel(var, v);
        const cl::ustring code = cl::IntToStr(v);
        AppendLine(block, code + u": " + (label ? DianaText::EscapeOutputText(label->FLabel) : cl::ustring()) + u" {" +
                              code + u"}[" + code + u"]");
        if (v == l) break;
    }
    if (k > 0) AppendLine(block, downward ? BoxLine(l, l + k - 1, u"bottom") : BoxLine(l - k + 1, l, u"bottom"));
    return block;
}

const cl::ustring& TZyrQScale::CodeBlockOf(const TXWSPSSVar& var, CodeBlocks& codeBlocks) const {
    const auto key = std::make_pair(var.ValList(), var.Kind() == xw::vkString);
    auto it = codeBlocks.find(key);
    if (it == codeBlocks.end()) it = codeBlocks.emplace(key, CodeBlock(var)).first;
    return it->second;
}

void TZyrQScale::AddScaleVar(cl::ustring& text, ValueBlockRegistry& blocks, const TXWSPSSVar& var,
                             const cl::ustring& name, CodeBlocks& codeBlocks) const {
    DianaText::AddVarHeader(text, var, name);
    blocks.AddValueLabels(text, CodeBlockOf(var, codeBlocks), name);
    if (FHardToSay) {
        const std::int64_t span = static_cast<std::int64_t>(FUpper) - FLower;
        const std::int64_t codes = (span < 0 ? -span : span) + 1 + (FNBox != 0 ? 2 : 0);
        AppendLine(text, cl::Format(PickLang(u"!C #(%s,1-%d): [ITALIC]trudno powiedzieć",
                                             u"!C #(%s,1-%d): [ITALIC]hard to say"),
                                    {name, codes}));
    }
    AppendLine(text, u"");
    DianaText::AddVarHeader(text, var, name + u"X");
    AppendLine(text, u"=" + TechnicalName());
    AppendLine(text, cl::Format(u"*%s : %s", {name + u"S", DianaText::EscapeOutputText(var.Desc())}));
    AppendLine(text, cl::Format(u"!W %s: Mean", {name + u"X"}));
}

void TZyrQScale::GetVARText(cl::ustring& text, ValueBlockRegistry& blocks) const {
    CodeBlocks codeBlocks;
    if (VarCount() == 1) {
        AddScaleVar(text, blocks, *VarAt(0), FID, codeBlocks);
        return;
    }
    for (int i = 0; i < VarCount(); ++i) {
        AddScaleVar(text, blocks, *VarAt(i), PartName(*VarAt(i)), codeBlocks);
        AppendLine(text, u"");
    }
    AppendLine(text, cl::Format(u"*%s : %s", {FID, DianaText::EscapeOutputText(GetCombinedDesc())}));
    const std::vector<cl::ustring> distinct = GetDistinctDescs();
    for (int i = 0; i < VarCount(); ++i)
        AppendLine(text, cl::Format(u"!W %s: %s", {PartName(*VarAt(i)) + u"X",
                                                   DianaText::EscapeOutputText(distinct[static_cast<size_t>(i)])}));
}

void TZyrQScale::GetJOBText(cl::ustring& text) const {
    if (VarCount() > 1) {
        for (int i = 0; i < VarCount(); ++i) text += u"!CRON " + PartName(*VarAt(i)) + u"\r\n";
    }
    text += u"!CRON " + FID;
}

} // namespace qs
