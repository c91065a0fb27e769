// The message dialog decided without a window: which button answers Enter and
// Esc, the captions with and without UI strings, and where icon, text and the
// button row go, including a text too wide or too tall for the window.
#include "skin/adapter/model/dialogs/MessageDialogLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

using namespace skinadapter;
using enum cl::TMsgDlgBtn;
using enum cl::TMsgDlgType;

namespace {

// Lets the case tables write a button set in place. The order in the braces carries no meaning,
// since the layout puts the buttons in its own order.
cl::TMsgDlgButtons Set(std::initializer_list<cl::TMsgDlgBtn> buttons) {
    return cl::TMsgDlgButtons(buttons);
}

} // namespace

TEST(MessageDialogLayoutTest, EnterAndEscPickTheirButtonsFromTheSet) {
    struct Case {
        const char* name;
        cl::TMsgDlgButtons buttons;
        std::optional<cl::TMsgDlgBtn> enter, esc;
    };
    // Esc prefers Cancel, then No, then a lone OK. A lone Yes answers Enter but leaves Esc without
    // a button, so callers must be ready for nullopt; the empty set gives nullopt for both keys.
    const Case cases[]{
        {"yes no cancel", Set({mbYes, mbNo, mbCancel}), mbYes, mbCancel},
        {"yes no", Set({mbYes, mbNo}), mbYes, mbNo},
        {"ok", Set({mbOK}), mbOK, mbOK},
        {"yes alone", Set({mbYes}), mbYes, std::nullopt},
        {"retry cancel", Set({mbRetry, mbCancel}), mbRetry, mbCancel},
        {"none", Set({}), std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DefaultMessageButton(c.buttons), c.enter) << c.name;
        EXPECT_EQ(CancelMessageButton(c.buttons), c.esc) << c.name;
    }
}

TEST(MessageDialogLayoutTest, CaptionsComeFromTheUiStringsOrTheBuiltInTexts) {
    // A few lines of the program's Polish UI strings; the dialog test reads the whole set.
    const std::map<cl::ustring, cl::ustring> polish{{u"MSG_BTN_YES", u"&Tak"},
                                                    {u"MSG_BTN_NO", u"&Nie"},
                                                    {u"MSG_BTN_CANCEL", u"Anuluj"},
                                                    {u"MSG_CAP_CONFIRM", u"Potwierdzenie"}};
    // A missing key comes back as an optional that holds an empty string, not as nullopt. The
    // difference matters, because a present but empty answer is taken as the caption and does not
    // bring in the built-in text.
    const UiStringLookup fromPolish = [&](cl::ustring_view key) -> std::optional<cl::ustring> {
        const auto it = polish.find(cl::ustring(key));
        return it == polish.end() ? cl::ustring() : it->second;
    };
    const UiStringLookup withoutKeys = [](cl::ustring_view) -> std::optional<cl::ustring> { return cl::ustring(); };

    EXPECT_EQ(MessageButtonCaption(mbYes, fromPolish), u"&Tak");
    EXPECT_EQ(MessageButtonCaption(mbNo, fromPolish), u"&Nie");
    EXPECT_EQ(MessageButtonCaption(mbCancel, fromPolish), u"Anuluj");
    EXPECT_EQ(MessageTypeCaption(mtConfirmation, fromPolish), u"Potwierdzenie");
    // Empty braces make a lookup with no function in it, which is the case where the built-in
    // English texts are used.
    EXPECT_EQ(MessageButtonCaption(mbYes, {}), u"&Yes");
    EXPECT_EQ(MessageTypeCaption(mtError, {}), u"Error");
    // The custom type has no caption of its own, so it stays empty even with UI strings at hand.
    EXPECT_EQ(MessageTypeCaption(mtCustom, fromPolish), u"");
    EXPECT_EQ(MessageButtonCaption(mbOK, withoutKeys), u"") << "UI strings without the key give no fallback";
}

