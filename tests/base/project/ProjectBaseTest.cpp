/*
 * Exercises TXWSPSSProject through a tiny descendant: opening data files, loading and saving
 * projects, exporting, closing, and the temporary copy of the data that a project writes and
 * deletes. Each test of the fixture gets a fresh folder with its own survey.sav, a fixed program
 * version and a scripted dialog host. Answers are queued in the order the dialogs will ask for
 * them, then the project is called, and the recorded dialogs, messages and progress counts are
 * compared with the files on disk. Language and version are globals shared by the whole program,
 * so the fixture puts them back after each test.
 */
#include "base/TXWAppVersion.h"
#include "base/XWExe.h"
#include "base/XWLang.h"
#include "base/project/TXWSPSSProject.h"
#include "base/project/XWCrypt.h"
#include "classlib/core/Exception.h"
#include "classlib/io/Paths.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/Utf8.h"
#include "scanner/script/TWNTScanner.h"
#include "scanner/script/WNTStreams.h"
#include "tests/base/spss/SavBuilder.h"
#include "tests/base/spss/SavTestHelpers.h"
#include "tests/support/TestSupport.h"
#include "tests/support/UnopenableFile.h"
#include "tests/support/dialogs/ScriptedDialogHost.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <fstream>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#endif

using namespace scan;
using namespace xw;

namespace {

// The data file's name in the stub's script: its UTF-8 bytes in hex, which
// every code page spells (the program's own project escapes a name the code
// page cannot spell; a temporary folder may hold such letters).
cl::ustring StoredName(const cl::ustring& name) {
    // Each byte gives two digits, the high half first: "Z" is 0x5A and becomes "5A". The cast to
    // unsigned char matters where char is signed, since a byte such as 0xC5 would otherwise be
    // negative and index before the table.
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    cl::ustring hex;
    for (const char c : cl::Utf8Encode(name)) {
        const auto byte = static_cast<unsigned char>(c);
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 15];
    }
    return hex;
}

// The inverse of StoredName: every two digits give one byte, and the bytes are decoded as UTF-8
// only when all are there, because one letter may span several. "5A79" gives "Zy". An empty string
// gives an empty name, an odd last digit is dropped, and a pair that does not start with a hex
// digit makes std::stoi throw.
cl::ustring NameStored(const cl::ustring& hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(cl::Utf8Encode(hex.substr(i, 2)), nullptr, 16));
    return cl::Utf8Decode(bytes);
}

// The smallest descendant: its script names the data file.
class TestProject : public TXWSPSSProject {
public:
    // Reads the one entry that SaveToStream writes. Both failures are raised, not returned, and
    // DoLoadProj puts their texts into its box as the reason, so the tests below look for "syntax
    // error" and "data file failed" word for word. The name is stored before the load, since
    // LoadSAVFile takes the file from FSAVFileName.
    void LoadFromScanner(TWNTScanner& AScanner, bool ALoadSAV) override {
        cl::ustring name;
        if (!AScanner.AcceptValueString(u"SAV", name, false, nullptr)) throw cl::Exception(u"syntax error");
        FSAVFileName = NameStored(name);
        if (ALoadSAV && !LoadSAVFile(true)) throw cl::Exception(u"data file failed");
    }
    // The key has to stay the one LoadFromScanner accepts, and the name goes out in hex, or a
    // saved project could not be read back.
    void SaveToStream(cl::Stream& AStream, int& AIndent) override {
        WriteValueString(AStream, AIndent, u"SAV", u"", StoredName(FSAVFileName));
    }
    cl::ustring ProjTypeID() const override { return u"Zyr"; }
    cl::ustring ProjTitle() const override { return u"Zyr"; }
    cl::ustring ProjFileMask() const override { return u"*.zyr"; }
    cl::ustring ProjPassword() const override { return u"test password"; }
    // The count comes from the candidate, not from the open file, so the text in the box proves
    // which file was examined: with losses "Q1: removed" and a new file of 12 variables it is "Q1:
    // removed of 12". An empty result means that nothing is lost and no question is needed.
    cl::ustring DataFileLosses(const TXWSPSS& candidate) const override {
        ++asked;
        return losses.empty() ? cl::ustring() : losses + u" of " + cl::IntToStr(candidate.VarList()->Count());
    }

    // What a new data file would cost the project, as its descendant says it.
    cl::ustring losses;
    // Counts the calls, also those that report no loss, so a test can tell that no new file was
    // examined. It is mutable because DataFileLosses is const.
    mutable int asked = 0;
};

cl::ustring U(const std::string& text) {
    return cl::Utf8Decode(text);
}

// folder + relative, whose "/" become the platform's separator.
std::string Under(const std::string& folder, std::string relative) {
    for (char& c : relative) {
        if (c == '/') c = static_cast<char>(cl::PathDelim);
    }
    return folder + relative;
}

// The counter is shared by all calls in one run, so two calls with the same name still get
// different folders: "project1", then "project2". Files left by one test are then not met by the
// next.
std::string TempFolder(const char* name) {
    static int counter = 0;
    const std::string folder = Under(testing_support::TempDir(), "/" + std::string(name) + std::to_string(++counter));
    cl::ForceDirectories(U(folder));
    return folder;
}

