/*
 * Checks the path functions in three groups: splitting and joining names as plain text, matching
 * names against masks, and calls that touch the disk. The table of name parts is written with "/",
 * which P turns into the platform's separator before the call, so one table serves Windows and the
 * other systems. The disk checks work below TempPath and create what they need; the one that
 * changes the working directory puts it back.
 */
#include "classlib/io/Paths.h"
#include "classlib/io/FileStream.h"
#include "tests/classlib/io/TempPath.h"

#include <gtest/gtest.h>

using cl::ustring;

namespace {

// Writes the file names with "/" and turns them into the platform's separator.
ustring P(ustring text) {
    for (auto& c : text)
        if (c == u'/') c = cl::PathDelim;
    return text;
}

TEST(Paths, NameParts) {
    struct Case {
        ustring name, path, file, ext, changed;
    };
    // A dot at the very start counts as the start of an extension: ".hidden" is all extension, and
    // changing it leaves just ".zyr". A lone dot at the end is an extension too, so "file."
    // becomes "file.zyr" and not "file..zyr".
    const Case cases[] = {
        {u"/data/file.sav", u"/data/", u"file.sav", u".sav", u"/data/file.zyr"},
        {u"/data/archive.tar.gz", u"/data/", u"archive.tar.gz", u".gz", u"/data/archive.tar.zyr"},
        {u"/data.d/file", u"/data.d/", u"file", u"", u"/data.d/file.zyr"}, // a dot in the folder is no extension
        {u"file.", u"", u"file.", u".", u"file.zyr"},
        {u".hidden", u"", u".hidden", u".hidden", u".zyr"},
        {u"noext", u"", u"noext", u"", u"noext.zyr"},
        {u"/folder/", u"/folder/", u"", u"", u"/folder/.zyr"},
        {u"", u"", u"", u"", u".zyr"},
    };
    for (const auto& c : cases) {
        const ustring name = P(c.name);
        EXPECT_EQ(cl::ExtractFilePath(name), P(c.path)) << cl::Utf8Encode(name);
        // The file name and the extension hold no separator, so they are compared without P.
        EXPECT_EQ(cl::ExtractFileName(name), c.file) << cl::Utf8Encode(name);
        EXPECT_EQ(cl::ExtractFileExt(name), c.ext) << cl::Utf8Encode(name);
        EXPECT_EQ(cl::ChangeFileExt(name, u".zyr"), P(c.changed)) << cl::Utf8Encode(name);
    }
    EXPECT_EQ(cl::ChangeFileExt(P(u"/a/b.sav"), u""), P(u"/a/b"));
    EXPECT_EQ(cl::ExtractFileDir(P(u"/a/b/c.txt")), P(u"/a/b"));
    // The root keeps its separator, because without it the folder would be the empty string.
    EXPECT_EQ(cl::ExtractFileDir(P(u"/c.txt")), P(u"/"));
    EXPECT_EQ(cl::IncludeTrailingPathDelimiter(P(u"/a")), P(u"/a/"));
    EXPECT_EQ(cl::IncludeTrailingPathDelimiter(P(u"/a/")), P(u"/a/"));
    EXPECT_EQ(cl::ExcludeTrailingPathDelimiter(P(u"/a/")), P(u"/a"));
}

#ifdef _WIN32
TEST(Paths, DriveColonEndsThePathOnWindows) {
    EXPECT_EQ(cl::ExtractFilePath(u"C:file.txt"), u"C:");
    EXPECT_EQ(cl::ExtractFileName(u"C:file.txt"), u"file.txt");
    EXPECT_EQ(cl::ExtractFileDir(u"C:\\file.txt"), u"C:\\");
    // The last dot stands before the last separator and so belongs to the folder.
    EXPECT_EQ(cl::ExtractFileExt(u"C:.txt\\name"), u"");
}
#else
TEST(Paths, BackslashAndColonAreOrdinaryCharactersNatively) {
    EXPECT_EQ(cl::ExtractFileName(u"/a/C:x\\y.txt"), u"C:x\\y.txt");
    EXPECT_EQ(cl::ExtractFilePath(u"C:\\x.txt"), u"");
}
#endif

TEST(Paths, MatchesMaskWithStarsAndQuestionMarks) {
    struct Case {
        const char16_t* name;
        const char16_t* mask;
        bool matches;
    };
    // A star may match nothing and a question mark needs exactly one character. "*.*" demands a
    // real dot. For "aaab" and "*ab" the first a is a false start: the star has to grow to "aa"
    // before "ab" fits.
    const Case cases[] = {
        {u"data.sav", u"*.sav", true},
        {u"DATA.SAV", u"*.sav", true},
        {u"data.sav.bak", u"*.sav", false},
        {u"data.sav", u"d?ta.*", true},
        {u"dta.sav", u"d?ta.*", false},
        {u"anything", u"*", true},
        {u"", u"*", true},
        {u"", u"?", false},
        {u"noext", u"*.*", false},
        {u"a.b.c", u"*.c", true},
        {u"abc", u"a*b*c", true},
        {u"acb", u"a*b*c*", false},
        {u"ŁÓDŹ.txt", u"łódź.*", true},
        {u"x", u"", false},
        {u"aaab", u"*ab", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cl::MatchesMask(c.name, c.mask), c.matches)
            << cl::Utf8Encode(c.name) << " " << cl::Utf8Encode(c.mask);
}

TEST(Paths, FileSystemHelpers) {
    const ustring root = classlib_test::TempPath(u"tree");
    const ustring deep = root + cl::PathDelim + u"a" + cl::PathDelim + u"b" + cl::PathDelim;
    EXPECT_TRUE(cl::ForceDirectories(deep));
    EXPECT_TRUE(cl::DirectoryExists(deep));
    EXPECT_TRUE(cl::ForceDirectories(deep)); // already there
    EXPECT_FALSE(cl::ForceDirectories(u""));
    const ustring file = deep + u"f.txt";
    EXPECT_FALSE(cl::FileExists(file));
    { cl::FileStream created(file, cl::fmCreate); }
    EXPECT_TRUE(cl::FileExists(file));
    EXPECT_FALSE(cl::DirectoryExists(file));
    EXPECT_FALSE(cl::FileExists(deep));
    EXPECT_TRUE(cl::DeleteFile(file));
    EXPECT_FALSE(cl::DeleteFile(file));
    EXPECT_FALSE(cl::FileExists(file));
}

TEST(Paths, CurrentDirectoryGetAndSet) {
    // The working directory belongs to the whole process, so it is saved here and set back below
    // for the tests that follow.
    const ustring before = cl::GetCurrentDir();
    const ustring target = classlib_test::TempPath(u"cwd");
    ASSERT_TRUE(cl::ForceDirectories(target));
    ASSERT_TRUE(cl::SetCurrentDir(target));
    // Only the last part is compared, because the system may report the folder under another
    // spelling, for instance with links resolved.
    EXPECT_EQ(cl::ExtractFileName(cl::GetCurrentDir()), u"cwd");
    EXPECT_TRUE(cl::SetCurrentDir(before));
    EXPECT_FALSE(cl::SetCurrentDir(target + cl::PathDelim + u"missing"));
}

TEST(Paths, SameExistingFileComparesIdentities) {
    const cl::ustring folder = classlib_test::TempPath(u"identity");
    ASSERT_TRUE(cl::ForceDirectories(folder));
    const cl::ustring a = folder + cl::PathDelim + u"a.txt";
    const cl::ustring b = folder + cl::PathDelim + u"b.txt";
    { cl::FileStream(a, cl::fmCreate).WriteBytes("a"); }
    { cl::FileStream(b, cl::fmCreate).WriteBytes("b"); }
    EXPECT_TRUE(cl::SameExistingFile(a, a));
    // Another spelling of the same file, which a comparison of the texts would call different.
    EXPECT_TRUE(cl::SameExistingFile(a, folder + cl::PathDelim + u"." + cl::PathDelim + u"a.txt"));
    EXPECT_FALSE(cl::SameExistingFile(a, b));
    EXPECT_FALSE(cl::SameExistingFile(a, folder + cl::PathDelim + u"missing.txt"));
    EXPECT_FALSE(cl::SameExistingFile(a, u""));
#ifdef _WIN32
    EXPECT_TRUE(cl::SameExistingFile(a, folder + u"\\A.TXT"));
#endif
}

} // namespace