TEST(MessageDialogLayoutTest, RowTextAndIconPlaces) {
    struct Case {
        const char* name;
        cl::TMsgDlgButtons buttons;
        int buttonHeight;
        cl::TSize text;
        int rowWidth;
        cl::TSize client;
        int firstButtonX, iconTop;
    };
    // Buttons are 70 wide with gaps of 10, so three take 3 * 70 + 2 * 10 = 230. The client is the
    // wider of row + 40 and text + 90: 270 against 210 in the first case, 110 against 390 in the
    // second, where the row is centred at (390 - 70) / 2 = 160. The icon is centred on the text,
    // which starts at 15, but never above 10: a text 80 high gives 15 + (80 - 32) / 2 = 39, while
    // one 14 high would give 6 and is held at 10.
    const Case cases[]{
        {"three buttons, narrow text", Set({mbYes, mbNo, mbCancel}), 25, {120, 14}, 230, {270, 25 + 64}, 20, 10},
        {"text wider than the row", Set({mbOK}), 21, {300, 14}, 70, {390, 21 + 64}, 160, 10},
        {"tall text lowers the icon", Set({mbOK}), 25, {100, 80}, 70, {190, 25 + 80 + 50}, 60, 39},
        {"no buttons", Set({}), 25, {100, 14}, 0, {190, 25 + 64}, 0, 10},
    };
    for (const Case& c : cases) {
        const MessageLayout layout = LayOutMessage({c.buttons, c.buttonHeight, c.text, 0});
        EXPECT_EQ(layout.RowWidth, c.rowWidth) << c.name;
        EXPECT_EQ(layout.Client, c.client) << c.name;
        EXPECT_EQ(layout.Icon, cl::Bounds(5, c.iconTop, 32, 32)) << c.name;
        EXPECT_EQ(layout.WrapWidth, 0) << c.name;
        // The case without buttons has an empty list, on which front() would be undefined.
        if (!layout.ButtonRects.empty()) {
            EXPECT_EQ(layout.ButtonRects.front().second.Left, c.firstButtonX) << c.name;
            EXPECT_EQ(layout.ButtonRects.front().second.Top, c.client.cy - c.buttonHeight - 10) << c.name;
        }
    }
    // The set names Cancel first, yet the row must run Yes, No, Cancel. Each step is 70 + 10
    // pixels, which puts the third button 160 after the first.
    const MessageLayout three = LayOutMessage({Set({mbCancel, mbYes, mbNo}), 25, {120, 14}, 0});
    ASSERT_EQ(three.ButtonRects.size(), 3u);
    EXPECT_EQ(three.ButtonRects[0].first, mbYes);
    EXPECT_EQ(three.ButtonRects[1].first, mbNo);
    EXPECT_EQ(three.ButtonRects[2].first, mbCancel);
    EXPECT_EQ(three.ButtonRects[2].second.Left, 20 + 160);
}

TEST(MessageDialogLayoutTest, TextWiderThanTheWindowMayGrowWrapsAndGrowsTheHeight) {
    // 3,000 characters of 6 pixels on one line of 14 pixels; wrapped, the lines fill the width.
    const int lineHeight = 14;
    const int length = 3000 * 6;
    // Stands in for real text measuring: the division rounds up, so a partly filled last line
    // still counts as a whole one.
    const auto measure = [&](int width) {
        const int lines = (length + width - 1) / width;
        return cl::TSize{width, lines * lineHeight};
    };
    const MessageLayout layout = LayOutMessage({Set({mbOK}), 25, {length, lineHeight}, 800}, measure);
    // The wrap width is the limit less 50 on the left, where the icon stands, and 40 on the right:
    // 710. The 18,000 pixels then need 26 lines, so the text is 364 high and the client 25 + 364 +
    // 50 = 439.
    EXPECT_EQ(layout.WrapWidth, 800 - 40 - 50);
    EXPECT_EQ(layout.Client.cx, 800);
    const int lines = (length + layout.WrapWidth - 1) / layout.WrapWidth;
    EXPECT_EQ(layout.Client.cy, 25 + lines * lineHeight + 50);
    EXPECT_GE(layout.WrapWidth * lines, length) << "every character has a place";
}

TEST(MessageDialogLayoutTest, AWordWiderThanTheWrapWidthBreaksAtItsSeparatorsOrAnywhere) {
    // Every character 10 pixels wide; lines of at most 100 pixels.
    const auto measure = [](cl::ustring_view piece) { return static_cast<int>(piece.size()) * 10; };
    struct Case {
        const char* name;
        cl::ustring text;
        cl::ustring broken;
    };
    // Ten characters fit on a line. In the path, "C:\data\" has 8 and the next part would make 16,
    // so the break falls after the separator, which stays on the upper line. In the last case the
    // part after the separators has 13 characters and is itself cut after 10. Only the long word
    // counts there: "File: C:\a\" is 11 characters, but its space already offers a place to wrap.
    const Case cases[]{
        {"short words stay", u"Error while reading file:", u"Error while reading file:"},
        {"a path breaks after its separators", u"C:\\data\\surveys\\wave1.sav",
         u"C:\\data\\\r\nsurveys\\\r\nwave1.sav"},
        {"a word without separators breaks where it is full", u"abcdefghijklmnopqrstuvwxyz",
         u"abcdefghij\r\nklmnopqrst\r\nuvwxyz"},
        {"text before the word keeps its line", u"File: C:\\a\\0123456789abc", u"File: C:\\a\\\r\n0123456789\r\nabc"},
    };
    for (const Case& c : cases) {
        const cl::ustring broken = BreakLongWords(c.text, 100, measure);
        EXPECT_EQ(broken, c.broken) << c.name;
        std::size_t start = 0;
        // Walks the pieces between spaces and line breaks, not whole lines, since a space may
        // still be wrapped later. The loop runs one step past the last character so that the final
        // piece is measured too; the empty piece between \r and \n measures 0 and passes.
        for (std::size_t end = 0; end <= broken.size(); ++end) {
            if (end < broken.size() && broken[end] != u' ' && broken[end] != u'\r' && broken[end] != u'\n') continue;
            EXPECT_LE(measure(cl::ustring_view(broken).substr(start, end - start)), 100) << c.name;
            start = end + 1;
        }
    }
}

