/*
 * Pins down how a bar's label is broken into lines for the chart axis. LinesAllowed turns the
 * number of bars into a line limit, and WrapAxisLabel fills lines up to a pixel width, measuring
 * text through the function handed to the constructor. The tests pass a function of fixed
 * character width, so the expected breaks follow from counting characters and no font is needed.
 */
#include "app/model/freq/AxisLabelWrapper.h"

#include <gtest/gtest.h>

using namespace zyr;

namespace {

// Every character 5 pixels wide: 14 fit the 70-pixel label area, 11 on a
// last line that keeps room for "...".
AxisLabelWrapper FixedWidthWrapper() {
    return AxisLabelWrapper([](cl::ustring_view text) { return static_cast<int>(text.size()) * 5; }, 70);
}

} // namespace

TEST(AxisLabelWrapper, LinesAllowedShareTwentyTwoAmongTheBarsOfAPage) {
    const struct {
        int points;
        int lines;
    } cases[] = {{11, 2}, {10, 2}, {7, 3}, {6, 3}, {3, 7}, {1, 22}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        // Whole-number division of 22: 7 bars give 3 lines, 3 bars give 7. No bars give 0 instead
        // of a division by zero, and WrapAxisLabel takes 0 as no limit.
        EXPECT_EQ(AxisLabelWrapper::LinesAllowed(c.points), c.lines);
    }
}

TEST(AxisLabelWrapper, WrapsAtBlanksHyphenatesLongWordsAndMarksOverflow) {
    const struct {
        const char* what;
        const char16_t* text;
        int lines;
        const char16_t* wrapped;
    } cases[] = {
        {"fits whole", u"Very satisfied", 2, u"Very satisfied"},
        {"blanks around removed", u"  Yes  ", 2, u"Yes"},
        {"breaks at blanks", u"Definitely not satisfied", 3, u"Definitely not\rsatisfied"},
        {"a run of blanks is one break", u"Definitely   not   satisfied", 3, u"Definitely not\rsatisfied"},
        {"the last line keeps room for the dots", u"Rather not satisfied at all", 2, u"Rather not\rsatisfied..."},
        {"one long word split with hyphens", u"Telecommunications", 3, u" Telecommunic-\r-ations"},
        {"a long word behind a short one", u"Big telecommunications", 3, u"Big telecommu-\r-nications"},
        {"overflow ends in dots", u"one two three four five six seven eight", 2, u"one two three\rfour five..."},
        {"overflow on three lines", u"one two three four five six seven eight nine ten eleven", 3,
         u"one two three\rfour five six\rseven eight..."},
        {"no limit", u"one two three four five six seven eight", 0, u"one two three\rfour five six\rseven eight"},
        // Only a word no line holds whole is cut: a shorter one goes whole to
        // the next line, or behind the last one as "...", never split.
        {"a word a line holds is not split", u"Eher wahrscheinlich", 1, u"Eher..."},
        {"nor behind a word on the last line", u"Ganz bestimmt x wahrscheinlich", 2, u"Ganz bestimmt\rx..."},
        {"the last words need no room for dots", u"Ganz bestimmt ja vielleicht", 2, u"Ganz bestimmt\rja vielleicht"},
        {"a whole label on its one line", u"ja vielleicht", 1, u"ja vielleicht"},
        {"a word starting the last line leaves room for the dots", u"Ganz bestimmt wahrscheinlich nicht", 2,
         u"Ganz bestimmt\rwahrscheinl..."},
    };
    const AxisLabelWrapper wrapper = FixedWidthWrapper();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Hyphens and dots count towards the 14 characters: " Telecommunic-" is a blank, 12
        // letters and a hyphen, and "wahrscheinl..." is 11 letters and three dots. "ja vielleicht"
        // may use 13 on the last line because nothing follows it.
        EXPECT_EQ(wrapper.WrapAxisLabel(c.text, c.lines), c.wrapped);
    }
}

TEST(AxisLabelWrapper, NoLabelTakesMoreLinesThanAllowedNorLinesWiderThanTheArea) {
    const cl::ustring text = u"Pneumonoultramicroscopicsilicovolcanoconiosis is a very long word indeed, isn't it";
    const AxisLabelWrapper wrapper = FixedWidthWrapper();
    for (int points : {11, 10, 7, 6, 3, 1}) {
        SCOPED_TRACE(points);
        const int allowed = AxisLabelWrapper::LinesAllowed(points);
        const cl::ustring wrapped = wrapper.WrapAxisLabel(text, allowed);
        int lines = 1;
        size_t start = 0;
        // Runs one step past the text, so that the last line, which has no break behind it, is
        // measured too.
        for (size_t end = 0; end <= wrapped.size(); ++end) {
            if (end < wrapped.size() && wrapped[end] != AxisLabelWrapper::kLineBreak) continue;
            EXPECT_LE((end - start) * 5, 70u) << "line " << lines;
            if (end < wrapped.size()) ++lines;
            start = end + 1;
        }
        EXPECT_LE(lines, allowed);
    }
}

TEST(AxisLabelWrapper, AnAreaNarrowerThanOneCharacterStillEnds) {
    const AxisLabelWrapper narrow([](cl::ustring_view text) { return static_cast<int>(text.size()) * 5; }, 4);
    // No character fits into 4 pixels, yet a line takes at least one, or the wrapping would never
    // get on: "ab" is cut into a and b. The limit 0 leaves the number of lines open.
    EXPECT_EQ(narrow.WrapAxisLabel(u"ab c", 0), u" a-\r-b\rc");
}
