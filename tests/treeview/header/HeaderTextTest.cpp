// The caption text routines of header painting measured in a memory DC:
// shortening with an ellipsis and wrapping at blanks.
#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "treeview/header/VTHeaderGlyphs.h"

#include <gtest/gtest.h>

namespace {

class HeaderTextTest : public testing::Test {
protected:
    HeaderTextTest()
        : dc_(::CreateCompatibleDC(nullptr)),
          font_(::CreateFontW(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, FIXED_PITCH, L"Courier New")),
          selection_(dc_.Get(), font_.Get()) {}
    HDC Dc() const { return dc_.Get(); }
    int Width(const cl::ustring& text) const {
        SIZE size{};
        ::GetTextExtentPoint32W(Dc(), reinterpret_cast<LPCWSTR>(text.c_str()), int(text.size()), &size);
        return size.cx;
    }

    cl::UniqueMemoryDC dc_;
    cl::UniqueFont font_;
    cl::ObjectSelection selection_;
};

TEST_F(HeaderTextTest, ShortenedCaptionIsTheLongestHeadThatFitsWithTheEllipsis) {
    const int cell = Width(u"M");
    struct Case {
        cl::ustring text;
        int width;
        cl::ustring expected;
    };
    const Case cases[] = {
        {u"Opis zmiennej", 6 * cell, u"Opi..."},
        {u"Opis zmiennej", 6 * cell + 1, u"Opi..."},
        {u"Opis", 3 * cell, u""},
        {u"X", 3 * cell + 1, u"..."},
        {u"", 50, u""},
        {u"Opis", 0, u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(headerglyphs::ShortenWithEllipsis(Dc(), c.text, c.width), c.expected)
            << std::string(c.text.begin(), c.text.end()) << " in " << c.width;
}

TEST_F(HeaderTextTest, WrappedCaptionBreaksAtBlanksAndSplitsWordsWiderThanTheBounds) {
    const int cell = Width(u"M");
    struct Case {
        cl::ustring text;
        int cells;
        cl::ustring expected;
    };
    const Case cases[] = {
        {u"  Min Max  ", 10, u"Min Max"},
        {u"Min Max Format", 8, u"Min Max\nFormat"},
        {u"Identyfikator", 5, u"Ident\nyfika\ntor"},
        {u"   ", 5, u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(headerglyphs::WrapCaptionText(Dc(), c.text, {0, 0, c.cells * cell, 40}, false, DT_NOPREFIX),
                  c.expected)
            << std::string(c.text.begin(), c.text.end());
}

} // namespace
