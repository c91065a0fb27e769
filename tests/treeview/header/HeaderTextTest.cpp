// The caption text routines of header painting measured in a memory DC:
// shortening with an ellipsis and wrapping at blanks.
#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "treeview/shared/VTTextHelpers.h"

#include <gtest/gtest.h>

#include <string>

using namespace tv;

namespace {

// A caption, the width it is given in pixels and the text expected back.
struct TextCase {
    cl::ustring text;
    int width;
    cl::ustring expected;
};

// Cuts every UTF-16 unit down to one char, which is enough for the ASCII captions printed in
// failure messages.
std::string Narrow(const cl::ustring& text) {
    return std::string(text.begin(), text.end());
}

// Selects a fixed-pitch font into a memory DC, so the width of one letter measures them all and
// the cases can give their widths in whole character cells.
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

    // The order of these members matters: the selection is built last from the DC and the font,
    // and is destroyed first, while both still exist.
    cl::UniqueMemoryDC dc_;
    cl::UniqueFont font_;
    cl::ObjectSelection selection_;
};

TEST_F(HeaderTextTest, ShortenedCaptionIsTheLongestHeadThatFitsWithTheEllipsis) {
    const int cell = Width(u"M");
    // Six cells leave three for letters beside the three dots, and one more pixel does not buy a
    // fourth letter. Exactly three cells give an empty text, one pixel more gives the bare dots.
    // The "X" would fit its width and is shortened all the same, so the routine itself does not
    // test whether shortening is needed.
    const TextCase cases[] = {
        {u"Opis zmiennej", 6 * cell, u"Opi..."},
        {u"Opis zmiennej", 6 * cell + 1, u"Opi..."},
        {u"Opis", 3 * cell, u""},
        {u"X", 3 * cell + 1, u"..."},
        {u"", 50, u""},
        {u"Opis", 0, u""},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(ShortenWithEllipsis(Dc(), c.text, c.width), c.expected) << Narrow(c.text) << " in " << c.width;
}

TEST_F(HeaderTextTest, WrappedCaptionBreaksAtBlanksAndSplitsWordsWiderThanTheBounds) {
    const int cell = Width(u"M");
    // "Min Max" takes 7 of the 8 cells and " Format" would bring it to 14, so the break replaces
    // that blank. The 13 letters of "Identyfikator" split into 5, 5 and 3. Outer blanks vanish,
    // and a caption of blanks alone gives no line.
    const TextCase cases[] = {
        {u"  Min Max  ", 10 * cell, u"Min Max"},
        {u"Min Max Format", 8 * cell, u"Min Max\nFormat"},
        {u"Identyfikator", 5 * cell, u"Ident\nyfika\ntor"},
        {u"   ", 5 * cell, u""},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(WrapCaptionText(Dc(), c.text, {0, 0, c.width, 40}, false, DT_NOPREFIX), c.expected)
            << Narrow(c.text) << " in " << c.width;
}

} // namespace
