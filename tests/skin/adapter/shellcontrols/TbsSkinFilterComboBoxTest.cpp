// The file-type box in a window under Wine: entries from a filter text, the
// mask of the selection or of the last entry, a filter changed only in letter
// case ignored; and the drive look-ups that never raise or show a box.
#include "skin/adapter/shellcontrols/TbsSkinFilterComboBox.h"

#include "classlib/io/Paths.h"
#include "skin/adapter/shell/FilePathRoutines.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using skinadapter::TbsSkinFilterComboBox;

namespace {

class SkinFilterComboBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        box = new TbsSkinFilterComboBox(form.get());
        box->SetParent(form.get());
        box->SetBounds(10, 10, 200, 22);
        box->HandleNeeded();
        box->OnChange = [this](cl::TObject*) { ++changes; };
    }
    std::vector<cl::ustring> Descriptions() {
        std::vector<cl::ustring> items;
        for (int i = 0; i < box->Items().Count(); ++i) items.push_back(box->Items().Get(i));
        return items;
    }

    wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
    TbsSkinFilterComboBox* box = nullptr;
    int changes = 0;
};

TEST_F(SkinFilterComboBoxTest, ListsTheDescriptionsAndAnswersTheSelectedMask) {
    box->SetFilter(u"Data files (*.sav)|*.sav|Text|*.txt;*.csv|Orphan");
    EXPECT_EQ(Descriptions(), (std::vector<cl::ustring>{u"Data files (*.sav)", u"Text"}));
    EXPECT_EQ(box->ItemIndex(), 0);
    EXPECT_EQ(box->Mask(), u"*.sav");
    box->SetItemIndex(-1);
    EXPECT_EQ(box->Mask(), u"*.txt;*.csv") << "without a selection the last entry is chosen";
    EXPECT_EQ(box->ItemIndex(), 1);
}

TEST_F(SkinFilterComboBoxTest, LetterCaseOnlyChangesNothingAndEmptyAnswersEveryFile) {
    box->SetFilter(u"Data|*.sav");
    const int before = changes;
    box->SetFilter(u"DATA|*.SAV");
    EXPECT_EQ(changes, before);
    EXPECT_EQ(box->Filter(), u"Data|*.sav");
    box->SetFilter(u"");
    EXPECT_EQ(box->Items().Count(), 0);
    EXPECT_EQ(box->Mask(), u"*.*");
}

TEST(FilePathRoutinesTest, DirectoryTestAndDriveTextsNeverRaise) {
    const cl::ustring temp = cl::TemporaryDir();
    EXPECT_TRUE(skinadapter::IsExistingDirectory(temp));
    EXPECT_FALSE(skinadapter::IsExistingDirectory(temp + u"no such folder 7f3a"));
    // A letter past the mapped drives: no medium, empty brackets, no box.
    EXPECT_EQ(skinadapter::VolumeLabelText(u'q'), u"[]");
    EXPECT_EQ(skinadapter::NetworkDriveText(u'q'), u"[]");
}

} // namespace
