/*
 * Expects the first two strings of the version record unchanged and the last two joined behind a
 * "v": 1.55 and 0711 give v1.55.0711.
 */
#include "app/model/about/AboutTexts.h"

#include <gtest/gtest.h>

using namespace xw;
using namespace zyr;

TEST(AboutTexts, ComeFromTheVersionRecord) {
    const TXWAppVersion version(u"Z-Y-R", u"", u"1.55", u"0711");
    EXPECT_EQ(AboutTexts::Of(version), (AboutTexts{u"Z-Y-R", u"", u"v1.55.0711"}));
    const TXWAppVersion other(u"Zyr", u"DIANA", u"2.0", u"1");
    EXPECT_EQ(AboutTexts::Of(other), (AboutTexts{u"Zyr", u"DIANA", u"v2.0.1"}));
}
