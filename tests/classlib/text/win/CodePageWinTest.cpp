// The platform's conversions against the built-in tables: the tables must say
// what the platform says, so native tests speak for the Windows build.
#include "classlib/text/CodePage.h"

#include <gtest/gtest.h>

#include <string>

using cl::CodePage;
using cl::ustring;

TEST(WindowsCodePage, AgreesWithTheBuiltInTables) {
    for (int id : {1250, 1252}) {
        const auto platform = cl::CreatePlatformCodePage(id);
        const auto table = CodePage::ForId(id);
        ASSERT_NE(platform, nullptr) << id;
        EXPECT_EQ(platform->Id(), id);
        for (int b = 1; b < 256; ++b) {
            const std::string byte(1, static_cast<char>(b));
            EXPECT_EQ(platform->ToUnicode(byte), table->ToUnicode(byte)) << id << " " << b;
        }
        const ustring text = u"Zażółć gęślą jaźń € Ω ñ";
        EXPECT_EQ(platform->FromUnicode(text), table->FromUnicode(text)) << id;
    }
}

TEST(WindowsCodePage, WritesQuestionMarksInsteadOfLookAlikes) {
    const auto cp1252 = cl::CreatePlatformCodePage(1252);
    EXPECT_EQ(cp1252->FromUnicode(u"ł"), "?");
    EXPECT_EQ(cp1252->FromUnicode(u"ąłż"), "???");
}

TEST(WindowsCodePage, UnknownIdsAreNotAvailable) {
    EXPECT_EQ(cl::CreatePlatformCodePage(987654), nullptr);
    EXPECT_EQ(cl::CreatePlatformCodePage(0), nullptr);
}
