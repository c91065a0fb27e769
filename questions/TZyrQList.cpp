#include "questions/TZyrQList.h"

#include "base/XWLang.h"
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

using scan::AppendLine;
using scan::PadIntLeft;
using scan::TWNTScanner;
using scan::TWNTTokenDefEnd;
using scan::WriteDefBegin;
using scan::WriteDefEnd;
using xw::PickLang;
using xw::TXWSPSSVarList;

namespace qs {

void TZyrQList::AddQ(std::unique_ptr<TZyrQ> question, bool setCommonID) {
    if (question->VarCount() == 0) return;
    if (setCommonID) question->SetCommonID();
    const int at = SearchColumn(question->VarAt(0)->Pos(), false);
    if (at == Count())
        Add(std::move(question));
    else
        Insert(at, question.release());
}

void TZyrQList::AddQInFileOrder(std::unique_ptr<TZyrQ> question) {
    if (question->VarCount() == 0) return;
    const int at = SearchColumn(question->VarAt(0)->Pos(), true);
    if (at == Count())
        Add(std::move(question));
    else
        Insert(at, question.release());
}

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

TZyrQ* TZyrQList::GetQWithID(cl::ustring_view id) const {
    for (int i = 0; i < Count(); ++i)
        if (cl::AnsiSameText(QAt(i)->ID(), id)) return QAt(i);
    return nullptr;
}

void TZyrQList::SetSelectedState(bool state) {
    for (int i = 0; i < Count(); ++i) QAt(i)->SetSelected(state);
}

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
        AppendLine(text, u"*SCL_" + PadIntLeft(range.FBeg, 3, u'0') + u"_" + PadIntLeft(range.FEnd, 3, u'0') + u" 1 :");
        for (std::int64_t v = range.FBeg; v <= range.FEnd; ++v) {
            const cl::ustring code = cl::IntToStr(v);
            AppendLine(text, code + u": " + code);
        }
        AppendLine(text, u"");
    }
    AppendLine(text, PickLang(u"******** definicje zmiennych ********", u"******* variables definitions *******"));
    AppendLine(text, u"");
}

cl::ustring TZyrQList::GetVARText(bool addHeader) const {
    cl::ustring text;
    if (addHeader) AppendScaleHeader(text);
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
        if (kind == nullptr) ScriptNames::RejectStatement(scanner);
        // The script holds the list's own order; questions of one column keep it.
        AddQInFileOrder(kind->LoadFromZyr(scanner, varList));
    }
    ScriptNames::ExpectInstrSep(scanner);
    ScriptNames::ThrowIfErrors(scanner);
}

void TZyrQList::SaveToZyr(cl::Stream& stream, int& indent) const {
    if (Count() == 0) return;
    WriteDefBegin(stream, indent, u"Questions", {});
    for (int i = 0; i < Count(); ++i) QAt(i)->SaveToZyr(stream, indent);
    WriteDefEnd(stream, indent, {});
}

std::vector<std::vector<cl::ustring>> TZyrQList::ReleaseVars() {
    std::vector<std::vector<cl::ustring>> names;
    for (int i = 0; i < Count(); ++i) {
        names.push_back(QAt(i)->VarNames());
        QAt(i)->VarList()->Clear();
    }
    return names;
}

void TZyrQList::RebindVars(const std::vector<std::vector<cl::ustring>>& names, TXWSPSSVarList& varList) {
    cl::Assert(names.size() == static_cast<size_t>(Count()), u"Variable names for another question list");
    std::vector<std::unique_ptr<TZyrQ>> questions;
    for (int i = 0; i < Count(); ++i) {
        QAt(i)->BindVars(names[static_cast<size_t>(i)], varList);
        questions.emplace_back(static_cast<TZyrQ*>(QAt(i)->CopySelf().release()));
    }
    // The new file may place the variables elsewhere; questions of one column keep their order.
    Clear();
    for (auto& question : questions) AddQInFileOrder(std::move(question));
}

} // namespace qs