// An empty or unreadable source is reported here with its name. The assertion leaves only this
// function, not the test that called it. The stream is a temporary, so the target is flushed and
// closed before the function returns.
void CopyFile(const std::string& from, const std::string& to) {
    const std::string bytes = testing_support::ReadFileBytes(from);
    ASSERT_FALSE(bytes.empty()) << from;
    std::ofstream(to, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Replaces whatever the file held. An empty bytes still creates the file, which the cases with
// empty files rely on.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Holds what the tests share: the host, the folder, the copied data file and one project. The
// tests work on a copy because several of them overwrite or delete the data file.
class ProjectBaseTest : public ::testing::Test {
protected:
    // The version has to be in place before the project is made, since its identifier ends in that
    // version: "UVRO Zyr 1.55". The old version is kept aside and not destroyed, for TearDown to
    // give back.
    void SetUp() override {
        savedVersion_ = std::move(AppVersion);
        AppVersion = std::make_unique<TXWAppVersion>(u"Zyr", u"", u"1.55", u"0");
        folder_ = TempFolder("project");
        sav_ = Under(folder_, "/survey.sav");
        CopyFile(testing_support::SavFixturePath("sample.sav"), sav_);
        project_ = TXWSPSSProject::New<TestProject>();
    }
    // The project goes first, while the test's version and the scripted host still exist, because
    // freeing it also deletes its copy of the data. The language is reset here for all tests, so a
    // test may end, or stop at a failed assertion, in Polish.
    void TearDown() override {
        project_.reset();
        AppVersion = std::move(savedVersion_);
        CurrentLang = ls_EN;
    }

    // Opens the copied data file through the dialog.
    void OpenData() {
        // Afterwards the records are cleared, so that a test counts its own boxes and dialogs from
        // index 0. The progress counts are not cleared: this opening stays in them as 1, and the
        // tests that check Opened include it.
        host_->QueueFile(U(sav_));
        ASSERT_TRUE(project_->DoLoadSAV(true));
        host_->Messages.clear();
        host_->Dialogs.clear();
    }

    // Declared first and so destroyed last: even if a project were still alive when the fixture is
    // destroyed, the host would outlive it.
    ScopedScriptedHost host_;
    std::unique_ptr<TXWAppVersion> savedVersion_;
    std::string folder_;
    std::string sav_;
    std::unique_ptr<TestProject> project_;
};

TEST_F(ProjectBaseTest, ANewProjectHasTheIdentifierAndNothingOpen) {
    EXPECT_EQ(project_->FProjFileID, u"UVRO Zyr 1.55");
    EXPECT_TRUE(project_->FProjFileName.empty());
    EXPECT_TRUE(project_->FSAVFileName.empty());
    EXPECT_FALSE(project_->FProjNeedSave);
    // SPSS() can be used before a file is opened: it gives an object with an empty variable list,
    // not null.
    ASSERT_NE(project_->SPSS(), nullptr);
    EXPECT_EQ(project_->SPSS()->VarList()->Count(), 0);
}

TEST_F(ProjectBaseTest, OpeningADataFileAsksWithTheRightDialogAndWritesTheCopy) {
    host_->QueueFile(U(sav_));
    ASSERT_TRUE(project_->DoLoadSAV(true));
    ASSERT_EQ(host_->Dialogs.size(), 1u);
    const RecordedFileDialog& dialog = host_->Dialogs[0];
    EXPECT_FALSE(dialog.Save);
    EXPECT_EQ(dialog.Request.Title, u"Open SPSS data file");
    EXPECT_EQ(dialog.Request.Filter, u"SPSS data file (*.sav)|*.sav");
    EXPECT_EQ(dialog.Request.DefaultExt, u"sav");
    EXPECT_TRUE(dialog.Request.CheckFileExists);
    // No file is known yet, so the dialog starts in the program's own folder. Once a data file is
    // open its folder is used, as the next test shows.
    EXPECT_EQ(dialog.Request.InitialDir, ProgramDir());
    EXPECT_TRUE(project_->FSAVLoaded);
    EXPECT_GT(project_->SPSS()->VarList()->Count(), 0);
    // The copy stands beside the data file under the same name with another extension: survey.sav
    // gives survey.###.
    EXPECT_TRUE(cl::FileExists(cl::ChangeFileExt(U(sav_), u".###")));
    EXPECT_TRUE(host_->Messages.empty());
    // Reading the definitions and writing the copy share one progress window, which is opened,
    // closed and destroyed once.
    EXPECT_EQ(host_->Progress->Opened, 1);
    EXPECT_EQ(host_->Progress->Closed, 1);
    EXPECT_EQ(host_->Progress->Destroyed, 1);
}

TEST_F(ProjectBaseTest, CancellingTheDataDialogChangesNothing) {
    OpenData();
    // The address is kept as well as the count: a project that threw away its object and read the
    // same file again would have the same count but fail the comparison.
    const TXWSPSS* open = project_->SPSS();
    const int count = open->VarList()->Count();
    host_->QueueFile(std::nullopt);
    EXPECT_FALSE(project_->DoLoadSAV(true));
    EXPECT_TRUE(project_->FSAVLoaded);
    EXPECT_EQ(project_->SPSS(), open);
    EXPECT_EQ(project_->SPSS()->VarList()->Count(), count);
    EXPECT_EQ(project_->FSAVFileName, U(sav_));
    EXPECT_EQ(host_->Dialogs.back().Request.InitialDir, U(Under(folder_, "/")));
    EXPECT_TRUE(host_->Messages.empty());
}

// A file that is missing, empty, cut short or no data file at all leaves the
// open one as it was: its object, its variables, its copy, its name, loaded.
TEST_F(ProjectBaseTest, AFailedOpenKeepsTheOpenDataFile) {
    OpenData();
    // The bad files are made from the good one, so the damage alone makes them fail: half of it,
    // its first 100 bytes, nothing at all, or plain text in its place.
    const std::string whole = testing_support::ReadFileBytes(sav_);
    const struct {
        const char* name;
        std::string bytes; // empty with missing: no file at all
        bool missing;
    } cases[] = {
        {"missing.sav", "", true},
        {"empty.sav", "", false},
        {"cut.sav", whole.substr(0, whole.size() / 2), false},
        {"header.sav", whole.substr(0, 100), false},
        {"text.sav", "Name,Age\r\nAnna,31\r\n", false},
    };
    // Everything the open file consists of is noted before the loop. The project is not reopened
    // between the cases, so damage done by one failure would also show in the cases after it.
    const TXWSPSS* open = project_->SPSS();
    const int count = open->VarList()->Count();
    const cl::ustring copy = project_->TempDATFileName();
    const std::string copyBytes = testing_support::ReadFileBytes(cl::Utf8Encode(copy));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bad = Under(folder_, std::string("/").append(c.name));
        if (!c.missing) WriteFile(bad, c.bytes);
        host_->Messages.clear();
        host_->QueueFile(U(bad));
        EXPECT_FALSE(project_->DoLoadSAV(true));
        // One failure, one box: the reader's error must not be reported a second time on its way
        // out.
        EXPECT_EQ(host_->Messages.size(), 1u);
        EXPECT_TRUE(project_->FSAVLoaded);
        EXPECT_EQ(project_->SPSS(), open);
        EXPECT_EQ(project_->SPSS()->VarList()->Count(), count);
        EXPECT_EQ(project_->FSAVFileName, U(sav_));
        EXPECT_EQ(project_->TempDATFileName(), copy);
        EXPECT_EQ(testing_support::ReadFileBytes(cl::Utf8Encode(copy)), copyBytes);
    }
    // Holds over all the cases, whether or not a case got far enough to open a progress window:
    // each window opened was also destroyed.
    EXPECT_EQ(host_->Progress->Opened, host_->Progress->Destroyed);
}

TEST_F(ProjectBaseTest, MissingAndCorruptDataFilesGiveTheirBoxesInBothLanguages) {
    const std::string bad = Under(folder_, "/bad.sav");
    // The text starts with the mark of an SPSS data file and goes wrong only after it, so the
    // failure comes from reading the content.
    WriteFile(bad, "$FL2 this is not a data file at all");
    const std::string missing = Under(folder_, "/missing.sav");
    const struct {
        TXWLangSet lang;
        const std::string* file;
        std::u16string start;
        std::u16string end;
    } cases[] = {
        {ls_EN, &missing, u"Cannot find file:\r\n\r\n" + U(missing), u""},
        {ls_PL, &missing, u"Nie można odnaleźć pliku: \r\n\r\n" + U(missing), u""},
        {ls_EN, &bad, u"Error while reading file:\r\n\r\n" + U(bad) + u"\r\n\r\n",
         u"\r\n\r\nPlease check if it is proper SPSS data file."},
        {ls_PL, &bad, u"Błąd podczas odczytu pliku: \r\n\r\n" + U(bad) + u"\r\n\r\n",
         u"\r\n\r\nSprawdź czy plik jest poprawnym plikiem danych SPSS."},
    };
    for (const auto& c : cases) {
        CurrentLang = c.lang;
        host_->Messages.clear();
        host_->QueueFile(U(*c.file));
        EXPECT_FALSE(project_->DoLoadSAV(true));
        EXPECT_FALSE(project_->FSAVLoaded);
        EXPECT_TRUE(project_->FSAVFileName.empty());
        EXPECT_EQ(project_->SPSS()->VarList()->Count(), 0);
        ASSERT_EQ(host_->Messages.size(), 1u);
        const cl::ustring& text = host_->Messages[0].Text;
        // Only the start and the end of the text are fixed, as the reader's own reason stands
        // between them. The box for a missing file has no such reason and ends with the name, so
        // for an empty end the whole text is compared.
        EXPECT_TRUE(text.starts_with(c.start)) << cl::Utf8Encode(text);
        EXPECT_TRUE(text.ends_with(c.end)) << cl::Utf8Encode(text);
        if (c.end.empty()) {
            EXPECT_EQ(text, c.start);
        }
        EXPECT_EQ(host_->Messages[0].Type, mtError);
    }
    // The progress window of the failed read was taken down.
    EXPECT_EQ(host_->Progress->Opened, host_->Progress->Destroyed);
}

// Under the file name the box says what the reader found, in the language of
// the moment, not only that the file may not be a data file.
TEST_F(ProjectBaseTest, AFailedReadShowsTheReadersOwnReason) {
    const std::string whole = testing_support::ReadFileBytes(sav_);
    const std::string cut = Under(folder_, "/cut.sav");
    // Only the last 40 bytes are missing, so most of the file is as it should be, unlike the files
    // cut to half or to 100 bytes above.
    WriteFile(cut, whole.substr(0, whole.size() - 40));
    for (TXWLangSet lang : {ls_EN, ls_PL}) {
        CurrentLang = lang;
        host_->Messages.clear();
        // A separate reader meets the same damage in the same language, and its message is taken
        // as the expected reason, so the test does not repeat the wording. Both steps of an
        // opening are run, the definitions and then the copy, because either may be the one that
        // raises.
        TXWSPSS reader;
        cl::ustring reason;
        try {
            reader.ReadSAVDefsFromFile(U(cut), nullptr);
            reader.SaveSAV2DAT(U(Under(folder_, "/probe.###")), u".###", nullptr);
        } catch (const cl::Exception& e) {
            reason = e.Message();
        }
        // Without this an empty reason would be searched for, and the test could no longer tell
        // whether the box gives one.
        ASSERT_FALSE(reason.empty());
        host_->QueueFile(U(cut));
        EXPECT_FALSE(project_->DoLoadSAV(true));
        ASSERT_EQ(host_->Messages.size(), 1u);
        EXPECT_NE(host_->Messages[0].Text.find(U(cut) + u"\r\n\r\n" + reason + u"\r\n\r\n"), cl::ustring::npos)
            << cl::Utf8Encode(host_->Messages[0].Text);
    }
}

// A good file that cannot be opened: under the name, a sentence in the current
// language and then the system's own words, as the reader raised them.
TEST_F(ProjectBaseTest, AFileThatCannotBeOpenedSaysWhyInTheCurrentLanguage) {
    OpenData();
    const std::string held = Under(folder_, "/held.sav");
    // The bytes are those of a good data file, so the content cannot be the cause of the failure.
    // The object has to live until the end of the test, over both languages.
    const testing_support::UnopenableFile holder(held, testing_support::ReadFileBytes(sav_));
    for (TXWLangSet lang : {ls_EN, ls_PL}) {
        CurrentLang = lang;
        cl::ustring raised;
        try {
            // The system's words differ between platforms and settings, so they are not written
            // out here. The same file is opened directly, and the text of that error has to appear
            // unchanged in the box.
            TXWSPSS().ReadSAVDefsFromFile(U(held), nullptr);
        } catch (const cl::EFOpenError& e) {
            raised = e.Message();
        }
        ASSERT_FALSE(raised.empty());
        host_->Messages.clear();
        host_->QueueFile(U(held));
        EXPECT_FALSE(project_->DoLoadSAV(true));
        ASSERT_EQ(host_->Messages.size(), 1u);
        EXPECT_EQ(host_->Messages[0].Text, lang == ls_PL ? u"Błąd podczas odczytu pliku: \r\n\r\n" + U(held) +
                                                               u"\r\n\r\nNie można odczytać pliku. " + raised
                                                         : u"Error while reading file:\r\n\r\n" + U(held) +
                                                               u"\r\n\r\nThe file cannot be read. " + raised);
        EXPECT_EQ(project_->FSAVFileName, U(sav_));
        EXPECT_TRUE(project_->FSAVLoaded);
    }
}

#ifndef _WIN32
// A pipe where a data file or a project file is named (a hostile project file
// may name one): opening it would wait for a writer, and the program with it.
// It is refused at once, in the current language, and the open file stays.
TEST_F(ProjectBaseTest, APipeInPlaceOfADataOrProjectFileIsRefusedWithoutWaiting) {
    OpenData();
    const std::string pipe = Under(folder_, "/pipe.sav");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const std::string projectPipe = Under(folder_, "/pipe.zyr");
    ASSERT_EQ(::mkfifo(projectPipe.c_str(), 0644), 0);
    for (TXWLangSet lang : {ls_EN, ls_PL}) {
        CurrentLang = lang;
        host_->Messages.clear();
        host_->QueueFile(U(pipe));
        EXPECT_FALSE(project_->DoLoadSAV(true));
        // A new project for each language, kept apart from project_, whose open data file is
        // checked at the end of the round.
        auto other = TXWSPSSProject::New<TestProject>();
        EXPECT_FALSE(other->DoLoadProj(U(projectPipe)));
        // Both refusals are recorded in the order of the calls: the data file first, then the
        // project file. The sentence about the regular file is the same in both, only the heading
        // and the name differ.
        ASSERT_EQ(host_->Messages.size(), 2u);
        EXPECT_EQ(host_->Messages[0].Text,
                  lang == ls_PL
                      ? u"Błąd podczas odczytu pliku: \r\n\r\n" + U(pipe) +
                            u"\r\n\r\nNie można odczytać pliku. To nie jest zwykły plik: \"" + U(pipe) + u"\"."
                      : u"Error while reading file:\r\n\r\n" + U(pipe) +
                            u"\r\n\r\nThe file cannot be read. This is not a regular file: \"" + U(pipe) + u"\".");
        EXPECT_EQ(host_->Messages[1].Text,
                  lang == ls_PL
                      ? u"Nie można wczytać pliku projektu: \r\n\r\n" + U(projectPipe) +
                            u"\r\n\r\nNie można odczytać pliku. To nie jest zwykły plik: \"" + U(projectPipe) + u"\"."
                      : u"Cannot load project file:\r\n\r\n" + U(projectPipe) +
                            u"\r\n\r\nThe file cannot be read. This is not a regular file: \"" + U(projectPipe) +
                            u"\".");
        EXPECT_EQ(project_->FSAVFileName, U(sav_));
    }
}

// A file-size limit stands in for a full disk: the copy fails beside the data
// file and again in the temporary folder. The box says so in the current
// language, the open file stays, and no part of either copy is left.
TEST_F(ProjectBaseTest, AGoodFileOnAFullDiskSaysWhyAndKeepsTheOpenFile) {
    OpenData();
    const std::string other = Under(folder_, "/other.sav");
    CopyFile(sav_, other);
    // These are the two places where the copy is tried, in this order. Both names are worked out
    // beforehand, so that leftovers can be looked for after the failure.
    const cl::ustring beside = cl::ChangeFileExt(U(other), u".###");
    const cl::ustring inTemp = cl::TemporaryDir() + u"other.###";
    for (TXWLangSet lang : {ls_EN, ls_PL}) {
        CurrentLang = lang;
        host_->Messages.clear();
        host_->QueueFile(U(other));
        struct rlimit saved {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        // A write beyond the limit sends SIGXFSZ, which by default ends the process. With the
        // signal ignored the write fails with an error instead, as it would on a full disk.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit full = saved;
        // Only the soft limit is lowered, to one byte; the hard limit stays, so the process may
        // raise the soft one again afterwards.
        full.rlim_cur = 1;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &full), 0);
        const bool opened = project_->DoLoadSAV(true);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        // The limit and the handler are put back before anything is checked, because the limit
        // holds for the whole process and would also stop a test report written to a file. That is
        // why the result is kept in opened and compared only below.
        std::signal(SIGXFSZ, oldHandler);
        EXPECT_FALSE(opened);
        ASSERT_EQ(host_->Messages.size(), 1u);
        const cl::ustring& text = host_->Messages[0].Text;
        const cl::ustring start =
            lang == ls_PL ? u"Błąd podczas odczytu pliku: \r\n\r\n" + U(other) + u"\r\n\r\nNie można zapisać pliku \""
                          : u"Error while reading file:\r\n\r\n" + U(other) + u"\r\n\r\nCannot write file \"";
        EXPECT_TRUE(text.starts_with(start)) << cl::Utf8Encode(text);
        EXPECT_EQ(project_->FSAVFileName, U(sav_));
        EXPECT_TRUE(cl::FileExists(project_->TempDATFileName()));
        EXPECT_FALSE(cl::FileExists(beside));
        EXPECT_FALSE(cl::FileExists(inTemp));
    }
}
#endif

