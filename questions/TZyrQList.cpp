/*
 * Holds the questions in the order of their first variable's position in the data file and turns
 * the selected ones into VAR and JOB texts. Loading reads each definition through its kind, notes
 * names the data file lacks and inserts the question at its column; the notes wait until
 * TakeUnboundLines collects them. Variables are identified by name plus occurrence, because a data
 * file may repeat a name. That pair carries the questions over to another data file: LossesAgainst
 * foretells the damage, ReleaseVars detaches the variables, and RebindVars, given the same
 * references, attaches the new ones and sorts again.
 */
#include "questions/TZyrQList.h"

#include "base/XWLang.h"
#include "classlib/text/Format.h"
#include "classlib/text/StrUtils.h"
#include "questions/ScriptNames.h"
#include "questions/diana/JobHeader.h"
#include "questions/diana/TXWScaleBegEndList.h"
#include "questions/diana/ValueBlockRegistry.h"
#include "questions/kinds/QuestionKinds.h"
#include "questions/kinds/TZyrQScale.h"
#include "scanner/kit/PYMStrings.h"
#include "scanner/script/TWNTScanner.h"
#include "scanner/script/WNTStreams.h"

#include <algorithm>
#include <unordered_map>

using scan::AppendLine;
using scan::PadIntLeft;
using scan::TWNTScanner;
using scan::TWNTTokenDefEnd;
using scan::WriteDefBegin;
using scan::WriteDefEnd;
using xw::PickLang;
using xw::TXWSPSSVar;
using xw::TXWSPSSVarList;

