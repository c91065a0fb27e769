/*
 * Checks that ProjectSnapshot::Of copies a project's file names, flags and counts, first for a new
 * project and then for one with a data file and a question. The fixture swaps the global
 * AppVersion for a known one while each project lives.
 */
#include "app/model/ProjectSnapshot.h"

#include "base/TXWAppVersion.h"
#include "base/spss/TXWSPSS.h"
#include "classlib/text/Utf8.h"
#include "questions/TZyrProject.h"
#include "questions/kinds/TZyrQSingle.h"
#include "tests/support/TestSupport.h"
#include "tests/support/dialogs/ScriptedDialogHost.h"

#include <gtest/gtest.h>

using namespace xw;
using namespace qs;
using namespace zyr;

// The order matters: the version is in place before the project is made, and the project is
// destroyed before the old version returns, so it never outlives the version it was made under.
class ProjectSnapshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Moving out leaves AppVersion null until the next line fills it.
        savedVersion_ = std::move(AppVersion);
        AppVersion = std::make_unique<TXWAppVersion>(u"Z-Y-R", u"", u"1.55", u"0711");
        project_ = TXWSPSSProject::New<TZyrProject>();
    }
    void TearDown() override {
        project_.reset();
        AppVersion = std::move(savedVersion_);
    }

    ScopedScriptedHost host_; // the data file's progress goes here
    std::unique_ptr<TZyrProject> project_;

private:
    std::unique_ptr<TXWAppVersion> savedVersion_;
};

TEST_F(ProjectSnapshotTest, ANewProjectHasNothing) {
    const ProjectSnapshot snapshot = ProjectSnapshot::Of(*project_);
    EXPECT_TRUE(snapshot.projFileName.empty());
    EXPECT_TRUE(snapshot.savFileName.empty());
    EXPECT_FALSE(snapshot.savLoaded);
    EXPECT_EQ(snapshot.varsCount, 0);
    EXPECT_EQ(snapshot.recsCount, 0);
    EXPECT_EQ(snapshot.questionCount, 0);
}

// The fixture holds seven variables and five cases.
TEST_F(ProjectSnapshotTest, ALoadedDataFileAndItsQuestionsAreCounted) {
    project_->FSAVFileName = cl::Utf8Decode(testing_support::SavFixturePath("sample.sav"));
    ASSERT_TRUE(project_->LoadSAVFile(false));
    // The test sets this flag and the next itself, so the snapshot is checked against known
    // values.
    project_->FSAVLoaded = true;
    project_->FProjNeedSave = true;
    auto question = std::make_unique<TZyrQSingle>();
    // The question needs a variable of the loaded file, so loading comes first.
    question->AddVar(project_->SPSS()->VarList()->VarAt(0));
    project_->QList()->AddQ(std::move(question), true);

    const ProjectSnapshot snapshot = ProjectSnapshot::Of(*project_);
    EXPECT_EQ(snapshot.savFileName, project_->FSAVFileName);
    EXPECT_TRUE(snapshot.savLoaded);
    EXPECT_TRUE(snapshot.projNeedSave);
    EXPECT_EQ(snapshot.varsCount, 7);
    EXPECT_EQ(snapshot.recsCount, 5);
    // Only a length above zero is required here, unlike the exact counts.
    EXPECT_GT(snapshot.recLength, 0);
    EXPECT_FALSE(snapshot.savDataRel.empty());
    EXPECT_EQ(snapshot.questionCount, 1);
}