// A new file that would cost the project something is opened only when the
// user agrees; No keeps the open file and nothing of the new one.
TEST_F(ProjectBaseTest, AFileThatCostsSomethingOpensOnlyWhenTheUserAgrees) {
    OpenData();
    const TXWSPSS* open = project_->SPSS();
    const std::string other = Under(folder_, "/other.sav");
    CopyFile(testing_support::SavFixturePath("simple_alltypes.sav"), other);
    project_->losses = u"Q1: removed";
    // No has to come first: it leaves the project as it was, so the second round starts from the
    // same open file. Yes replaces that file for good.
    for (const int answer : {mrNo, mrYes}) {
        SCOPED_TRACE(answer);
        host_->Messages.clear();
        host_->QueueFile(U(other));
        // The question comes after the file dialog, once the new file's variables are known.
        host_->QueueButton(answer);
        EXPECT_EQ(project_->DoLoadSAV(true), answer == mrYes);
        ASSERT_EQ(host_->Messages.size(), 1u);
        const RecordedMessage& box = host_->Messages[0];
        EXPECT_EQ(box.Type, mtConfirmation);
        EXPECT_TRUE((box.Buttons == TMsgDlgButtons{mbYes, mbNo}));
        // Enter and the first focus keep everything.
        EXPECT_EQ(box.Default, std::optional<cl::TMsgDlgBtn>(mbNo));
        // The 12 in the text is the variable count of the new file, added by DataFileLosses, so
        // the question was asked about the file chosen and not about the open one.
        EXPECT_EQ(box.Text, u"The data file:\r\n\r\n" + U(other) +
                                u"\r\n\r\nlacks variables these questions use:\r\n\r\nQ1: removed of 12\r\n"
                                u"Open this data file anyway?\r\nChoose No to keep the current data file and every "
                                u"question.");
        if (answer == mrNo) {
            EXPECT_EQ(project_->SPSS(), open);
            EXPECT_EQ(project_->FSAVFileName, U(sav_));
            // Nothing was written for the file turned down.
            EXPECT_FALSE(cl::FileExists(cl::ChangeFileExt(U(other), u".###")));
        } else {
            EXPECT_EQ(project_->FSAVFileName, U(other));
            EXPECT_EQ(project_->SPSS()->VarList()->Count(), 12);
        }
        EXPECT_TRUE(project_->FSAVLoaded);
    }
    // A file that costs nothing opens without a question.
    project_->losses.clear();
    // The project now holds other.sav, so this is a real switch back to the first file. With no
    // loss to report, no button is queued and none may be needed.
    host_->Messages.clear();
    host_->QueueFile(U(sav_));
    EXPECT_TRUE(project_->DoLoadSAV(true));
    EXPECT_TRUE(host_->Messages.empty());
}

