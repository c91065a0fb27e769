#include "app/model/scale/ScaleDialogModel.h"

#include "questions/kinds/QuestionKinds.h"

#include <cmath>

using qs::BuildPreviewList;
using qs::PreviewQList;
using qs::TZyrQList;
using qs::TZyrQScale;
using xw::TXWSPSSValList;
using xw::TXWSPSSVarList;

namespace zyr {

void ScaleDialogModel::SetDefaults(const TXWSPSSVarList& selected) {
    if (selected.Count() == 0) return;
    const TXWSPSSValList* labels = selected.VarAt(0)->ValList();
    if (labels == nullptr || labels->Count() == 0) return;
    FUpper = static_cast<int>(std::lround(labels->ValAt(labels->Count() - 1)->FValue));
    FLower = static_cast<int>(std::lround(labels->ValAt(0)->FValue));
}

bool ScaleDialogModel::CanAccept() const {
    return FUpper >= 0 && FLower >= 0 && FUpper != FLower;
}

void ScaleDialogModel::Switch() {
    std::swap(FUpper, FLower);
}

cl::ustring ScaleDialogModel::UpdatePreview() const {
    BuildPreviewList(&TZyrQScale::StaticKind(), FGroup, 0);
    TZyrQList& preview = PreviewQList();
    for (int i = 0; i < preview.Count(); ++i) static_cast<TZyrQScale*>(preview.QAt(i))->SetSettings(Settings());
    return preview.GetVARText(false);
}

} // namespace zyr
