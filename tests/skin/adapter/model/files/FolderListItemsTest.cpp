// The folder and file lists' rows as text: the chain of a folder with the
// path behind each row, network shares, the entries a search keeps and how
// it shows folders, and the parts of typed text.
#include "skin/adapter/model/files/FolderListItems.h"

#include <gtest/gtest.h>

#include <cstdint>

using cl::ustring;
using namespace skinadapter;

namespace {

using enum FolderItemKind;

TEST(FolderListItems, ChainOfADriveRootIsOneCurrentRow) {
    // A drive root has no parents, so no Opened row comes before the Current one.
    EXPECT_EQ(FolderChainItems(u"C:\\"), (std::vector<FolderListItem>{{u"C:\\", Current}}));
    EXPECT_EQ(FolderItemPath(u"C:\\", FolderChainItems(u"C:\\"), 0), u"C:\\");
}

TEST(FolderListItems, NestedFoldersOpenEveryParentAndEachRowKnowsItsPath) {
    const ustring dir = u"C:\\Data\\Surveys\\2011";
    auto items = FolderChainItems(dir);
    EXPECT_EQ(items, (std::vector<FolderListItem>{
                         {u"C:\\", Opened}, {u"Data", Opened}, {u"Surveys", Opened}, {u"2011", Current}}));
    // A Closed row after the Current one is a child of the folder, so its path is the whole chain
    // with its own text added.
    items.push_back({u"wave1", Closed});
    const ustring paths[] = {u"C:\\", u"C:\\Data", u"C:\\Data\\Surveys", dir, dir + u"\\wave1", u""};
    // The chain and the added child make rows 0 to 4; index 5 lies past the end and must give an
    // empty path.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(FolderItemPath(dir, items, i), paths[i]) << i;
}

TEST(FolderListItems, NetworkShareIsTheFirstRowAndItsFoldersFollow) {
    const ustring dir = u"\\\\server\\share\\a\\b";
    const auto items = FolderChainItems(dir);
    // Server and share form one row, which keeps its closing backslash as a drive root does; the
    // path of "a" must not double it.
    EXPECT_EQ(items, (std::vector<FolderListItem>{{u"\\\\server\\share\\", Opened}, {u"a", Opened}, {u"b", Current}}));
    EXPECT_EQ(FolderItemPath(dir, items, 0), u"\\\\server\\share\\");
    EXPECT_EQ(FolderItemPath(dir, items, 1), u"\\\\server\\share\\a");
    EXPECT_EQ(DrivePart(u"C:\\x"), u"C:");
    EXPECT_EQ(DrivePart(u"relative"), u"");
}

TEST(FolderListItems, SearchKeepsTheAskedEntriesAndBracketsFolders) {
    // These are the Windows file attribute bits, which a search result may carry combined.
    constexpr std::uint32_t plain = 0x20, folder = 0x10, hidden = 0x02, readOnly = 0x01;
    struct Case {
        TbsFileType type;
        std::uint32_t attributes;
        ustring text;
    };
    // An empty text means the entry is left out. A folder or hidden bit needs its own flag in the
    // asked type, and asking for folders alone drops plain files. Attributes of 0 count as a
    // normal file.
    const Case cases[] = {
        {{bsftNormal}, plain, u"a.sav"},
        {{bsftNormal}, 0, u"a.sav"},
        {{bsftNormal}, folder, u""},
        {{bsftNormal}, hidden, u""},
        {{bsftNormal, bsftDirectory}, folder, u"[a.sav]"},
        {{bsftNormal, bsftHidden}, hidden, u"a.sav"},
        {{bsftDirectory}, plain, u""},
        {{bsftDirectory}, folder, u"[a.sav]"},
        {{bsftReadOnly}, readOnly | plain, u"a.sav"},
    };
    for (const Case& c : cases) EXPECT_EQ(FileListEntryText(u"a.sav", c.attributes, c.type), c.text) << c.attributes;
    // Read-only gives 0x01 and directory 0x10, together 0x11; bsftNormal adds no bit.
    EXPECT_EQ(SearchAttributes({bsftReadOnly, bsftDirectory, bsftNormal}), 0x11u);
}

TEST(FolderListItems, TypedTextSplitsIntoFolderAndFileParts) {
    struct Case {
        ustring text;
        EditedPath parts;
    };
    // Brackets mark a folder row's text, so "[sub]" has no file part. The closing backslash is
    // dropped from "C:\d\e\" but kept for the root "C:\", where it carries meaning; "C:x" splits
    // after the colon.
    const Case cases[] = {
        {u"*.sav", {u"", u"*.sav"}},
        {u"a.sav", {u"", u"a.sav"}},
        {u"[sub]", {u"sub", u""}},
        {u"sub\\*.txt", {u"sub", u"*.txt"}},
        {u"C:\\*.txt", {u"C:\\", u"*.txt"}},
        {u"C:\\d\\e\\", {u"C:\\d\\e", u""}},
        {u"C:x", {u"C:", u"x"}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitEditPath(c.text), c.parts);
    EXPECT_TRUE(HasWildCard(u"a?.sav"));
    EXPECT_FALSE(HasWildCard(u"a.sav"));
}

} // namespace
