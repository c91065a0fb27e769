/*
 * Checks that a save through SafeFileWriter either replaces the target whole or leaves it as it
 * was. Bytes go to a temporary file in the target's folder, and Commit puts that file in the
 * target's place; a writer destroyed without Commit drops it. Each test gets a folder of its own
 * from the fixture, provokes a success or a failure, and then looks at the target and often at the
 * number of files left. Two tests also use a WriteGuard, which makes the writer refuse a target
 * for as long as the guard lives.
 */
#include "classlib/io/SafeFileWriter.h"
#include "classlib/core/Exception.h"
#include "classlib/io/FileStream.h"
#include "classlib/io/Paths.h"
#include "classlib/io/WriteGuard.h"
#include "classlib/sys/SystemError.h"
#include "tests/classlib/io/TempPath.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <vector>

#ifndef _WIN32
#include <cerrno>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

using cl::ustring;

namespace {

class SafeFileWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is named after the running test, so that files of other tests do not enter
        // into FileCount.
        folder_ = classlib_test::TempPath(
            cl::ustring(u"safe-") + cl::Utf8Decode(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        ASSERT_TRUE(cl::ForceDirectories(folder_));
        target_ = folder_ + cl::PathDelim + u"target.dat";
    }

    void WriteTarget(const std::string& bytes) {
        cl::FileStream f(target_, cl::fmCreate);
        f.WriteBytes(bytes);
    }

    // Names of the files in the folder: a failed or abandoned save leaves no
    // temporary file behind.
    int FileCount() const {
        int count = 0;
        // Counts folders, pipes and links as well as files, but does not descend into subfolders.
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(cl::Utf8Encode(folder_))) ++count;
        return count;
    }

    ustring folder_;
    ustring target_;
};

TEST_F(SafeFileWriterTest, CommitReplacesTheTarget) {
    WriteTarget("old");
    cl::SafeFileWriter writer(target_);
    writer.GetStream().WriteBytes("new content");
    EXPECT_EQ(classlib_test::Bytes(target_), "old"); // nothing visible before Commit
    // A rename replaces a file in one step only within one file system, which sharing the folder
    // provides for.
    EXPECT_EQ(cl::ExtractFilePath(writer.TemporaryPath()), cl::ExtractFilePath(target_));
    writer.Commit();
    EXPECT_TRUE(writer.Committed());
    EXPECT_EQ(classlib_test::Bytes(target_), "new content");
    EXPECT_EQ(FileCount(), 1);
}

TEST_F(SafeFileWriterTest, CreatesATargetThatDidNotExist) {
    {
        cl::SafeFileWriter writer(target_);
        writer.GetStream().WriteBytes("first");
        writer.Commit();
    }
    EXPECT_EQ(classlib_test::Bytes(target_), "first");
}

TEST_F(SafeFileWriterTest, AnExceptionMidWriteLeavesTheOldFileIntact) {
    WriteTarget("precious");
    try {
        cl::SafeFileWriter writer(target_);
        writer.GetStream().WriteBytes("half a file");
        // Leaving the try block destroys the writer uncommitted, so its clean-up is over before
        // the checks run.
        throw cl::EWriteError(u"disk full");
    } catch (const cl::EWriteError&) {}
    EXPECT_EQ(classlib_test::Bytes(target_), "precious");
    EXPECT_EQ(FileCount(), 1);
}

// A rename would put a regular file in the place of a folder, a device or a
// pipe and report success.
TEST_F(SafeFileWriterTest, ATargetThatIsNotARegularFileIsRefused) {
    std::vector<ustring> targets;
    ASSERT_TRUE(cl::CreateDir(target_));
    targets.push_back(target_);
    int entries = 1; // in the test's folder: no temporary file may stay
#ifndef _WIN32
    const ustring pipe = folder_ + u"/pipe";
    ASSERT_EQ(::mkfifo(cl::Utf8Encode(pipe).c_str(), 0600), 0);
    targets.push_back(pipe);
    targets.push_back(u"/dev/null");
    // The folder and the pipe; /dev/null lies elsewhere and is not counted.
    entries = 2;
#endif
    for (const ustring& target : targets) {
        try {
            cl::SafeFileWriter writer(target);
            writer.GetStream().WriteBytes("data");
            writer.Commit();
            // Reached only when nothing was thrown; unlike FAIL it does not return, so the other
            // targets are still tried.
            ADD_FAILURE() << cl::Utf8Encode(target);
        } catch (const cl::EFCreateError& e) {
            EXPECT_EQ(e.Message(), u"Cannot replace what is not a regular file \"" + target + u"\".");
        }
        EXPECT_FALSE(std::filesystem::is_regular_file(cl::Utf8Encode(target))) << cl::Utf8Encode(target);
    }
    EXPECT_TRUE(cl::DirectoryExists(target_));
    EXPECT_EQ(FileCount(), entries);
}