// The open data file replaced on disk by another: the export reads it anew
// first, through the losses box when it would cost something, and writes the
// file as it is now; a file the user keeps unread is not exported at all.
TEST_F(ProjectBaseTest, AnExportReadsAChangedDataFileAnewOrNotAtAll) {
    OpenData();
    const cl::ustring firstCopy = project_->TempDATFileName();
    // The file changes behind the project's back: the name is the same, while the variables and
    // the copy in the project still belong to the old content.
    CopyFile(testing_support::SavFixturePath("simple_alltypes.sav"), sav_);
    project_->losses = u"Q1: removed";
    const std::string dat = Under(folder_, "/now.dat");
    for (TXWLangSet lang : {ls_EN, ls_PL}) {
        CurrentLang = lang;
        host_->Messages.clear();
        host_->QueueButton(mrNo);
        project_->DoSaveDAT();
        // The first box is the question about losses, answered No; the second says that nothing
        // was written. The refusal comes before the file dialog, so no name has to be queued.
        ASSERT_EQ(host_->Messages.size(), 2u);
        EXPECT_EQ(host_->Messages[1].Text, lang == ls_PL
                                               ? u"Plik danych zmienił się od chwili otwarcia:\r\n\r\n" + U(sav_) +
                                                     u"\r\n\r\nNie odczytano go ponownie, więc nic nie zapisano."
                                               : u"The data file has changed since it was opened:\r\n\r\n" + U(sav_) +
                                                     u"\r\n\r\nIt was not read anew, so nothing was written.");
        EXPECT_TRUE(host_->Dialogs.empty()) << "no file was asked for";
        EXPECT_EQ(project_->TempDATFileName(), firstCopy);
    }
    EXPECT_FALSE(cl::FileExists(U(dat)));
    CurrentLang = ls_EN;
    // Taken: the new file's variables, copy and export.
    host_->Messages.clear();
    // The button is queued along with the file name, since the export asks about the losses first
    // and then for the target.
    host_->QueueButton(mrYes);
    host_->QueueFile(U(dat));
    project_->DoSaveDAT();
    EXPECT_EQ(project_->SPSS()->VarList()->Count(), 12);
    // The old copy is gone while the current one exists, so the new copy must have a name of its
    // own.
    EXPECT_FALSE(cl::FileExists(firstCopy));
    EXPECT_TRUE(cl::FileExists(project_->TempDATFileName()));
    // The expected export is made by a separate reader straight from the file on disk, so the
    // project cannot pass by writing out its outdated copy.
    TXWSPSS fresh;
    fresh.ReadSAVDefsFromFile(U(sav_), nullptr);
    const std::string expected = Under(folder_, "/expected.dat");
    fresh.SaveSAV2DAT(U(expected), u".dat", nullptr);
    EXPECT_EQ(testing_support::ReadFileBytes(dat), testing_support::ReadFileBytes(expected));
    // Unchanged since: no box, no second reading.
    host_->Messages.clear();
    // DataFileLosses is called when a new file is examined, so an unchanged count means that the
    // export went on with what was already loaded.
    const int asked = project_->asked;
    host_->QueueFile(U(dat));
    project_->DoSaveDAT();
    EXPECT_TRUE(host_->Messages.empty());
    EXPECT_EQ(project_->asked, asked);
    // Gone, its copy whole: nothing is read anew, the list comes from the
    // dictionary and the fixed-ASCII export from the copy.
    ASSERT_TRUE(cl::DeleteFile(U(sav_)));
    ASSERT_TRUE(cl::DeleteFile(U(dat)));
    host_->Messages.clear();
    const std::string txt = Under(folder_, "/gone.txt");
    host_->QueueFile(U(txt));
    project_->DoSaveTXT();
    host_->QueueFile(U(dat));
    project_->DoSaveDAT();
    // The streamed text is evaluated only when the check fails, that is, when there is a message,
    // so index 0 is then valid.
    EXPECT_TRUE(host_->Messages.empty()) << cl::Utf8Encode(host_->Messages[0].Text);
    EXPECT_EQ(project_->asked, asked);
    EXPECT_TRUE(cl::FileExists(U(txt)));
    EXPECT_EQ(testing_support::ReadFileBytes(dat), testing_support::ReadFileBytes(expected));
    EXPECT_EQ(project_->SPSS()->VarList()->Count(), 12);
}

// A UTF-8 file's ASCII export writes its strings in the system code page, in
// which the VAR file holds their codes, and says nothing; when that code page
// lacks a value (Polish or Cyrillic on an English system) the export keeps
// UTF-8 for every value and tells the user so, and why, in the current
// language.
TEST_F(ProjectBaseTest, AnAsciiExportThatKeepsUtf8SaysSoAndWhy) {
    const std::string kyiv = "\xD0\x9A\xD0\xB8\xD1\x97\xD0\xB2"; // Київ
    // The letter d is written as \x64 because a hex escape takes in all hex digits that follow it:
    // a plain d after \xB3 would be read as part of that number.
    const std::string lodz = "\xC5\x81\xC3\xB3\x64\xC5\xBA"; // Łódź
    // The variable is 8 bytes wide and the export pads with spaces by bytes. Łódź takes 4 bytes in
    // code page 1250 and gets 4 spaces, but 7 bytes in UTF-8 and gets one; Київ takes 8 in UTF-8
    // and gets none. Code page 1252 has no Ł and no Cyrillic, so one such value keeps the whole
    // export in UTF-8. The example in the box is the first value that does not fit: in the last
    // case Krakow fits and Київ is named.
    const struct {
        int system;
        TXWLangSet lang;
        std::vector<std::string> values;
        std::string exported;
        const char16_t* told; // empty: nothing
    } cases[] = {
        {1250, ls_EN, {lodz, "Krakow"}, "\xA3\xF3\x64\x9F    \r\nKrakow  \r\n", u""},
        {1252,
         ls_EN,
         {lodz, kyiv},
         lodz + " \r\n" + kyiv + "\r\n",
         u"The ASCII data file:\r\n\r\n%s\r\n\r\nwas saved with its string values in UTF-8, as the SPSS data "
         u"file holds them, because the system code page (1252), in which the VAR and JOB files are written, lacks "
         u"characters of some values, for example:\r\n\r\nŁódź\r\n\r\nThe codes of such values in the VAR file "
         u"will not match the ASCII data file."},
        {1252,
         ls_PL,
         {"Krakow", kyiv},
         "Krakow  \r\n" + kyiv + "\r\n",
         u"Plik danych ASCII:\r\n\r\n%s\r\n\r\nzapisano z wartościami tekstowymi w kodowaniu UTF-8, tak jak "
         u"zapisał je plik danych SPSS, ponieważ strona kodowa systemu (1252), w której zapisywane są pliki VAR i JOB, "
         u"nie ma znaków niektórych wartości, na przykład:\r\n\r\nКиїв\r\n\r\nKody takich wartości w pliku VAR "
         u"nie będą zgodne z plikiem danych ASCII."},
    };
    const std::string dat = Under(folder_, "/towns.dat");
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(i);
        // Set before the file is opened and kept for the whole round, so that the opening and the
        // export see the same code page.
        const SystemCodePageGuard system(c.system);
        CurrentLang = c.lang;
        SavBuilder file;
        file.Header(2, 0, 1).String("MIASTO", 8).Extension(20, "UTF-8").End();
        for (const std::string& value : c.values) file.Text(value, 8);
        const std::string path = Under(folder_, "/towns" + std::to_string(i) + ".sav");
        WriteFile(path, file.bytes);
        host_->QueueFile(U(path));
        ASSERT_TRUE(project_->DoLoadSAV(true));
        // Only the export's own message is of interest, so whatever the opening recorded is
        // dropped.
        host_->Messages.clear();
        host_->QueueFile(U(dat));
        project_->DoSaveDAT();
        EXPECT_EQ(testing_support::ReadFileBytes(dat), c.exported);
        if (*c.told == u'\0') {
            EXPECT_TRUE(host_->Messages.empty()) << cl::Utf8Encode(host_->Messages[0].Text);
            continue;
        }
        ASSERT_EQ(host_->Messages.size(), 1u);
        cl::ustring told = c.told;
        // The path is known only at run time, so it is put in place of the two characters %s
        // before the whole text is compared.
        told.replace(told.find(u"%s"), 2, U(dat));
        EXPECT_EQ(host_->Messages[0].Text, told) << cl::Utf8Encode(host_->Messages[0].Text);
        EXPECT_EQ(host_->Messages[0].Type, mtInformation);
    }
}

