/*
 * Holds a variable's value range, writes its formats and values as text, and counts its values
 * into frequency rows. Missing-value and label questions go to the attached lists, and a variable
 * without a list has no missing values or labels. Counting runs in CountFreq, which changes
 * nothing in the variable; GetFreq alone replaces the stored rows.
 */
#include "base/spss/TXWSPSSVar.h"

#include "base/spss/freq/FrequencyCounter.h"
#include "base/spss/reader/FixedNumberText.h"
#include "classlib/io/Paths.h"
#include "classlib/text/Format.h"
#include "classlib/text/Numbers.h"
#include "classlib/text/StrUtils.h"

#include <algorithm>

namespace xw {

TXWSPSSVar::TXWSPSSVar() = default;

TXWSPSSVar::~TXWSPSSVar() = default;

TXWSPSSVar::TXWSPSSVar(const TXWSPSSVar& source)
    : TXWObject(source), FDesc(source.FDesc), FID(source.FID), FFormerID(source.FFormerID), FFormat(source.FFormat),
      FLook(source.FLook), FKind(source.FKind), FPos(source.FPos), FMinVal(source.FMinVal), FMaxVal(source.FMaxVal),
      FSizeLong(source.FSizeLong), FSizeLongSAV(source.FSizeLongSAV) {
    // The raw pointer is aimed at the copy's own list, so the copy stays valid after the source or
    // its collection is gone.
    if (source.FValList != nullptr) {
        ownedValList_ = Copy<TXWSPSSValList>(source.FValList);
        FValList = ownedValList_.get();
    }
    if (source.FMisList != nullptr) {
        ownedMisList_ = Copy<TXWSPSSMisList>(source.FMisList);
        FMisList = ownedMisList_.get();
    }
}

void TXWSPSSVar::SetID(cl::ustring_view id) {
    FID = cl::AnsiUpperCase(id);
}

void TXWSPSSVar::SetPos(int pos) {
    cl::Assert(pos > 0, u"A variable's position counts from 1");
    FPos = pos;
}

// The minimum starts at kResetMin, the largest bound, so the first ordinary value replaces it; the
// maximum works the other way round.
void TXWSPSSVar::SetMinVal(double value) {
    if (value < FMinVal) FMinVal = value;
}

void TXWSPSSVar::SetMaxVal(double value) {
    if (value > FMaxVal) FMaxVal = value;
}

void TXWSPSSVar::ResetMinMax() {
    FMinVal = kResetMin;
    FMaxVal = kResetMax;
}

// A minimum still at its reset mark means no value was stored, and gives empty text rather than
// 1.7E308.
cl::ustring TXWSPSSVar::GetMinValStr() const {
    return FMinVal == kResetMin ? cl::ustring() : cl::FloatToStr(FMinVal);
}

cl::ustring TXWSPSSVar::GetMaxValStr() const {
    return FMaxVal == kResetMax ? cl::ustring() : cl::FloatToStr(FMaxVal);
}

// Size 8 with 2 decimals gives "6.2" here, where SPSSFormat gives "F8.2": the first number leaves
// out the decimals.
cl::ustring TXWSPSSVar::NIPOFormat() const {
    if (Prec() == 0) return cl::IntToStr(Size());
    return cl::Format(u"%d.%d", {Size() - Prec(), Prec()});
}

cl::ustring TXWSPSSVar::SPSSFormat() const {
    if (FKind == vkString) return cl::Format(u"A%d", {Size()});
    if (Prec() > 0) return cl::Format(u"F%d.%d", {Size(), Prec()});
    return cl::Format(u"F%d", {Size()});
}

bool TXWSPSSVar::IsMis(double value) const {
    return FMisList != nullptr && FMisList->IsMis(value);
}

bool TXWSPSSVar::IsMisBytes(cl::astring_view field) const {
    return FMisList != nullptr && FMisList->IsMisBytes(field, Size());
}

// With 2 decimals, 0.5 becomes "0.50" and then ".50", and -0.5 becomes "-.50". The width is
// checked after this shortening, so ".50" still fits a size of 3. Without decimals a plain "0"
// keeps its digit.
cl::ustring TXWSPSSVar::ValStr(double value) const {
    const char16_t separator = cl::CurrentFormatSettings().DecimalSeparator;
    cl::ustring text = cl::ToUString(FixedNumberText(value, Prec(), '.'));
    if (Prec() > 0) {
        if (text.starts_with(u"0."))
            text.erase(0, 1);
        else if (text.starts_with(u"-0."))
            text.erase(1, 1);
    }
    // Done after the shortening, whose tests look for a '.' whatever the locale's separator is.
    for (char16_t& c : text)
        if (c == u'.') c = separator;
    // The max keeps a negative size from turning into a huge length in the cast.
    if (static_cast<int>(text.size()) > Size()) return cl::ustring(static_cast<size_t>(std::max(Size(), 0)), u'*');
    return text;
}

cl::ustring TXWSPSSVar::DescOrID() const {
    return FDesc.empty() ? FID : cl::Trim(FDesc);
}

// The rows are counted into a new list that replaces the old one only when the
// count succeeded: a table may still show the old rows while this runs, and a
// copy that cannot be read must leave them standing.
void TXWSPSSVar::GetFreq(const cl::ustring& datFileName, bool caseSens, bool forced, bool /*utf*/,
                         const cl::CodePage& copyCodePage) {
    // Existing rows stand unless forced, even if caseSens or the file name differs from the
    // earlier call.
    if (FFreqList != nullptr && !forced) return;
    if (std::unique_ptr<TXWSPSSFreqList> rows = CountFreq(datFileName, caseSens, copyCodePage))
        FFreqList = std::move(rows);
}

std::unique_ptr<TXWSPSSFreqList> TXWSPSSVar::CountFreq(const cl::ustring& datFileName, bool caseSens,
                                                       const cl::CodePage& copyCodePage) const {
    if (!cl::FileExists(datFileName)) return nullptr;
    FrequencyCounter counter(FPos, FSizeLong, copyCodePage);
    // The file must be counted before DistinctCount and ForEachRun are asked for results.
    counter.CountFile(datFileName);
    auto rows = std::make_unique<TXWSPSSFreqList>();
    rows->Reserve(counter.DistinctCount());
    // A value's number matters only to a missing-value or label list: without
    // them none is read, of as many values as there are cases.
    const bool numbersMatter = FKind == vkNumeric && (FMisList != nullptr || FValList != nullptr);
    // A string's missing values and labels are found by its bytes: two values
    // whose broken letters read alike are two values.
    counter.ForEachRun(caseSens, [&](cl::ustring_view text, cl::astring_view bytes, int count) {
        if (FKind == vkString) {
            // Missing is tested before labels, so a value that is both is counted as missing and
            // its row gets no label.
            if (IsMisBytes(bytes)) {
                rows->AddFreq(text, count, true, nullptr);
                return;
            }
            rows->AddFreq(text, count, false, FValList != nullptr ? FValList->ValByBytes(bytes, Size()) : nullptr);
            return;
        }
        double number = 0;
        // Text that does not parse as a number is still counted, as neither missing nor labelled.
        const bool isNumber = numbersMatter && cl::TryStrToFloat(text, number);
        if (isNumber && IsMis(number)) {
            rows->AddFreq(text, count, true, nullptr);
            return;
        }
        const TXWSPSSVal* label = isNumber && FValList != nullptr ? FValList->ValByValue(number) : nullptr;
        rows->AddFreq(text, count, false, label);
    });
    return rows;
}

} // namespace xw