#ifndef _WIN32
// A file-size limit stands in for a full disk: the write fails part-way.
TEST_F(SafeFileWriterTest, AFailedWriteNamesTheTargetAndTheReason) {
    WriteTarget("old");
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the limit raises SIGXFSZ, whose default action ends the process. Ignored, it lets
    // the write fail with EFBIG instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered, since a process without privileges could not raise a lowered
    // hard limit again. The 65536 bytes written below go well past 4096.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    ustring message;
    try {
        cl::SafeFileWriter writer(target_);
        writer.GetStream().WriteBytes(std::string(64 * 1024, 'x'));
        writer.Commit();
    } catch (const cl::EWriteError& e) {
        message = e.Message();
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // Limit and handler are back in place before the checks, as they hold for the whole process
    // and would strike later tests.
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(message, u"Cannot write file \"" + target_ + u"\". " + cl::SystemErrorMessage(EFBIG));
    EXPECT_EQ(classlib_test::Bytes(target_), "old");
    EXPECT_EQ(FileCount(), 1);
}
#endif

TEST_F(SafeFileWriterTest, AGuardedFileIsRefusedUnderEveryNameThatLeadsToIt) {
    WriteTarget("data file");
    std::vector<ustring> names{target_, folder_ + cl::PathDelim + u"." + cl::PathDelim + u"target.dat"};
#ifdef _WIN32
    names.push_back(folder_ + u"\\TARGET.DAT");
#else
    const ustring link = folder_ + u"/link.dat";
    std::filesystem::create_symlink(cl::Utf8Encode(target_), cl::Utf8Encode(link));
    names.push_back(link);
#endif
    {
        // The function receives the name the writer was given, not the guarded one, so each
        // spelling shows up in its own message.
        cl::WriteGuard guard(target_, [](const ustring& target) { return u"refused: " + target; });
        for (const ustring& name : names) {
            try {
                cl::SafeFileWriter writer(name);
                ADD_FAILURE() << cl::Utf8Encode(name);
            } catch (const cl::EFCreateError& e) {
                EXPECT_EQ(e.Message(), u"refused: " + name);
            }
        }
        EXPECT_EQ(classlib_test::Bytes(target_), "data file");
        // The guard covers one file and not its folder.
        cl::SafeFileWriter other(folder_ + cl::PathDelim + u"other.dat");
        other.Commit();
    }
    // The guard ended with the block, and the spelling refused before now saves to the same
    // target.
    cl::SafeFileWriter writer(names[1]);
    writer.GetStream().WriteBytes("free again");
    writer.Commit();
    EXPECT_EQ(classlib_test::Bytes(target_), "free again");
}

// The owner of a guarded name deletes it at the end, also when the file went
// away in between: a save under that name would be lost.
TEST_F(SafeFileWriterTest, AGuardedNameStaysRefusedWhenItsFileIsGone) {
    WriteTarget("copy");
    cl::WriteGuard guard(target_, [](const ustring& target) { return u"refused: " + target; });
    // With the file gone there is no identity left to compare, so the refusal has to come from the
    // path, and the spelling with "." must still be recognised.
    ASSERT_TRUE(cl::DeleteFile(target_));
    const ustring spelt = folder_ + cl::PathDelim + u"." + cl::PathDelim + u"target.dat";
    EXPECT_THROW(cl::SafeFileWriter{spelt}, cl::EFCreateError);
    EXPECT_FALSE(cl::FileExists(target_));
    cl::SafeFileWriter other(folder_ + cl::PathDelim + u"other.dat");
    other.Commit();
}

// A read-only file is the user's word that it stays as it is: the writer
// refuses it in the system's words, whether or not a rename would go through.
TEST_F(SafeFileWriterTest, AReadOnlyTargetIsRefusedAndKeptWithItsMark) {
    WriteTarget("read only");
    const auto writable = std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                          std::filesystem::perms::others_write;
    std::filesystem::permissions(cl::Utf8Encode(target_), writable, std::filesystem::perm_options::remove);
    ASSERT_TRUE(cl::IsReadOnlyFile(target_));
    ustring message;
    try {
        cl::SafeFileWriter writer(target_);
        writer.GetStream().WriteBytes("new");
        writer.Commit();
    } catch (const cl::EFCreateError& e) {
        message = e.Message();
    }
    EXPECT_EQ(message, u"Cannot write file \"" + target_ + u"\". " + cl::SystemErrorMessage(cl::AccessDeniedCode()));
    EXPECT_EQ(classlib_test::Bytes(target_), "read only");
    EXPECT_TRUE(cl::IsReadOnlyFile(target_));
    EXPECT_EQ(FileCount(), 1);
    std::filesystem::permissions(cl::Utf8Encode(target_), writable, std::filesystem::perm_options::add);
    EXPECT_FALSE(cl::IsReadOnlyFile(target_));
    cl::SafeFileWriter writer(target_);
    writer.GetStream().WriteBytes("writable again");
    writer.Commit();
    EXPECT_EQ(classlib_test::Bytes(target_), "writable again");
}

TEST_F(SafeFileWriterTest, AMissingFolderRaisesCreateErrorNamingTheTarget) {
    const ustring target = folder_ + cl::PathDelim + u"missing" + cl::PathDelim + u"x.dat";
    try {
        cl::SafeFileWriter writer(target);
        FAIL();
    } catch (const cl::EFCreateError& e) {
        // The message has to name the file that was asked for; the user never chose the temporary
        // one.
        EXPECT_NE(e.Message().find(target), ustring::npos);
    }
}

TEST_F(SafeFileWriterTest, ARefusedFolderLeavesTheOldFileIntact) {
    WriteTarget("old");
    // Without write permission on the folder no temporary file can be created in it, although
    // target.dat itself could be written.
    std::filesystem::permissions(cl::Utf8Encode(folder_),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    bool refused = false;
    try {
        cl::SafeFileWriter writer(target_);
        writer.GetStream().WriteBytes("new");
        writer.Commit();
    } catch (const cl::EStreamError&) {
        refused = true;
    }
    // Comes before the skip and the checks, so that the folder is usable again whichever way the
    // test ends.
    std::filesystem::permissions(cl::Utf8Encode(folder_), std::filesystem::perms::owner_all);
    // A superuser may write despite the permission bits, so the save succeeds and there is nothing
    // to check.
    if (!refused) GTEST_SKIP() << "the folder's permissions do not bind this user";
    EXPECT_EQ(classlib_test::Bytes(target_), "old");
    EXPECT_EQ(FileCount(), 1);
}

} // namespace
