// The typed element lookup: a control gets an element of the class it asks
// for or nothing, and an index it kept answers nothing once the skin changed
// or when shown to another skin.
#include "skin/core/data/SkinElementLookup.h"

#include "skin/core/elements/TbsDataSkinButtonControl.h"
#include "skin/core/elements/TbsDataSkinMenuButtonControl.h"
#include "skin/core/objects/TbsDataSkinCaption.h"
#include "skin/core/objects/TbsDataSkinMenuItem.h"
#include "skin/core/objects/TbsDataSkinStdButton.h"
#include "tests/skin/core/data/SkinFixture.h"

#include <gtest/gtest.h>

using namespace skincore;

namespace {

class SkinElementLookupTest : public ::testing::Test {
protected:
    // Runs before each test on a new fixture object, so a test may reload, clear or mark its skin
    // without touching the next one. The folder name is shared, and its files are simply written
    // again.
    void SetUp() override { skin.LoadFromFile(skin_test::WriteSkinFolder(u"lookup")); }
    TbsSkinData skin;
};

TEST_F(SkinElementLookupTest, ByNameAnswersTheElementOfTheClassAskedForOrNothing) {
    const auto* button = SkinControlNamed<TbsDataSkinButtonControl>(&skin, u"button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->IDName, u"button");
    // The INI declares myedit as an edit, yet asking for the base control class finds it: a
    // request for a base class accepts a derived element.
    EXPECT_EQ(SkinControlNamed<TbsDataSkinControl>(&skin, u"myedit")->IDName, u"myedit");
    struct Case {
        const char* what;
        const TbsSkinData* skin;
        cl::ustring name;
    } cases[] = {
        {"no skin", nullptr, u"button"},
        {"no such name", &skin, u"nobutton"},
        {"letter case differs", &skin, u"Button"},
    };
    for (const Case& c : cases) EXPECT_EQ(SkinControlNamed<TbsDataSkinControl>(c.skin, c.name), nullptr) << c.what;
    // The name does exist, so only the class check can give null here.
    EXPECT_EQ(SkinControlNamed<TbsDataSkinMenuButtonControl>(&skin, u"button"), nullptr) << "another class";
}

TEST_F(SkinElementLookupTest, ByIndexAnswersNothingOutsideTheList) {
    EXPECT_NE(SkinControlAt(&skin, 0), nullptr);
    // The fixture lists three controls, so 0 to 2 are valid and Count() is the first index past
    // the end.
    for (int index : {-1, skin.CtrlList.Count(), 1000}) EXPECT_EQ(SkinControlAt(&skin, index), nullptr) << index;
}

TEST_F(SkinElementLookupTest, AKeptReferenceIsStaleAfterTheSkinChangesAndForeignToAnotherSkin) {
    const SkinElementRef ref = FindSkinControl(&skin, u"button");
    ASSERT_NE(SkinControlAt(&skin, ref), nullptr);

    TbsSkinData other;
    // Built from the same INI text, this skin has its button at the same index. A bare number
    // would find an element here, so the reference must also tell which skin it came from.
    other.LoadFromFile(skin_test::WriteSkinFolder(u"lookupother"));
    EXPECT_EQ(SkinControlAt(&other, ref), nullptr) << "the same index in another skin";

    // The reload brings back identical elements, and the old index would still be in range. Null
    // therefore shows that loading again outdates kept references even when the content is equal;
    // callers have to look the name up anew, as the last check does.
    skin.LoadFromFile(skin_test::WriteSkinFolder(u"lookupreload"));
    EXPECT_EQ(SkinControlAt(&skin, ref), nullptr) << "an index from before the reload";
    EXPECT_NE(SkinControlAt(&skin, FindSkinControl(&skin, u"button")), nullptr);

    skin.ClearAll();
    EXPECT_TRUE(FindSkinControl(&skin, u"button").Empty()) << "an empty skin has no elements";
}

TEST_F(SkinElementLookupTest, ObjectsByNameAnswerTheClassAskedForOrNothing) {
    const auto* close = SkinObjectNamed<TbsDataSkinStdButton>(&skin, u"closebutton");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->IDName, u"closebutton");
    EXPECT_NE(SkinObjectNamed<TbsDataSkinCaption>(&skin, u"caption"), nullptr);
    struct Case {
        const char* what;
        const TbsSkinData* skin;
        cl::ustring name;
    } cases[] = {
        {"no skin", nullptr, u"closebutton"},
        {"no such name", &skin, u"menuitem"},
        {"letter case differs", &skin, u"CloseButton"},
        {"a control's name is no object's", &skin, u"button"},
    };
    // Objects and controls are looked up in separate lists, which is why the control name
    // u"button" finds nothing here.
    for (const Case& c : cases) EXPECT_EQ(SkinObjectNamed<TbsDataSkinObject>(c.skin, c.name), nullptr) << c.what;
    EXPECT_EQ(SkinObjectNamed<TbsDataSkinMenuItem>(&skin, u"closebutton"), nullptr) << "another class";
    // Only the flag changes and the object list stays filled, so the null below comes from the
    // lookup testing Empty before it searches.
    skin.Empty = true;
    EXPECT_EQ(SkinObjectNamed<TbsDataSkinStdButton>(&skin, u"closebutton"), nullptr) << "an empty skin";
}

TEST_F(SkinElementLookupTest, PicturesOutsideTheListAreNone) {
    EXPECT_NE(SkinActivePicture(&skin, 1), nullptr);
    // The fixture has two active pictures, at 0 and 1, so 2 is the first index past the end.
    for (int index : {-1, 2, 99}) EXPECT_EQ(SkinActivePicture(&skin, index), nullptr) << index;
}

} // namespace