TEST_F(ProjectBaseTest, DialogTitlesAndFiltersInPolish) {
    CurrentLang = ls_PL;
    // Six cancelled answers for the six calls below, one each. The dialogs are recorded in the
    // order of the calls, and the table of expected values follows that order.
    host_->QueueFile(std::nullopt);
    host_->QueueFile(std::nullopt);
    host_->QueueFile(std::nullopt);
    host_->QueueFile(std::nullopt);
    host_->QueueFile(std::nullopt);
    host_->QueueFile(std::nullopt);
    // An empty name makes DoLoadProj ask for a file; with a name it opens that file without a
    // dialog.
    EXPECT_FALSE(project_->DoLoadProj(u""));
    EXPECT_FALSE(project_->DoSaveProj(false));
    EXPECT_FALSE(project_->DoLoadSAV(false));
    project_->DoSaveDAT();
    project_->DoSaveXLS();
    project_->DoSaveTXT();
    // The project's default extension is "Zyr" with its capital letter, so it is not taken from
    // the mask "*.zyr". No data file is open here, and the exports ask for a name all the same.
    const struct {
        bool save;
        std::u16string title, filter, ext;
    } expected[] = {
        {false, u"Otwórz plik projektu Zyr", u"Plik projektu Zyr (*.zyr)|*.zyr", u"Zyr"},
        {true, u"Zapisz plik projektu Zyr", u"Plik projektu Zyr (*.zyr)|*.zyr", u"Zyr"},
        {false, u"Otwórz plik danych SPSS", u"Plik danych SPSS (*.sav)|*.sav", u"sav"},
        {true, u"Zapisz plik danych ASCII", u"Plik danych ASCII (*.dat)|*.dat", u"dat"},
        {true, u"Zapisz listę zmiennych w formacie Excel", u"Plik Excel (*.xls)|*.xls", u"xls"},
        {true, u"Zapisz listę zmiennych w formacie tekstowym", u"Plik tekstowy (*.txt)|*.txt", u"txt"},
    };
    ASSERT_EQ(host_->Dialogs.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(host_->Dialogs[i].Save, expected[i].save) << i;
        EXPECT_EQ(host_->Dialogs[i].Request.Title, expected[i].title) << i;
        EXPECT_EQ(host_->Dialogs[i].Request.Filter, expected[i].filter) << i;
        EXPECT_EQ(host_->Dialogs[i].Request.DefaultExt, expected[i].ext) << i;
    }
    EXPECT_TRUE(host_->Messages.empty());
}

TEST_F(ProjectBaseTest, EnglishProjectDialogTitles) {
    host_->QueueFile(std::nullopt);
    host_->QueueFile(std::nullopt);
    project_->DoLoadProj(u"");
    project_->DoSaveProj(true);
    ASSERT_EQ(host_->Dialogs.size(), 2u);
    EXPECT_EQ(host_->Dialogs[0].Request.Title, u"Open Zyr project file");
    EXPECT_EQ(host_->Dialogs[0].Request.Filter, u"Zyr project file (*.zyr)|*.zyr");
    EXPECT_TRUE(host_->Dialogs[0].Request.CheckFileExists);
    EXPECT_EQ(host_->Dialogs[1].Request.Title, u"Save Zyr project file");
}

TEST_F(ProjectBaseTest, SavingAndLoadingAProjectReopensItsDataFile) {
    OpenData();
    // Set by hand so that the save has something to clear; a newly made project starts with false.
    project_->FProjNeedSave = true;
    const cl::ustring projFile = U(Under(folder_, "/work.zyr"));
    host_->QueueFile(projFile);
    ASSERT_TRUE(project_->DoSaveProj(false));
    EXPECT_FALSE(project_->FProjNeedSave);
    EXPECT_EQ(project_->FProjFileName, projFile);
    // The project has no file of its own yet, so the dialog starts in the folder of the data file.
    EXPECT_EQ(host_->Dialogs[0].Request.InitialDir, U(Under(folder_, "/")));

    // A second project reads the file while the first still has the data file open with its copy
    // beside it. Nothing is queued, as the names come from the argument and from the project's
    // script.
    auto reopened = TXWSPSSProject::New<TestProject>();
    ASSERT_TRUE(reopened->DoLoadProj(projFile));
    EXPECT_EQ(reopened->FSAVFileName, U(sav_));
    EXPECT_TRUE(reopened->FSAVLoaded);
    EXPECT_EQ(reopened->SPSS()->VarList()->Count(), project_->SPSS()->VarList()->Count());
    EXPECT_TRUE(host_->Messages.empty());
}

TEST_F(ProjectBaseTest, AProjectOfAnotherVersionLoadsAndAnotherTypeDoesNot) {
    OpenData();
    const cl::ustring projFile = U(Under(folder_, "/other.zyr"));
    // With a file name already set, DoSaveProj(false) saves there and opens no dialog.
    project_->FProjFileName = projFile;
    ASSERT_TRUE(project_->DoSaveProj(false));
    std::string bytes = testing_support::ReadFileBytes(cl::Utf8Encode(projFile));
    // The identifier fills the first 13 bytes, and the new text has the same length, so everything
    // after it keeps its place. Of the 13 only "UVRO Zyr" counts, in either case; the version
    // "0.90" is not compared.
    bytes.replace(0, 13, "uvro zyr 0.90");
    WriteFile(cl::Utf8Encode(projFile), bytes);
    auto other = TXWSPSSProject::New<TestProject>();
    EXPECT_TRUE(other->DoLoadProj(projFile));
    EXPECT_TRUE(host_->Messages.empty());

    // The three letters of the project type lie within the eight compared bytes, so Abc is
    // refused, although the rest of the file is the one that has just loaded.
    bytes.replace(0, 13, "UVRO Abc 1.55");
    WriteFile(cl::Utf8Encode(projFile), bytes);
    auto foreign = TXWSPSSProject::New<TestProject>();
    EXPECT_FALSE(foreign->DoLoadProj(projFile));
    ASSERT_EQ(host_->Messages.size(), 1u);
    EXPECT_EQ(host_->Messages[0].Text, u"Invalid file identifier!\r\n\r\nFile cannot be loaded.");
}

TEST_F(ProjectBaseTest, BrokenProjectFilesGiveTheLoadFailureBox) {
    // A project file is 13 bytes of identifier, 16 bytes of salt and then the enciphered script.
    // The cases stop at 4, 0, 23 and 29 bytes, each with too little for a script; the last has 53,
    // so 24 bytes are deciphered, make no sense and end in the stub's "syntax error".
    const struct {
        TXWLangSet lang;
        std::string bytes;
        std::u16string prefix;
        std::u16string reason;
        std::size_t boxes;
    } cases[] = {
        // Too short for the identifier: one box for one failure.
        {ls_EN, "UVRO", u"Cannot load project file:\r\n\r\n", u"The file is damaged or is not a project file.", 1},
        {ls_PL, "", u"Nie można wczytać pliku projektu: \r\n\r\n",
         u"Plik jest uszkodzony albo nie jest plikiem projektu.", 1},
        {ls_PL, "UVRO Zyr 1.55" + std::string(10, 'x'), u"Nie można wczytać pliku projektu: \r\n\r\n",
         u"Plik jest uszkodzony albo nie jest plikiem projektu.", 1},
        // Cut after the salt: nothing enciphered is no project, not an empty one.
        {ls_EN, "UVRO Zyr 1.55" + std::string(16, 'x'), u"Cannot load project file:\r\n\r\n",
         u"The file is damaged or is not a project file.", 1},
        // Meaningless script text: the reader's first error ends the load.
        {ls_EN, "UVRO Zyr 1.55" + std::string(40, 'x'), u"Cannot load project file:\r\n\r\n", u"syntax error", 1},
    };
    const cl::ustring projFile = U(Under(folder_, "/broken.zyr"));
    for (const auto& c : cases) {
        CurrentLang = c.lang;
        host_->Messages.clear();
        WriteFile(cl::Utf8Encode(projFile), c.bytes);
        auto project = TXWSPSSProject::New<TestProject>();
        EXPECT_FALSE(project->DoLoadProj(projFile));
        // The name is kept after a failed load, unlike the name of a failed save, which
        // AFailedSaveKeepsNoName shows being dropped.
        EXPECT_EQ(project->FProjFileName, projFile);
        ASSERT_EQ(host_->Messages.size(), c.boxes);
        EXPECT_EQ(host_->Messages.back().Text, c.prefix + projFile + u"\r\n\r\n" + c.reason);
    }
}

