// The subclass objects' property table: absent names read empty and false,
// a name written twice keeps one entry, names compare exactly.
#include "skin/adapter/model/faces/SubclassProps.h"

#include <gtest/gtest.h>

using skinadapter::SubclassProps;

TEST(SubclassPropsTest, ReadsWritesAndKeepsOneEntryPerName) {
    SubclassProps props;
    EXPECT_EQ(props.Read(u"mouseincontrol"), u"");
    EXPECT_FALSE(props.ReadBool(u"mouseincontrol"));

    props.WriteBool(u"mouseincontrol", true);
    props.WriteBool(u"mouseincontrol", false);
    props.WriteBool(u"focused", true);
    EXPECT_EQ(props.Count(), 2);
    EXPECT_EQ(props.Read(u"mouseincontrol"), u"false");
    EXPECT_TRUE(props.ReadBool(u"focused"));
    EXPECT_FALSE(props.ReadBool(u"Focused")) << "names compare with their letter case";

    props.Write(u"lbtndown", u"yes");
    EXPECT_FALSE(props.ReadBool(u"lbtndown")) << "only \"true\" is true";
}