TEST(MessageDialogLayoutTest, TheClientNeverGrowsWiderThanItsLimit) {
    // One word 1,459 pixels wide that the wrapping alone cannot narrow.
    const auto measure = [](int) { return cl::TSize{1459, 14}; };
    const MessageLayout layout = LayOutMessage({Set({mbOK}), 25, {1459, 14}, 1270}, measure);
    EXPECT_EQ(layout.Client.cx, 1270);
}

// A text taller than the client may grow shows in a view of the height left
// under the limit (less the check box's room), with the bar beside it: the
// buttons keep their place inside the client, below the view (the window
// moves them down by the reserved room), and a wrapped text wraps narrower
// for the bar.
TEST(MessageDialogLayoutTest, TextTallerThanTheWindowMayGrowScrollsInTheHeightLeft) {
    constexpr int kBar = 17;
    constexpr int kLine = 14;
    // 15,000 characters of 6 pixels, wrapped at any width.
    const auto wrapped = [](int width) { return cl::TSize{width, (15000 * 6 + width - 1) / width * kLine}; };
    // 600 short lines: never wider than 200 pixels, unless asked to wrap narrower.
    const auto lines = [](int width) { return cl::TSize{std::min(width, 200), 600 * kLine}; };
    struct Case {
        const char* name;
        cl::TSize text;
        std::function<cl::TSize(int)> measure;
        int maxWidth, maxHeight, reserved;
        bool scrolls;
        int wrapWidth;
        cl::TSize client;
        cl::TRect view;
    };
    const Case cases[]{
        {"one long line",
         {15000 * 6, kLine},
         wrapped,
         800,
         600,
         0,
         true,
         800 - 90 - kBar,
         {800, 600},
         cl::Bounds(50, 15, 800 - 90, 600 - 75)},
        {"with the check box's room",
         {15000 * 6, kLine},
         wrapped,
         800,
         600,
         40,
         true,
         800 - 90 - kBar,
         {800, 560},
         cl::Bounds(50, 15, 800 - 90, 600 - 75 - 40)},
        {"many short lines keep theirs",
         {200, 600 * kLine},
         lines,
         800,
         600,
         0,
         true,
         0,
         {50 + 200 + kBar + 40, 600},
         cl::Bounds(50, 15, 200 + kBar, 600 - 75)},
        {"short lines too wide with the bar wrap",
         {200, 600 * kLine},
         lines,
         300,
         600,
         0,
         true,
         300 - 90 - kBar,
         {300, 600},
         cl::Bounds(50, 15, 300 - 90, 600 - 75)},
        {"a text that fits stays whole",
         {200, 20 * kLine},
         lines,
         800,
         600,
         0,
         false,
         0,
         {290, 25 + 20 * kLine + 50},
         cl::Bounds(50, 15, 200, 20 * kLine)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The braces fill only the first four fields, with the width limit last. The height limit,
        // the reserved room and the bar width are set by name below.
        MessageLayoutInput input{Set({mbYes, mbNo, mbCancel}), 25, c.text, c.maxWidth};
        input.MaxClientHeight = c.maxHeight;
        input.ReservedHeight = c.reserved;
        input.ScrollBarWidth = kBar;
        const MessageLayout layout = LayOutMessage(input, c.measure);
        EXPECT_EQ(layout.Scrolls, c.scrolls);
        EXPECT_EQ(layout.WrapWidth, c.wrapWidth);
        EXPECT_EQ(layout.Client, c.client);
        EXPECT_EQ(layout.TextView, c.view);
        // The reserved room is not part of the client height, so the two together must stay within
        // the limit.
        EXPECT_LE(layout.Client.cy + c.reserved, c.maxHeight);
        // With the full 600 the view ends at 15 + 525 = 540 and the buttons run from 565 to 590,
        // so a scrolled text never reaches under them.
        for (const auto& [button, rect] : layout.ButtonRects) {
            EXPECT_GE(rect.Top, layout.TextView.Bottom);
            EXPECT_LE(rect.Bottom, layout.Client.cy);
        }
    }
}