// Far beyond any project's size, a file is refused before it is deciphered,
// not after half a minute and hundreds of megabytes.
TEST_F(ProjectBaseTest, AFileFarTooLargeForAProjectIsRefusedUndeciphered) {
    const std::string path = Under(folder_, "/huge.zyr");
    WriteFile(path, "UVRO Zyr 1.55" + std::string(16, 's') + "garbage at line one");
    // Grows the file to 300 * 1048576 = 314572800 bytes without the test having to write them.
    // That is well beyond the 64 MiB which the refusal in the next test names as the most a
    // project file holds.
    std::filesystem::resize_file(path, 300u << 20);
    for (TXWLangSet lang : {ls_EN, ls_PL}) {
        CurrentLang = lang;
        host_->Messages.clear();
        auto project = TXWSPSSProject::New<TestProject>();
        EXPECT_FALSE(project->DoLoadProj(U(path)));
        ASSERT_EQ(host_->Messages.size(), 1u);
        // The text tells the two refusals apart: content that had been deciphered would give a
        // syntax error, while this one speaks of the size.
        EXPECT_EQ(host_->Messages[0].Text, lang == ls_PL ? u"Nie można wczytać pliku projektu: \r\n\r\n" + U(path) +
                                                               u"\r\n\r\nPlik jest za duży jak na plik projektu."
                                                         : u"Cannot load project file:\r\n\r\n" + U(path) +
                                                               u"\r\n\r\nThe file is too large for a project file.");
    }
    // Removed at once, so that a file of this size does not stay in the temporary folder.
    std::filesystem::remove(path);
}

// A project whose script the open would refuse as too large is not saved:
// the user is told, and the file already there stays as it was.
TEST_F(ProjectBaseTest, AProjectTooLargeToOpenIsNotSaved) {
    class HugeProject : public TestProject {
    public:
        void SaveToStream(cl::Stream& AStream, int&) override {
            const std::string chunk(1 << 20, 's');
            // Writes one byte more than the limit, in pieces of 1 MiB. With the 64 MiB of the
            // message that is 64 full pieces and a last one of a single byte. After that one, left
            // is negative and the loop ends, which needs a signed type; an unsigned one would wrap
            // round and go on.
            for (std::int64_t left = kMaxProjectScriptSize + 1; left > 0;
                 left -= static_cast<std::int64_t>(chunk.size()))
                AStream.WriteBuffer(chunk.data(), static_cast<std::size_t>(std::min<std::int64_t>(left, chunk.size())));
        }
    };
    const std::string path = Under(folder_, "/kept.zyr");
    WriteFile(path, "the old project");
    for (TXWLangSet lang : {ls_EN, ls_PL}) {
        CurrentLang = lang;
        host_->Messages.clear();
        auto project = TXWSPSSProject::New<HugeProject>();
        project->FProjFileName = U(path);
        // A script that is too large is answered with a box and false, not with an exception as
        // when the file cannot be written. One byte over 64 MiB is told as 65 MiB, so the size is
        // rounded up and does not look as if it fitted.
        EXPECT_FALSE(project->DoSaveProj(false));
        ASSERT_EQ(host_->Messages.size(), 1u);
        EXPECT_EQ(host_->Messages[0].Text,
                  lang == ls_PL
                      ? u"Nie można zapisać pliku projektu:\r\n\r\n" + U(path) +
                            u"\r\n\r\nProjekt zająłby 65 MiB, a plik projektu może mieć najwyżej 64 MiB. Plik "
                            u"nie został zapisany."
                      : u"Cannot save project file:\r\n\r\n" + U(path) +
                            u"\r\n\r\nThe project would take 65 MiB, and a project file holds at most 64 MiB. "
                            u"The file was not written.");
        // The old bytes are still there, so the size is checked before the existing file is opened
        // for writing.
        EXPECT_EQ(testing_support::ReadFileBytes(path), "the old project");
    }
    CurrentLang = ls_EN;
}

TEST_F(ProjectBaseTest, AMissingProjectFileSaysSo) {
    const cl::ustring none = U(Under(folder_, "/none.zyr"));
    for (TXWLangSet lang : {ls_EN, ls_PL}) {
        CurrentLang = lang;
        host_->Messages.clear();
        EXPECT_FALSE(project_->DoLoadProj(none));
        ASSERT_EQ(host_->Messages.size(), 1u);
        EXPECT_EQ(host_->Messages[0].Text,
                  lang == ls_PL ? u"Nie można wczytać pliku projektu: \r\n\r\n" + none + u"\r\n\r\nPlik nie istnieje."
                                : u"Cannot load project file:\r\n\r\n" + none + u"\r\n\r\nThe file does not exist.");
    }
}

TEST_F(ProjectBaseTest, AProjectNamingAMissingDataFileShowsBothBoxes) {
    OpenData();
    const cl::ustring projFile = U(Under(folder_, "/gone.zyr"));
    project_->FProjFileName = projFile;
    ASSERT_TRUE(project_->DoSaveProj(false));
    // The first project is freed before the data file is deleted, so it removes its own copy, and
    // the new project finds neither of them.
    project_.reset();
    cl::DeleteFile(U(sav_));
    auto reopened = TXWSPSSProject::New<TestProject>();
    EXPECT_FALSE(reopened->DoLoadProj(projFile));
    // The inner failure speaks first: LoadSAVFile shows its own box and returns false, the stub
    // turns that into an exception, and DoLoadProj shows the exception's text in the second box.
    ASSERT_EQ(host_->Messages.size(), 2u);
    EXPECT_EQ(host_->Messages[0].Text, u"Cannot find file:\r\n\r\n" + U(sav_));
    EXPECT_EQ(host_->Messages[1].Text, u"Cannot load project file:\r\n\r\n" + projFile + u"\r\n\r\ndata file failed");
}

TEST_F(ProjectBaseTest, GetSaveInitDirTakesTheFirstKnownFolder) {
    // The sources are filled in from the weakest to the strongest, and each new one wins over
    // those before: the program's folder, the data file's, the project file's and last the name
    // passed in. The folders a, b and c do not exist, so the result comes from the names alone,
    // with the separator at its end.
    EXPECT_EQ(project_->GetSaveInitDir(u""), ProgramDir());
    project_->FSAVFileName = U(Under(folder_, "/a/data.sav"));
    EXPECT_EQ(project_->GetSaveInitDir(u""), U(Under(folder_, "/a/")));
    project_->FProjFileName = U(Under(folder_, "/b/work.zyr"));
    EXPECT_EQ(project_->GetSaveInitDir(u""), U(Under(folder_, "/b/")));
    EXPECT_EQ(project_->GetSaveInitDir(U(Under(folder_, "/c/x.txt"))), U(Under(folder_, "/c/")));
}

TEST_F(ProjectBaseTest, CanCloseWithoutFilesAsksNothing) {
    // With neither a data file nor a project file there is nothing to lose. No button is queued,
    // so a question would have no answer.
    EXPECT_TRUE(project_->CanClose());
    EXPECT_TRUE(host_->Messages.empty());
}

TEST_F(ProjectBaseTest, CanCloseMatrix) {
    enum Save { kNone, kSaved, kCancelled };
    // No means different things in the two questions. Without changes the box asks whether to go
    // on, and No keeps the project open; with changes it asks whether to save, and No closes
    // without saving. After Yes the project closes only if the save took place: in the last row
    // the file dialog is cancelled and the project stays.
    const struct {
        bool needSave;
        bool hasProjectFile;
        int answer;
        Save save;
        bool closes;
    } cases[] = {
        {false, true, mrYes, kNone, true},     {false, true, mrNo, kNone, false},
        {false, true, mrCancel, kNone, false}, {true, true, mrCancel, kNone, false},
        {true, true, mrNo, kNone, true},       {true, true, mrYes, kSaved, true},
        {true, false, mrYes, kSaved, true},    {true, false, mrYes, kCancelled, false},
    };
    for (const auto& c : cases) {
        auto project = TXWSPSSProject::New<TestProject>();
        // The data file is only named, not loaded: a name is enough for CanClose to ask its
        // question.
        project->FSAVFileName = U(sav_);
        const cl::ustring projFile = U(Under(folder_, "/close.zyr"));
        if (c.hasProjectFile) project->FProjFileName = projFile;
        project->FProjNeedSave = c.needSave;
        host_->Messages.clear();
        host_->Dialogs.clear();
        host_->QueueButton(c.answer);
        // A file name is queued only for rows that reach the save dialog. One queued without need
        // would be left over and fail the last check of the round.
        if (c.save == kSaved && !c.hasProjectFile) host_->QueueFile(projFile);
        if (c.save == kCancelled) host_->QueueFile(std::nullopt);
        EXPECT_EQ(project->CanClose(), c.closes) << c.needSave << c.hasProjectFile << c.answer;
        ASSERT_EQ(host_->Messages.size(), 1u);
        const RecordedMessage& box = host_->Messages[0];
        EXPECT_EQ(box.Type, mtConfirmation);
        if (c.needSave) {
            EXPECT_EQ(box.Text, u"Current project will be closed.\r\n\r\nDo you want to save changes?");
            EXPECT_TRUE((box.Buttons == TMsgDlgButtons{mbYes, mbNo, mbCancel}));
        } else {
            EXPECT_EQ(box.Text, u"Current project will be closed.\r\n\r\nDo you wish to continue?");
            EXPECT_TRUE((box.Buttons == TMsgDlgButtons{mbYes, mbNo}));
        }
        // A save dialog only when there was no file name yet.
        EXPECT_EQ(host_->Dialogs.size(), c.save != kNone && !c.hasProjectFile ? 1u : 0u);
        if (c.save != kNone) {
            // A save that took place clears the mark of unsaved changes; a cancelled one has to
            // leave it, or the next close would not offer to save.
            EXPECT_EQ(project->FProjNeedSave, c.save == kCancelled);
        }
        EXPECT_TRUE(host_->AllAnswersUsed());
    }
}

