// The look-in box's chain for a deep folder under a drive, a move to another
// drive's root that replaces the old chain, and a folder outside the list.
#include "skin/adapter/model/files/LookInChain.h"

#include <gtest/gtest.h>

#include <string>

using namespace skinadapter;

namespace {

std::vector<LookInEntry> RootList() {
    return {{u"::desktop", u"Desktop", 0},
            {u"::computer", u"Computer", 1},
            {u"C:\\", u"C:", 2},
            {u"D:\\", u"D:", 2},
            {u"::documents", u"Documents", 1}};
}

// "caption/indent" per entry, the selected one marked with "*".
std::string Shown(const LookInList& list) {
    std::string text;
    for (std::size_t i = 0; i < list.Entries.size(); ++i) {
        const LookInEntry& e = list.Entries[i];
        text += std::string(e.Caption.begin(), e.Caption.end()) + "/" + std::to_string(e.Indent);
        text += static_cast<int>(i) == list.Selected ? "* " : " ";
    }
    return text;
}

} // namespace

TEST(LookInChainTest, DeepFolderAndAMoveToAnotherDrive) {
    const std::vector<LookInEntry> data{
        {u"::desktop", u"Desktop", 0}, {u"::computer", u"Computer", 1}, {u"C:\\", u"C:", 2}, {u"C:\\Data", u"Data", 3}};
    EXPECT_EQ(Shown(ChainLookIn(RootList(), data)), "Desktop/0 Computer/1 C:/2 Data/3* D:/2 Documents/1 ");
    std::vector<LookInEntry> deeper = data;
    deeper.push_back({u"C:\\Data\\2011", u"2011", 4});
    EXPECT_EQ(Shown(ChainLookIn(RootList(), deeper)), "Desktop/0 Computer/1 C:/2 Data/3 2011/4* D:/2 Documents/1 ");
    const std::vector<LookInEntry> otherDrive{
        {u"::desktop", u"Desktop", 0}, {u"::computer", u"Computer", 1}, {u"D:\\", u"D:", 2}};
    EXPECT_EQ(Shown(ChainLookIn(RootList(), otherDrive)), "Desktop/0 Computer/1 C:/2 D:/2* Documents/1 ");
}

TEST(LookInChainTest, FolderOutsideTheRootListLeavesItUnselected) {
    const std::vector<LookInEntry> elsewhere{{u"\\\\server\\share", u"share", 1}};
    EXPECT_EQ(Shown(ChainLookIn(RootList(), elsewhere)), "Desktop/0 Computer/1 C:/2 D:/2 Documents/1 ");
}

// The closed box shows a caption whole, or cut after a whole part with an
// ellipsis; here every letter is one pixel wide.
TEST(FitLookInCaptionTest, EndsWholeOrAfterAWholePart) {
    const auto letters = [](cl::ustring_view text) { return static_cast<int>(text.size()); };
    const struct {
        const char16_t* caption;
        int room;
        const char16_t* shown;
    } cases[] = {
        {u"Documents", 9, u"Documents"},
        {u"Documents", 20, u"Documents"},
        {u"Tour_PicturesEveryWindow", 18, u"Tour_\u2026"},
        {u"survey data 2024", 14, u"survey data \u2026"},
        {u"C:\\Users\\anna\\projects", 17, u"C:\\Users\\anna\\\u2026"},
        {u"Questionnaires", 8, u"Questio\u2026"},
        {u"\u6771\u4eac\u30c7\u30fc\u30bf", 3, u"\u6771\u4eac\u2026"},
        {u"Data", 0, u"\u2026"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(FitLookInCaption(cases[i].caption, cases[i].room, letters), cl::ustring(cases[i].shown));
    }
}
