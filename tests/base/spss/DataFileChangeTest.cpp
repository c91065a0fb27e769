// A data file changed on disk after its dictionary was read: the reads that
// follow (the fixed-ASCII copy, the frequencies) tell it by size, write time
// and dictionary, and never read the new bytes in the old layout.
#include "base/XWLang.h"
#include "base/spss/ESAVFileChanged.h"
#include "base/spss/TXWSPSS.h"
#include "base/spss/TXWSPSSVar.h"
#include "base/spss/freq/TXWSPSSFreqList.h"
#include "classlib/io/Paths.h"
#include "classlib/text/Utf8.h"
#include "tests/base/spss/SavBuilder.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

using namespace xw;

namespace {

// Three cases of two numbers, A labelled, compressed or not.
std::string SurveyBytes(const std::string& label, int compression, int first = 1) {
    SavBuilder file;
    file.Header(3, compression).Variable(0, "A", 2, 0, label).Numeric("B", 1).End();
    if (compression == 1)
        file.Commands({100 + first, 102, 103, 104, 105, 106, 252, 0});
    else
        for (int value : {first, 2, 3, 4, 5, 6}) file.Double(value);
    return file.bytes;
}

std::string Folder(const std::string& name) {
    static int counter = 0;
    const std::string folder = testing_support::TempDir() + "/change-" + name + std::to_string(++counter);
    cl::ForceDirectories(cl::Utf8Decode(folder));
    return folder;
}

void Put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class LangScope {
public:
    explicit LangScope(TXWLangSet lang) : saved_(CurrentLang) { CurrentLang = lang; }
    ~LangScope() { CurrentLang = saved_; }

private:
    TXWLangSet saved_;
};

} // namespace

// Each replacement, compressed and not, is noticed; the export refuses it in
// words that name the data file and leaves the old output as it was.
TEST(DataFileChange, EveryReplacementIsNoticedAndNothingIsReadInTheOldLayout) {
    namespace fs = std::filesystem;
    const struct {
        const char* name;
        std::string label;
        int first; // A of the first case
        bool sameTime; // the write time put back: only the dictionary tells
    } cases[] = {
        {"a longer label moves the data by a case", "Age in whole years", 1, false},
        {"one letter of the label, same size and time", "Agf", 1, true},
        {"other cases under the same dictionary", "Age", 9, false},
    };
    for (int compression : {0, 1}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (compression ? ", compressed" : ""));
            const std::string folder = Folder("replace");
            const std::string sav = folder + "/survey.sav";
            Put(sav, SurveyBytes("Age", compression));
            const std::string dat = folder + "/survey.dat";
            Put(dat, "old");
            TXWSPSS spss;
            spss.ReadSAVDefsFromFile(cl::Utf8Decode(sav), nullptr);
            EXPECT_FALSE(spss.DataFileChanged());
            const fs::file_time_type read = fs::last_write_time(sav);
            Put(sav, SurveyBytes(c.label, compression, c.first));
            fs::last_write_time(sav, c.sameTime ? read : read + std::chrono::seconds(2));
            EXPECT_TRUE(spss.DataFileChanged());
            for (TXWLangSet lang : {ls_EN, ls_PL}) {
                const LangScope scope(lang);
                try {
                    spss.SaveSAV2DAT(cl::Utf8Decode(dat), u".dat", nullptr);
                    ADD_FAILURE() << "exported " << testing_support::ReadFileBytes(dat);
                } catch (const ESAVFileChanged& e) {
                    EXPECT_EQ(e.Message(),
                              (lang == ls_PL ? u"Plik danych zmienił się od chwili otwarcia:\r\n\r\n"
                                             : u"The data file has changed since it was opened:\r\n\r\n") +
                                  cl::Utf8Decode(sav) +
                                  (lang == ls_PL ? u"\r\n\r\nOtwórz go ponownie, aby odczytać go w obecnej postaci."
                                                 : u"\r\n\r\nOpen it again to read it as it is now."));
                }
            }
            EXPECT_EQ(testing_support::ReadFileBytes(dat), "old");
        }
    }
}

TEST(DataFileChange, AnUnchangedFileIsReadAsBeforeAndAGoneOneCountsAsChanged) {
    const std::string folder = Folder("same");
    const std::string sav = folder + "/survey.sav";
    Put(sav, SurveyBytes("Age", 1));
    TXWSPSS spss;
    spss.ReadSAVDefsFromFile(cl::Utf8Decode(sav), nullptr);
    const cl::ustring dat = cl::Utf8Decode(folder + "/survey.dat");
    spss.SaveSAV2DAT(dat, u".dat", nullptr);
    spss.SaveSAV2DAT(dat, u".dat", nullptr);
    EXPECT_EQ(testing_support::ReadFileBytes(cl::Utf8Encode(dat)), " 12\r\n 34\r\n 56\r\n");
    EXPECT_FALSE(spss.DataFileChanged());
    ASSERT_TRUE(cl::DeleteFile(cl::Utf8Decode(sav)));
    EXPECT_TRUE(spss.DataFileChanged());
    // A dictionary read from memory has no file to compare with.
    EXPECT_FALSE(TXWSPSS().DataFileChanged());
}

