#include "classlib/gui/ole/TClipboard.h"

#include "classlib/text/CodePage.h"

#include <gtest/gtest.h>

using namespace cl;

TEST(Clipboard, RoundTripsUnicodeTextWithAnAnsiCopy) {
    const ustring text = u"Zażółć gęślą jaźń: 12,5%";
    Clipboard().SetAsText(text);
    EXPECT_TRUE(Clipboard().HasFormat(CF_UNICODETEXT));
    EXPECT_TRUE(Clipboard().HasFormat(CF_TEXT));
    EXPECT_EQ(Clipboard().AsText(), text);

    // The 8-bit copy is the text in the system code page, with its end mark.
    const std::vector<uint8_t> ansi = Clipboard().GetBuffer(CF_TEXT);
    const astring expected = CodePage::System().FromUnicode(text);
    ASSERT_GE(ansi.size(), expected.size() + 1);
    EXPECT_EQ(astring(reinterpret_cast<const char*>(ansi.data()), expected.size()), expected);
    EXPECT_EQ(ansi[expected.size()], 0);
}

TEST(Clipboard, ClearEmptiesItAndRegisteredFormatsKeepRawBytes) {
    Clipboard().SetAsText(u"x");
    Clipboard().Clear();
    EXPECT_FALSE(Clipboard().HasFormat(CF_UNICODETEXT));
    EXPECT_EQ(Clipboard().AsText(), u"");

    const UINT fill = TClipboard::RegisterFormat(u"GDI+ Fill");
    EXPECT_EQ(TClipboard::RegisterFormat(u"GDI+ Fill"), fill);
    const std::vector<uint8_t> bytes = {0, 1, 2, 0xFF, 0x80};
    Clipboard().SetBuffer(fill, bytes);
    EXPECT_TRUE(Clipboard().HasFormat(fill));
    const std::vector<uint8_t> back = Clipboard().GetBuffer(fill);
    ASSERT_GE(back.size(), bytes.size()); // the platform may round the block up
    EXPECT_EQ(std::vector<uint8_t>(back.begin(), back.begin() + 5), bytes);

    // Several formats in one opening: text and bytes side by side.
    Clipboard().Open();
    Clipboard().Clear();
    Clipboard().AddBuffer(fill, bytes);
    Clipboard().AddBuffer(CF_UNICODETEXT, {'a', 0, 0, 0});
    Clipboard().Close();
    EXPECT_TRUE(Clipboard().HasFormat(fill));
    EXPECT_EQ(Clipboard().AsText(), u"a");
}
