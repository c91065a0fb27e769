#include "classlib/io/TempFileLedger.h"

#include "classlib/core/Exception.h"
#include "classlib/io/FileStream.h"
#include "classlib/io/LedgerFile.h"
#include "classlib/io/Paths.h"
#include "classlib/io/SafeFileWriter.h"
#include "tests/classlib/io/TempPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <utility>
#include <vector>

using cl::ustring;

namespace {

class TempFileLedgerTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = classlib_test::TempPath(
            u"ledger-" + cl::Utf8Decode(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        ASSERT_TRUE(cl::ForceDirectories(folder_));
        ledgers_ = folder_ + cl::PathDelim + u"ledgers";
    }
    void TearDown() override { cl::TempFileLedger::Stop(); }

    ustring Name(const char16_t* name) const { return folder_ + cl::PathDelim + name; }
    // A file made as the program makes its temporary files: claimed, then
    // made.
    ustring Made(const char16_t* name, bool claim = true) const {
        const ustring path = Name(name);
        if (claim) cl::TempFileLedger::Claim(path);
        cl::FileStream(path, cl::fmCreate).WriteBytes("x");
        return path;
    }
    std::set<ustring> Ledgers() const {
        std::set<ustring> names;
        for (const auto& entry : std::filesystem::directory_iterator(cl::Utf8Encode(ledgers_)))
            names.insert(cl::Utf8Decode(entry.path().filename().string()));
        return names;
    }

    ustring folder_;
    ustring ledgers_;
};

// A run killed with its files about: the next start removes exactly what the
// run claimed and had not let go of, of the kinds of name it makes, whatever
// the rest of the folder holds.
TEST_F(TempFileLedgerTest, TheNextStartRemovesWhatAKilledRunLeft) {
    EXPECT_EQ(cl::TempFileLedger::Start(ledgers_), 0);
    ASSERT_FALSE(cl::TempFileLedger::RunningFile().empty());
    const ustring copy = Made(u"survey.###");
    const ustring tagged = Made(u"survey~0a1b2c3d.###");
    const ustring deleted = Made(u"old.###");
    ASSERT_TRUE(cl::TempFileLedger::Delete(deleted));
    const ustring kept = Made(u"kept.###");
    cl::TempFileLedger::Release(kept); // renamed to its name, as a commit does
    const ustring notTemporary = Made(u"survey.sav");
    const ustring unclaimed = Made(u"other.###", false);
    ustring halfWritten;
    {
        // Killed in the middle of a save: the writer's file claimed at once.
        cl::SafeFileWriter writer(Name(u"survey.dat"));
        writer.GetStream().WriteBytes("half");
        halfWritten = writer.TemporaryPath();
        cl::TempFileLedger::AbandonForTests();
    }
    // The writer's own clean-up ran after the kill; as a killed run leaves it.
    cl::FileStream(halfWritten, cl::fmCreate).WriteBytes("half");
    ASSERT_EQ(Ledgers().size(), 1u);

    EXPECT_EQ(cl::TempFileLedger::Start(ledgers_), 3);
    for (const ustring& gone : {copy, tagged, halfWritten}) EXPECT_FALSE(cl::FileExists(gone)) << cl::Utf8Encode(gone);
    for (const ustring& stays : {kept, notTemporary, unclaimed})
        EXPECT_TRUE(cl::FileExists(stays)) << cl::Utf8Encode(stays);
    // Only the new run's own ledger is left.
    EXPECT_EQ(Ledgers(), (std::set<ustring>{cl::ExtractFileName(cl::TempFileLedger::RunningFile())}));
}

// The ledger of a program that runs is held: a start beside it reads none of
// it and removes nothing it claims; a clean end leaves no ledger.
TEST_F(TempFileLedgerTest, ARunningProgramsFilesAreNeverRemoved) {
    ASSERT_TRUE(cl::ForceDirectories(ledgers_));
    const ustring other = ledgers_ + cl::PathDelim + u"0123456789abcdef.ledger";
    const ustring itsCopy = Made(u"survey.###", false);
    {
        const auto held = cl::LedgerFile::CreateHeld(other);
        ASSERT_TRUE(held->Append("+" + cl::Utf8Encode(itsCopy) + "\n*" + cl::Utf8Encode(itsCopy) + "\n"));
        EXPECT_EQ(cl::TempFileLedger::Start(ledgers_), 0);
        EXPECT_TRUE(cl::FileExists(itsCopy));
        EXPECT_EQ(cl::LedgerFile::TakeStale(other), nullptr);
    }
    const ustring mine = Made(u"mine.###");
    ASSERT_TRUE(cl::TempFileLedger::Delete(mine));
    const ustring running = cl::TempFileLedger::RunningFile();
    cl::TempFileLedger::Stop();
    EXPECT_FALSE(cl::FileExists(running));
    EXPECT_TRUE(cl::TempFileLedger::RunningFile().empty());
    // Once that program is gone, its copy goes at the next start.
    EXPECT_EQ(cl::TempFileLedger::Start(ledgers_), 1);
    EXPECT_FALSE(cl::FileExists(itsCopy));
}

// A run killed after it claimed a name and before it made the file leaves a
// name it never made: another program that runs may make its own file of
// that name, claimed in its own ledger, and a start leaves that file alone
// while the other program runs; what the killed run did make still goes.
TEST_F(TempFileLedgerTest, ANameARunningProgramClaimsIsLeftAlone) {
    cl::TempFileLedger::Start(ledgers_);
    const ustring made = Made(u"made.###");
    const ustring neverMade = Name(u"survey.###");
    cl::TempFileLedger::Claim(neverMade);
    cl::TempFileLedger::AbandonForTests();
    // Another program makes its copy there, claimed first, and does not hold
    // it open between its reads.
    const ustring other = ledgers_ + cl::PathDelim + u"0123456789abcdef.ledger";
    {
        const auto held = cl::LedgerFile::CreateHeld(other);
        ASSERT_TRUE(held->Append("+" + cl::Utf8Encode(neverMade) + "\n"));
        cl::FileStream(neverMade, cl::fmCreateNew).WriteBytes("live copy");
        EXPECT_EQ(cl::TempFileLedger::Start(ledgers_), 1);
        EXPECT_FALSE(cl::FileExists(made));
        ASSERT_TRUE(cl::FileExists(neverMade));
        EXPECT_EQ(cl::FileStream(neverMade, cl::fmOpenRead).ReadBytes(9), "live copy");
    }
    // Once that program is gone too, its copy goes.
    cl::TempFileLedger::Stop();
    EXPECT_EQ(cl::TempFileLedger::Start(ledgers_), 1);
    EXPECT_FALSE(cl::FileExists(neverMade));
}

// The steps of a temporary file's life, as the safe writer and the data
// file's copy take them, with the program killed between every two: no start
// after leaves a temporary file behind, and none removes what the steps made
// for good (the target once the file is renamed over it).
TEST_F(TempFileLedgerTest, AKillBetweenAnyTwoStepsLeavesNoTemporaryFile) {
    enum Step { Claimed, Created, Written, Renamed, Released, Steps };
    const char* const names[] = {"claimed", "created", "written", "renamed", "released"};
    for (const char16_t* temporaryName : {u"out.dat.~0a1b2c3d.tmp", u"survey.###"}) {
        for (int done = 0; done <= Steps; ++done) {
            SCOPED_TRACE(cl::Utf8Encode(temporaryName) + " killed after " +
                         (done == 0 ? std::string("nothing") : names[done - 1]));
            const ustring temporary = Name(temporaryName);
            const ustring target = Name(u"out.dat");
            cl::TempFileLedger::Start(ledgers_);
            const auto step = [&](Step which) {
                switch (which) {
                case Claimed:
                    cl::TempFileLedger::Claim(temporary);
                    break;
                case Created:
                    cl::FileStream(temporary, cl::fmCreateNew).WriteBytes("");
                    break;
                case Written:
                    cl::FileStream(temporary, cl::fmOpenWrite).WriteBytes("data");
                    break;
                case Renamed:
                    ASSERT_TRUE(cl::RenameFileReplacing(temporary, target));
                    break;
                case Released:
                    cl::TempFileLedger::Release(temporary);
                    break;
                case Steps:
                    break;
                }
            };
            for (int s = 0; s < done && s < Steps; ++s) step(static_cast<Step>(s));
            cl::TempFileLedger::AbandonForTests();
            cl::TempFileLedger::Start(ledgers_);
            EXPECT_FALSE(cl::FileExists(temporary));
            EXPECT_EQ(cl::FileExists(target), done > Renamed);
            cl::TempFileLedger::Stop();
            EXPECT_TRUE(Ledgers().empty());
            cl::DeleteFile(target);
        }
    }
}

// A clean end with a file it could not remove keeps the ledger, unheld, so
// that a later start finishes the work; without a ledger nothing is written.
TEST_F(TempFileLedgerTest, ACleanEndKeepsTheLedgerOfAFileLeftAndAStartFinishes) {
    const ustring stray = Made(u"stray.###"); // claimed before any ledger runs
    cl::TempFileLedger::Start(ledgers_);
    const ustring left = Made(u"left.###");
    cl::TempFileLedger::Stop();
    ASSERT_EQ(Ledgers().size(), 1u);
    EXPECT_EQ(cl::TempFileLedger::Start(ledgers_), 1);
    EXPECT_FALSE(cl::FileExists(left));
    EXPECT_TRUE(cl::FileExists(stray));
}

} // namespace

