/*
 * Keeps the shared objects of the question model as function-local statics and builds the preview
 * questions from them. BuildPreviewList reads the selected variables and the project's names, then
 * refills the preview list, so both must be set before it is called.
 */
#include "questions/kinds/QuestionKinds.h"

using xw::TXWSPSSVarList;

namespace qs {

const TZyrQClassList& QClassList() {
    static const TZyrQClassList kinds = [] {
        TZyrQClassList list;
        list.Add(&TZyrQSingle::StaticKind());
        list.Add(&TZyrQScale::StaticKind());
        list.Add(&TZyrQMean::StaticKind());
        list.Add(&TZyrQMultiDich::StaticKind());
        list.Add(&TZyrQMultiCode::StaticKind());
        list.Add(&TZyrQText::StaticKind());
        return list;
    }();
    return kinds;
}

TZyrQList& PreviewQList() {
    static TZyrQList list;
    return list;
}

TXWSPSSVarList& SelectedVarList() {
    static TXWSPSSVarList list(false);
    return list;
}

DefinedNameSet& ProjectNamesForPreview() {
    static DefinedNameSet names;
    return names;
}

void BuildPreviewList(TZyrQClass kind, bool group, int count) {
    TXWSPSSVarList& selected = SelectedVarList();
    const int size = count == 0 ? selected.Count() : count;
    PreviewQList().Clear();
    // A copy, so the project's own set stays unchanged while the preview questions get their IDs.
    DefinedNameSet taken = ProjectNamesForPreview();
    // With 6 selected variables, group and count 3 give two questions of 3, and count 0 gives one
    // of 6; without group, count has no effect.
    const int step = group ? size : 1;
    cl::Assert(step > 0 || selected.Count() == 0, u"Preview groups need at least one variable each");
    // An empty selection can make step 0, so step is tested before the modulo, which would
    // otherwise divide by zero.
    cl::Assert(step == 0 || selected.Count() % step == 0, u"The group size must divide the selected variables");
    for (int start = 0; start < selected.Count(); start += step) {
        auto question = kind->CreateWith();
        for (int i = start; i < start + step; ++i) question->AddVar(selected.VarAt(i));
        question->SetSelected(true);
        PreviewQList().AddQ(std::move(question), taken);
    }
}

} // namespace qs