TEST_F(ProjectBaseTest, CanCloseKeepsTheProjectWhenTheSaveFails) {
    auto project = TXWSPSSProject::New<TestProject>();
    project->FSAVFileName = U(sav_);
    // The folder does not exist, so the save fails on writing. DoSaveProj raises in that case, as
    // a later test shows; CanClose has to turn that into an error box and false, or closing would
    // end in an exception.
    project->FProjFileName = U(Under(folder_, "/no/such/folder/x.zyr"));
    project->FProjNeedSave = true;
    host_->QueueButton(mrYes);
    EXPECT_FALSE(project->CanClose());
    EXPECT_TRUE(project->FProjNeedSave);
    // The first box is the question about saving, the second the error.
    ASSERT_EQ(host_->Messages.size(), 2u);
    EXPECT_EQ(host_->Messages[1].Type, mtError);
}

TEST_F(ProjectBaseTest, CanCloseInPolish) {
    CurrentLang = ls_PL;
    project_->FSAVFileName = U(sav_);
    host_->QueueButton(mrYes);
    // CanClose only gives the answer and does not free anything, so the same project can be asked
    // again below.
    EXPECT_TRUE(project_->CanClose());
    project_->FProjNeedSave = true;
    host_->QueueButton(mrCancel);
    EXPECT_FALSE(project_->CanClose());
    ASSERT_EQ(host_->Messages.size(), 2u);
    EXPECT_EQ(host_->Messages[0].Text, u"Bieżący projekt zostanie zamknięty.\r\n\r\nCzy chcesz kontynuować?");
    EXPECT_EQ(host_->Messages[1].Text, u"Bieżący projekt zostanie zamknięty.\r\n\r\nCzy chcesz zapisać zmiany?");
}

TEST_F(ProjectBaseTest, NothingIsWrittenOverTheDataFile) {
    OpenData();
    const std::string before = testing_support::ReadFileBytes(sav_);
    // One answer for each of the four calls, all naming the open data file itself.
    for (int i = 0; i < 4; ++i) host_->QueueFile(U(sav_));
    project_->DoSaveDAT();
    project_->DoSaveXLS();
    project_->DoSaveTXT();
    EXPECT_FALSE(project_->DoSaveProj(true));
    // A refused name must not stay in the project, or the next plain save would aim at the data
    // file without asking.
    EXPECT_TRUE(project_->FProjFileName.empty());
    EXPECT_EQ(testing_support::ReadFileBytes(sav_), before);
    ASSERT_EQ(host_->Messages.size(), 4u);
    for (const RecordedMessage& box : host_->Messages) {
        EXPECT_EQ(box.Text, u"Cannot write over the data file:\r\n\r\n" + U(sav_));
        EXPECT_EQ(box.Type, mtError);
    }
    // The exports are refused before their progress window opens, so the count stays at the one
    // from OpenData.
    EXPECT_EQ(host_->Progress->Opened, 1); // only the opening of the data file
}

// The name chosen for a save that failed is not kept: the next save asks again.
TEST_F(ProjectBaseTest, AFailedSaveKeepsNoName) {
    OpenData();
    const cl::ustring refused = U(Under(folder_, "/no/such/folder/x.zyr"));
    host_->QueueFile(refused);
    // A write that fails is raised to the caller here, while the refusals for the data file and
    // for a script that is too large show a box and return false.
    EXPECT_THROW(project_->DoSaveProj(false), cl::Exception);
    EXPECT_TRUE(project_->FProjFileName.empty());
    const cl::ustring good = U(Under(folder_, "/x.zyr"));
    host_->QueueFile(good);
    EXPECT_TRUE(project_->DoSaveProj(false));
    // Two dialogs for two plain saves: after the failure the project has no name, so the second
    // call asked again. Had the refused name been kept, it would have failed in the same folder
    // without a question.
    EXPECT_EQ(host_->Dialogs.size(), 2u);
    EXPECT_EQ(project_->FProjFileName, good);
    // A failed Save as keeps the name the project had.
    host_->QueueFile(refused);
    EXPECT_THROW(project_->DoSaveProj(true), cl::Exception);
    EXPECT_EQ(project_->FProjFileName, good);
}

TEST_F(ProjectBaseTest, ExportsAskForANameAndReportProgress) {
    OpenData();
    const cl::ustring txt = U(Under(folder_, "/list.txt"));
    const cl::ustring dat = U(Under(folder_, "/cases.dat"));
    const cl::ustring xls = U(Under(folder_, "/list.xls"));
    // The answers carry no mark of the dialog they are meant for, so they must be queued in the
    // order of the three calls below.
    host_->QueueFile(txt);
    host_->QueueFile(dat);
    host_->QueueFile(xls);
    project_->DoSaveTXT();
    project_->DoSaveDAT();
    project_->DoSaveXLS();
    EXPECT_TRUE(cl::FileExists(txt));
    EXPECT_TRUE(cl::FileExists(dat));
    EXPECT_TRUE(cl::FileExists(xls));
    ASSERT_EQ(host_->Dialogs.size(), 3u);
    EXPECT_EQ(host_->Dialogs[0].Request.Title, u"Save variables list in text file");
    EXPECT_EQ(host_->Dialogs[1].Request.Title, u"Save ASCII data file");
    EXPECT_EQ(host_->Dialogs[2].Request.Title, u"Save variables list in Excel file");
    for (const auto& dialog : host_->Dialogs) EXPECT_EQ(dialog.Request.InitialDir, U(Under(folder_, "/")));
    // Four windows: one from the opening in OpenData, whose count is not cleared, and one for each
    // of the three exports.
    EXPECT_EQ(host_->Progress->Opened, 4);
    EXPECT_EQ(host_->Progress->Closed, 4);
    EXPECT_NE(std::find(host_->Progress->Lines.begin(), host_->Progress->Lines.end(), u"Saving Text file..."),
              host_->Progress->Lines.end());
    EXPECT_TRUE(host_->Messages.empty());
}

TEST_F(ProjectBaseTest, FreeingDeletesOnlyTheCopyItWrote) {
    OpenData();
    const cl::ustring copy = cl::ChangeFileExt(U(sav_), u".###");
    ASSERT_TRUE(cl::FileExists(copy));
    // The project reports the name of its copy, and that name, not one worked out anew, is what
    // the other tests follow.
    EXPECT_EQ(project_->TempDATFileName(), copy);
    project_.reset();
    EXPECT_FALSE(cl::FileExists(copy));
    EXPECT_TRUE(cl::FileExists(U(sav_)));
}

TEST_F(ProjectBaseTest, FreeingLeavesACopyItDidNotWrite) {
    // Another program's copy beside the same data file, and a project that
    // only read the dictionary.
    const cl::ustring copy = cl::ChangeFileExt(U(sav_), u".###");
    WriteFile(cl::Utf8Encode(copy), "another instance's copy");
    project_->FSAVFileName = U(sav_);
    // With false only the definitions are read and no copy is written, so the project owns none
    // and may delete none, even though a file with the copy's usual name lies beside the data.
    ASSERT_TRUE(project_->LoadSAVFile(false));
    project_.reset();
    EXPECT_TRUE(cl::FileExists(copy));
}

TEST_F(ProjectBaseTest, FreeingNeverDeletesADataFileNamedLikeTheCopy) {
    // Changing the extension of odd.### to .### gives the same name again, so the usual place of
    // the copy is the data file itself.
    const std::string odd = Under(folder_, "/odd.###");
    CopyFile(sav_, odd);
    const std::string before = testing_support::ReadFileBytes(odd);
    project_->FSAVFileName = U(odd);
    // The copy cannot go over its own data file: it takes a name of its own.
    EXPECT_TRUE(project_->LoadSAVFile(true));
    const cl::ustring copy = project_->TempDATFileName();
    // The files are compared, not the names, since two different spellings can lead to one file.
    EXPECT_FALSE(cl::SameExistingFile(copy, U(odd)));
    EXPECT_TRUE(cl::FileExists(copy));
    project_.reset();
    EXPECT_EQ(testing_support::ReadFileBytes(odd), before);
    EXPECT_FALSE(cl::FileExists(copy));
}