namespace qs {

// A question without variables has no column to sort by, so it is destroyed here instead of being
// added. The common ID is set before the insertion, while the name set built from the list does
// not yet include this question. Among questions of the same column the new one goes first.
void TZyrQList::AddQ(std::unique_ptr<TZyrQ> question, bool setCommonID) {
    if (question->VarCount() == 0) return;
    if (setCommonID) {
        DefinedNameSet taken(*this);
        question->SetCommonID(taken);
    }
    const int at = SearchColumn(question->VarAt(0)->Pos(), false);
    if (at == Count())
        Add(std::move(question));
    else
        Insert(at, question.release());
}

// Takes the caller's name set instead of building one from the list. It passes false on, since the
// ID is already set by then.
void TZyrQList::AddQ(std::unique_ptr<TZyrQ> question, DefinedNameSet& taken) {
    if (question->VarCount() == 0) return;
    question->SetCommonID(taken);
    AddQ(std::move(question), false);
}

// Puts a question after those of the same column, so that a series added one by one keeps its
// order; loading and RebindVars rely on this.
void TZyrQList::AddQInFileOrder(std::unique_ptr<TZyrQ> question) {
    if (question->VarCount() == 0) return;
    const int at = SearchColumn(question->VarAt(0)->Pos(), true);
    if (at == Count())
        Add(std::move(question));
    else
        Insert(at, question.release());
}

// Binary search for the insertion index. With first columns 3, 7, 7, 12 and pos 7 it returns 1,
// before the equals, or 3, after them, when afterEqual is set. A pos beyond the last column gives
// Count(). Every question in the list must have a variable while this runs.
int TZyrQList::SearchColumn(int pos, bool afterEqual) const {
    // The list is sorted by first column.
    int low = 0, high = Count();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        const int column = QAt(middle)->VarAt(0)->Pos();
        if (column < pos || (afterEqual && column == pos))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

// Throws for an item that is not a TZyrQ, so callers may use the result without a null check.
TZyrQ* TZyrQList::QAt(int index) const {
    auto question = dynamic_cast<TZyrQ*>(CheckedAt(index));
    if (question == nullptr) throw cl::EInvalidCast(u"Invalid class typecast");
    return question;
}

int TZyrQList::GetIDCount(cl::ustring_view id) const {
    int count = 0;
    for (int i = 0; i < Count(); ++i)
        if (cl::AnsiSameText(QAt(i)->ID(), id)) ++count;
    return count;
}

// Ignores case, as GetIDCount does; of several questions with the ID the first in list order is
// returned, and null when there is none.
TZyrQ* TZyrQList::GetQWithID(cl::ustring_view id) const {
    for (int i = 0; i < Count(); ++i)
        if (cl::AnsiSameText(QAt(i)->ID(), id)) return QAt(i);
    return nullptr;
}

void TZyrQList::SetSelectedState(bool state) {
    for (int i = 0; i < Count(); ++i) QAt(i)->SetSelected(state);
}

// Writes one block for each distinct pair of smallest and largest value among the selected scales,
// however many scales share it. Two scales from 1 to 5 give a single block with the lines "1: 1"
// to "5: 5". Without a selected scale nothing is added, not even the titles.
void TZyrQList::AppendScaleHeader(cl::ustring& text) const {
    TXWScaleBegEndList ranges;
    for (int i = 0; i < Count(); ++i) {
        const auto scale = dynamic_cast<const TZyrQScale*>(QAt(i));
        if (scale == nullptr || !scale->Selected()) continue;
        if (ranges.GetWith(scale->Smallest(), scale->Largest()) == nullptr)
            ranges.Add(std::make_unique<TXWScaleBegEnd>(scale->Smallest(), scale->Largest()));
    }
    if (ranges.Count() == 0) return;
    AppendLine(text,
               PickLang(u"***     sztuczne zmienne do skal     ***", u"***     technical variables of scale     ***"));
    AppendLine(text,
               PickLang(u"*** !!! nie usuwać, nie zmieniać !!! ***", u"*** !!! do not remove, do not change !!! ***"));
    AppendLine(text, u"");
    for (int i = 0; i < ranges.Count(); ++i) {
        const TXWScaleBegEnd& range = *ranges.RangeAt(i);
        // Built by appends: GCC 12 at -O3 takes the chain of + on a short
        // literal for an overflow of it.
        cl::ustring header = u"*";
        header += TZyrQScale::TechnicalName(range.FBeg, range.FEnd);
        header += u" 1 :";
        AppendLine(text, header);
        // The 64-bit counter can step past an end value at the top of the 32-bit range, so the
        // loop still ends there.
        for (std::int64_t v = range.FBeg; v <= range.FEnd; ++v) {
            const cl::ustring code = cl::IntToStr(v);
            AppendLine(text, code + u": " + code);
        }
        AppendLine(text, u"");
    }
    AppendLine(text, PickLang(u"******** definicje zmiennych ********", u"******* variables definitions *******"));
    AppendLine(text, u"");
}

// Gives the header alone, built by the same method as in GetVARText, so that a check of its
// characters sees the very lines the file would get.
cl::ustring TZyrQList::VARHeaderText() const {
    cl::ustring text;
    AppendScaleHeader(text);
    return text;
}

cl::ustring TZyrQList::JOBHeaderText() {
    cl::ustring text;
    AppendJobHeader(text);
    return text;
}

cl::ustring TZyrQList::GetVARText(bool addHeader) const {
    cl::ustring text;
    if (addHeader) AppendScaleHeader(text);
    // One registry serves all questions of this text and is made anew for each call, so nothing
    // carries over from a text built earlier.
    ValueBlockRegistry blocks;
    for (int i = 0; i < Count(); ++i) {
        const TZyrQ& question = *QAt(i);
        if (!question.Selected()) continue;
        question.GetVARText(text, blocks);
        AppendLine(text, u"");
    }
    return text;
}

cl::ustring TZyrQList::GetJOBText(bool addHeader) const {
    cl::ustring text;
    if (addHeader) AppendJobHeader(text);
    // A blank line precedes each question whose first variable starts with another letter than
    // that of the selected question before it. For A1, A2, B1 it comes before A1 and before B1:
    // the initial space differs from the first letter. The comparison is case-sensitive, so "a"
    // after "A" also starts a paragraph.
    char16_t paragraph = u' ';
    for (int i = 0; i < Count(); ++i) {
        const TZyrQ& question = *QAt(i);
        if (!question.Selected()) continue;
        const cl::ustring& firstName = question.VarAt(0)->ID();
        const char16_t letter = firstName.empty() ? u'\0' : firstName.front();
        if (letter != paragraph) {
            AppendLine(text, u"");
            paragraph = letter;
        }
        cl::ustring lines;
        question.GetJOBText(lines);
        AppendLine(text, lines);
    }
    return text;
}

void TZyrQList::LoadFromZyr(TWNTScanner& scanner, TXWSPSSVarList& varList) {
    while (!scanner.Accept<TWNTTokenDefEnd>()) {
        TZyrQClass kind = nullptr;
        // Names of older project files first.
        if (scanner.AcceptDef(u"Multi"))
            kind = &TZyrQMultiDich::StaticKind();
        else if (scanner.AcceptDef(u"Sng2Mlt"))
            kind = &TZyrQMultiCode::StaticKind();
        for (int i = 0; kind == nullptr && i < QClassList().Count(); ++i)
            if (scanner.AcceptDef(QClassList().At(i)->KindID())) kind = QClassList().At(i);
        // Does not return, so kind is set from here on.
        if (kind == nullptr) ScriptNames::RejectStatement(scanner);
        // The script holds the list's own order; questions of one column keep it.
        std::unique_ptr<TZyrQ> question = kind->LoadFromZyr(scanner, varList);
        // Must come before the insertion, which takes the question over and destroys it when none
        // of its variables was found.
        NoteUnbound(*question);
        AddQInFileOrder(std::move(question));
    }
    ScriptNames::ExpectInstrSep(scanner);
    ScriptNames::ThrowIfErrors(scanner);
}

namespace {

// The variables of a file by name, without regard to case, each name's in
// file order.
class VarsByName {
public:
    // Names differing only in case share one entry, and a variable's index in that entry is its
    // occurrence. The list is walked in order, which makes occurrence 0 the first in the file.
    explicit VarsByName(const TXWSPSSVarList& vars) {
        for (int i = 0; i < vars.Count(); ++i) byName_[cl::AnsiUpperCase(vars.VarAt(i)->ID())].push_back(vars.VarAt(i));
    }
    // Null when the name is unknown or has too few variables: occurrence 2 needs a third variable
    // of that name.
    TXWSPSSVar* Find(const TZyrQVarRef& ref) const {
        const auto found = byName_.find(cl::AnsiUpperCase(ref.name));
        if (found == byName_.end() || ref.occurrence >= static_cast<int>(found->second.size())) return nullptr;
        return found->second[static_cast<size_t>(ref.occurrence)];
    }
    // How many variables of the file have the name.
    int CountOf(const cl::ustring& name) const {
        const auto found = byName_.find(cl::AnsiUpperCase(name));
        return found == byName_.end() ? 0 : static_cast<int>(found->second.size());
    }
    // Finds the occurrence by pointer, not by name. A variable the index does not hold gets
    // occurrence 0.
    TZyrQVarRef RefOf(TXWSPSSVar* var) const {
        const auto found = byName_.find(cl::AnsiUpperCase(var->ID()));
        if (found == byName_.end()) return {var->ID(), 0};
        const auto at = std::find(found->second.begin(), found->second.end(), var);
        return {var->ID(), at == found->second.end() ? 0 : static_cast<int>(at - found->second.begin())};
    }

private:
    // Points at the variables of the list it was built from, so an index must not be used after
    // those are gone.
    std::unordered_map<cl::ustring, std::vector<TXWSPSSVar*>> byName_;
};

// Questions listed in one message; those beyond are only counted, which keeps the message box
// readable.
constexpr int kLossLinesShown = 15;

} // namespace

void TZyrQList::SaveToZyr(cl::Stream& stream, int& indent, const TXWSPSSVarList* fileVars) const {
    if (Count() == 0) return;
    // Stands in for a null fileVars: no name then counts as repeated, and no occurrences are
    // saved.
    const TXWSPSSVarList none(false);
    const VarsByName index(fileVars != nullptr ? *fileVars : none);
    WriteDefBegin(stream, indent, u"Questions", {});
    for (int i = 0; i < Count(); ++i) {
        const TZyrQ& question = *QAt(i);
        std::vector<int> occurrences;
        bool repeated = false;
        for (int v = 0; v < question.VarCount(); ++v) {
            occurrences.push_back(index.RefOf(question.VarAt(v)).occurrence);
            repeated = repeated || index.CountOf(question.VarAt(v)->ID()) > 1;
        }
        // Occurrences are passed only when a name of the question is repeated in the file, and
        // then for all its variables: A followed by the second Q gives 0, 1.
        question.SaveToZyr(stream, indent, repeated ? occurrences : std::vector<int>());
    }
    WriteDefEnd(stream, indent, {});
}

// The result has one entry per question, at the question's own index, even if that entry is empty.
TZyrQVarRefs TZyrQList::VarRefs(const TXWSPSSVarList& fileVars) const {
    const VarsByName index(fileVars);
    TZyrQVarRefs refs;
    for (int i = 0; i < Count(); ++i) {
        std::vector<TZyrQVarRef>& own = refs.emplace_back();
        for (int v = 0; v < QAt(i)->VarCount(); ++v) own.push_back(index.RefOf(QAt(i)->VarAt(v)));
    }
    return refs;
}

TZyrQVarRefs TZyrQList::ReleaseVars(const TXWSPSSVarList& fileVars) {
    // The references must be taken before the variables are cleared, as they are read from them.
    // Until RebindVars the questions have no first variable, so nothing that sorts or writes them
    // may run.
    TZyrQVarRefs refs = VarRefs(fileVars);
    for (int i = 0; i < Count(); ++i) QAt(i)->VarList()->Clear();
    return refs;
}

// Matches references to questions by index, so the list must not change after ReleaseVars. Returns
// true when at least one variable was not found.
bool TZyrQList::RebindVars(const TZyrQVarRefs& refs, const TXWSPSSVarList& varList) {
    cl::Assert(refs.size() == static_cast<size_t>(Count()), u"Variable names for another question list");
    const VarsByName index(varList);
    bool lost = false;
    std::vector<std::unique_ptr<TZyrQ>> questions;
    for (int i = 0; i < Count(); ++i) {
        TZyrQ& question = *QAt(i);
        question.VarList()->Clear();
        for (const TZyrQVarRef& ref : refs[static_cast<size_t>(i)]) {
            if (TXWSPSSVar* var = index.Find(ref))
                question.AddVar(var);
            else
                lost = true;
        }
        // Copies are made in the old order before Clear() empties the list; adding them again
        // sorts them by the new columns and drops those left without variables.
        questions.emplace_back(static_cast<TZyrQ*>(question.CopySelf().release()));
    }
    // The new file may place the variables elsewhere; questions of one column keep their order.
    Clear();
    for (auto& question : questions) AddQInFileOrder(std::move(question));
    return lost;
}

cl::ustring TZyrQList::BindRepeatedNamesToFirst(const TXWSPSSVarList& fileVars) {
    const VarsByName index(fileVars);
    cl::ustring lines;
    for (int i = 0; i < Count(); ++i) {
        TZyrQ& question = *QAt(i);
        // A question saved by which variable of a name it was keeps that one.
        if (question.OccurrencesRead()) continue;
        TXWSPSSVarList& vars = *question.VarList();
        for (int v = 0; v < vars.Count(); ++v) {
            const int count = index.CountOf(vars.VarAt(v)->ID());
            if (count < 2) continue;
            TXWSPSSVar* first = index.Find({vars.VarAt(v)->ID(), 0});
            // Only a variable that is not the first is replaced, at the same place in the
            // question. The line below is written either way, so the user hears of each repeated
            // name.
            if (first != vars.VarAt(v)) {
                vars.Delete(v);
                vars.Insert(v, first);
            }
            AppendLine(lines, question.ID() + u": " + first->ID() +
                                  cl::Format(PickLang(u" (pierwsza z %d)", u" (the first of %d)"), {count}));
        }
    }
    return lines;
}

void TZyrQList::NoteUnbound(const TZyrQ& question) {
    const std::vector<cl::ustring>& names = question.UnboundNames();
    if (names.empty()) return;
    // The count goes on past the limit, since TakeUnboundLines needs the total.
    if (++unboundQuestions_ > kLossLinesShown) return;
    cl::ustring line = question.ID() + u": ";
    for (size_t i = 0; i < names.size(); ++i) line += (i > 0 ? u", " : u"") + names[i];
    if (question.VarCount() == 0) line += PickLang(u" (pytanie pominięte)", u" (question left out)");
    AppendLine(unboundLines_, line);
}

// Hands the notes over and resets them for the next load. After 18 noted questions it gives 15
// lines and "... and 3 more questions".
cl::ustring TZyrQList::TakeUnboundLines() {
    cl::ustring lines = std::move(unboundLines_);
    if (unboundQuestions_ > kLossLinesShown)
        AppendLine(lines, cl::Format(PickLang(u"... i %d innych pytań", u"... and %d more questions"),
                                     {unboundQuestions_ - kLossLinesShown}));
    unboundLines_.clear();
    unboundQuestions_ = 0;
    return lines;
}

// Changes nothing; it looks names up just as RebindVars will, so the user is told what the
// replacement would really do. An empty result means that no variable would be lost.
cl::ustring TZyrQList::LossesAgainst(const TXWSPSSVarList& fileVars, const TXWSPSSVarList& candidate) const {
    const TZyrQVarRefs refs = VarRefs(fileVars);
    const VarsByName index(candidate);
    cl::ustring lines;
    int losing = 0;
    for (int i = 0; i < Count(); ++i) {
        std::vector<cl::ustring> missing;
        for (const TZyrQVarRef& ref : refs[static_cast<size_t>(i)])
            if (index.Find(ref) == nullptr) missing.push_back(ref.name);
        if (missing.empty()) continue;
        // Goes on instead of stopping, so that the closing line can state how many more questions
        // lose variables.
        if (++losing > kLossLinesShown) continue;
        const cl::ustring& id = QAt(i)->ID();
        if (missing.size() == refs[static_cast<size_t>(i)].size()) {
            AppendLine(lines, id + PickLang(u": zostanie usunięte (nie ma żadnej z jego zmiennych)",
                                            u": removed (none of its variables is there)"));
        } else {
            cl::ustring names;
            for (const cl::ustring& name : missing) names += (names.empty() ? u"" : u", ") + name;
            AppendLine(lines, id + PickLang(u": traci ", u": loses ") + names);
        }
    }
    if (losing > kLossLinesShown) {
        AppendLine(lines, cl::Format(PickLang(u"... i %d innych pytań", u"... and %d more questions"),
                                     {losing - kLossLinesShown}));
    }
    return lines;
}

} // namespace qs
