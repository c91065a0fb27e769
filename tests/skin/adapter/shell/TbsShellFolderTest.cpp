// The shell item object in temporary folders under Wine: its names and
// levels under its parents, a ZIP archive counted as a file, a rename that
// keeps the item under its parent, and a refused name.
#include "skin/adapter/shell/TbsShellFolder.h"

#include "classlib/core/Exception.h"
#include "classlib/gui/ole/OleInitializer.h"
#include "classlib/io/Paths.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/Utf8.h"
#include "skin/adapter/shell/ShellFolders.h"
#include "tests/skin/adapter/shell/TempFolderTree.h"

#include <gtest/gtest.h>

#include <shlobj.h>

using cl::ustring;
using namespace skinadapter;

namespace {

class ShellFolderObjectTest : public ::testing::Test {
protected:
    void SetUp() override { StartShellFolders(); }
    void TearDown() override { StopShellFolders(); }
    static ShellItemIdList Id(const ustring& path) { return ItemIdListOfPath(path); }

    cl::OleInitializer ole;
    shelltest::TempFolderTree tree{u"shell folder"};
};

TEST_F(ShellFolderObjectTest, NamesAndLevelsFollowTheParents) {
    tree.Folder(u"a\\b");
    const ShellItemIdList rootId = Id(tree.Root());
    const ShellItemIdList aId = Id(tree.Path(u"a"));
    const ShellItemIdList bId = Id(tree.Path(u"a\\b"));
    const TbsShellFolder root(nullptr, rootId.Get());
    const TbsShellFolder a(&root, aId.Get());
    const TbsShellFolder b(&a, bId.Get());
    EXPECT_EQ(root.Level(), 0);
    EXPECT_EQ(a.Level(), 1);
    EXPECT_EQ(b.Level(), 2);
    EXPECT_EQ(b.Parent(), &a);
    EXPECT_EQ(b.DisplayName(), u"b");
    EXPECT_TRUE(cl::AnsiSameText(b.FullObjectName(), tree.Path(u"a\\b")));
    EXPECT_TRUE(cl::AnsiSameText(b.PathName(), tree.Path(u"a\\b")));
    EXPECT_TRUE(b.IsFolder());
    EXPECT_TRUE(a.SubFolders());
    EXPECT_TRUE(b.Properties().Contains(TbsShellFolderProperty::fpFileSystem));
    EXPECT_GE(b.ImageIndex(false), 0);
    // The relative item is the last one of the absolute list.
    EXPECT_EQ(b.RelativeID(), ::ILFindLastID(b.AbsoluteID()));
    const TbsShellFolder copy(b);
    EXPECT_EQ(copy.Parent(), &a);
    EXPECT_NE(copy.AbsoluteID(), b.AbsoluteID());
    EXPECT_TRUE(SameShellItem(copy.AbsoluteID(), b.AbsoluteID()));
    // The desktop has no file of its own name but is a folder.
    const TbsShellFolder desktop(nullptr, nullptr);
    EXPECT_TRUE(desktop.IsFolder());
}

// A file, a folder, and an archive whatever the shell makes of it: only the
// folder counts as one.
TEST_F(ShellFolderObjectTest, OnlyRealFoldersCountAsFolders) {
    struct Case {
        const char16_t* Name;
        bool Folder;
        bool IsFolder;
    };
    const Case cases[] = {
        {u"plain.txt", false, false}, {u"data", true, true}, {u"pack.zip", false, false}, {u"named.zip", true, false}};
    for (const Case& c : cases) {
        const ustring path = c.Folder ? tree.Folder(c.Name) : tree.File(c.Name);
        const ShellItemIdList id = Id(path);
        EXPECT_EQ(TbsShellFolder(nullptr, id.Get()).IsFolder(), c.IsFolder) << cl::Utf8Encode(c.Name);
    }
}

TEST_F(ShellFolderObjectTest, RenameKeepsTheItemUnderItsParentAndARefusedNameRaises) {
    tree.Folder(u"a\\b");
    tree.File(u"a\\b\\old.txt");
    tree.File(u"a\\b\\taken.txt");
    const ShellItemIdList aId = Id(tree.Path(u"a"));
    const ShellItemIdList bId = Id(tree.Path(u"a\\b"));
    const ShellItemIdList fileId = Id(tree.Path(u"a\\b\\old.txt"));
    const TbsShellFolder a(nullptr, aId.Get());
    const TbsShellFolder b(&a, bId.Get());
    TbsShellFolder file(&b, fileId.Get());
    ASSERT_TRUE(file.Capabilities().Contains(TbsShellFolderCapability::fcCanRename));
    EXPECT_TRUE(file.Rename(u"new.txt"));
    EXPECT_TRUE(cl::FileExists(tree.Path(u"a\\b\\new.txt")));
    EXPECT_FALSE(cl::FileExists(tree.Path(u"a\\b\\old.txt")));
    EXPECT_EQ(file.DisplayName(), u"new.txt");
    EXPECT_EQ(file.Parent(), &b);
    // The absolute list still starts with the parent's.
    const ShellItemIdList parentOfFile = ParentItemIdList(file.AbsoluteID());
    EXPECT_TRUE(SameShellItem(parentOfFile.Get(), b.AbsoluteID()));
    // A name the file system refuses.
    try {
        file.Rename(u"bad:name?.txt");
        ADD_FAILURE() << "a refused name raises";
    } catch (const cl::Exception& e) {
        EXPECT_EQ(e.Message(), u"Rename to bad:name?.txt failed");
    }
    EXPECT_TRUE(cl::FileExists(tree.Path(u"a\\b\\new.txt")));
}

} // namespace
