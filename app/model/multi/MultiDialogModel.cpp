/*
 * Keeps the choices of the multiple-choice dialog and previews the questions they lead to.
 * SetDefaults picks a group size and, judging by the first variable's value labels, may switch to
 * the coded form. UpdatePreview then builds the shared preview list from FFormat and FGroupBy, and
 * hands FLabels to each question before the text is made.
 */
#include "app/model/multi/MultiDialogModel.h"

#include "classlib/text/Format.h"
#include "questions/kinds/QuestionKinds.h"

using qs::BuildPreviewList;
using qs::PreviewQList;
using qs::TZyrQ;
using qs::TZyrQClass;
using qs::TZyrQList;
using qs::TZyrQMultiCode;
using qs::TZyrQMultiDich;
using xw::ls_PL;
using xw::TXWLangSet;
using xw::TXWSPSSValList;
using xw::TXWSPSSVarList;

namespace zyr {

std::vector<int> MultiDialogModel::GroupSizes(int count) {
    // The loop below stops at 2 and would offer nothing for a single variable.
    if (count == 1) return {1};
    std::vector<int> sizes;
    // Six variables give 6, 3 and 2; none give an empty list, which SetDefaults turns into size 0.
    for (int size = count; size >= 2; --size)
        if (count % size == 0) sizes.push_back(size);
    return sizes;
}

cl::ustring MultiDialogModel::GroupByLabel1(int count, TXWLangSet lang) {
    return cl::Format(lang == ls_PL ? u"wybranych %d zmiennych, grupuj po" : u"selected %d variables, group by",
                      {count});
}

cl::ustring MultiDialogModel::GroupByLabel2(TXWLangSet lang) {
    return lang == ls_PL ? u"zmiennych" : u"";
}

void MultiDialogModel::SetDefaults(const TXWSPSSVarList& selected) {
    const std::vector<int> sizes = GroupSizes(selected.Count());
    FGroupBy = sizes.empty() ? 0 : sizes.front();
    if (selected.Count() == 0) return;
    const TXWSPSSValList* labels = selected.VarAt(0)->ValList();
    // With two labels or fewer, FFormat and FLabels stay as they were.
    if (labels != nullptr && labels->Count() > 2) {
        FFormat = qmCode;
        FLabels = u"value";
    }
}

cl::ustring MultiDialogModel::UpdatePreview() const {
    const TZyrQClass kind = FFormat == qmDich ? &TZyrQMultiDich::StaticKind() : &TZyrQMultiCode::StaticKind();
    BuildPreviewList(kind, true, FGroupBy);
    TZyrQList& preview = PreviewQList();
    for (int i = 0; i < preview.Count(); ++i) {
        TZyrQ* question = preview.QAt(i);
        // Tests the same FFormat that chose the kind above, so the cast matches the type the
        // questions were built as.
        if (FFormat == qmDich)
            static_cast<TZyrQMultiDich*>(question)->FValueFrom = FLabels;
        else
            static_cast<TZyrQMultiCode*>(question)->FValueFrom = FLabels;
    }
    return preview.GetVARText(false);
}

} // namespace zyr
