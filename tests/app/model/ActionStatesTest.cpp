/*
 * Checks which components ActionStates::UpdateActions lists and whether it enables them, given the
 * four values of an ActionInputs. StatesOf turns the returned list into a map by component name,
 * and the tests look names up in it. The first test runs through the input combinations against a
 * table that ties each component to one input; the others check names that must stay out of the
 * list and the exports without a data file.
 */
#include "app/model/ActionStates.h"

#include "classlib/text/Utf8.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace zyr;

namespace {

// The one input a table row depends on. The conditional chain in the first test turns it into the
// expected state and treats whatever is not named there as DataFile, so a new enumerator needs its
// own branch.
enum class Follows { Groupable, Questions, SelectedQuestion, DataFile };

// A component listed twice fails the expectation but does not stop the test; emplace keeps the
// first state and drops the second.
std::map<std::u16string, bool> StatesOf(const ActionInputs& inputs) {
    std::map<std::u16string, bool> states;
    for (const ComponentEnabled& state : ActionStates::UpdateActions(inputs))
        EXPECT_TRUE(states.emplace(state.component, state.enabled).second) << "listed twice";
    return states;
}

} // namespace

TEST(ActionStates, EachCommandFollowsItsOneCondition) {
    const struct {
        const char16_t* component;
        Follows follows;
    } table[] = {
        {u"QSNGAdd_Action", Follows::Groupable},
        {u"QMLTAdd_Action", Follows::Groupable},
        {u"QTXTAdd_Action", Follows::Groupable},
        {u"QSNGDrop_Button", Follows::Groupable},
        {u"QMLTDrop_Button", Follows::Groupable},
        {u"AllCollapse_Button", Follows::Questions},
        {u"AllExpand_Button", Follows::Questions},
        {u"Output_Button", Follows::Questions},
        {u"VARSave_Button", Follows::Questions},
        {u"VARCopy_Button", Follows::Questions},
        {u"JOBSave_Button", Follows::Questions},
        {u"JOBCopy_Button", Follows::Questions},
        {u"QToVar_Button", Follows::SelectedQuestion},
        {u"VARSaveDrop_Button", Follows::SelectedQuestion},
        {u"VARCopyDrop_Button", Follows::SelectedQuestion},
        {u"JOBSaveDrop_Button", Follows::SelectedQuestion},
        {u"JOBCopyDrop_Button", Follows::SelectedQuestion},
        {u"SAV2DAT_Button", Follows::DataFile},
        {u"SAV2XLS_Button", Follows::DataFile},
        {u"SAV2TXT_Button", Follows::DataFile},
    };
    for (int bits = 0; bits < 32; ++bits) {
        // Bits 4 and 8 together choose the question count: 8 alone gives 0, 12 gives 1 and 4 gives
        // 2000, so both the smallest count above zero and a large one are tried.
        const ActionInputs inputs{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) ? ((bits & 8) ? 1 : 2000) : 0,
                                  (bits & 16) != 0};
        SCOPED_TRACE(bits);
        const auto states = StatesOf(inputs);
        // Together with the lookups below, the equal size proves that nothing outside the table is
        // listed.
        EXPECT_EQ(states.size(), std::size(table));
        for (const auto& row : table) {
            SCOPED_TRACE(cl::Utf8Encode(row.component));
            const auto found = states.find(row.component);
            ASSERT_NE(found, states.end());
            const bool expected = row.follows == Follows::Groupable          ? inputs.canGroupSelection
                                  : row.follows == Follows::Questions        ? inputs.questionCount > 0
                                  : row.follows == Follows::SelectedQuestion ? inputs.selectionHasQuestion
                                                                             : inputs.savLoaded;
            EXPECT_EQ(found->second, expected);
        }
    }
}

TEST(ActionStates, CommandsThatAreAlwaysAvailableAreLeftAlone) {
    // Left alone means absent from the list: an entry would fail here even if it said enabled.
    const auto states = StatesOf({});
    for (const char16_t* component :
         {u"ZyrNew_Button", u"ZyrOpen_Button", u"ZyrSave_Button", u"SAVOpen_Button", u"GetFreq_Button",
          u"AutoAssign_Button", u"SPSSTextVars_Button", u"QSCLAdd_Action", u"QAVEAdd_Action", u"QMLTDLAdd_Action",
          u"QMLTDVAdd_Action", u"QMLTCLAdd_Action", u"QMLTCVAdd_Action"})
        EXPECT_EQ(states.count(component), 0u) << cl::Utf8Encode(component);
}

// A data file that failed to load leaves the export commands over nothing.
TEST(ActionStates, AnUnloadedDataFileDisablesTheExports) {
    // The other inputs favour their own commands, with three questions present, so the exports can
    // only be off because of the last value. The map is not const because operator[] may insert.
    auto states = StatesOf({true, false, 3, false});
    EXPECT_FALSE(states[u"SAV2DAT_Button"]);
    EXPECT_FALSE(states[u"SAV2XLS_Button"]);
    EXPECT_FALSE(states[u"SAV2TXT_Button"]);
}
