/*
 * Keeps the settings of a mean question and shows their effect. SetDefaults proposes the upper
 * bound from the first selected variable, while the limit on decimals comes from FVarSize, given
 * at construction. UpdatePreview builds the shared preview list anew and copies the current
 * settings into each question before the text is made.
 */
#include "app/model/mean/MeanDialogModel.h"

#include "questions/kinds/QuestionKinds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

using qs::BuildPreviewList;
using qs::PreviewQList;
using qs::TZyrQList;
using qs::TZyrQMean;
using xw::TXWSPSSVar;
using xw::TXWSPSSVarList;

namespace zyr {

int MeanDialogModel::SmallestSize(const TXWSPSSVarList& selected) {
    int smallest = 0;
    for (int i = 0; i < selected.Count(); ++i) {
        const int size = selected.VarAt(i)->Size();
        if (i == 0 || size < smallest) smallest = size;
    }
    return smallest;
}

int MeanDialogModel::DefaultUpper(int size, int decimals) {
    // With decimals, one column more is taken off for the separator: width 6 with 2 decimals
    // leaves 3 digits, and so a bound of 1000 - 5 = 995.
    const int digits = decimals == 0 ? size : size - decimals - 1;
    if (digits <= 1) return 8;
    // Widths of ten digits and more hold values beyond what the bound can keep.
    constexpr double kLargest = std::numeric_limits<std::int32_t>::max();
    // The limit is applied while the value is still a double, because converting one too large for
    // int is undefined.
    return static_cast<int>(std::min(std::pow(10.0, digits) - 5, kLargest));
}

void MeanDialogModel::SetDefaults(const TXWSPSSVarList& selected) {
    if (selected.Count() == 0) return;
    const TXWSPSSVar* first = selected.VarAt(0);
    fractEnabled_ = FVarSize > 1 && first->Prec() == 0;
    FUpper = DefaultUpper(first->Size(), first->Prec());
}

int MeanDialogModel::FractMax() const {
    // One digit at least stays in front of the comma.
    return std::max(FVarSize - 1, 0);
}

cl::ustring MeanDialogModel::Sample() const {
    const int whole = std::max(FVarSize - FFract, 0);
    // Without forced decimals there is no comma; width 5 with 2 decimals gives "000,00".
    if (FFract == 0) return cl::ustring(std::max(FVarSize, 0), u'0');
    return cl::ustring(whole, u'0') + u',' + cl::ustring(FFract, u'0');
}

cl::ustring MeanDialogModel::UpdatePreview() const {
    BuildPreviewList(&TZyrQMean::StaticKind(), false, 0);
    TZyrQList& preview = PreviewQList();
    for (int i = 0; i < preview.Count(); ++i) {
        auto* mean = static_cast<TZyrQMean*>(preview.QAt(i));
        mean->FUpper = FUpper;
        mean->FLower = FLower;
        mean->FFract = FFract;
    }
    return preview.GetVARText(false);
}

} // namespace zyr
