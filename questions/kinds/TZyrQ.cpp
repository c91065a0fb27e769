#include "questions/kinds/TZyrQ.h"

#include "base/XWLang.h"
#include "base/XWStrings.h"
#include "classlib/core/Exception.h"
#include "classlib/text/Format.h"
#include "classlib/text/StrUtils.h"
#include "questions/ScriptNames.h"
#include "questions/diana/DefinedNameSet.h"
#include "questions/diana/DianaNames.h"
#include "scanner/kit/PYMStrings.h"
#include "scanner/script/TWNTScanner.h"
#include "scanner/script/WNTListElems.h"
#include "scanner/script/WNTStreams.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

using scan::StripLeading;
using scan::StripTrailing;
using scan::TPYMTextPos;
using scan::TWNTScanner;
using scan::TWNTTokenDefEnd;
using scan::WriteDefBegin;
using scan::WriteDefEnd;
using scan::WriteValueIdentifier;
using scan::WriteValueRaw;
using xw::PickLang;
using xw::TXWObject;
using xw::TXWSPSSVar;
using xw::TXWSPSSVarList;

namespace qs {

namespace {

// Which of the data file's variables of a repeated name each variable is.
constexpr char16_t kOccurrencesKey[] = u"VarOccurrences";

std::vector<cl::ustring> Words(const cl::ustring& desc) {
    return xw::XWStrings::DelimitedToList(desc, u' ');
}

} // namespace

cl::ustring MakeQuestionID(cl::ustring_view text) {
    cl::ustring id = xw::XWStrings::TrimRightSet(text, u"()-.[]_{}");
    for (char16_t& c : id)
        if (c == u'.') c = u'_';
    return xw::XWStrings::LeftChars(id, 12);
}

TZyrQ::TZyrQ() : FVarList(std::make_unique<TXWSPSSVarList>(false)) {}

TZyrQ::~TZyrQ() = default;

TZyrQ::TZyrQ(const TZyrQ& source)
    : TXWObject(source), FID(source.FID), FVarList(std::make_unique<TXWSPSSVarList>(*source.FVarList)),
      FSelected(source.FSelected) {}

bool TZyrQ::LoadFromZyr_Private(TWNTScanner&) {
    return true;
}

void TZyrQ::SaveToZyr_Private(cl::Stream&, int&) const {}

void TZyrQ::CopySettings(const TZyrQ&) {}

std::vector<cl::ustring> TZyrQ::DefinedNames() const {
    std::vector<cl::ustring> names = NamesFromVariables();
    for (cl::ustring& name : NamesFromID(FID)) names.push_back(std::move(name));
    return names;
}

std::vector<cl::ustring> TZyrQ::NamesFromID(const cl::ustring& id) const {
    return {id};
}

std::vector<cl::ustring> TZyrQ::NamesFromVariables() const {
    return {};
}

cl::ustring TZyrQ::InvalidSetting() const {
    return {};
}

void TZyrQ::SaveToZyr(cl::Stream& stream, int& indent, const std::vector<int>& occurrences) const {
    WriteDefBegin(stream, indent, KindID(), {});
    // A name beyond ASCII would be written in the code page of this system and
    // read in that of another: it goes escaped, under keys of their own.
    if (ScriptNames::NeedsEscape(FID))
        WriteValueRaw(stream, indent, ScriptNames::EscapedKey(u"Id"), {}, ScriptNames::EscapedNameListValue({FID}));
    else
        WriteValueIdentifier(stream, indent, u"Id", {}, ScriptNames::NameValue(FID));
    const std::vector<cl::ustring> names = VarNames();
    if (std::any_of(names.begin(), names.end(), ScriptNames::NeedsEscape))
        WriteValueRaw(stream, indent, ScriptNames::EscapedKey(u"VarList"), {},
                      ScriptNames::EscapedNameListValue(names));
    else
        WriteValueRaw(stream, indent, u"VarList", {}, ScriptNames::NameListValue(names));
    if (!occurrences.empty()) {
        cl::ustring list;
        for (int occurrence : occurrences) list += (list.empty() ? u"" : u", ") + cl::IntToStr(occurrence);
        WriteValueRaw(stream, indent, kOccurrencesKey, {}, list);
    }
    SaveToZyr_Private(stream, indent);
    WriteDefEnd(stream, indent, {});
}

void TZyrQ::LoadDefinition(TWNTScanner& scanner, TXWSPSSVarList& varList) {
    std::vector<cl::ustring> names;
    std::vector<int> occurrences;
    while (!scanner.Accept<TWNTTokenDefEnd>()) {
        bool read = false;
        cl::ustring id;
        TPYMTextPos at;
        at.Copy(scanner.CurToken()->PosBeg());
        if (ScriptNames::AcceptValueName(scanner, u"Id", id)) {
            TakeLoadedID(id, at);
            read = true;
        }
        at.Copy(scanner.CurToken()->PosBeg());
        std::vector<cl::ustring> escapedId;
        if (ScriptNames::AcceptValueEscapedNames(scanner, ScriptNames::EscapedKey(u"Id"), escapedId)) {
            if (escapedId.size() != 1) ScriptNames::RejectStatement(scanner);
            TakeLoadedID(escapedId.front(), at);
            read = true;
        }
        std::vector<cl::ustring> listed;
        if (ScriptNames::AcceptValueNameList(scanner, u"VarList", listed) ||
            ScriptNames::AcceptValueEscapedNames(scanner, ScriptNames::EscapedKey(u"VarList"), listed)) {
            names.insert(names.end(), listed.begin(), listed.end());
            read = true;
        }
        std::vector<int> counted;
        if (ScriptNames::AcceptValueCounts(scanner, kOccurrencesKey, counted)) {
            occurrences.insert(occurrences.end(), counted.begin(), counted.end());
            occurrencesRead_ = true;
            read = true;
        }
        const auto before = scanner.CurToken()->PosBeg().AbsPos();
        LoadFromZyr_Private(scanner);
        read = read || scanner.CurToken()->PosBeg().AbsPos() != before;
        if (!read) ScriptNames::RejectStatement(scanner);
    }
    ScriptNames::ExpectInstrSep(scanner);
    BindVars(varList, names, occurrences);
    // A setting outside its range would make a VAR text of millions of lines or
    // one the tabulation program cannot read.
    const cl::ustring invalid = InvalidSetting();
    if (!invalid.empty())
        throw cl::Exception(
            cl::Format(PickLang(u"Pytanie %s: nieprawidłowe ustawienie %s.", u"Question %s: invalid setting %s."),
                       {FID, invalid}));
}

// A file edited by hand, or written before IDs were checked, may hold an ID
// that would break the NIPO DIANA texts (a line break splits them, a blank or
// "*" ends a name): it is refused with its line, as a rename would be. A
// letter only this system's code page lacks is no reason: the project reads
// as it was written, and the texts ask before they lose it.
void TZyrQ::TakeLoadedID(const cl::ustring& id, const TPYMTextPos& at) {
    const cl::ustring problem = DianaNames::IdSyntaxProblem(id);
    if (!problem.empty()) ScriptNames::RejectValueAt(at, problem);
    FID = cl::AnsiUpperCase(id);
}

namespace {

// The occurrence-th variable (from 0) of the name, the locale's case ignored.
TXWSPSSVar* NthOfName(const TXWSPSSVarList& varList, const cl::ustring& name, int occurrence) {
    for (int i = 0; i < varList.Count() && occurrence >= 0; ++i)
        if (cl::AnsiSameText(varList.VarAt(i)->ID(), name) && occurrence-- == 0) return varList.VarAt(i);
    return nullptr;
}

} // namespace

void TZyrQ::BindVars(TXWSPSSVarList& varList, const std::vector<cl::ustring>& names,
                     const std::vector<int>& occurrences) {
    for (size_t i = 0; i < names.size(); ++i) {
        const cl::ustring name = cl::AnsiUpperCase(names[i]);
        TXWSPSSVar* var = i < occurrences.size() ? NthOfName(varList, name, occurrences[i]) : varList.VarByID(name);
        if (var == nullptr) var = varList.VarByFormerID(name);
        if (var != nullptr)
            AddVar(var);
        else
            unboundNames_.push_back(names[i]);
    }
}

void TZyrQ::AddVar(TXWSPSSVar* var) {
    if (FVarList->IndexOf(var) < 0) FVarList->Add(var);
}

void TZyrQ::SetCommonID() {
    DefinedNameSet none;
    SetCommonID(none);
}

void TZyrQ::SetCommonID(DefinedNameSet& taken) {
    const cl::ustring& first = VarAt(0)->ID();
    cl::ustring common = first;
    for (int i = 1; i < VarCount(); ++i) {
        common = xw::XWStrings::CommonPrefix(common, VarAt(i)->ID());
        if (common.empty()) {
            common = first;
            break;
        }
    }
    FID = FreeIDFrom(MakeQuestionID(common), taken);
    taken.Add(*this);
}

// Long names that share their first 12 characters give one ID: a text that
// defined it once per question would be refused by the tabulation program, as
// would a block that defines the ID beside a variable of the same name. The
// ID then ends in a numbered tail, _Q, _Q2, _Q3 and on, within 12 characters.
cl::ustring TZyrQ::FreeIDFrom(const cl::ustring& base, DefinedNameSet& taken) const {
    std::unordered_set<cl::ustring> own;
    for (const cl::ustring& name : NamesFromVariables()) own.insert(cl::AnsiUpperCase(name));
    const auto fits = [&](const cl::ustring& id) {
        std::unordered_set<cl::ustring> defined = own;
        for (const cl::ustring& name : NamesFromID(id))
            if (taken.Holds(name) || !defined.insert(cl::AnsiUpperCase(name)).second) return false;
        return true;
    };
    if (fits(base)) return base;
    for (int n = taken.FirstTailToTry(base);; ++n) {
        const cl::ustring tail = n == 1 ? cl::ustring(u"_Q") : u"_Q" + cl::IntToStr(n);
        const cl::ustring cut = xw::XWStrings::LeftChars(base, 12 - static_cast<int>(tail.size()));
        // A cut that ends in a separator would stand beside the tail's own.
        const cl::ustring trimmed = xw::XWStrings::TrimRightSet(cut, u"()-.[]_{}");
        const cl::ustring id = (trimmed.empty() ? cut : trimmed) + tail;
        if (fits(id)) {
            taken.NoteTailTaken(base, n);
            return id;
        }
    }
}

cl::ustring TZyrQ::GetCommonDesc() const {
    if (VarCount() < 2) return {};
    cl::ustring common = VarAt(0)->Desc();
    for (int i = 1; i < VarCount() && !common.empty(); ++i)
        common = xw::XWStrings::CommonPrefix(common, VarAt(i)->Desc());
    return common;
}

struct TZyrQ::DescRuns {
    std::vector<cl::ustring> words;
    size_t leading = 0;
    size_t trailing = 0;

