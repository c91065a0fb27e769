// What a sort reads of many files at once, against what the system says of
// each file alone: sizes (a sparse file over 4 GiB too) and write times from
// one listing of each folder, names in any letter case, a folder, a file
// gone and an item outside the file system; type names by extension against
// each file's own.
#include "skin/adapter/shell/FolderFileFacts.h"

#include "classlib/gui/ole/OleInitializer.h"
#include "classlib/text/Utf8.h"
#include "classlib/text/win/WideText.h"
#include "tests/skin/adapter/shell/TempFolderTree.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <winioctl.h>

#include <shellapi.h>

#include <vector>

using cl::ustring;
using namespace skinadapter;

namespace {

// What the system says of one file asked alone.
FileFacts FactsAlone(const ustring& path) {
    FileFacts facts;
    WIN32_FIND_DATAW data{};
    const HANDLE find = ::FindFirstFileW(cl::WidePath(path).c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return facts;
    ::FindClose(find);
    if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        facts.Size = static_cast<std::int64_t>((std::uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow);
    facts.Written = static_cast<std::int64_t>((std::uint64_t{data.ftLastWriteTime.dwHighDateTime} << 32) |
                                              data.ftLastWriteTime.dwLowDateTime);
    return facts;
}

ustring TypeAlone(const ustring& path) {
    SHFILEINFOW info{};
    if (!::SHGetFileInfoW(cl::WidePath(path).c_str(), 0, &info, sizeof info, SHGFI_TYPENAME)) return {};
    return cl::FromWide(info.szTypeName);
}

void MakeSparse(const ustring& path, std::int64_t size) {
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

} // namespace

TEST(FolderFileFactsTest, OneListingAFolderGivesWhatEachFileSaysAlone) {
    shelltest::TempFolderTree tree{u"file facts"};
    tree.File(u"small.sav", 10);
    tree.File(u"\u017C\u00F3\u0142\u0107.dat", 300);
    tree.Folder(u"other");
    tree.File(u"other\\third.txt", 7);
    tree.Folder(u"sub");
    MakeSparse(tree.Path(u"big.sav"), 5LL * 1024 * 1024 * 1024 + 3);
    struct Case {
        ustring path;
        bool there;
    };
    const std::vector<Case> cases{
        {tree.Path(u"small.sav"), true},        {tree.Path(u"SMALL.SAV"), true},
        {tree.Path(u"big.sav"), true},          {tree.Path(u"\u017C\u00F3\u0142\u0107.dat"), true},
        {tree.Path(u"other\\third.txt"), true}, {tree.Path(u"sub"), true},
        {tree.Path(u"gone.sav"), false},        {u"", false},
    };
    std::vector<ustring> paths;
    for (const Case& c : cases) paths.push_back(c.path);
    const std::vector<FileFacts> facts = ReadFileFacts(paths);
    ASSERT_EQ(facts.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cl::Utf8Encode(cases[i].path));
        const FileFacts alone = FactsAlone(cases[i].path);
        EXPECT_EQ(facts[i].Size, alone.Size);
        EXPECT_EQ(facts[i].Written, alone.Written);
        EXPECT_EQ(facts[i].Written >= 0, cases[i].there);
    }
    EXPECT_EQ(facts[2].Size, 5LL * 1024 * 1024 * 1024 + 3) << "all 64 bits";
    EXPECT_EQ(facts[5].Size, -1) << "a folder has no size";
}

TEST(FolderFileFactsTest, TypeNamesByExtensionAreEachFilesOwn) {
    cl::OleInitializer ole;
    shelltest::TempFolderTree tree{u"file types"};
    // Registered types and ones no one registers, in either letter case,
    // with a double extension and letters outside the code page: alone,
    // twice, or between plain ones.
    const std::vector<ustring> files{u"a.sav",          u"b.SAV",        u"c.txt",         u"d.zyr",
                                     u"plain",          u"e.exe",        u"f.lnk",         u"g.Qx7Z",
                                     u"h.tar.gz",       u"i.e4999",      u"j.E4999",       u"k.\u0105b",
                                     u"l.\u6771\u4EAC", u"m.\u01420001", u"n.\u01410002",  u"o.x\u0142Y\u00E9",
                                     u"p.\u03B1\u03B2", u"q.a b",        u"r.\u0142\u0142"};
    for (const ustring& file : files) tree.File(file);
    tree.Folder(u"sub");
    FileTypeNames types;
    for (const ustring& file : files) {
        SCOPED_TRACE(cl::Utf8Encode(file));
        EXPECT_EQ(types.Of(tree.Path(file), false), TypeAlone(tree.Path(file)));
    }
    EXPECT_EQ(types.Of(tree.Path(u"sub"), true), TypeAlone(tree.Path(u"sub")));
    EXPECT_EQ(types.Of(u"", false), u"") << "outside the file system";
}