// Data on a share the user cannot write: the copy goes to the user's temporary
// folder, the frequencies read it there, and it is deleted there. A folder of
// the copy's name stands in for the read-only folder (the tests may run as a
// user whom permissions do not bind).
TEST_F(ProjectBaseTest, TheCopyGoesToTheTemporaryFolderWhenItCannotBeWrittenBeside) {
    const cl::ustring beside = cl::ChangeFileExt(U(sav_), u".###");
    // A folder already has the copy's name, so no file can be created there, whatever rights the
    // user has.
    ASSERT_TRUE(cl::CreateDir(beside));
    project_->FSAVFileName = U(sav_);
    ASSERT_TRUE(project_->LoadSAVFile(true));
    const cl::ustring copy = project_->TempDATFileName();
    EXPECT_EQ(copy, cl::TemporaryDir() + u"survey.###");
    ASSERT_TRUE(cl::FileExists(copy));
    // Counting the values needs the cases, which are read from the copy, so a filled list shows
    // that the project reads it where it was really written.
    TXWSPSSVar* var = project_->SPSS()->VarList()->VarAt(0);
    project_->SPSS()->GetVarFreq(var, true, true);
    ASSERT_NE(var->FFreqList, nullptr);
    EXPECT_GT(var->FFreqList->Count(), 0);
    project_.reset();
    EXPECT_FALSE(cl::FileExists(copy));
    // The project deletes its own copy only; the folder at the usual place is not its work.
    EXPECT_TRUE(cl::DirectoryExists(beside));
}

// The copy is the project's while it lives: a file saved under its name would
// be deleted with the project.
TEST_F(ProjectBaseTest, NothingIsSavedUnderTheCopysName) {
    OpenData();
    const cl::ustring copy = project_->TempDATFileName();
    ASSERT_FALSE(copy.empty());
    const std::string before = testing_support::ReadFileBytes(cl::Utf8Encode(copy));
    for (TXWLangSet lang : {ls_EN, ls_PL}) {
        CurrentLang = lang;
        host_->QueueFile(copy);
        try {
            project_->DoSaveTXT();
            // Reached only if the save went through. Here the refusal has to be an exception,
            // whereas a save over the data file shows a box.
            ADD_FAILURE();
        } catch (const cl::Exception& e) {
            EXPECT_EQ(e.Message(),
                      lang == ls_PL
                          ? u"Nie można zapisać pliku w miejscu tymczasowej kopii pliku danych:\r\n\r\n" + copy
                          : u"Cannot write over the temporary copy of the data file:\r\n\r\n" + copy);
        }
    }
    // Compared after both attempts: the check on the name has to come before the target is opened,
    // as opening it for writing would already empty the copy.
    EXPECT_EQ(testing_support::ReadFileBytes(cl::Utf8Encode(copy)), before);
}

// Two running programs with data files of one name: beside the same data file,
// or from two folders that take no copy (a folder of the copy's name stands in
// for a read-only one). Each has its own copy, counts from it, and deletes only
// its own.
TEST_F(ProjectBaseTest, TwoProjectsNeverShareATemporaryCopy) {
    // The same file name in another folder, with other content: both copies would be called
    // survey.### in the temporary folder, and a shared one would show in the bytes.
    const std::string elsewhere = Under(TempFolder("elsewhere"), "/survey.sav");
    CopyFile(testing_support::SavFixturePath("sample_missing.sav"), elsewhere);
    const struct {
        const char* name;
        std::string first, second;
        bool readOnly;
    } cases[] = {
        {"one data file", sav_, sav_, false},
        {"two read-only folders", sav_, elsewhere, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<cl::ustring> blocked;
        for (const std::string& sav : {c.first, c.second}) {
            const cl::ustring beside = cl::ChangeFileExt(U(sav), u".###");
            // Only folders made here are noted, so the removal at the end of the round touches
            // nothing else.
            if (c.readOnly && cl::CreateDir(beside)) blocked.push_back(beside);
        }
        auto first = TXWSPSSProject::New<TestProject>();
        auto second = TXWSPSSProject::New<TestProject>();
        first->FSAVFileName = U(c.first);
        second->FSAVFileName = U(c.second);
        ASSERT_TRUE(first->LoadSAVFile(true));
        // Taken before the second project loads its data, so that a later comparison shows whether
        // the second one wrote into the first one's copy.
        const std::string firstBytes = testing_support::ReadFileBytes(cl::Utf8Encode(first->TempDATFileName()));
        ASSERT_TRUE(second->LoadSAVFile(true));
        const cl::ustring secondCopy = second->TempDATFileName();
        EXPECT_NE(first->TempDATFileName(), secondCopy);
        EXPECT_EQ(testing_support::ReadFileBytes(cl::Utf8Encode(first->TempDATFileName())), firstBytes);
        // The first project goes while the second still works. The second copy must survive this,
        // and the frequencies counted next must still find their data in it.
        first.reset();
        ASSERT_TRUE(cl::FileExists(secondCopy));
        TXWSPSSVar* var = second->SPSS()->VarList()->VarAt(0);
        second->SPSS()->GetVarFreq(var, true, true);
        ASSERT_NE(var->FFreqList, nullptr);
        EXPECT_GT(var->FFreqList->Count(), 0);
        second.reset();
        EXPECT_FALSE(cl::FileExists(secondCopy));
        // Removed after both projects are gone, so that the names beside the data files are free
        // again.
        for (const cl::ustring& folder : blocked) cl::RemoveDir(folder);
    }
}

TEST_F(ProjectBaseTest, ASwitchToAnotherDataFileDeletesTheOldCopy) {
    OpenData();
    const cl::ustring first = project_->TempDATFileName();
    ASSERT_TRUE(cl::FileExists(first));
    const std::string other = Under(folder_, "/other.sav");
    CopyFile(sav_, other);
    // The name is set directly and LoadSAVFile called without a dialog, the way a descendant does
    // when it reads a project's script.
    project_->FSAVFileName = U(other);
    ASSERT_TRUE(project_->LoadSAVFile(true));
    EXPECT_FALSE(cl::FileExists(first));
    EXPECT_TRUE(cl::FileExists(project_->TempDATFileName()));
    // Reopening the same file keeps the copy it has just written.
    ASSERT_TRUE(project_->LoadSAVFile(true));
    EXPECT_TRUE(cl::FileExists(project_->TempDATFileName()));
    // A failed switch keeps the copy, which the project still deletes at the end.
    const cl::ustring second = project_->TempDATFileName();
    // The load fails before anything is replaced, so the project still owns the copy of the last
    // good file and has to delete it when it is freed.
    project_->FSAVFileName = U(Under(folder_, "/missing.sav"));
    EXPECT_FALSE(project_->LoadSAVFile(true));
    EXPECT_TRUE(cl::FileExists(second));
    project_.reset();
    EXPECT_FALSE(cl::FileExists(second));
}

} // namespace

namespace {

// The project file names its data file: a saved project switched to another
// file is a change to save, whatever variables the new file has; the same
// file read again, or a switch that failed, is none.
TEST_F(ProjectBaseTest, ASwitchToAnotherDataFileMarksASavedProjectChanged) {
    OpenData();
    host_->QueueFile(U(Under(folder_, "/survey.tst")));
    ASSERT_TRUE(project_->DoSaveProj(false));
    ASSERT_FALSE(project_->FProjNeedSave);
    // The saved project already names this file, so reading it again changes nothing that the
    // project file holds.
    ASSERT_TRUE(project_->LoadSAVFile(true));
    EXPECT_FALSE(project_->FProjNeedSave) << "the same file read again";
    project_->FSAVFileName = U(Under(folder_, "/missing.sav"));
    // The name was changed by hand beforehand, so the mark cannot hang on FSAVFileName alone: only
    // a load that succeeds may set it.
    EXPECT_FALSE(project_->LoadSAVFile(true));
    EXPECT_FALSE(project_->FProjNeedSave) << "a switch that failed";
    const std::string other = Under(folder_, "/other.sav");
    // The new file has the same content under another name, so no variable changes and the name
    // alone has to mark the project as changed.
    CopyFile(sav_, other);
    host_->Messages.clear();
    host_->QueueFile(U(other));
    ASSERT_TRUE(project_->DoLoadSAV(true));
    EXPECT_TRUE(project_->FProjNeedSave);
    EXPECT_EQ(project_->FSAVFileName, U(other));
}

} // namespace
