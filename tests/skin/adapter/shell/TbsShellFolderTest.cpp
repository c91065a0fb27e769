// The shell item object in temporary folders under Wine: its names and
// levels under its parents, a ZIP archive counted as a file, a rename that
// keeps the item under its parent, and a refused name; the details of the
// items under a folder through the folder's interface or from the files
// themselves, and an item's default verb run.
#include "skin/adapter/shell/TbsShellFolder.h"

#include "classlib/core/Exception.h"
#include "classlib/core/ScopeGuard.h"
#include "classlib/gui/ole/OleInitializer.h"
#include "classlib/io/Paths.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/Utf8.h"
#include "skin/adapter/shell/ShellFolders.h"
#include "tests/skin/adapter/shell/TempFolderTree.h"

#include <gtest/gtest.h>

#include <shlobj.h>
#include <winioctl.h>

#include <chrono>
#include <thread>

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

// The current year as the locale writes it in a date: four digits.
ustring ThisYear() {
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    return cl::IntToStr(now.wYear);
}

// A file of `size` bytes that takes no room on the disk where it can help it.
void SparseFile(const ustring& path, std::int64_t size) {
    const HANDLE file = ::CreateFileW(cl::WidePath(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD unused = 0;
    ::DeviceIoControl(file, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &unused, nullptr);
    LARGE_INTEGER end{};
    end.QuadPart = size;
    ::SetFilePointerEx(file, end, nullptr, FILE_BEGIN);
    ::SetEndOfFile(file);
    ::CloseHandle(file);
}

TEST_F(ShellFolderObjectTest, ItemsReadTheirDetailsThroughTheirFoldersInterface) {
    tree.File(u"data.sav", 5000);
    tree.Folder(u"sub");
    const ShellItemIdList rootId = Id(tree.Root());
    const TbsShellFolder root(nullptr, rootId.Get(), BindShellFolder(rootId.Get()));
    ASSERT_NE(root.ShellFolder(), nullptr);
    ASSERT_NE(root.ShellFolder2(), nullptr) << "a folder of the file system has the second interface";
    const ShellItemIdList fileId = Id(tree.Path(u"data.sav"));
    const ShellItemIdList subId = Id(tree.Path(u"sub"));
    TbsShellFolder file(&root, fileId.Get());
    TbsShellFolder sub(&root, subId.Get());
    // The shell's columns: size, type, modified.
    file.LoadColumnDetails(root, nullptr, 3);
    sub.LoadColumnDetails(root, nullptr, 3);
    EXPECT_NE(file.DetailText(1).find(u"5"), ustring::npos) << cl::Utf8Encode(file.DetailText(1));
    EXPECT_FALSE(file.DetailText(2).empty());
    EXPECT_NE(file.DetailText(3).find(ThisYear()), ustring::npos) << cl::Utf8Encode(file.DetailText(3));
    EXPECT_TRUE(sub.DetailText(1).empty()) << "a folder has no size";
    EXPECT_NE(sub.DetailText(2), file.DetailText(2));
    EXPECT_TRUE(file.DetailText(9).empty()) << "beyond the loaded columns";
}

// A folder object bound to no interface: in the file system, the details come
// from the files themselves, the size in full beyond 4 GiB.
TEST_F(ShellFolderObjectTest, WithoutAFolderInterfaceDetailsComeFromTheFiles) {
    tree.File(u"data.sav", 5000);
    tree.Folder(u"sub");
    SparseFile(tree.Path(u"huge.bin"), std::int64_t{5} << 30);
    const ShellItemIdList rootId = Id(tree.Root());
    const TbsShellFolder root(nullptr, rootId.Get());
    EXPECT_EQ(root.ShellFolder2(), nullptr);
    EXPECT_EQ(root.ShellDetails(), nullptr);
    struct Case {
        const char16_t* Name;
        const char16_t* Size;
        const char16_t* Extension;
        bool Time;
    };
    const Case cases[] = {{u"data.sav", u"5000", u".sav", true},
                          {u"huge.bin", u"5368709120", u".bin", true},
                          {u"sub", u"-1", u"", false}};
    for (const Case& c : cases) {
        const ShellItemIdList id = Id(tree.Path(c.Name));
        TbsShellFolder item(&root, id.Get());
        item.LoadColumnDetails(root, nullptr, 4);
        const std::string name = cl::Utf8Encode(c.Name);
        EXPECT_EQ(item.DetailText(1), c.Size) << name;
        EXPECT_EQ(item.DetailText(2), c.Extension) << name;
        EXPECT_EQ(item.DetailText(3).find(ThisYear()) != ustring::npos, c.Time) << name;
        const DWORD attributes = ::GetFileAttributesW(cl::WidePath(tree.Path(c.Name)).c_str());
        EXPECT_EQ(item.DetailText(4), cl::IntToStr(static_cast<std::int64_t>(attributes))) << name;
    }
}

TEST_F(ShellFolderObjectTest, DetailsUnreadOrOfAGoneFileRaise) {
    const ustring path = tree.File(u"gone.sav");
    const ShellItemIdList rootId = Id(tree.Root());
    const ShellItemIdList id = Id(path);
    const TbsShellFolder root(nullptr, rootId.Get());
    TbsShellFolder item(&root, id.Get());
    const ustring name = item.DisplayName();
    try {
        item.DetailText(1);
        ADD_FAILURE() << "no details loaded";
    } catch (const cl::Exception& e) {
        EXPECT_EQ(e.Message(), name + u": Missing call to LoadColumnDetails");
    }
    ASSERT_TRUE(cl::DeleteFile(path));
    try {
        item.LoadColumnDetails(root, nullptr, 4);
        ADD_FAILURE() << "a file gone has no details";
    } catch (const cl::EInvalidPath& e) {
        EXPECT_EQ(e.Message(), u"Unable to retrieve folder details for \"" + name + u"\". Error code $2");
    }
}

// A file type of the test's own whose default verb leaves a file beside the
// item and ends at once, so nothing is left running.
class DefaultVerbTest : public ShellFolderObjectTest {
protected:
    static constexpr const wchar_t* kExtension = L".zyrverbtest";
    static constexpr const wchar_t* kClass = L"ZyrVerbTest.File";

    void SetUp() override {
        ShellFolderObjectTest::SetUp();
        wchar_t system[MAX_PATH] = L"";
        ::GetSystemDirectoryW(system, MAX_PATH);
        const std::wstring command = L"\"" + std::wstring(system) + L"\\cmd.exe\" /c echo ran> \"%1.ran\"";
        SetDefault(kExtension, kClass);
        SetDefault(std::wstring(kClass) + L"\\shell\\open\\command", command);
    }
    void TearDown() override {
        ::RegDeleteTreeW(HKEY_CLASSES_ROOT, kExtension);
        ::RegDeleteTreeW(HKEY_CLASSES_ROOT, kClass);
        ShellFolderObjectTest::TearDown();
    }
    static void SetDefault(const std::wstring& key, const std::wstring& value) {
        HKEY handle = nullptr;
        ASSERT_EQ(
            ::RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &handle, nullptr),
            ERROR_SUCCESS);
        ::RegSetValueExW(handle, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                         static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
        ::RegCloseKey(handle);
    }
};

TEST_F(DefaultVerbTest, ExecuteDefaultRunsTheItemsDefaultVerb) {
    const ustring path = tree.File(u"run me.zyrverbtest");
    const ShellItemIdList id = Id(path);
    const TbsShellFolder item(nullptr, id.Get());
    EXPECT_EQ(item.ExecuteDefault(), 1);
    // The verb runs in a process of its own: waited for, within bounds.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!cl::FileExists(path + u".ran") && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(cl::FileExists(path + u".ran"));
}

} // namespace