// The frequencies read the copy, which holds the old file's cases: a changed
// data file or a copy gone is said in words that name the data file, and the
// rows counted before stay.
TEST(DataFileChange, FrequenciesRefuseAChangedFileOrAGoneCopyAndKeepTheirRows) {
    const std::string folder = Folder("freq");
    const std::string sav = folder + "/survey.sav";
    Put(sav, SurveyBytes("Age", 0));
    TXWSPSS spss;
    spss.ReadSAVDefsFromFile(cl::Utf8Decode(sav), nullptr);
    spss.SaveSAV2DAT({}, u".###", nullptr);
    TXWSPSSVar* var = spss.VarList()->VarAt(0);
    spss.GetVarFreq(var, true, true);
    ASSERT_NE(var->FFreqList, nullptr);
    ASSERT_EQ(var->FFreqList->Count(), 3);
    const cl::ustring path = cl::Utf8Decode(sav);
    const auto refused = [&](const cl::ustring& message) {
        try {
            spss.GetVarFreq(var, true, true);
            ADD_FAILURE() << "counted";
        } catch (const ESAVFileChanged& e) {
            EXPECT_EQ(e.Message(), message);
            EXPECT_EQ(e.Message().find(u".###"), cl::ustring::npos);
        }
        ASSERT_NE(var->FFreqList, nullptr);
        EXPECT_EQ(var->FFreqList->Count(), 3);
    };
    const cl::ustring copy = spss.DATCopyFileName();
    const std::string copyBytes = testing_support::ReadFileBytes(cl::Utf8Encode(copy));
    ASSERT_TRUE(cl::DeleteFile(copy));
    for (TXWLangSet lang : {ls_EN, ls_PL}) {
        const LangScope scope(lang);
        refused(lang == ls_PL ? u"Nie ma już tymczasowej kopii danych pliku:\r\n\r\n" + path +
                                    u"\r\n\r\nOtwórz plik danych ponownie."
                              : u"The temporary copy of the data of the file is gone:\r\n\r\n" + path +
                                    u"\r\n\r\nOpen the data file again.");
    }
    Put(cl::Utf8Encode(copy), copyBytes);
    Put(sav, SurveyBytes("Age of the respondent", 0));
    refused(u"The data file has changed since it was opened:\r\n\r\n" + path +
            u"\r\n\r\nOpen it again to read it as it is now.");
}

// A data file deleted after it was opened is not a changed file: its copy still
// holds every case, so the frequencies and the fixed-ASCII export go on from
// it; once the copy is gone too, the words say that the file is gone.
TEST(DataFileChange, AGoneFileIsToldAsGoneAndItsCopyServesMeanwhile) {
    const std::string folder = Folder("gone");
    const std::string sav = folder + "/survey.sav";
    Put(sav, SurveyBytes("Age", 1));
    TXWSPSS spss;
    spss.ReadSAVDefsFromFile(cl::Utf8Decode(sav), nullptr);
    spss.SaveSAV2DAT({}, u".###", nullptr);
    const cl::ustring copy = spss.DATCopyFileName();
    ASSERT_TRUE(cl::DeleteFile(cl::Utf8Decode(sav)));
    EXPECT_TRUE(spss.DataFileGone());
    TXWSPSSVar* var = spss.VarList()->VarAt(0);
    spss.GetVarFreq(var, true, true);
    ASSERT_NE(var->FFreqList, nullptr);
    EXPECT_EQ(var->FFreqList->Count(), 3);
    const cl::ustring dat = cl::Utf8Decode(folder + "/survey.dat");
    spss.SaveSAV2DAT(dat, u".dat", nullptr);
    EXPECT_EQ(testing_support::ReadFileBytes(cl::Utf8Encode(dat)), " 12\r\n 34\r\n 56\r\n");

    ASSERT_TRUE(cl::DeleteFile(copy));
    const cl::ustring path = cl::Utf8Decode(sav);
    for (TXWLangSet lang : {ls_EN, ls_PL}) {
        const LangScope scope(lang);
        const cl::ustring gone =
            lang == ls_PL ? u"Nie ma już pliku danych:\r\n\r\n" + path +
                                u"\r\n\r\nNie ma też jego tymczasowej kopii. Przywróć plik i otwórz go ponownie."
                          : u"The data file is gone:\r\n\r\n" + path +
                                u"\r\n\r\nIts temporary copy is gone too. Put the file back and open it again.";
        for (const bool export_ : {false, true}) {
            try {
                if (export_)
                    spss.SaveSAV2DAT(dat, u".dat", nullptr);
                else
                    spss.GetVarFreq(var, true, true);
                ADD_FAILURE() << "read a file that is gone";
            } catch (const ESAVFileChanged& e) {
                EXPECT_EQ(e.Message(), gone);
            }
        }
    }
    EXPECT_EQ(var->FFreqList->Count(), 3);
}
