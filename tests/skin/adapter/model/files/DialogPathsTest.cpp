// File-name text rules of the file dialogs: joining, extensions, the name a
// typed text completes to, what Enter on a typed text means, and a path
// shortened for a narrow label.
#include "skin/adapter/model/files/DialogPaths.h"

#include <gtest/gtest.h>

using cl::ustring;
using cl::ustring_view;

#include <set>

using namespace skinadapter;

namespace {
// Cuts each UTF-16 unit down to a char, which is enough for failure messages because the texts
// passed to it are plain ASCII.
std::string Narrow(const ustring& text) {
    return std::string(text.begin(), text.end());
}
} // namespace

TEST(DialogPathsTest, AppendsOneBackslash) {
    // The drive root already ends in a backslash, so none is added; the folder in the line after
    // has none and gets one.
    EXPECT_EQ(AppendPathName(u"C:\\", u"a.sav"), u"C:\\a.sav");
    EXPECT_EQ(AppendPathName(u"C:\\d", u"a.sav"), u"C:\\d\\a.sav");
    // Every backslash counts, the leading pair included: 2 + 1 before the share + 1 before x = 4.
    EXPECT_EQ(BackslashCount(u"\\\\srv\\share\\x"), 4);
}

TEST(DialogPathsTest, FileTypeChangeReplacesOnlyTheTrailingExtension) {
    struct Case {
        ustring name;
        ustring extension;
        ustring expected;
    };
    // Only what follows the last dot goes, so the ".txt" inside "my.txtfile.txt" stays. A dot in a
    // folder name is no extension: "dir.v1\report" has nothing to replace and gets ".var" added.
    const Case cases[]{
        {u"report.txt", u".var", u"report.var"},
        {u"my.txtfile.txt", u".var", u"my.txtfile.var"},
        {u"report", u".var", u"report.var"},
        {u"dir.v1\\report", u".var", u"dir.v1\\report.var"},
    };
    for (const Case& c : cases) EXPECT_EQ(ReplaceTrailingExtension(c.name, c.extension), c.expected) << Narrow(c.name);
}

TEST(DialogPathsTest, CompletedFileName) {
    struct Case {
        ustring name;
        ustring mask;
        ustring defaultExt;
        ustring expected;
    };
    // A typed extension wins, then the mask's, then the default one: "out" with "*.txt" and "var"
    // becomes out.txt, and "var" is used only under "*.*". With none of the three the name stays
    // bare, even when a folder in the path has a dot.
    const Case cases[]{
        {u"C:\\d\\data", u"*.sav", u"sav", u"C:\\d\\data.sav"},   {u"C:\\d\\out", u"*.*", u"", u"C:\\d\\out"},
        {u"C:\\d\\out", u"*.*", u"var", u"C:\\d\\out.var"},       {u"C:\\d\\out", u"*.txt", u"var", u"C:\\d\\out.txt"},
        {u"C:\\d\\out.csv", u"*.txt", u"var", u"C:\\d\\out.csv"}, {u"C:\\d.x\\out", u"*.*", u"", u"C:\\d.x\\out"},
    };
    for (const Case& c : cases) EXPECT_EQ(CompleteFileName(c.name, c.mask, c.defaultExt), c.expected) << Narrow(c.name);
}

