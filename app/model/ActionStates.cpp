#include "app/model/ActionStates.h"

#include <initializer_list>

namespace zyr {

namespace {

// Only the three direct grouping actions and the two drop buttons follow the
// selection; the other grouping actions are reached only through menus that
// open for a groupable selection, and check it themselves.
constexpr const char16_t* kGroupingComponents[] = {u"QSNGAdd_Action", u"QMLTAdd_Action", u"QTXTAdd_Action",
                                                   u"QSNGDrop_Button", u"QMLTDrop_Button"};
constexpr const char16_t* kQuestionComponents[] = {u"AllCollapse_Button", u"AllExpand_Button", u"Output_Button",
                                                   u"VARSave_Button",     u"VARCopy_Button",   u"JOBSave_Button",
                                                   u"JOBCopy_Button"};
constexpr const char16_t* kSelectedQuestionComponents[] = {
    u"QToVar_Button", u"VARSaveDrop_Button", u"VARCopyDrop_Button", u"JOBSaveDrop_Button", u"JOBCopyDrop_Button"};
constexpr const char16_t* kDataFileComponents[] = {u"SAV2DAT_Button", u"SAV2XLS_Button", u"SAV2TXT_Button"};

template <std::size_t N>
void AddStates(std::vector<ComponentEnabled>& states, const char16_t* const (&components)[N], bool enabled) {
    for (const char16_t* component : components) states.push_back({component, enabled});
}

} // namespace

std::vector<ComponentEnabled> ActionStates::UpdateActions(const ActionInputs& inputs) {
    std::vector<ComponentEnabled> states;
    AddStates(states, kGroupingComponents, inputs.canGroupSelection);
    AddStates(states, kQuestionComponents, inputs.questionCount > 0);
    AddStates(states, kSelectedQuestionComponents, inputs.selectionHasQuestion);
    AddStates(states, kDataFileComponents, inputs.savLoaded);
    return states;
}

} // namespace zyr
