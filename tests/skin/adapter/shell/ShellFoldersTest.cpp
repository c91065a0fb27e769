// The shell layer under Wine in temporary folders: start-up and shut-down of
// the desktop folder, root texts resolved or refused (the old root kept), an
// empty folder that has no children, a sparse file over 4 GiB with its full
// size, the shell's strings cleaned, the command record's real size, and a
// folder's children named as the shell names each of them.
#include "skin/adapter/shell/ShellFolders.h"
#include "skin/adapter/shell/ShellItems.h"

#include "classlib/core/ComRef.h"
#include "classlib/core/Exception.h"
#include "classlib/gui/ole/ComObject.h"
#include "classlib/gui/ole/OleInitializer.h"
#include "classlib/io/Paths.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/Utf8.h"
#include "classlib/text/win/WideText.h"
#include "tests/skin/adapter/shell/TempFolderTree.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <winioctl.h>

#include <cstring>
#include <cwchar>
#include <set>
#include <vector>

using cl::ustring;
using namespace skinadapter;

namespace {

// A folder that answers its enumeration with S_FALSE and no enumerator, as an
// empty or unavailable folder may.
class NoEnumeratorFolder : public cl::ComObject<IShellFolder> {
public:
    NoEnumeratorFolder() = default;
    // Clears the caller's pointer, so code that goes by the result alone is left with a null
    // enumerator.
    HRESULT STDMETHODCALLTYPE EnumObjects(HWND, SHCONTF, IEnumIDList** items) override {
        *items = nullptr;
        // S_FALSE is a success code and passes SUCCEEDED, so a caller must check the pointer as
        // well.
        return S_FALSE;
    }
    // This and the methods below are pure virtual in IShellFolder and need a body before the class
    // can be created; the test only relies on the enumeration.
    HRESULT STDMETHODCALLTYPE ParseDisplayName(HWND, IBindCtx*, LPWSTR, ULONG*, PIDLIST_RELATIVE*, ULONG*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE BindToObject(PCUIDLIST_RELATIVE, IBindCtx*, REFIID, void**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE BindToStorage(PCUIDLIST_RELATIVE, IBindCtx*, REFIID, void**) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE CompareIDs(LPARAM, PCUIDLIST_RELATIVE, PCUIDLIST_RELATIVE) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE CreateViewObject(HWND, REFIID, void**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetAttributesOf(UINT, PCUITEMID_CHILD_ARRAY, SFGAOF*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetUIObjectOf(HWND, UINT, PCUITEMID_CHILD_ARRAY, REFIID, UINT*, void**) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetDisplayNameOf(PCUITEMID_CHILD, SHGDNF, STRRET*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetNameOf(HWND, PCUITEMID_CHILD, LPCWSTR, SHGDNF, PITEMID_CHILD*) override {
        return E_NOTIMPL;
    }
};

// Gives each test started shell folders and an empty folder of its own on the disk. Tests put only
// "big.bin" and "sub" into it, the two names that the clean-up knows.
class ShellFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartShellFolders();
        // Wine reuses process numbers, so a folder left by an aborted run is skipped.
        const cl::ustring base = cl::TemporaryDir() + u"zyr shell " + cl::IntToStr(::GetCurrentProcessId());
        folder = base;
        // Tries the plain name first, then " 2", " 3" and so on until a name is free.
        for (int n = 2; cl::DirectoryExists(folder); ++n) folder = base + u" " + cl::IntToStr(n);
        // A failed assertion here skips the test body, though TearDown still runs.
        ASSERT_TRUE(cl::ForceDirectories(folder));
    }
    void TearDown() override {
        // The contents go before the folder that holds them. Results are ignored because most
        // tests make only one of the two entries or neither; a test that adds another name must
        // add its removal here.
        cl::DeleteFile(folder + u"\\big.bin");
        cl::RemoveDir(folder + u"\\sub");
        cl::RemoveDir(folder);
        StopShellFolders();
    }
    // Resolves the path to an item-ID list and binds it from the desktop folder, which is where
    // such a list starts. The result of the bind is not returned, so the caller checks that the
    // reference is set.
    cl::ComRef<IShellFolder> BindFolder(const ustring& path) {
        // ResolveRootPath may rewrite the text it is given, so it works on a copy.
        ustring root = path;
        const ShellItemIdList id = ResolveRootPath(root, u"");
        cl::ComRef<IShellFolder> bound;
        DesktopFolder().BindToObject(reinterpret_cast<PCUIDLIST_RELATIVE>(id.Get()), nullptr, IID_IShellFolder,
                                     bound.PutVoid());
        return bound;
    }

    // As a member it is constructed before SetUp and destroyed after TearDown, so OLE is
    // initialised for as long as the shell folders are in use.
    cl::OleInitializer ole;
    ustring folder;
};

TEST_F(ShellFoldersTest, AnItemTellsWhatMayBeDoneWithItAndWhatItIs) {
    // Uses the name that TearDown deletes.
    const ustring file = folder + u"\\big.bin";
    const HANDLE h = ::CreateFileW(cl::WidePath(file).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
    // The file was opened without sharing, so the handle is closed before the shell is asked about
    // it.
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    ::CloseHandle(h);
    // Gives the test's folder the one subfolder that ShellHasSubFolders must find below.
    ASSERT_TRUE(cl::CreateDir(folder + u"\\sub"));
    const ShellItemIdList fileId = ItemIdListOfPath(file);
    const TbsShellFolderCapabilities can = ShellCapabilities(fileId.Get());
    EXPECT_TRUE(can.Contains(TbsShellFolderCapability::fcCanRename));
    EXPECT_TRUE(can.Contains(TbsShellFolderCapability::fcCanDelete));
    EXPECT_TRUE(ShellProperties(fileId.Get()).Contains(TbsShellFolderProperty::fpFileSystem));
    EXPECT_FALSE(ShellProperties(fileId.Get()).Contains(TbsShellFolderProperty::fpIsLink));
    const ShellItemIdList folderId = ItemIdListOfPath(folder);
    EXPECT_TRUE(ShellHasSubFolders(folderId.Get()));
    // The computer is a virtual folder: it has an item-ID list but no path on a disk, unlike the
    // file above.
    const ShellItemIdList computer = SpecialFolderItemIdList(CSIDL_DRIVES);
    EXPECT_FALSE(ShellProperties(computer.Get()).Contains(TbsShellFolderProperty::fpFileSystem))
        << "the computer is no folder on a disk";
}

TEST_F(ShellFoldersTest, StartAndStopMakeAndFreeTheDesktopFolder) {
    EXPECT_TRUE(ShellFoldersStarted());
    // The stop balances the start made by SetUp, and the start further down gives TearDown
    // something to stop again.
    StopShellFolders();
    EXPECT_FALSE(ShellFoldersStarted());
    // Between stop and start there is no desktop folder, and asking for it throws instead of
    // returning null.
    EXPECT_THROW(DesktopFolder(), cl::EInvalidPath);
    StartShellFolders();
    EXPECT_TRUE(ShellFoldersStarted());
}

TEST_F(ShellFoldersTest, RootTextsResolveOrKeepTheOldRoot) {
    ustring personal = u"rfPersonal";
    // The first argument is both the text to resolve and the place for the resulting root; the
    // second is the root to fall back to.
    const ShellItemIdList documents = ResolveRootPath(personal, u"old");
    const ShellItemIdList expected = SpecialFolderItemIdList(CSIDL_PERSONAL);
    EXPECT_TRUE(SameShellItem(documents.Get(), expected.Get())) << "a special folder's root name";
    ustring computer = u"RFMYCOMPUTER";
    // The computer sits directly under the desktop, so its list has one item.
    EXPECT_EQ(ItemIdDepth(ResolveRootPath(computer, u"old").Bytes()), 1) << "letter case aside";
    ustring drive = u"C:";
    EXPECT_TRUE(ResolveRootPath(drive, u"old"));
    // The caller's text is rewritten to the form that was resolved, here with the root's
    // backslash.
    EXPECT_EQ(drive, u"C:\\");
    ustring here = folder;
    EXPECT_EQ(ItemIdDepth(ResolveRootPath(here, u"old").Bytes()) > 0, true);
    // One text is empty, the other leads through a folder that does not exist.
    for (const ustring& bad : {ustring(), folder + u"\\missing\\deeper"}) {
        ustring root = bad;
        EXPECT_THROW(ResolveRootPath(root, u"old"), cl::EInvalidPath);
        // The old root is written back before the exception leaves, so the caller's variable never
        // keeps the refused text.
        EXPECT_EQ(root, u"old");
    }
}

TEST_F(ShellFoldersTest, EmptyFolderHasNoChildren) {
    const cl::ComRef<IShellFolder> empty = BindFolder(folder);
    ASSERT_TRUE(empty);
    EXPECT_FALSE(FolderHasItems(empty.Get(), SHCONTF_FOLDERS | SHCONTF_NONFOLDERS));
    // A null folder counts as one without items.
    EXPECT_FALSE(FolderHasItems(nullptr, SHCONTF_FOLDERS));
    const cl::ComRef<IShellFolder> unavailable(new NoEnumeratorFolder);
    // The enumeration succeeds with S_FALSE but hands out no enumerator, which must read as no
    // items and not be used.
    EXPECT_FALSE(FolderHasItems(unavailable.Get(), SHCONTF_FOLDERS | SHCONTF_NONFOLDERS));
}

TEST_F(ShellFoldersTest, SparseFileOverFourGibibytesReportsItsFullSize) {
    const ustring name = folder + u"\\big.bin";
    // CREATE_NEW fails if the file is already there, so the size measured is that of a fresh file.
    const HANDLE file = ::CreateFileW(cl::WidePath(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    // The call below has no OVERLAPPED record and therefore needs a place for the byte count,
    // though nobody reads it. Marking the file sparse lets it be large without taking up the disk
    // space.
    DWORD returned = 0;
    ::DeviceIoControl(file, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &returned, nullptr);
    LARGE_INTEGER size;
    // This is 5368709127 bytes, a high half of 1 and a low half of 1073741831; losing the high
    // half would report the latter.
    size.QuadPart = 5LL * 1024 * 1024 * 1024 + 7;
    // SetEndOfFile cuts or extends at the file pointer, so the pointer moves first. The outcome is
    // kept in a variable so that the handle is closed before an assertion can leave the test.
    const bool sized = ::SetFilePointerEx(file, size, nullptr, FILE_BEGIN) && ::SetEndOfFile(file);
    ::CloseHandle(file);
    ASSERT_TRUE(sized);
    EXPECT_EQ(FindDataSize(name), size.QuadPart);
    // A folder answers -1 while a missing file throws, so the two cannot be confused.
    EXPECT_EQ(FindDataSize(folder), -1);
    EXPECT_THROW(FindDataSize(folder + u"\\gone.sav"), cl::EInvalidPath);
}

TEST_F(ShellFoldersTest, OpenVerbRestoresTheCurrentFolderWhateverItsResult) {
    const cl::ustring sub = folder + u"\\sub";
    ASSERT_TRUE(cl::ForceDirectories(sub));
    const cl::ustring before = cl::GetCurrentDir();
    // The file does not exist, so the verb fails; the current folder must be put back on this path
    // too. A process left standing in "sub" would also keep Windows from removing it in TearDown.
    EXPECT_FALSE(RunOpenVerb(sub + u"\\missing.zyrnone"));
    EXPECT_EQ(cl::GetCurrentDir(), before);
}

TEST(ShellStringsTest, StringsAreCleanedAndTheCommandRecordHasItsRealSize) {
    STRRET text{};
    // With STRRET_CSTR the text lies inside the record itself and there is nothing to free.
    text.uType = STRRET_CSTR;
    std::strcpy(text.cStr, "?1?2");
    EXPECT_EQ(TextFromStrRet(nullptr, text), u"12");
    text.uType = STRRET_WSTR;
    // With STRRET_WSTR the receiver frees the text, so it must come from the COM task allocator.
    // Eight bytes hold four 2-byte characters, and "?a" with its end needs three.
    text.pOleStr = static_cast<LPWSTR>(::CoTaskMemAlloc(8));
    std::wcscpy(text.pOleStr, L"?a");
    EXPECT_EQ(TextFromStrRet(nullptr, text), u"?a");
    // The record is changed through the reference: its pointer is cleared so that the same memory
    // is not freed twice.
    EXPECT_EQ(text.pOleStr, nullptr) << "the shell's memory is freed";
    // The structure holds pointers and handles, so its size depends on the platform and must come
    // from sizeof.
    EXPECT_EQ(MakeCommandInfo(nullptr, "open").cbSize, sizeof(CMINVOKECOMMANDINFO));
    EXPECT_GT(sizeof(CMINVOKECOMMANDINFO), 36u) << "on 64-bit the record is larger than its 32-bit size";
}

} // namespace

// A folder's children carry the names, paths and kinds the shell gives each
// item asked alone, whatever their extensions: several files of one
// extension, files of others, of ones no one registers, or of none, a dotted
// name, and a folder named like a file.
TEST(ShellChildrenTest, EachChildHasTheNamePathAndKindTheShellGivesIt) {
    cl::OleInitializer ole;
    StartShellFolders();
    {
        // The inner block destroys the children, their item-ID lists and the temporary tree before
        // StopShellFolders runs.
        shelltest::TempFolderTree tree{u"shell children"};
        for (const char16_t* file :
             {u"wave 1.sav", u"wave 2.sav", u"WAVE 3.SAV", u"notes.txt", u"plain", u"two.dots.sav", u"run.exe",
              u"link.lnk", u"own.Qx7Z", u"own.e4999", u"own.\u01420001"})
            tree.File(file);
        // Its extension is that of the survey files, so a child's kind cannot be told from its
        // name.
        tree.Folder(u"folder.sav");
        const ShellItemIdList id = ItemIdListOfPath(tree.Root());
        const std::vector<skinadapter::ShellItem> children =
            ShellChildren(id.Get(), SHCONTF_FOLDERS | SHCONTF_NONFOLDERS);
        // Eleven files and one folder.
        ASSERT_EQ(children.size(), 12u);
        for (const skinadapter::ShellItem& child : children) {
            SCOPED_TRACE(cl::Utf8Encode(child.Name));
            // The children are read as a group; here the shell is asked about each item alone, and
            // the two answers must agree.
            EXPECT_EQ(child.Name, ShellDisplayName(child.Id.Get()));
            EXPECT_EQ(child.Path, ShellFileSystemPath(child.Id.Get()));
            EXPECT_EQ(cl::ExtractFilePath(child.Path), cl::IncludeTrailingPathDelimiter(tree.Root()));
            // Only "folder.sav" may be a folder, which also checks that no file is taken for one.
            EXPECT_EQ(child.IsFolder, cl::ExtractFileName(child.Path) == u"folder.sav");
        }
    }
    StopShellFolders();
}

// Names the system's 8-bit code page cannot spell (Polish letters beyond it,
// Greek, Japanese) come whole from the shell: each child is named and found
// on the disk under the name it was given.
TEST(ShellChildrenTest, NamesOutsideTheCodePageComeWhole) {
    cl::OleInitializer ole;
    StartShellFolders();
    {
        shelltest::TempFolderTree tree{u"shell names"};
        const std::vector<ustring> files{u"plain.sav",
                                         u"\u017C\u00F3\u0142\u0107.sav",
                                         u"\u0391\u03B8\u03AE\u03BD\u03B1.sav",
                                         u"\u6771\u4EAC.sav",
                                         u"\u0141\u00F3d\u017A \u2013 ankieta.zyr",
                                         u"na\u00EFve.txt",
                                         u"\u0104\u0119.txt",
                                         u"\u0141\u00F3d\u017A.sav"};
        // Folder names go through the same check, as they are spelt outside the code page too.
        const std::vector<ustring> folders{u"Krak\u00F3w 2026", u"\u0395\u03BB\u03BB\u03AC\u03B4\u03B1",
                                           u"\u65E5\u672C"};
        for (const ustring& file : files) tree.File(file);
        for (const ustring& folder : folders) tree.Folder(folder);
        const ShellItemIdList id = ItemIdListOfPath(tree.Root());
        const std::vector<skinadapter::ShellItem> children =
            ShellChildren(id.Get(), SHCONTF_FOLDERS | SHCONTF_NONFOLDERS);
        ASSERT_EQ(children.size(), files.size() + folders.size());
        // The expected names are collected in a set because this test does not look at the order.
        std::set<ustring> given(files.begin(), files.end());
        given.insert(folders.begin(), folders.end());
        std::set<ustring> found;
        for (const skinadapter::ShellItem& child : children) {
            SCOPED_TRACE(cl::Utf8Encode(child.Path));
            EXPECT_EQ(child.Name, ShellDisplayName(child.Id.Get()));
            EXPECT_EQ(child.Path, ShellFileSystemPath(child.Id.Get()));
            EXPECT_EQ(cl::ExtractFilePath(child.Path), cl::IncludeTrailingPathDelimiter(tree.Root()));
            // The disk is asked with the returned path, so a letter replaced by a substitute
            // character would make the lookup fail.
            EXPECT_TRUE(child.IsFolder ? cl::DirectoryExists(child.Path) : cl::FileExists(child.Path));
            found.insert(cl::ExtractFileName(child.Path));
        }
        // The count was checked above, so equal sets mean that each name came exactly once.
        EXPECT_EQ(found, given);
    }
    StopShellFolders();
}

// Children come in the shell's own order, folders first, also where names
// hold what the locale and a plain comparison order apart: spaces, dashes,
// underscores, apostrophes, numbers of several widths, letters beyond ASCII
// and beyond the code page, and names apart only in case.
TEST(ShellChildrenTest, ChildrenComeInTheShellsOwnOrder) {
    cl::OleInitializer ole;
    StartShellFolders();
    {
        shelltest::TempFolderTree tree{u"shell order"};
        // Seventeen files, and the four folders below make the 21 children asserted further down.
        for (const char16_t* file : {u"b-2.sav", u"b_1.sav", u"B1.sav", u"a 10.sav", u"a 9.sav", u"a10.sav", u"'q.sav",
                                     u"o.sav", u"\u00F3.sav", u"\u0142 z.sav", u"l z.sav", u"Z.txt", u"z1.txt",
                                     u"plain", u"~tmp.sav", u"\u6771\u4EAC.sav", u"\u0391\u03B8.sav"})
            tree.File(file);
        for (const char16_t* folder : {u"m", u"A dir", u"_x", u"\u017Ar\u00F3d\u0142o"}) tree.Folder(folder);
        const ShellItemIdList id = ItemIdListOfPath(tree.Root());
        const std::vector<skinadapter::ShellItem> children =
            ShellChildren(id.Get(), SHCONTF_FOLDERS | SHCONTF_NONFOLDERS);
        ASSERT_EQ(children.size(), 21u);
        // The folder itself is the judge of the order, so the test holds no expected list that
        // could differ between systems.
        const cl::ComRef<IShellFolder> shell = BindShellFolder(id.Get());
        ASSERT_TRUE(shell);
        for (std::size_t i = 0; i < children.size(); ++i) {
            SCOPED_TRACE(cl::Utf8Encode(children[i].Name));
            // Four folders were made, so rows 0 to 3 must be folders and the rest files.
            EXPECT_EQ(children[i].IsFolder, i < 4) << "folders first";
            // The first child has no neighbour before it to compare with.
            if (i == 0) continue;
            // CompareIDs of a folder takes items relative to that folder, so only the last item of
            // each full list is passed. Comparing neighbours is enough: 20 pairs in order put all
            // 21 in order.
            const HRESULT relation =
                shell->CompareIDs(0, ::ILFindLastID(children[i - 1].Id.Get()), ::ILFindLastID(children[i].Id.Get()));
            ASSERT_TRUE(SUCCEEDED(relation));
            // The relation is in the low 16 bits as a signed number. A "less" of 0xFFFF must be
            // read as a short to give -1; without the cast it would be 65535 and look like
            // "greater".
            EXPECT_LE(static_cast<short>(HRESULT_CODE(relation)), 0)
                << "after " << cl::Utf8Encode(children[i - 1].Name);
        }
    }
    StopShellFolders();
}