TEST(DialogPathsTest, TypedTextResolution) {
    // The set stands for the disk and matches exactly, so a path must reach the test fully
    // resolved and without a closing backslash, except for a drive root.
    const std::set<ustring> folders{u"C:\\dir", u"C:\\dir\\sub", u"C:\\other", u"D:\\"};
    const FolderTest isFolder = [&](ustring_view p) { return folders.count(ustring(p)) > 0; };
    struct Case {
        ustring text;
        TypedTarget expected;
    };
    // The current folder is C:\dir. "C:raport" names its drive without a root, so it continues
    // from C:\dir, while "D:dane.sav" is on another drive and starts at that drive's root. A path
    // through a missing folder still resolves to a file, and a mask comes back as typed.
    const Case cases[]{
        {u"a.sav", {TypedKind::File, u"C:\\dir\\a.sav"}},
        {u"C:\\x\\a.sav", {TypedKind::File, u"C:\\x\\a.sav"}},
        {u"sub", {TypedKind::Folder, u"C:\\dir\\sub"}},
        {u"sub\\b.var", {TypedKind::File, u"C:\\dir\\sub\\b.var"}},
        {u"..\\other", {TypedKind::Folder, u"C:\\other"}},
        {u".\\sub\\..\\a.sav", {TypedKind::File, u"C:\\dir\\a.sav"}},
        {u"\\other", {TypedKind::Folder, u"C:\\other"}},
        {u"D:", {TypedKind::Folder, u"D:\\"}},
        {u"missing\\a.sav", {TypedKind::File, u"C:\\dir\\missing\\a.sav"}},
        {u"*.dat", {TypedKind::Mask, u"*.dat"}},
        {u"C:raport", {TypedKind::File, u"C:\\dir\\raport"}},
        {u"C:sub", {TypedKind::Folder, u"C:\\dir\\sub"}},
        {u"D:dane.sav", {TypedKind::File, u"D:\\dane.sav"}},
        {u"sub/b.var", {TypedKind::File, u"C:\\dir\\sub\\b.var"}},
        {u"   ", {TypedKind::Nothing, u""}},
        {u"", {TypedKind::Nothing, u""}},
    };
    for (const Case& c : cases) EXPECT_EQ(ResolveTypedText(u"C:\\dir", c.text, isFolder), c.expected) << Narrow(c.text);
}

// A start folder too long to be shown opens on the nearest folder above it
// that is short enough and there.
TEST(DialogPathsTest, NearestOpenableFolder) {
    // The path has 5 + 300 + 2 = 307 characters. It is in the set, so only the limit of 259 rules
    // it out; its parent, with 305, is too long as well, which leaves C:\a.
    const ustring deep = u"C:\\a\\" + ustring(300, u'x') + u"\\y";
    const std::set<ustring> folders{u"C:\\", u"C:\\a", deep, u"C:\\b"};
    const FolderTest isFolder = [&](ustring_view p) { return folders.count(ustring(p)) > 0; };
    EXPECT_EQ(NearestOpenableFolder(deep, 259, isFolder), u"C:\\a");
    EXPECT_EQ(NearestOpenableFolder(u"C:\\b\\", 259, isFolder), u"C:\\b");
    EXPECT_EQ(NearestOpenableFolder(u"C:\\gone\\deeper", 259, isFolder), u"C:\\");
    // Nothing on drive Q: is in the set, not even its root, so the climb ends with an empty text.
    EXPECT_EQ(NearestOpenableFolder(u"Q:\\x", 259, isFolder), u"");
    // The folder part of an item directly under a root keeps the closing backslash, for a drive
    // and for a network share alike.
    EXPECT_EQ(FolderPartOf(u"C:\\x"), u"C:\\");
    EXPECT_EQ(FolderPartOf(u"\\\\srv\\share\\x"), u"\\\\srv\\share\\");
}

TEST(DialogPathsTest, ShortensFromTheFirstFolders) {
    const ustring path = u"C:\\Data\\Surveys\\2011\\wave1.sav";
    // One unit of width per character makes a text's size its exact width.
    const auto width = [](ustring_view t) { return static_cast<int>(t.size()); };
    const ustring expected[]{u"C:\\Data\\Surveys\\2011\\wave1.sav",
                             u"C:\\...\\Surveys\\2011\\wave1.sav",
                             u"C:\\...\\2011\\wave1.sav",
                             u"C:\\...\\wave1.sav",
                             u"...\\wave1.sav",
                             u"wave1.sav"};
    // Each form gets exactly its own width, so an exact fit must be accepted and the next longer
    // form refused: at 29 the whole path of 30 no longer fits and "Data" gives way to the dots.
    for (const ustring& e : expected)
        EXPECT_EQ(ShortenPathForWidth(path, static_cast<int>(e.size()), width), e) << Narrow(e);
    EXPECT_EQ(ShortenPathForWidth(path, 1, width), u"wave1.sav") << "the name itself is never cut";
}
