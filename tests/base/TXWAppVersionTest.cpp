/*
 * Checks how the version texts are put together from the four strings passed to the constructor.
 */
#include "base/TXWAppVersion.h"

#include <gtest/gtest.h>

using namespace xw;

TEST(TXWAppVersion, Texts) {
    TXWAppVersion version(u"Zyr", u"DIANA", u"1.55", u"0711");
    EXPECT_EQ(version.GetAppVersion(), u"v1.55.0711");
    EXPECT_EQ(version.GetAppName(), u"UVRO Zyr");
    EXPECT_EQ(version.GetFullAppName(), u"UVRO Zyr DIANA v1.55.0711");
}