namespace {

// The safe writer claims its file's name before it makes the file, and lets
// the name go when the file cannot be made: no moment leaves a file of the run
// that its ledger does not name, and no claim outlives a file never made.
TEST_F(TempFileLedgerTest, AWritersFileIsClaimedBeforeItIsMade) {
    cl::TempFileLedger::Start(ledgers_);
    std::vector<std::pair<ustring, bool>> claims;
    cl::TempFileLedger::WatchClaimsForTests(
        [&](const ustring& path) { claims.emplace_back(path, cl::FileExists(path)); });
    {
        cl::SafeFileWriter writer(Name(u"survey.dat"));
        writer.GetStream().WriteBytes("x");
        writer.Commit();
    }
    EXPECT_THROW(cl::SafeFileWriter(Name(u"no-such-folder") + cl::PathDelim + u"survey.dat"), cl::EFCreateError);
    cl::TempFileLedger::WatchClaimsForTests(nullptr);
    // The refused folder may be told before a name is tried (Windows).
    ASSERT_GE(claims.size(), 1u);
    for (const auto& [path, existed] : claims) EXPECT_FALSE(existed) << cl::Utf8Encode(path);
    // Nothing is claimed any more: a clean end takes the ledger away.
    cl::TempFileLedger::Stop();
    EXPECT_TRUE(Ledgers().empty());
}

} // namespace
