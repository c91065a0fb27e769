/*
 * Checks the main form's texts in both languages: the table of component texts, found by
 * component, property and column, and the composed texts, found by a MainText key. The first two
 * tests walk every entry for gaps, the third checks which language is picked, and the last
 * compares chosen entries letter by letter.
 */
#include "app/model/MainFormTexts.h"

#include "classlib/text/Utf8.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

using namespace xw;
using namespace zyr;

namespace {

// Test traces take narrow strings, so the names are encoded as UTF-8 for them.
std::string Narrow(cl::ustring_view text) {
    return cl::Utf8Encode(cl::ustring(text));
}

} // namespace

TEST(MainFormTexts, EveryComponentTextHasBothLanguagesAndOneEntry) {
    // A component may have several entries, such as the titles of different columns, so only the
    // three values together must be unique.
    std::set<std::tuple<std::u16string, TextProperty, int>> seen;
    for (const MainFormText& text : MainFormTexts::Components()) {
        SCOPED_TRACE(Narrow(text.component));
        // The null checks stop the test at once, because making a view from a null pointer on the
        // lines below would be undefined.
        ASSERT_NE(text.polish, nullptr);
        ASSERT_NE(text.english, nullptr);
        EXPECT_FALSE(cl::ustring_view(text.polish).empty());
        EXPECT_FALSE(cl::ustring_view(text.english).empty());
        // Holds in both directions: a column title needs a column of 0 or more, and other
        // properties must have a negative one.
        EXPECT_EQ(text.property == TextProperty::ColumnTitle, text.column >= 0);
        EXPECT_TRUE(seen.emplace(text.component, text.property, text.column).second) << "listed twice";
    }
    EXPECT_EQ(seen.size(), MainFormTexts::Components().size());
}

TEST(MainFormTexts, EveryComposedTextHasBothLanguages) {
    // Count marks the end of the keys, so a new key placed before it is covered without a change
    // here. The cast relies on the keys running from 0 without gaps.
    for (int key = 0; key < static_cast<int>(MainText::Count); ++key) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(MainFormTexts::Get(static_cast<MainText>(key), ls_PL).empty());
        EXPECT_FALSE(MainFormTexts::Get(static_cast<MainText>(key), ls_EN).empty());
    }
}

// ls_XX stands for neither language and gets the English text, both from a table entry and from a
// key.
TEST(MainFormTexts, OnlyPolishPicksThePolishText) {
    const struct {
        TXWLangSet lang;
        cl::ustring_view caption;
        cl::ustring_view status;
    } cases[] = {
        {ls_PL, u" Rozkład: ", u"Nowy (niezapisany) projekt..."},
        {ls_EN, u" Freq.: ", u"New (not saved) project..."},
        {ls_XX, u" Freq.: ", u"New (not saved) project..."},
    };
    // The pointer is used after the loop, so it relies on Components() giving a lasting table and
    // not a fresh copy.
    const MainFormText* freqLabel = nullptr;
    for (const MainFormText& text : MainFormTexts::Components())
        if (cl::ustring_view(text.component) == u"GetFreq_Label") freqLabel = &text;
    ASSERT_NE(freqLabel, nullptr);
    for (const auto& c : cases) {
        EXPECT_EQ(MainFormTexts::In(*freqLabel, c.lang), c.caption);
        EXPECT_EQ(MainFormTexts::Get(MainText::ProjectNew, c.lang), c.status);
    }
}

// The texts whose blanks and letters are easiest to lose when copied.
TEST(MainFormTexts, TextsKeepTheirExactSpelling) {
    const struct {
        const char16_t* component;
        TextProperty property;
        // The column of a title, or -1 for a text that belongs to no column.
        int column;
        const char16_t* polish;
        const char16_t* english;
    } cases[] = {
        {u"Output_Button", TextProperty::Hint, -1, u"Pokaż pliki wynikowe (VAR i  JOB)",
         u"Show output files (VAR i  JOB)"},
        {u"Vars_VTree", TextProperty::ColumnTitle, 4, u"Opis", u"Description"},
        {u"Freq_VTree", TextProperty::ColumnTitle, 0, u"Wartość", u"Value"},
        {u"QMLTCVAdd_Action", TextProperty::CaptionAndHint, -1, u"...wielokodowe (po labelkach wartości)",
         u"...multi-coded (use values labels)"},
        {u"NxLabel1", TextProperty::Caption, -1, u"Pytania", u"Quest's"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Narrow(c.component));
        // Counting the matches without stopping at the first catches both a missing entry (0) and
        // a repeated one (2).
        int found = 0;
        for (const MainFormText& text : MainFormTexts::Components()) {
            if (cl::ustring_view(text.component) != c.component || text.property != c.property ||
                text.column != c.column)
                continue;
            ++found;
            EXPECT_EQ(cl::ustring_view(text.polish), c.polish);
            EXPECT_EQ(cl::ustring_view(text.english), c.english);
        }
        EXPECT_EQ(found, 1);
    }
}