    cl::ustring LeadingText() const {
        cl::ustring text;
        for (size_t i = 0; i < leading; ++i) text += words[i] + u" ";
        return text;
    }
    cl::ustring TrailingText() const {
        cl::ustring text;
        for (size_t i = words.size() - trailing; i < words.size(); ++i) text += u" " + words[i];
        return text;
    }
};

TZyrQ::DescRuns TZyrQ::FindDescRuns() const {
    DescRuns runs;
    runs.words = Words(VarAt(0)->Desc());
    std::vector<std::vector<cl::ustring>> others;
    for (int i = 1; i < VarCount(); ++i) others.push_back(Words(VarAt(i)->Desc()));
    const auto& w = runs.words;
    auto leadingHolds = [&](size_t k) {
        for (const auto& other : others)
            if (other.size() <= k || other[k] != w[k]) return false;
        return true;
    };
    while (runs.leading < w.size() && leadingHolds(runs.leading)) ++runs.leading;
    auto trailingHolds = [&](size_t k) {
        for (const auto& other : others)
            if (other.size() <= k || other[other.size() - 1 - k] != w[w.size() - 1 - k]) return false;
        return true;
    };
    while (runs.trailing < w.size() - runs.leading && trailingHolds(runs.trailing)) ++runs.trailing;
    return runs;
}

cl::ustring TZyrQ::GetCombinedDesc() const {
    if (VarCount() == 1) return VarAt(0)->Desc();
    const DescRuns runs = FindDescRuns();
    return runs.LeadingText() + u"..." + runs.TrailingText();
}

cl::ustring TZyrQ::GetDistinctDesc(const cl::ustring& desc) const {
    if (VarCount() == 1) return VarAt(0)->Desc();
    const DescRuns runs = FindDescRuns();
    return cl::Trim(StripTrailing(StripLeading(desc, runs.LeadingText()), runs.TrailingText()));
}

std::vector<cl::ustring> TZyrQ::GetDistinctDescs() const {
    std::vector<cl::ustring> descs;
    if (VarCount() == 0) return descs;
    if (VarCount() == 1) return {VarAt(0)->Desc()};
    const DescRuns runs = FindDescRuns();
    const cl::ustring leading = runs.LeadingText(), trailing = runs.TrailingText();
    for (int i = 0; i < VarCount(); ++i)
        descs.push_back(cl::Trim(StripTrailing(StripLeading(VarAt(i)->Desc(), leading), trailing)));
    return descs;
}

std::vector<cl::ustring> TZyrQ::VarNames() const {
    std::vector<cl::ustring> names;
    for (int i = 0; i < VarCount(); ++i) names.push_back(VarAt(i)->ID());
    return names;
}

} // namespace qs
