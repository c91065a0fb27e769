#include "classlib/core/Exception.h"
#include "classlib/io/FileStream.h"
#include "classlib/io/Paths.h"
#include "classlib/io/SafeFileWriter.h"
#include "tests/classlib/io/TempPath.h"

#include <gtest/gtest.h>

#include <filesystem>

using cl::ustring;

namespace {

class SafeFileWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = classlib_test::TempPath(cl::ustring(u"safe-") +
                                          cl::Utf8Decode(::testing::UnitTest::GetInstance()->current_test_info()->name()));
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
    EXPECT_EQ(classlib_test::Bytes(target_), "old");  // nothing visible before Commit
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
        throw cl::EWriteError(u"disk full");
    } catch (const cl::EWriteError&) {
    }
    EXPECT_EQ(classlib_test::Bytes(target_), "precious");
    EXPECT_EQ(FileCount(), 1);
}

TEST_F(SafeFileWriterTest, AFailedRenameRaisesAndLeavesTheOldTargetIntact) {
    // A folder of the target's name cannot be replaced by a file.
    ASSERT_TRUE(cl::CreateDir(target_));
    cl::SafeFileWriter writer(target_);
    writer.GetStream().WriteBytes("data");
    try {
        writer.Commit();
        FAIL();
    } catch (const cl::EWriteError& e) {
        EXPECT_NE(e.Message().find(target_), ustring::npos);
    }
    EXPECT_TRUE(cl::DirectoryExists(target_));
    EXPECT_FALSE(writer.Committed());
    EXPECT_EQ(FileCount(), 1);
}

TEST_F(SafeFileWriterTest, AMissingFolderRaisesCreateErrorNamingTheTarget) {
    const ustring target = folder_ + cl::PathDelim + u"missing" + cl::PathDelim + u"x.dat";
    try {
        cl::SafeFileWriter writer(target);
        FAIL();
    } catch (const cl::EFCreateError& e) {
        EXPECT_NE(e.Message().find(target), ustring::npos);
    }
}

TEST_F(SafeFileWriterTest, ARefusedFolderLeavesTheOldFileIntact) {
    WriteTarget("old");
    std::filesystem::permissions(cl::Utf8Encode(folder_), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    bool refused = false;
    try {
        cl::SafeFileWriter writer(target_);
        writer.GetStream().WriteBytes("new");
        writer.Commit();
    } catch (const cl::EStreamError&) {
        refused = true;
    }
    std::filesystem::permissions(cl::Utf8Encode(folder_), std::filesystem::perms::owner_all);
    if (!refused) GTEST_SKIP() << "the folder's permissions do not bind this user";
    EXPECT_EQ(classlib_test::Bytes(target_), "old");
    EXPECT_EQ(FileCount(), 1);
}

} // namespace
