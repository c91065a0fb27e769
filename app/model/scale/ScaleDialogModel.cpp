#include "app/model/scale/ScaleDialogModel.h"

#include "base/XWLang.h"
#include "classlib/text/Format.h"
#include "classlib/text/Numbers.h"
#include "classlib/text/StrUtils.h"
#include "questions/kinds/QuestionKinds.h"

#include <algorithm>
#include <cmath>
#include <vector>

using qs::BuildPreviewList;
using qs::PreviewQList;
using qs::TZyrQList;
using qs::TZyrQScale;
using xw::TXWSPSSVal;
using xw::TXWSPSSValList;
using xw::TXWSPSSVar;
using xw::TXWSPSSVarList;

namespace zyr {

int ScaleDialogModel::HighestPoint(const TXWSPSSVarList& selected) {
    if (selected.Count() == 0) return INT32_MAX;
    std::int64_t highest = INT32_MAX;
    for (int i = 0; i < selected.Count(); ++i) {
        const TXWSPSSVar& var = *selected.VarAt(i);
        // The decimal point and the decimals take their room from the whole digits.
        const int digits = var.Prec() > 0 ? var.Size() - var.Prec() - 1 : var.Size();
        std::int64_t nines = 0;
        for (int digit = 0; digit < digits && nines < INT32_MAX; ++digit) nines = nines * 10 + 9;
        highest = std::min(highest, nines);
    }
    return static_cast<int>(highest);
}

namespace {

// A label's value as a point: whole, and within 0 and the highest point.
int LabelPoint(double value, int highest) {
    return static_cast<int>(std::clamp<double>(std::round(value), 0, highest));
}

// The points a variable's labels give, in file order: a number's labels all;
// a string's those whose texts spell a whole number as the scale writes its
// codes (the numbers beside them are made of the texts' bytes).
std::vector<double> LabelledPoints(const TXWSPSSVar& var) {
    std::vector<double> points;
    const TXWSPSSValList* labels = var.ValList();
    for (int i = 0; labels != nullptr && i < labels->Count(); ++i) {
        const TXWSPSSVal& label = *labels->ValAt(i);
        std::int64_t point = 0;
        if (var.Kind() != xw::vkString)
            points.push_back(label.FValue);
        else if (cl::TryStrToInt64(label.FValueText, point) && cl::IntToStr(point) == label.FValueText)
            points.push_back(static_cast<double>(point));
    }
    return points;
}

} // namespace

void ScaleDialogModel::SetDefaults(const TXWSPSSVarList& selected) {
    if (selected.Count() == 0) return;
    FHighestPoint = HighestPoint(selected);
    const std::vector<double> points = LabelledPoints(*selected.VarAt(0));
    if (points.empty()) return;
    FUpper = LabelPoint(points.back(), FHighestPoint);
    FLower = LabelPoint(points.front(), FHighestPoint);
}

cl::ustring ScaleDialogModel::Refusal() const {
    if (FUpper < 0 || FLower < 0)
        return xw::PickLang(u"Punkty skali nie mogą być mniejsze od 0.", u"The points of a scale cannot be below 0.");
    if (FUpper == FLower)
        return xw::PickLang(u"Górny i dolny punkt muszą się różnić.", u"The top and the bottom point must differ.");
    if (std::max(FUpper, FLower) > FHighestPoint)
        return cl::Format(xw::PickLang(u"Zmienna mieści kody najwyżej do %d: punkty skali nie mogą być większe.",
                                       u"The variable holds codes up to %d: the points of a scale cannot be higher."),
                          {FHighestPoint});
    const std::int64_t points = std::abs(static_cast<std::int64_t>(FUpper) - FLower) + 1;
    if (points > kMostPoints)
        return cl::Format(xw::PickLang(u"Skala może mieć najwyżej %d punktów; od %d do %d jest ich %d.",
                                       u"A scale may have at most %d points; from %d to %d there are %d."),
                          {kMostPoints, std::min(FUpper, FLower), std::max(FUpper, FLower), points});
    if (FNBox > points)
        return xw::PickLang(u"Top / bottom box nie może mieć więcej odpowiedzi niż skala.",
                            u"A top / bottom box cannot hold more answers than the scale.");
    return {};
}

void ScaleDialogModel::Switch() {
    std::swap(FUpper, FLower);
}

cl::ustring ScaleDialogModel::UpdatePreview() const {
    // Only a range the text can hold is worth the building: one of millions
    // of points kept the dialog busy for minutes on every key typed.
    if (std::max(FUpper, FLower) > FHighestPoint ||
        std::abs(static_cast<std::int64_t>(FUpper) - FLower) + 1 > kMostPoints) {
        PreviewQList().Clear();
        return Refusal();
    }
    BuildPreviewList(&TZyrQScale::StaticKind(), FGroup, 0);
    TZyrQList& preview = PreviewQList();
    for (int i = 0; i < preview.Count(); ++i) static_cast<TZyrQScale*>(preview.QAt(i))->SetSettings(Settings());
    // Settings Accept refuses are told above the text they would give.
    const cl::ustring refusal = Refusal();
    return refusal.empty() ? preview.GetVARText(false) : refusal + u"\r\n\r\n" + preview.GetVARText(false);
}

} // namespace zyr
