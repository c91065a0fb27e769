/*
 * Drives a Zyr project through its own calls and checks what comes out: the project script, the
 * VAR and JOB texts, the clipboard and the messages shown. The fixture gives each test a new
 * program folder, a copy of a data file and a project made after those globals are set. Answers to
 * dialogs are queued on the scripted host before the call that asks for them, and the messages it
 * records are compared afterwards. Project files are either enciphered from script text built in
 * the test, or saved by one project and loaded by another. Language and code page are global and
 * decide the expected texts.
 */
#include "tests/questions/QuestionTestSupport.h"

#include "base/TXWAppVersion.h"
#include "base/XWExe.h"
#include "base/XWLang.h"
#include "base/project/XWCrypt.h"
#include "classlib/io/FileStream.h"
#include "classlib/io/MemoryStream.h"
#include "classlib/io/Paths.h"
#include "classlib/text/CodePage.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/Utf8.h"
#include "questions/TZyrProject.h"
#include "questions/TextClipboard.h"
#include "tests/base/spss/SavBuilder.h"
#include "tests/base/spss/SavTestHelpers.h"
#include "tests/support/TestSupport.h"
#include "tests/support/dialogs/ScriptedDialogHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

using namespace xw;
using namespace qs;

namespace {

// Paths and scripts are kept here as UTF-8 std::string; this is the step to the program's own
// string type, and cl::Utf8Encode is the way back.
cl::ustring U(const std::string& text) {
    return cl::Utf8Decode(text);
}

// The counter is shared by all calls in the process and goes up with each one, so two calls with
// the same name still get different folders: "zyr" may give zyr1 in one test and zyr2 in the next.
// Files left by an earlier test in the same run are therefore not met again.
std::string Folder(const std::string& name) {
    static int counter = 0;
    const std::string folder = testing_support::TempDir() + "/" + name + std::to_string(++counter);
    cl::ForceDirectories(U(folder));
    return folder;
}

// Binary mode keeps the "\r\n" and the raw code page bytes as given. The stream is a temporary, so
// it is flushed and closed before the function returns and the file can be opened at once.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string FileBytes(const cl::ustring& path) {
    return testing_support::ReadFileBytes(cl::Utf8Encode(path));
}

// Remembers what was put on it.
class FakeClipboard : public TextClipboard {
public:
    // The pointer is borrowed: the string has to live for as long as this clipboard is installed.
    // In the fixture it is a member, and TearDown uninstalls the clipboard before the members go.
    explicit FakeClipboard(cl::ustring* text) : text_(text) {}
    // Replaces the whole text, also with an empty one, so a test can tell "copied nothing" from
    // "did not copy" by setting the string beforehand.
    void PutText(const cl::ustring& text) override { *text_ = text; }

private:
    cl::ustring* text_; // the test's
};

// Shared ground for the tests. SetUp swaps three globals (version, program folder, clipboard) and
// TearDown puts back the first two and clears the third. The members are destroyed in reverse
// order, so the scripted host, declared first, outlives the projects that talk to it.
class ZyrProjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The version object is moved out, not copied, so until TearDown moves it back the fixture
        // is its owner.
        savedVersion_ = std::move(AppVersion);
        // This has to stand before the project is made: the file ID that the first test expects
        // ends in the same 1.55, and WriteProjectFile enciphers with that ID.
        AppVersion = std::make_unique<TXWAppVersion>(u"Zyr", u"", u"1.55", u"0");
        savedProgramDir_ = ProgramDir();
        folder_ = Folder("zyr");
        // The program folder is the base against which the project script stores the data file's
        // path, so it is set, with its closing slash, before a project saves or loads.
        SetProgramDir(U(folder_ + "/"));
        cl::ForceDirectories(U(folder_ + "/data"));
        sav_ = folder_ + "/data/alltypes.sav";
        // Works on a copy, so the fixture file shared with other tests stays as it is even when a
        // test aims a save at its data file.
        WriteFile(sav_, testing_support::ReadFileBytes(testing_support::SavFixturePath("simple_alltypes.sav")));
        InstallClipboard(std::make_unique<FakeClipboard>(&clipboard_));
        project_ = TXWSPSSProject::New<TZyrProject>();
    }
    void TearDown() override {
        // The project goes first, while the clipboard, folder and version it was made under are
        // still in place. A test may have reset it already; resetting an empty pointer does
        // nothing.
        project_.reset();
        InstallClipboard(nullptr);
        SetProgramDir(savedProgramDir_);
        AppVersion = std::move(savedVersion_);
    }

    // Opens a file without a dialog by setting the name and loading it. ASSERT_TRUE needs a
    // function that returns void, and a failure leaves this helper, not the calling test.
    void OpenData(TZyrProject& project, const std::string& sav) {
        project.FSAVFileName = U(sav);
        ASSERT_TRUE(project.LoadSAVFile(true));
    }
    // The stream holds bytes in the system code page, so they are decoded with the same page. A
    // test that overrides the code page gets the script as that page spells it.
    cl::ustring Script(TZyrProject& project) {
        cl::MemoryStream stream;
        int indent = 0;
        project.SaveToStream(stream, indent);
        return cl::CodePage::System().ToUnicode(stream.Bytes());
    }
    // The Project definition naming the copied data file as the program stores it.
    std::string ProjectDefinition() {
        return "Set Project\r\n  SAVFileName = \"" + cl::Utf8Encode(ToProgramRelativePath(U(sav_))) + "\";\r\nEnd;\r\n";
    }
    // Enciphers a script as the project base would save it.
    std::string WriteProjectFile(const std::string& name, const std::string& script) {
        // Takes the file ID and password from project_, so project_ must still exist. The ID has
        // to match that of the project that loads the file, which holds as both are made under the
        // version set in SetUp. Writing the same name again replaces the file.
        cl::MemoryStream stream(script);
        const std::string path = folder_ + "/" + name;
        EXPECT_TRUE(EncryptToFile(stream, U(path), project_->FProjFileID, project_->ProjPassword()));
        return path;
    }

    ScopedScriptedHost host_;
    // Declared here and not in a test because the installed clipboard keeps a pointer to it until
    // TearDown.
    cl::ustring clipboard_;
    std::unique_ptr<TXWAppVersion> savedVersion_;
    cl::ustring savedProgramDir_;
    std::string folder_;
    std::string sav_;
    std::unique_ptr<TZyrProject> project_;
};

TEST_F(ZyrProjectTest, TheProjectNamesItself) {
    EXPECT_EQ(project_->ProjTypeID(), u"Zyr");
    EXPECT_EQ(project_->ProjTitle(), u"Z-Y-R");
    EXPECT_EQ(project_->ProjFileMask(), u"*.zyr");
    EXPECT_EQ(project_->ProjPassword(), u"R7K tule");
    EXPECT_EQ(project_->FProjFileID, u"UVRO Zyr 1.55");
    EXPECT_EQ(project_->QList()->Count(), 0);
    EXPECT_TRUE(project_->FVARFileName.empty() && project_->FJOBFileName.empty());
}

// The bytes are compared raw, without decoding. The 44 add up as 13 for "Set Project" with its
// line end, 21 for the file name line, 6 for "End;" and 4 for two empty lines.
TEST_F(ZyrProjectTest, TheEmptyProjectScript) {
    cl::MemoryStream stream;
    int indent = 0;
    project_->SaveToStream(stream, indent);
    EXPECT_EQ(stream.Bytes(), "Set Project\r\n  SAVFileName = \"\";\r\nEnd;\r\n\r\n\r\n");
    EXPECT_EQ(stream.Size(), 44);
}

// Compares the script with a stored text. The stored text cannot know the temporary folder, so it
// holds the mark {SAV} where the path belongs, and the test fills it in.
TEST_F(ZyrProjectTest, TheScriptOfAProjectWithQuestions) {
    OpenData(*project_, sav_);
    AddAllTypesQuestions(*project_->QList(), *project_->SPSS()->VarList());
    const cl::ustring script = Script(*project_);
    // Saved before the comparison, so the actual text is there to look at when the comparison
    // fails.
    SaveActual("alltypes_project.txt", script);
    // The data file's line names it relative to the program's folder.
    cl::ustring expected = GoldenText("alltypes_project.txt");
    const cl::ustring path = ToProgramRelativePath(U(sav_));
    ASSERT_EQ(path.substr(0, 3), u"..\\");
    const size_t at = expected.find(u"{SAV}");
    // Without the mark the position would be npos and replace would throw; stopping here gives a
    // clearer failure. The 5 below is the length of "{SAV}".
    ASSERT_NE(at, cl::ustring::npos);
    expected.replace(at, 5, path);
    EXPECT_EQ(script, expected);
}

// Goes the whole way round: data file, questions, two text files, project file, a second project,
// and the same two text files again. The first pair is held against stored texts, the second
// against the first, so anything the project file loses shows up as a changed byte.
TEST_F(ZyrProjectTest, EndToEndFromDataFileToTextsAndBack) {
    OpenData(*project_, sav_);
    AddAllTypesQuestions(*project_->QList(), *project_->SPSS()->VarList());
    const std::string out = Folder("out");
    // Each queued name answers the next file dialog, so it must be queued right before the call
    // that opens one.
    host_->QueueFile(U(out + "/first.var"));
    project_->DoSaveVAR(true);
    host_->QueueFile(U(out + "/first.job"));
    project_->DoSaveJOB(true);
    host_->QueueFile(U(out + "/survey.zyr"));
    ASSERT_TRUE(project_->DoSaveProj(true));
    const std::string var = FileBytes(U(out + "/first.var"));
    const std::string job = FileBytes(U(out + "/first.job"));
    EXPECT_EQ(var, cl::CodePage::System().FromUnicode(GoldenText("alltypes_var_en.txt")));
    EXPECT_EQ(job, cl::CodePage::System().FromUnicode(GoldenText("alltypes_job_en.txt")));

    auto reopened = TXWSPSSProject::New<TZyrProject>();
    // On failure the first message is printed as the reason; the emptiness check is there because
    // front() on an empty list is undefined.
    ASSERT_TRUE(reopened->DoLoadProj(U(out + "/survey.zyr")))
        << (host_->Messages.empty() ? std::string() : cl::Utf8Encode(host_->Messages.front().Text));
    // The script holds a path relative to the program folder, and the reopened project has the
    // full one again.
    EXPECT_EQ(reopened->FSAVFileName, U(sav_));
    EXPECT_TRUE(reopened->FSAVLoaded);
    ASSERT_EQ(reopened->QList()->Count(), project_->QList()->Count());
    // The texts are made from selected questions only, so without this line the second VAR file
    // would be empty and differ from the first.
    reopened->QList()->SetSelectedState(true);
    // Setting the file names directly lets WriteVARFile and WriteJOBFile run without a dialog,
    // which is why nothing is queued for them.
    reopened->FVARFileName = U(out + "/second.var");
    reopened->FJOBFileName = U(out + "/second.job");
    reopened->WriteVARFile(true);
    reopened->WriteJOBFile(true);
    EXPECT_EQ(FileBytes(reopened->FVARFileName), var);
    EXPECT_EQ(FileBytes(reopened->FJOBFileName), job);
    EXPECT_TRUE(host_->Messages.empty());
}

// A question ID the NIPO DIANA texts could not carry (a line break would
// split them, a blank or "*" end a name) is refused with its line and the
// reason a rename gives, in the current language, however the file spells
// it; an ID of letters this system's code page lacks loads.
TEST_F(ZyrProjectTest, LoadedIDsPassTheChecksOfARename) {
    const cl::ustring blank =
        u"A question ID cannot hold a blank: in the NIPO DIANA variables file a blank ends the name.";
    // In the UTF8 statements %XX stands for one byte of UTF-8: "%E2%80%A8" is the three bytes of
    // U+2028. "%F3%A0%80%81" is U+E0001, which takes two UTF-16 units (DB40 DC01), so a check that
    // looked at single units would miss it. An empty reason marks the IDs that must load, such as
    // the visible hyphen U+2010, in contrast to the soft hyphen U+00AD.
    const struct {
        const char* statement;
        cl::ustring reason; // empty: loads
    } cases[] = {
        {"IdUTF8 = \"A%0D%0AB\";", blank},
        {"IdUTF8 = \"A%0AB\";", blank},
        {"IdUTF8 = \"A%09B\";", blank},
        {"IdUTF8 = \"A%00B\";", blank},
        {"Id = \"A B\";", blank},
        // Separators, controls, format characters and noncharacters act as blanks.
        {"IdUTF8 = \"A%E2%80%A8B\";", blank}, // line separator
        {"IdUTF8 = \"A%E2%80%A9B\";", blank}, // paragraph separator
        {"IdUTF8 = \"A%C2%85B\";", blank}, // next line
        {"IdUTF8 = \"A%E2%80%8BB\";", blank}, // zero-width space
        {"IdUTF8 = \"%EF%BB%BFAB\";", blank}, // byte order mark
        {"IdUTF8 = \"AB%EF%BF%BF\";", blank}, // U+FFFF
        {"IdUTF8 = \"A%C2%ADB\";", blank}, // soft hyphen
        {"IdUTF8 = \"A%E3%80%80B\";", blank}, // ideographic space
        {"IdUTF8 = \"A%F3%A0%80%81B\";", blank}, // language tag, beyond a code unit
        {"IdUTF8 = \"A%E2%80%90B\";", u""}, // a hyphen shows
        {"Id = \"*\";",
         u"A question ID cannot hold the character \"*\": the NIPO DIANA variables file reads it as part of its "
         u"syntax."},
        {"Id = \"\";", u"A question ID cannot be empty."},
        {"IdUTF8 = \"\";", u"A question ID cannot be empty."},
        {"IdUTF8 = \"%CE%91%CE%98\";", u""}, // ΑΘ
        {"Id = Q_1;", u""},
    };
    const LangGuard lang(ls_EN);
    int index = 0;
    for (const auto& c : cases) {
        const std::string script = ProjectDefinition() + "Set Questions\r\n  Set Single\r\n    " + c.statement +
                                   "\r\n    VarList = BOOL1;\r\n  End;\r\nEnd;\r\n";
        const std::string file = WriteProjectFile("loaded_id" + std::to_string(++index) + ".zyr", script);
        auto fresh = TXWSPSSProject::New<TZyrProject>();
        // The host goes on collecting messages over the whole test, so they are cleared before
        // each load to make the count of one meaningful.
        host_->Messages.clear();
        const bool loaded = fresh->DoLoadProj(U(file));
        EXPECT_EQ(loaded, c.reason.empty()) << c.statement;
        if (loaded) continue;
        ASSERT_EQ(host_->Messages.size(), 1u) << c.statement;
        const cl::ustring& text = host_->Messages[0].Text;
        // Position and reason are searched as one string, so a right reason at the wrong place
        // fails too. The text before them, which names the file, is left open.
        EXPECT_NE(text.find(u"Syntax error at line 6, column 5: " + c.reason), cl::ustring::npos)
            << cl::Utf8Encode(text);
    }
    // The same refusal with Polish texts: the language in force at load time decides the message,
    // not the one in force when the file was written.
    const LangGuard polish(ls_PL);
    host_->Messages.clear();
    auto fresh = TXWSPSSProject::New<TZyrProject>();
    EXPECT_FALSE(fresh->DoLoadProj(U(WriteProjectFile(
        "loaded_id_pl.zyr", ProjectDefinition() + "Set Questions\r\n  Set Single\r\n    IdUTF8 = \"A%0D%0AB\";\r\n"
                                                  "    VarList = BOOL1;\r\n  End;\r\nEnd;\r\n"))));
    ASSERT_EQ(host_->Messages.size(), 1u);
    EXPECT_NE(host_->Messages[0].Text.find(u"Błąd składni w wierszu 6, kolumnie 5: Identyfikator pytania nie może "
                                           u"zawierać odstępu"),
              cl::ustring::npos)
        << cl::Utf8Encode(host_->Messages[0].Text);
}

// The names are picked to clash with the script's own syntax: END is also the word that closes a
// block, and "#" and "." are not part of a plain word. They have to come back from the project
// file exactly.
TEST_F(ZyrProjectTest, KeywordAndSymbolNamesSurviveAProjectFile) {
    SavBuilder file;
    file.Header(0).Variable(0, "END", 1).Variable(0, "IN", 1).Variable(0, "A#1", 1).Variable(0, "Q.1", 1).End();
    const std::string sav = folder_ + "/names.sav";
    WriteFile(sav, file.bytes);
    OpenData(*project_, sav);
    TXWSPSSVarList& vars = *project_->SPSS()->VarList();
    project_->QList()->AddQ(
        MakeQ<TZyrQMultiDich>({vars.VarByID(u"END"), vars.VarByID(u"IN"), vars.VarByID(u"A#1")}, u"in"), false);
    project_->QList()->AddQ(MakeQ<TZyrQSingle>({vars.VarByID(u"Q.1")}), false);
    // The project has no file name yet, so even DoSaveProj(false) asks for one and needs a queued
    // answer.
    host_->QueueFile(U(folder_ + "/names.zyr"));
    ASSERT_TRUE(project_->DoSaveProj(false));

    auto reopened = TXWSPSSProject::New<TZyrProject>();
    ASSERT_TRUE(reopened->DoLoadProj(U(folder_ + "/names.zyr")));
    ASSERT_EQ(reopened->QList()->Count(), 2);
    // The ID was given as "in" and comes back in capitals. The second question was given no ID;
    // the one made from the variable Q.1 has "_" for the dot, while the variable keeps its own
    // name.
    EXPECT_EQ(reopened->QList()->QAt(0)->ID(), u"IN");
    EXPECT_EQ(reopened->QList()->QAt(0)->VarNames(), (std::vector<cl::ustring>{u"END", u"IN", u"A#1"}));
    EXPECT_EQ(reopened->QList()->QAt(1)->ID(), u"Q_1");
    EXPECT_EQ(reopened->QList()->QAt(1)->VarNames(), (std::vector<cl::ustring>{u"Q.1"}));
}

// Older spellings are turned into today's when read: "Multi" gives a TZyrQMultiDich, "Sng2Mlt" a
// TZyrQMultiCode, "varlabel" becomes "label", and the question without a ValueFrom statement ends
// up with "value".
TEST_F(ZyrProjectTest, OlderProjectFilesLoad) {
    const std::string script = ProjectDefinition() +
                               "\r\n"
                               "Set Questions\r\n"
                               "  Set Multi\r\n    Id = bool;\r\n    VarList = BOOL1, BOOL2;\r\n"
                               "    ValueFrom = varlabel;\r\n  End;\r\n"
                               "  Set Sng2Mlt\r\n    Id = ca;\r\n    VarList = CA_SUBVAR_1, CA_SUBVAR_2;\r\n  End;\r\n"
                               "End;\r\n\r\n";
    ASSERT_TRUE(project_->DoLoadProj(U(WriteProjectFile("old.zyr", script))));
    ASSERT_EQ(project_->QList()->Count(), 2);
    // The cast to a reference throws when the question is of another type, so it checks the kind
    // as well as giving access to the field.
    const auto& dich = dynamic_cast<const TZyrQMultiDich&>(*project_->QList()->QAt(0));
    EXPECT_EQ(dich.ID(), u"BOOL");
    EXPECT_EQ(dich.FValueFrom, u"label");
    const auto& code = dynamic_cast<const TZyrQMultiCode&>(*project_->QList()->QAt(1));
    EXPECT_EQ(code.FValueFrom, u"value");
    EXPECT_EQ(code.VarCount(), 2);
}

TEST_F(ZyrProjectTest, BrokenScriptsFailTheLoadWithoutHanging) {
    const std::string project = ProjectDefinition();
    // One kind of damage per script: a list with nothing after its comma, text that ends inside a
    // list or before the last "End;", an unknown kind, definition or statement, a stray word, an
    // unquoted file name, a missing semicolon. The last three spoil the UTF-8 name: C5 opens a
    // two-byte letter but a dot follows, "%G5" is not hexadecimal, and "%5" has one digit. Where
    // the text just stops, the reader has to notice the end instead of waiting for the next word.
    const std::string cases[] = {
        project + "Set Questions\r\n  Set Single\r\n    Id = X;\r\n    VarList = a, ;\r\n  End;\r\nEnd;\r\n",
        project + "Set Questions\r\n  Set Single\r\n    Id = X;\r\n    VarList = X,",
        project + "Set Questions\r\n  Set Single\r\n    Id = X;\r\n    VarList = X;\r\n  End;\r\n",
        project + "Set Questions\r\n  Set Bogus\r\n  End;\r\nEnd;\r\n",
        project + "Set Extra\r\nEnd;\r\n",
        project + "Stray;\r\n",
        "Set Project\r\n  SAVFileName = data;\r\nEnd;\r\n",
        "Set Project\r\n  Colour = \"red\";\r\nEnd;\r\n",
        "Set Project\r\n  SAVFileName = \"\";\r\nEnd\r\n",
        "Set Project\r\n  SAVFileNameUTF8 = \"survey%C5.sav\";\r\nEnd;\r\n",
        "Set Project\r\n  SAVFileNameUTF8 = \"survey%G5.sav\";\r\nEnd;\r\n",
        "Set Project\r\n  SAVFileNameUTF8 = \"survey%5\";\r\nEnd;\r\n",
    };
    int index = 0;
    for (const std::string& script : cases) {
        // A new project for each script, so nothing read from one broken file can influence the
        // next.
        auto fresh = TXWSPSSProject::New<TZyrProject>();
        host_->Messages.clear();
        EXPECT_FALSE(fresh->DoLoadProj(U(WriteProjectFile("broken" + std::to_string(++index) + ".zyr", script))))
            << script;
        ASSERT_EQ(host_->Messages.size(), 1u) << script;
        // The first 25 characters are the fixed start of the message; the reason that follows
        // differs from script to script.
        EXPECT_EQ(host_->Messages[0].Text.substr(0, 25), u"Cannot load project file:");
    }
}

// The order counts: first the message naming the missing data file, then the one saying that the
// project was not loaded because of it.
TEST_F(ZyrProjectTest, AMissingDataFileFailsTheLoad) {
    const std::string script = "Set Project\r\n  SAVFileName = \"..\\data\\gone.sav\";\r\nEnd;\r\n\r\n";
    EXPECT_FALSE(project_->DoLoadProj(U(WriteProjectFile("gone.zyr", script))));
    ASSERT_EQ(host_->Messages.size(), 2u);
    EXPECT_EQ(host_->Messages[0].Text.substr(0, 17), u"Cannot find file:");
    EXPECT_EQ(host_->Messages[1].Text.substr(0, 25), u"Cannot load project file:");
}

// A project file that names no data file opens none: the questions then find
// no variables and are told as left out, and nothing is written beside the data.
TEST_F(ZyrProjectTest, AProjectWithoutADataFileNameLoadsNoDataFile) {
    const std::string questions = "Set Questions\r\n  Set Multi\r\n    Id = bool;\r\n"
                                  "    VarList = BOOL1, BOOL2;\r\n  End;\r\nEnd;\r\n\r\n";
    struct Case {
        const char* name;
        std::string script;
    };
    const Case cases[] = {
        {"a Project definition without SAVFileName", "Set Project\r\nEnd;\r\n\r\n" + questions},
        {"no Project definition", questions},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto fresh = TXWSPSSProject::New<TZyrProject>();
        host_->Messages.clear();
        // The load succeeds although a message is shown: questions left without variables are a
        // warning and not an error.
        ASSERT_TRUE(fresh->DoLoadProj(U(WriteProjectFile("nodata" + std::to_string(++index) + ".zyr", c.script))));
        EXPECT_EQ(fresh->FSAVFileName, u"");
        EXPECT_FALSE(fresh->FSAVLoaded);
        EXPECT_EQ(fresh->SPSS()->VarList()->Count(), 0);
        EXPECT_EQ(fresh->QList()->Count(), 0);
        ASSERT_EQ(host_->Messages.size(), 1u);
        // The script writes the ID as "bool"; the message names the question in capitals, as it is
        // stored.
        EXPECT_NE(host_->Messages[0].Text.find(u"BOOL"), cl::ustring::npos);
        EXPECT_FALSE(std::filesystem::exists(folder_ + "/data/alltypes.###"));
    }
}

// Folder and file name both hold two blanks in a row. They must pass through the quoted name in
// the script unchanged, as one blank fewer would name a file that does not exist.
TEST_F(ZyrProjectTest, TheDataFileNameIsReadAsWritten) {
    const std::string odd = folder_ + "/My  Data";
    cl::ForceDirectories(U(odd));
    const std::string sav = odd + "/two  blanks.sav";
    WriteFile(sav, testing_support::ReadFileBytes(sav_));
    OpenData(*project_, sav);
    host_->QueueFile(U(folder_ + "/odd.zyr"));
    ASSERT_TRUE(project_->DoSaveProj(true));
    auto reopened = TXWSPSSProject::New<TZyrProject>();
    ASSERT_TRUE(reopened->DoLoadProj(U(folder_ + "/odd.zyr")));
    EXPECT_EQ(reopened->FSAVFileName, U(sav));
    EXPECT_TRUE(reopened->FSAVLoaded);
}

TEST_F(ZyrProjectTest, AnotherDataFileRebindsTheQuestionsByName) {
    OpenData(*project_, sav_);
    AddAllTypesQuestions(*project_->QList(), *project_->SPSS()->VarList());
    SavBuilder file;
    // The new file holds four of the old variables in another order and with Z in front, so both
    // the matching by name and the new positions can be seen.
    file.Header(0)
        .Variable(0, "Z", 6, 2, "Moved to the front")
        .String("STR", 8)
        .Variable(0, "BOOL2", 1)
        .Variable(0, "X", 2)
        .End();
    const std::string other = folder_ + "/other.sav";
    WriteFile(other, file.bytes);
    // Cleared by hand, so the flag found set afterwards can only come from the switch of files.
    project_->FProjNeedSave = false;
    host_->QueueFile(U(other));
    // Two answers are needed in this order: the file dialog, then the question whether the losses
    // are accepted.
    host_->QueueButton(mrYes);
    ASSERT_TRUE(project_->DoLoadSAV(true));
    // The questions that lose variables were named first, and losing them is a change.
    ASSERT_EQ(host_->Messages.size(), 1u);
    EXPECT_EQ(host_->Messages[0].Type, mtConfirmation);
    EXPECT_TRUE(project_->FProjNeedSave);

    TZyrQList& list = *project_->QList();
    std::vector<cl::ustring> kinds;
    for (int i = 0; i < list.Count(); ++i) {
        kinds.emplace_back(list.QAt(i)->KindID());
        // The variable itself is looked up in the current list, so a question still holding one
        // from the old file would not be found there.
        for (int v = 0; v < list.QAt(i)->VarCount(); ++v)
            EXPECT_EQ(project_->SPSS()->VarList()->IndexOf(list.QAt(i)->VarAt(v)) >= 0, true);
    }
    // Five questions are left, still in their old order. The multiple question lost BOOL1 but
    // stays with BOOL2 alone, and keeps its ID.
    EXPECT_EQ(kinds, (std::vector<cl::ustring>{u"Mean", u"Text", u"MultiDich", u"Scale", u"Single"}));
    EXPECT_EQ(list.QAt(0)->VarAt(0)->Pos(), 1);
    EXPECT_EQ(list.QAt(2)->VarNames(), (std::vector<cl::ustring>{u"BOOL2"}));
    EXPECT_EQ(list.QAt(2)->ID(), u"BOOL");
    EXPECT_EQ(list.QAt(3)->ID(), u"XS");
    list.SetSelectedState(true);
    // "*Z 1L4.2" shows position 1, where the new file has Z, so the text follows the new file and
    // not the old one.
    EXPECT_NE(list.GetVARText(true).find(u"*Z 1L4.2 : Moved to the front\r\n"), cl::ustring::npos);

    // An empty answer stands for a cancelled dialog: the call returns false and the five questions
    // stay as they are.
    host_->QueueFile(std::nullopt);
    EXPECT_FALSE(project_->DoLoadSAV(true));
    EXPECT_EQ(list.Count(), 5);
    // Dropping the data file drops the questions too, since they cannot stand without its
    // variables.
    project_->ResetSPSS();
    EXPECT_EQ(list.Count(), 0);
}

// The switch reached through the project base, as the main window holds it:
// every question must end up on the new file's variables, never the freed ones.
TEST_F(ZyrProjectTest, ASwitchThroughTheProjectBaseRebindsTheQuestions) {
    SavBuilder file;
    file.Header(0).Variable(0, "Z", 6, 2, "Moved to the front").Variable(0, "X", 2).End();
    const std::string other = folder_ + "/other.sav";
    WriteFile(other, file.bytes);
    // Two ways to the same switch. The first sets the name and loads, so just the confirmation is
    // queued; the second goes through the file dialog and queues both answers.
    const std::function<bool(TXWSPSSProject&)> switches[] = {
        [&](TXWSPSSProject& base) {
            base.FSAVFileName = U(other);
            host_->QueueButton(mrYes);
            return base.LoadSAVFile(true);
        },
        [&](TXWSPSSProject& base) {
            host_->QueueFile(U(other));
            host_->QueueButton(mrYes);
            return base.DoLoadSAV(true);
        },
    };
    for (const auto& doSwitch : switches) {
        // Each way starts from a new project with the full set of questions, as the switch itself
        // removes some of them.
        auto project = TXWSPSSProject::New<TZyrProject>();
        OpenData(*project, sav_);
        AddAllTypesQuestions(*project->QList(), *project->SPSS()->VarList());
        TXWSPSSProject& base = *project;
        // The call goes through a reference to the base, which knows nothing of questions, so the
        // rebinding must be reached from inside the base's own load.
        ASSERT_TRUE(doSwitch(base));
        TZyrQList& list = *project->QList();
        ASSERT_EQ(list.Count(), 3); // the questions over Z and X
        for (int i = 0; i < list.Count(); ++i)
            for (int v = 0; v < list.QAt(i)->VarCount(); ++v)
                EXPECT_GE(project->SPSS()->VarList()->IndexOf(list.QAt(i)->VarAt(v)), 0);
        list.SetSelectedState(true);
        EXPECT_NE(list.GetVARText(true).find(u"*Z 1L4.2 : Moved to the front\r\n"), cl::ustring::npos);
        base.ResetSPSS();
        EXPECT_EQ(list.Count(), 0);
    }
}

// A view that shows the variables hears of a replacement twice: before the
// old variables go, while the questions still hold them, and after, when the
// new file's variables are in place and the questions bound to them. A
// refused or failed open replaces nothing and says nothing.
TEST_F(ZyrProjectTest, AReplacementIsHeardBeforeAndAfterWithTheVariablesOfEachSide) {
    OpenData(*project_, sav_);
    AddAllTypesQuestions(*project_->QList(), *project_->SPSS()->VarList());
    SavBuilder file;
    file.Header(0).Variable(0, "Z", 6, 2, "Moved to the front").Variable(0, "X", 2).End();
    const std::string other = folder_ + "/other.sav";
    WriteFile(other, file.bytes);
    // Kept only for its address, to tell old from new; it is compared and never followed, as the
    // object behind it goes away in the switch.
    const xw::TXWSPSS* before = project_->SPSS();
    std::vector<std::string> heard;
    // At this point the old data must still be in place, so a view can let go of variables that
    // are still valid. The count proves that no question has been removed yet.
    project_->OnDataFileReplacing = [&] {
        EXPECT_EQ(project_->SPSS(), before);
        heard.push_back("replacing with " + std::to_string(project_->QList()->Count()) + " questions");
    };
    // By now the project holds a different data object, and each variable of each remaining
    // question has to be found in its list.
    project_->OnDataFileReplaced = [&] {
        EXPECT_NE(project_->SPSS(), before);
        TZyrQList& list = *project_->QList();
        for (int i = 0; i < list.Count(); ++i)
            for (int v = 0; v < list.QAt(i)->VarCount(); ++v)
                EXPECT_GE(project_->SPSS()->VarList()->IndexOf(list.QAt(i)->VarAt(v)), 0);
        heard.push_back("replaced: " + std::to_string(project_->SPSS()->VarList()->Count()) + " variables, " +
                        std::to_string(list.Count()) + " questions");
    };

    host_->QueueFile(U(other));
    host_->QueueButton(mrNo); // the losses turned down
    // Turning the losses down ends the switch before the first notice, although the new file could
    // be opened. The missing file after it fails in the same silence.
    EXPECT_FALSE(project_->DoLoadSAV(true));
    host_->QueueFile(U(folder_ + "/missing.sav"));
    EXPECT_FALSE(project_->DoLoadSAV(true));
    EXPECT_TRUE(heard.empty());

    host_->QueueFile(U(other));
    host_->QueueButton(mrYes);
    ASSERT_TRUE(project_->DoLoadSAV(true));
    // One list for both notices also fixes their order. The counts follow from the files: seven
    // questions before, then the two variables Z and X with the three questions that use them.
    EXPECT_EQ(heard, (std::vector<std::string>{"replacing with 7 questions", "replaced: 2 variables, 3 questions"}));
}

// The data file and its temporary copy are never a target, whatever the save
// and however the name is spelt.
TEST_F(ZyrProjectTest, TheTextsAreNeverWrittenOverTheDataFileOrItsCopy) {
    OpenData(*project_, sav_);
    AddAllTypesQuestions(*project_->QList(), *project_->SPSS()->VarList());
    project_->QList()->SetSelectedState(true);
    const std::string before = testing_support::ReadFileBytes(sav_);
    const cl::ustring copy = project_->TempDATFileName();
    const std::string copyBefore = FileBytes(copy);
    // The same file under several spellings: plain, with "./" inside and, off Windows, through a
    // symbolic link; and the temporary copy as well. Comparing names as text would miss the middle
    // ones, so the guard has to recognise the file itself.
    std::vector<cl::ustring> names{U(sav_), U(folder_ + "/data/./alltypes.sav"), copy};
#ifndef _WIN32
    const std::string link = folder_ + "/link.var";
    std::filesystem::create_symlink(sav_, link);
    names.push_back(U(link));
#endif
    for (const cl::ustring& name : names) {
        for (int save = 0; save < 2; ++save) {
            // Queued anew for each try, since each save opens its own dialog.
            host_->QueueFile(name);
            try {
                if (save == 0)
                    project_->DoSaveVAR(true);
                else
                    project_->DoSaveJOB(true);
                // Reached only when the save did not throw, which means the file was accepted as a
                // target.
                ADD_FAILURE() << cl::Utf8Encode(name);
            } catch (const cl::EFCreateError& e) {
                // The start of the message stops after "o", so the wording that follows may differ
                // between the data file and its copy.
                EXPECT_EQ(e.Message().substr(0, 14), u"Cannot write o") << cl::Utf8Encode(e.Message());
            }
        }
    }
    EXPECT_EQ(testing_support::ReadFileBytes(sav_), before);
    EXPECT_EQ(FileBytes(copy), copyBefore);
    // Closing the project must leave the data file in place as well.
    project_.reset();
    EXPECT_TRUE(cl::FileExists(U(sav_)));
}

TEST_F(ZyrProjectTest, SettingsOutsideTheirRangeFailTheLoadNamingTheQuestion) {
    // The limits seen from outside. Upper 1000 with Lower 0 makes 1,001 points, one more than
    // allowed. Upper 5 with Lower -2147483648 would give a difference of 2147483653, beyond a
    // 32-bit int, so the ends must be checked before they are subtracted. Fract is refused at -1
    // and at 6.
    const struct {
        const char* question;
        const char16_t* message;
    } cases[] = {
        {"Set Scale Id = S; VarList = X; Upper = 2147483647; Lower = 1; End;",
         u"Question S: invalid setting Upper = 2147483647, Lower = 1."},
        {"Set Scale Id = S; VarList = X; Upper = 1000; Lower = 0; End;",
         u"Question S: invalid setting Upper = 1000, Lower = 0."},
        {"Set Scale Id = S; VarList = X; Upper = 5; Lower = -2147483648; End;",
         u"Question S: invalid setting Lower = -2147483648."},
        {"Set Scale Id = S; VarList = X; Upper = -1; Lower = 3; End;", u"Question S: invalid setting Upper = -1."},
        // A box wider than the scale, or below nothing, runs into negative codes.
        {"Set Scale Id = S; VarList = X; Upper = 5; Lower = 1; NBox = 6; End;",
         u"Question S: invalid setting NBox = 6."},
        {"Set Scale Id = S; VarList = X; Upper = 1; Lower = 5; NBox = -1; End;",
         u"Question S: invalid setting NBox = -1."},
        {"Set Mean Id = Z; VarList = Z; Fract = -1; End;", u"Question Z: invalid setting Fract = -1."},
        {"Set Mean Id = Z; VarList = Z; Fract = 6; End;", u"Question Z: invalid setting Fract = 6."},
    };
    int index = 0;
    for (const auto& c : cases) {
        auto fresh = TXWSPSSProject::New<TZyrProject>();
        host_->Messages.clear();
        const std::string script = ProjectDefinition() + "Set Questions\r\n" + c.question + "\r\nEnd;\r\n";
        const std::string file = WriteProjectFile("range" + std::to_string(++index) + ".zyr", script);
        EXPECT_FALSE(fresh->DoLoadProj(U(file))) << c.question;
        ASSERT_EQ(host_->Messages.size(), 1u) << c.question;
        // The whole message is compared: fixed start, path relative to the program folder, and
        // reason. It names the question and the setting instead of a line and column.
        EXPECT_EQ(host_->Messages[0].Text,
                  u"Cannot load project file:\r\n\r\n" + ToProgramRelativePath(U(file)) + u"\r\n\r\n" + c.message);
    }
    // The edges themselves load: 1,000 points, the largest fraction, both box sizes.
    const std::string edges = ProjectDefinition() +
                              "Set Questions\r\n"
                              "Set Scale Id = S; VarList = X; Upper = 999; Lower = 0; NBox = 3; End;\r\n"
                              "Set Scale Id = T; VarList = X; Upper = 0; Lower = 5; NBox = 2; End;\r\n"
                              "Set Mean Id = Z; VarList = Z; Fract = 5; End;\r\n"
                              // Without its variable the question is dropped, whatever its fraction.
                              "Set Mean Id = N; VarList = NOSUCH; Fract = 3; End;\r\nEnd;\r\n";
    EXPECT_TRUE(project_->DoLoadProj(U(WriteProjectFile("edges.zyr", edges))));
    EXPECT_EQ(project_->QList()->Count(), 3);
}

// Settings the dialogs do not offer still make well-formed VAR text: a box of
// one or four answers is written as stored, another value source as "value".
TEST_F(ZyrProjectTest, SettingsTheDialogsDoNotOfferLoadAndAreUsed) {
    // ONE covers the smallest box, FOUR a box of four on a scale that runs from 1 as its best
    // answer to 5, and ALL a box as wide as the scale. The last two questions carry words for
    // ValueFrom that stand for no known source.
    const std::string script = ProjectDefinition() +
                               "Set Questions\r\n"
                               "Set Scale Id = ONE; VarList = X; Upper = 5; Lower = 1; NBox = 1; End;\r\n"
                               "Set Scale Id = FOUR; VarList = X; Upper = 1; Lower = 5; NBox = 4; End;\r\n"
                               "Set Scale Id = ALL; VarList = X; Upper = 5; Lower = 1; NBox = 5; End;\r\n"
                               "Set MultiDich Id = B; VarList = BOOL1; ValueFrom = other; End;\r\n"
                               "Set MultiCode Id = C; VarList = CA_SUBVAR_1; ValueFrom = codes; End;\r\nEnd;\r\n";
    ASSERT_TRUE(project_->DoLoadProj(U(WriteProjectFile("offered.zyr", script))));
    TZyrQList& questions = *project_->QList();
    ASSERT_EQ(questions.Count(), 5);
    EXPECT_EQ(dynamic_cast<TZyrQScale&>(*questions.QAt(0)).FNBox, 1);
    EXPECT_EQ(dynamic_cast<TZyrQScale&>(*questions.QAt(1)).FNBox, 4);
    EXPECT_EQ(dynamic_cast<TZyrQMultiDich&>(*questions.QAt(3)).FValueFrom, u"other");
    EXPECT_FALSE(dynamic_cast<TZyrQMultiDich&>(*questions.QAt(3)).FromLabels());
    EXPECT_EQ(dynamic_cast<TZyrQMultiCode&>(*questions.QAt(4)).FValueFrom, u"codes");
    questions.SetSelectedState(true);
    const cl::ustring var = questions.GetVARText(true);
    // The top box starts at Upper and the bottom box at Lower, each running NBox codes towards the
    // other end. With Upper 5, Lower 1 and NBox 1 that is 5-5 and 1-1; with Upper 1, Lower 5 and
    // NBox 4 it is 1-4 and 2-5, which overlap; with NBox 5 the top box is the whole scale, 1-5.
    EXPECT_NE(var.find(u"\r\n5-5: top "), cl::ustring::npos);
    EXPECT_NE(var.find(u"\r\n1-1: bottom "), cl::ustring::npos);
    EXPECT_NE(var.find(u"\r\n1-4: top "), cl::ustring::npos);
    EXPECT_NE(var.find(u"\r\n2-5: bottom "), cl::ustring::npos);
    EXPECT_NE(var.find(u"\r\n1-5: top "), cl::ustring::npos);
    // Saved and read again, the words and sizes stay as they were.
    ASSERT_TRUE(project_->DoSaveProj(false));
    auto again = TXWSPSSProject::New<TZyrProject>();
    ASSERT_TRUE(again->DoLoadProj(project_->FProjFileName));
    EXPECT_EQ(dynamic_cast<TZyrQMultiCode&>(*again->QList()->QAt(4)).FValueFrom, u"codes");
    EXPECT_EQ(dynamic_cast<TZyrQScale&>(*again->QList()->QAt(1)).FNBox, 4);
}

TEST_F(ZyrProjectTest, ALoadFailureSaysWhy) {
    const std::string broken = WriteProjectFile(
        "syntax.zyr", ProjectDefinition() + "Set Questions\r\n  Set Single\r\n    Id = X;\r\n    VarList = a, ;\r\n");
    const std::string twice = WriteProjectFile(
        "twice.zyr", ProjectDefinition() + "Set Questions\r\n  Set Single Id = X; VarList = X; End;\r\nEnd;\r\n" +
                         ProjectDefinition());
    const struct {
        TXWLangSet lang;
        std::string file;
        // The expected Polish start ends in a blank after the colon and the English one does not;
        // the comparison is exact, so the difference matters.
        const char16_t* prefix;
        const char16_t* reason;
    } cases[] = {
        {ls_EN, broken, u"Cannot load project file:", u"Syntax error at line 7, column 18."},
        {ls_PL, broken, u"Nie można wczytać pliku projektu: ", u"Błąd składni w wierszu 7, kolumnie 18."},
        // A second data file would drop the questions read so far and leave the
        // first file's copy behind.
        {ls_EN, twice, u"Cannot load project file:", u"Syntax error at line 7, column 1."},
    };
    for (const auto& c : cases) {
        CurrentLang = c.lang;
        auto fresh = TXWSPSSProject::New<TZyrProject>();
        host_->Messages.clear();
        EXPECT_FALSE(fresh->DoLoadProj(U(c.file)));
        ASSERT_EQ(host_->Messages.size(), 1u);
        EXPECT_EQ(host_->Messages[0].Text,
                  cl::ustring(c.prefix) + u"\r\n\r\n" + ToProgramRelativePath(U(c.file)) + u"\r\n\r\n" + c.reason);
    }
    CurrentLang = ls_EN;
}

// Every statement's value is checked as it is read: a damaged value refuses
// the file, naming its line and what the statement takes, and never reaches
// the questions.
TEST_F(ZyrProjectTest, DamagedValuesRefuseTheFileWithTheirLineAndReason) {
    // Numbers must be written in plain digits: "1e3", "0x1" and "1.0" are refused although other
    // readers would take them as numbers. "0,;" fails as a list with nothing after its comma.
    // "P%C5" ends in the first byte of a two-byte letter, and a bare P is a word where quotes are
    // required.
    const struct {
        const char* kind;
        const char* statement;
        const char16_t* reason;
    } cases[] = {
        {"Single", "VarOccurrences = 1e3;", u"VarOccurrences takes whole numbers from 0 up."},
        {"Single", "VarOccurrences = 0x1;", u"VarOccurrences takes whole numbers from 0 up."},
        {"Single", "VarOccurrences = -2147483648;", u"VarOccurrences takes whole numbers from 0 up."},
        {"Single", "VarOccurrences = -1;", u"VarOccurrences takes whole numbers from 0 up."},
        {"Single", "VarOccurrences = \"1\";", u"VarOccurrences takes whole numbers from 0 up."},
        {"Single", "VarOccurrences = 0,;", u"VarOccurrences takes whole numbers from 0 up."},
        {"Scale", "Upper = 1e3;", u"Upper takes a whole number."},
        {"Scale", "Lower = 0x1;", u"Lower takes a whole number."},
        {"Scale", "NBox = two;", u"NBox takes a whole number."},
        {"Scale", "HardToSay = 2;", u"HardToSay takes 0 or 1."},
        {"Scale", "HardToSay = 1.0;", u"HardToSay takes 0 or 1."},
        {"Mean", "Fract = 1.5;", u"Fract takes a whole number."},
        {"Mean", "Upper = ;", u"Upper takes a whole number."},
        {"MultiCode", "ValueFrom = 5;", u"ValueFrom takes a word."},
        {"MultiDich", "ValueFrom = label, value;", u"ValueFrom takes a word."},
        {"Single", "VarListUTF8 = \"P%C5\";", u"VarListUTF8 takes quoted names written in UTF-8."},
        {"Single", "IdUTF8 = P;", u"IdUTF8 takes quoted names written in UTF-8."},
    };
    const LangGuard lang(ls_EN);
    int index = 0;
    for (const auto& c : cases) {
        const std::string script = ProjectDefinition() + "Set Questions\r\n  Set " + c.kind +
                                   "\r\n    Id = ONE;\r\n    VarList = BOOL1;\r\n    " + c.statement +
                                   "\r\n  End;\r\nEnd;\r\n";
        const std::string file = WriteProjectFile("damaged" + std::to_string(++index) + ".zyr", script);
        auto fresh = TXWSPSSProject::New<TZyrProject>();
        host_->Messages.clear();
        EXPECT_FALSE(fresh->DoLoadProj(U(file))) << c.statement;
        ASSERT_EQ(host_->Messages.size(), 1u) << c.statement;
        const cl::ustring& text = host_->Messages[0].Text;
        // The column is left open because it depends on the statement and on where in it the bad
        // value stands.
        EXPECT_NE(text.find(u"Syntax error at line 8, column "), cl::ustring::npos) << cl::Utf8Encode(text);
        // Compares the end of the message, so the reason has to be its last words, with nothing
        // after it.
        EXPECT_EQ(text.substr(text.size() - cl::ustring_view(c.reason).size()), c.reason) << cl::Utf8Encode(text);
    }
    // In Polish too.
    const LangGuard polish(ls_PL);
    host_->Messages.clear();
    auto fresh = TXWSPSSProject::New<TZyrProject>();
    EXPECT_FALSE(fresh->DoLoadProj(U(WriteProjectFile(
        "damaged_pl.zyr", ProjectDefinition() +
                              "Set Questions\r\n  Set Scale\r\n    Id = ONE;\r\n    VarList = BOOL1;\r\n    "
                              "HardToSay = 2;\r\n  End;\r\nEnd;\r\n"))));
    ASSERT_EQ(host_->Messages.size(), 1u);
    // The column can be counted: four blanks, nine letters of HardToSay, then " = ", so the 2
    // stands at column 17.
    EXPECT_NE(host_->Messages[0].Text.find(u"Błąd składni w wierszu 8, kolumnie 17: HardToSay przyjmuje 0 albo 1."),
              cl::ustring::npos)
        << cl::Utf8Encode(host_->Messages[0].Text);
}

TEST_F(ZyrProjectTest, CopyingPutsTheTextsOnTheClipboard) {
    CurrentLang = ls_EN;
    OpenData(*project_, sav_);
    AddAllTypesQuestions(*project_->QList(), *project_->SPSS()->VarList());
    project_->QList()->SetSelectedState(false);
    // A known text put there first, so that the empty clipboard below proves the copy took place.
    clipboard_ = u"old";
    project_->DoCopyVAR(true);
    EXPECT_EQ(clipboard_, u"");
    project_->DoCopyJOB(true);
    // With no question selected the VAR text is empty, while the JOB text still has its header.
    EXPECT_EQ(clipboard_, GoldenText("job_header_en.txt"));
    project_->QList()->SetSelectedState(true);
    project_->DoCopyVAR(true);
    EXPECT_EQ(clipboard_, GoldenText("alltypes_var_en.txt"));
    project_->DoCopyJOB(false);
    EXPECT_EQ(clipboard_, project_->QList()->GetJOBText(false));
}

// Follows where each dialog starts. The VAR dialog opens in the data file's folder while the
// project is unsaved and in the project file's folder once it is saved; the JOB dialog opens where
// the VAR file was put.
TEST_F(ZyrProjectTest, SaveDialogsAndTheirFolders) {
    for (TXWLangSet lang : {ls_EN, ls_PL}) {
        LangGuard guard(lang);
        auto project = TXWSPSSProject::New<TZyrProject>();
        OpenData(*project, sav_);
        const std::string out = Folder("texts");
        // Also forgets the dialogs of the previous language, so that the indexes 0 to 2 below mean
        // this round's three requests.
        host_->Dialogs.clear();
        host_->QueueFile(U(out + "/a.var"));
        project->DoSaveVAR(true);
        // A cancelled second save: it must still open its dialog, and must leave the name from the
        // first save untouched.
        host_->QueueFile(std::nullopt);
        project->DoSaveVAR(true);
        EXPECT_EQ(project->FVARFileName, U(out + "/a.var"));
        host_->QueueFile(U(out + "/a.job"));
        project->DoSaveJOB(false);
        ASSERT_EQ(host_->Dialogs.size(), 3u);
        const cl::ustring dataFolder = cl::ExtractFilePath(U(sav_));
        // Both VAR requests are alike. The second one starts in the data file's folder again,
        // although the first text was saved somewhere else.
        for (int i = 0; i < 2; ++i) {
            const FileDialogRequest& request = host_->Dialogs[static_cast<size_t>(i)].Request;
            EXPECT_TRUE(host_->Dialogs[static_cast<size_t>(i)].Save);
            EXPECT_EQ(request.InitialDir, dataFolder);
            EXPECT_EQ(request.DefaultExt, u"var");
            EXPECT_EQ(request.Title,
                      lang == ls_PL ? u"Zapisz plik zmiennych NIPO DIANA" : u"Save NIPO DIANA variables file");
            EXPECT_EQ(request.Filter, lang == ls_PL ? u"Plik zmiennych NIPO DIANA (*.var)|*.var"
                                                    : u"NIPO DIANA variables file (*.var)|*.var");
        }
        const FileDialogRequest& job = host_->Dialogs[2].Request;
        EXPECT_EQ(job.InitialDir, cl::ExtractFilePath(U(out + "/a.var")));
        EXPECT_EQ(job.DefaultExt, u"job");
        EXPECT_EQ(job.Title, lang == ls_PL ? u"Zapisz plik zadań NIPO DIANA" : u"Save DIANA job file");
        EXPECT_EQ(job.Filter, lang == ls_PL ? u"Plik zadań DIANA (*.job)|*.job" : u"DIANA job file (*.job)|*.job");
        EXPECT_EQ(FileBytes(project->FJOBFileName), "");

        host_->QueueFile(U(out + "/p.zyr"));
        ASSERT_TRUE(project->DoSaveProj(true));
        host_->QueueFile(std::nullopt);
        project->DoSaveVAR(true);
        EXPECT_EQ(host_->Dialogs.back().Request.InitialDir, cl::ExtractFilePath(U(out + "/p.zyr")));
    }
}

TEST_F(ZyrProjectTest, TextFilesAreWrittenInTheSystemCodePage) {
    VarSet vars;
    // The question points at a variable owned by the local set, not by a data file, so it has to
    // be removed before the set goes out of scope.
    project_->QList()->AddQ(MakeQ<TZyrQText>({vars.Add(u"P", 1, 1, u"Płeć – żółw")}), false);
    project_->FVARFileName = U(folder_ + "/pl.var");
    // Characters outside the code page become "?".
    const struct {
        int codePage;
        // The first literal is split after \xB3 because the "e" that follows would be read as
        // another hexadecimal digit. In 1252 the letters ł, ć and ż are missing and become "?",
        // while ó and the dash keep their bytes F3 and 96.
        std::string bytes;
    } cases[] = {
        {1250, "*P *TEK 1 : P\xB3"
               "e\xE6 \x96 \xBF\xF3\xB3w\r\n\r\n"},
        {1252, "*P *TEK 1 : P?e? \x96 ?\xF3?w\r\n\r\n"},
    };
    for (const auto& c : cases) {
        cl::SetSystemCodePageForTests(c.codePage);
        // The confirmation comes up only when letters would be lost, so an answer is queued only
        // for the expected text that holds a "?".
        if (c.bytes.find('?') != std::string::npos) host_->QueueButton(mrYes);
        project_->WriteVARFile(false);
        EXPECT_EQ(FileBytes(project_->FVARFileName), c.bytes) << c.codePage;
    }
    // The override is global and would reach later tests, so it is set back to 0.
    cl::SetSystemCodePageForTests(0);
    // Done while the variable set is still alive: it is destroyed when the test ends, before
    // TearDown destroys the project with its questions.
    project_->QList()->Clear();
}

// Before the file is written the user is asked once, naming the questions
// that hold letters the code page lacks; Yes writes it, with a "?" for each
// (a character beyond one code unit is one "?"), No leaves the file as it was.
TEST_F(ZyrProjectTest, LostCharactersAreAskedAboutOnceBeforeTheFileIsWritten) {
    VarSet vars;
    TZyrQList& list = *project_->QList();
    list.AddQ(MakeQ<TZyrQText>({vars.Add(u"P", 1, 1, u"Płeć")}), false);
    list.AddQ(MakeQ<TZyrQText>({vars.Add(u"S", 2, 1, u"Smile \U0001F600")}), false);
    list.AddQ(MakeQ<TZyrQText>({vars.Add(u"A", 3, 1, u"plain")}), false);
    project_->FVARFileName = U(folder_ + "/lost.var");
    project_->FJOBFileName = U(folder_ + "/lost.job");
    // Page 1252 lacks the ł and ć of the first label, so P and S are named. Page 1250 has both,
    // which leaves S with its U+1F600. The plain question is never named.
    const struct {
        int codePage;
        TXWLangSet lang;
        std::u16string varBox; // empty: no box
    } cases[] = {
        {1252, ls_EN,
         u"The file:\r\n\r\n" + ToProgramRelativePath(project_->FVARFileName) +
             u"\r\n\r\nwould be written in the system code page, which lacks some characters of these questions; "
             u"the file would hold \"?\" in their place:\r\n\r\nP, S\r\n\r\nWrite it anyway?"},
        {1250, ls_PL,
         u"Plik:\r\n\r\n" + ToProgramRelativePath(project_->FVARFileName) +
             u"\r\n\r\nzostałby zapisany w stronie kodowej systemu, której brak niektórych znaków tych pytań; "
             u"w ich miejscu plik miałby \"?\":\r\n\r\nS\r\n\r\nMimo to zapisać?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codePage);
        const LangGuard lang(c.lang);
        cl::SetSystemCodePageForTests(c.codePage);
        host_->Messages.clear();
        // Removes the file of the round before; otherwise the check that No writes nothing would
        // find the old one.
        std::filesystem::remove(folder_ + "/lost.var");
        host_->QueueButton(mrNo);
        EXPECT_FALSE(project_->WriteVARFile(false));
        ASSERT_EQ(host_->Messages.size(), 1u);
        EXPECT_EQ(host_->Messages[0].Text, c.varBox);
        EXPECT_EQ(host_->Messages[0].Type, mtConfirmation);
        EXPECT_FALSE(std::filesystem::exists(folder_ + "/lost.var")) << "No writes nothing";
        host_->Messages.clear();
        host_->QueueButton(mrYes);
        EXPECT_TRUE(project_->WriteVARFile(false));
        ASSERT_EQ(host_->Messages.size(), 1u);
        // U+1F600 takes two UTF-16 units but must give a single "?", directly followed by the line
        // end.
        EXPECT_NE(FileBytes(project_->FVARFileName).find("Smile ?\r\n"), std::string::npos);
        project_->WriteJOBFile(false);
        // The count is still one from the VAR file, so writing the JOB file added no box and
        // needed no queued answer.
        EXPECT_EQ(host_->Messages.size(), 1u) << "the job text holds no labels";
    }
    // Nothing lost, nothing said.
    list.SetSelectedState(false);
    // Only the last question, the plain one, is selected now. The others still hold the lost
    // letters, so silence shows that just the selected questions are examined.
    list.QAt(list.Count() - 1)->SetSelected(true);
    host_->Messages.clear();
    project_->WriteVARFile(false);
    EXPECT_TRUE(host_->Messages.empty());
    cl::SetSystemCodePageForTests(0);
    list.Clear();
}

// The header is written in the current language like the questions: the
// Polish one holds letters code page 1252 lacks, and the user is told so as
// for a question's text.
TEST_F(ZyrProjectTest, AHeaderThatLosesLettersIsToldLikeAQuestion) {
    VarSet vars;
    TZyrQList& list = *project_->QList();
    list.AddQ(MakeQ<TZyrQText>({vars.Add(u"A", 1, 1, u"plain")}), false);
    project_->FJOBFileName = U(folder_ + "/header.job");
    const cl::ustring path = ToProgramRelativePath(project_->FJOBFileName);
    // Only the Polish header on page 1252 loses letters: 1250 has them all and the English header
    // needs none of them. The box then speaks of the header alone and lists no questions.
    const struct {
        int codePage;
        TXWLangSet lang;
        std::u16string box; // empty: no box
    } cases[] = {
        {1252, ls_PL,
         u"Plik:\r\n\r\n" + path +
             u"\r\n\r\nzostałby zapisany w stronie kodowej systemu, której brak niektórych znaków nagłówka "
             u"pliku; w ich miejscu plik miałby \"?\".\r\n\r\nMimo to zapisać?"},
        {1250, ls_PL, u""},
        {1252, ls_EN, u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codePage);
        const LangGuard lang(c.lang);
        cl::SetSystemCodePageForTests(c.codePage);
        host_->Messages.clear();
        if (!c.box.empty()) host_->QueueButton(mrYes);
        project_->WriteJOBFile(true);
        if (c.box.empty()) {
            EXPECT_TRUE(host_->Messages.empty());
        } else {
            ASSERT_EQ(host_->Messages.size(), 1u);
            EXPECT_EQ(host_->Messages[0].Text, c.box);
            // The word is "różnice": in 1252 the ó keeps its byte F3 and the ż is lost.
            EXPECT_NE(FileBytes(project_->FJOBFileName).find("r\xF3?nice"), std::string::npos);
        }
    }
    // The scale header of the VAR text too, beside a question's own letters.
    list.Clear();
    // The label Łódź loses Ł and ź on page 1252, so here both the header and the question are at
    // fault and one box has to name both.
    list.AddQ(MakeQ<TZyrQScale>({vars.Add(u"S1", 2, 1, u"Łódź", {{1, u"a"}, {5, u"e"}})}, u"S"), false);
    project_->FVARFileName = U(folder_ + "/header.var");
    const LangGuard lang(ls_PL);
    cl::SetSystemCodePageForTests(1252);
    host_->Messages.clear();
    host_->QueueButton(mrYes);
    project_->WriteVARFile(true);
    ASSERT_EQ(host_->Messages.size(), 1u);
    EXPECT_EQ(host_->Messages[0].Text,
              u"Plik:\r\n\r\n" + ToProgramRelativePath(project_->FVARFileName) +
                  u"\r\n\r\nzostałby zapisany w stronie kodowej systemu, której brak niektórych "
                  u"znaków nagłówka pliku i tych pytań; w ich miejscu plik miałby \"?\":\r\n\r\nS\r\n\r\nMimo to "
                  u"zapisać?");
    // Both verbs end in ć in the Polish header, which 1252 lacks, hence the two question marks.
    EXPECT_NE(FileBytes(project_->FVARFileName).find("nie usuwa?, nie zmienia?"), std::string::npos);
    cl::SetSystemCodePageForTests(0);
    list.Clear();
}

// A question names its variables; where the data file repeats a name, the
// question takes the first of them, and the user is told so when it loads.
TEST_F(ZyrProjectTest, RepeatedNamesInTheDataFileAreToldWhenAProjectLoads) {
    SavBuilder file;
    // X stands at the first and third place with Y between them, so taking the first X can be told
    // from taking the last.
    file.Header(0).Variable(0, "X", 2).Variable(0, "Y", 2).Variable(0, "X", 3).End();
    const std::string sav = folder_ + "/twice.sav";
    WriteFile(sav, file.bytes);
    // The path is written in full here, not relative to the program folder, and loads just the
    // same.
    const std::string script = "Set Project\r\n  SAVFileName = \"" + sav +
                               "\";\r\nEnd;\r\n\r\nSet Questions\r\n  Set Single\r\n    Id = ON_Y;\r\n"
                               "    VarList = Y;\r\n  End;\r\n  Set Single\r\n    Id = ON_X;\r\n    VarList = X;\r\n"
                               "  End;\r\nEnd;\r\n\r\n";
    const cl::ustring projFile = U(WriteProjectFile("twice.zyr", script));
    const struct {
        TXWLangSet lang;
        const char16_t* text;
    } cases[] = {
        {ls_EN, u"The data file has more than one variable of the same name. These questions use "
                u"the first variable of such a name:\r\n\r\nON_X: X (the first of 2)\r\n"},
        {ls_PL, u"Plik danych ma więcej niż jedną zmienną o tej samej nazwie. Te pytania używają "
                u"pierwszej zmiennej takiej nazwy:\r\n\r\nON_X: X (pierwsza z 2)\r\n"},
    };
    for (const auto& c : cases) {
        CurrentLang = c.lang;
        host_->Messages.clear();
        auto project = TXWSPSSProject::New<TZyrProject>();
        ASSERT_TRUE(project->DoLoadProj(projFile));
        TZyrQ* onX = project->QList()->GetQWithID(u"ON_X");
        ASSERT_NE(onX, nullptr);
        // Compares the variable objects and not their names, since the name X fits two of them.
        // ON_Y is missing from the message because Y occurs once.
        EXPECT_EQ(onX->VarAt(0), project->SPSS()->VarList()->VarAt(0));
        ASSERT_EQ(host_->Messages.size(), 1u);
        EXPECT_EQ(host_->Messages[0].Text, c.text);
        EXPECT_EQ(host_->Messages[0].Type, mtWarning);
    }
    CurrentLang = ls_EN;
}

// Two questions of one ID would be two definitions of one name: the user is
// told before the text is copied or written, and No writes nothing.
TEST_F(ZyrProjectTest, NamesDefinedTwiceAreToldBeforeTheTextIsCopiedOrWritten) {
    OpenData(*project_, sav_);
    TXWSPSSVarList& vars = *project_->SPSS()->VarList();
    // The two IDs differ only in case and are bound to different variables; the message counts
    // them as one name, ZAD.
    project_->QList()->AddQ(MakeQ<TZyrQSingle>({vars.VarAt(0)}, u"ZAD"), false);
    project_->QList()->AddQ(MakeQ<TZyrQSingle>({vars.VarAt(1)}, u"zad"), false);
    project_->QList()->SetSelectedState(true);
    const struct {
        TXWLangSet lang;
        const char16_t* start;
    } cases[] = {
        {ls_EN, u"The NIPO DIANA text would define these names more than once:\r\n\r\nZAD (questions: ZAD, zad)\r\n"},
        {ls_PL, u"Tekst NIPO DIANA zdefiniowałby te nazwy więcej niż raz:\r\n\r\nZAD (pytania: ZAD, zad)\r\n"},
    };
    for (const auto& c : cases) {
        const LangGuard lang(c.lang);
        clipboard_ = u"untouched";
        host_->Messages.clear();
        host_->QueueButton(mrNo);
        project_->DoCopyVAR(true);
        // The text set beforehand is still there, so No stopped the copy and did not just put an
        // empty text.
        EXPECT_EQ(clipboard_, u"untouched");
        ASSERT_EQ(host_->Messages.size(), 1u);
        EXPECT_EQ(host_->Messages[0].Text.substr(0, cl::ustring_view(c.start).size()), c.start);
        EXPECT_EQ(host_->Messages[0].Default, mbNo);
        host_->QueueButton(mrNo);
        // The question is asked before the file name, so after No the save dialog does not appear
        // at all and no file is queued.
        project_->DoSaveJOB(true);
        EXPECT_TRUE(host_->Dialogs.empty()) << "no save dialog after No";
        host_->QueueButton(mrYes);
        project_->DoCopyJOB(false);
        EXPECT_EQ(clipboard_, project_->QList()->GetJOBText(false));
    }
    // Named apart, nothing is asked.
    project_->QList()->QAt(1)->SetID(u"ZAD2");
    host_->Messages.clear();
    project_->DoCopyVAR(true);
    EXPECT_TRUE(host_->Messages.empty());
    EXPECT_EQ(clipboard_, project_->QList()->GetVARText(true));
}

// A data file's string variable coded as a single-choice question: its codes
// are its text values, and values that cannot stand as codes are told before
// the text is copied, No copying nothing.
TEST_F(ZyrProjectTest, StringVariablesAreCodedByTheirTextValues) {
    SavBuilder file;
    file.Header(0).String("SEX", 1).String("CITY", 8);
    // The indices are places in the file's dictionary counted from 1: the first set of labels
    // belongs to SEX, the second to CITY.
    file.StringValueLabels({{"M", "Male"}, {"F", "Female"}}).Indices({1});
    file.StringValueLabels({{"Gdansk", "Danzig"}, {"New York", "NYC"}}).Indices({2});
    file.End();
    const std::string sav = folder_ + "/strings.sav";
    WriteFile(sav, file.bytes);
    OpenData(*project_, sav);
    TXWSPSSVarList& vars = *project_->SPSS()->VarList();
    project_->QList()->AddQ(MakeQ<TZyrQSingle>({vars.VarByID(u"SEX")}), true);
    project_->QList()->SetSelectedState(true);
    host_->Messages.clear();
    project_->DoCopyVAR(false);
    EXPECT_TRUE(host_->Messages.empty());
    // The string values M and F stand where numeric codes would, and neither needs a warning.
    EXPECT_EQ(clipboard_, u"*SEX 1 : \r\nM: Male\r\nF: Female\r\n\r\n");

    project_->QList()->AddQ(MakeQ<TZyrQSingle>({vars.VarByID(u"CITY")}), true);
    project_->QList()->SetSelectedState(true);
    const struct {
        TXWLangSet lang;
        const char16_t* start;
    } cases[] = {
        {ls_EN, u"The NIPO DIANA text cannot write these values of string variables as codes"},
        {ls_PL, u"Tych wartości zmiennych tekstowych tekst NIPO DIANA nie może zapisać jako kodów"},
    };
    for (const auto& c : cases) {
        const LangGuard lang(c.lang);
        clipboard_ = u"untouched";
        host_->Messages.clear();
        host_->QueueButton(mrNo);
        project_->DoCopyVAR(false);
        EXPECT_EQ(clipboard_, u"untouched");
        ASSERT_EQ(host_->Messages.size(), 1u);
        const cl::ustring& text = host_->Messages[0].Text;
        EXPECT_EQ(text.substr(0, cl::ustring_view(c.start).size()), c.start);
        // Of the two labelled values only 'New York', the one with a blank in it, is reported;
        // Gdansk is not.
        EXPECT_NE(text.find(u"\r\n\r\nCITY: 'New York'\r\n"), cl::ustring::npos) << cl::Utf8Encode(text);
        EXPECT_EQ(host_->Messages[0].Default, mbNo);
    }
    host_->QueueButton(mrYes);
    project_->DoCopyVAR(false);
    // After Yes the value is written as it is, blank included. CITY starts at position 2 because
    // SEX takes one column before it.
    EXPECT_NE(clipboard_.find(u"*CITY 2L8 : \r\nGdansk: Danzig\r\nNew York: NYC\r\n"), cl::ustring::npos)
        << cl::Utf8Encode(clipboard_);
}

// On a Polish system a UTF-8 file's string codes in the VAR file are the
// bytes its ASCII export holds for the same values: both in the system code
// page, each export field padded to its variable's width.
TEST_F(ZyrProjectTest, TheVarFilesStringCodesAreTheAsciiExportsBytes) {
    const SystemCodePageGuard polish(1250);
    const std::string zet = "\xC5\xBC"; // ż
    const std::string el = "\xC5\x82"; // ł
    SavBuilder file;
    // Announces four cases, which are the four Text values after End. The values are UTF-8, as
    // record 20 states, so ż takes two bytes in the data file but one in the exported page 1250.
    file.Header(4, 0, 1)
        .Variable(2, "KOD", 2)
        .StringValueLabels({{zet, "\xC5\xBC\xC3\xB3\xC5\x82w"}, {el, "\xC5\x82o\xC5\x9B"}, {"a", "ant"}})
        .Indices({1})
        .Extension(20, "UTF-8")
        .End();
    for (const std::string& value : {zet, el, std::string("a"), zet}) file.Text(value, 8);
    const std::string sav = folder_ + "/codes.sav";
    WriteFile(sav, file.bytes);
    OpenData(*project_, sav);
    project_->QList()->AddQ(MakeQ<TZyrQSingle>({project_->SPSS()->VarList()->VarByID(u"KOD")}), true);
    project_->FVARFileName = U(folder_ + "/codes.var");
    project_->WriteVARFile(false);
    const std::string var = FileBytes(project_->FVARFileName);
    // "ż: żółw", "ł: łoś" and "a: ant" in code page 1250.
    EXPECT_EQ(var, "*KOD 1L2 : \r\n\xBF: \xBF\xF3\xB3w\r\n\xB3: \xB3o\x9C\r\na: ant\r\n\r\n");
    std::vector<std::string> codes;
    // Starts after the heading line and takes what stands before ": " on each line. It ends at the
    // empty last line, after which no ": " is found.
    for (size_t at = var.find("\r\n") + 2; var.find(": ", at) != std::string::npos; at = var.find("\r\n", at) + 2)
        codes.push_back(var.substr(at, var.find(": ", at) - at));
    const std::string dat = folder_ + "/codes.dat";
    host_->QueueFile(U(dat));
    project_->DoSaveDAT();
    EXPECT_TRUE(host_->Messages.empty());
    const std::string fields = FileBytes(U(dat));
    // Four records of four bytes: a field two wide, then "\r\n".
    ASSERT_EQ(fields.size(), 16u);
    for (size_t record = 0; record < 4; ++record) {
        std::string field = fields.substr(record * 4, 2);
        // Takes off the padding, since the VAR file writes the codes without it. For a field of
        // blanks alone npos + 1 is 0 and the field becomes empty.
        field.erase(field.find_last_not_of(' ') + 1);
        EXPECT_NE(std::find(codes.begin(), codes.end(), field), codes.end()) << record << ": " << field;
    }
    EXPECT_EQ(fields, "\xBF \r\n\xB3 \r\na \r\n\xBF \r\n");
}

// A UTF-8 file's name that the system code page cannot spell is written as
// "?" in the VAR file once the user, told which question holds it, agrees.
TEST_F(ZyrProjectTest, ANameTheCodePageCannotSpellIsToldBeforeTheVarFileIsWritten) {
    cl::SetSystemCodePageForTests(1250);
    const std::string athens = "\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1"; // "Αθήνα"
    SavBuilder file;
    // Record 13 gives the short name ATH its long Greek name, and record 20 says the file is
    // UTF-8, so the name is known whole whatever the system code page.
    file.Header(0).Variable(0, "ATH", 1).Extension(13, "ATH=" + athens).Extension(20, "UTF-8").End();
    const std::string sav = folder_ + "/greek.sav";
    WriteFile(sav, file.bytes);
    OpenData(*project_, sav);
    // The proposed ID is the name.
    project_->QList()->AddQ(MakeQ<TZyrQSingle>({project_->SPSS()->VarList()->VarAt(0)}), true);
    project_->QList()->SetSelectedState(true);
    const cl::ustring id = project_->QList()->QAt(0)->ID();
    project_->FVARFileName = U(folder_ + "/greek.var");
    const LangGuard lang(ls_EN);
    host_->Messages.clear();
    host_->QueueButton(mrYes);
    project_->WriteVARFile(false);
    const std::string written = FileBytes(project_->FVARFileName);
    // Set back before the checks, so a failed ASSERT cannot leave page 1250 in force for the tests
    // after this one.
    cl::SetSystemCodePageForTests(0);
    EXPECT_EQ(written, "*????? 1 : \r\n\r\n");
    ASSERT_EQ(host_->Messages.size(), 1u);
    // The ten bytes of UTF-8 are five letters, which is why the file shows five question marks.
    EXPECT_EQ(id.size(), 5u);
    EXPECT_NE(host_->Messages[0].Text.find(u"these questions; the file would hold \"?\" in their place:\r\n\r\n" + id),
              cl::ustring::npos)
        << cl::Utf8Encode(host_->Messages[0].Text);
}

// A question over the second of two variables of one name is saved as such
// and keeps that variable when the project is opened again, without a word.
TEST_F(ZyrProjectTest, AQuestionOverTheSecondOfARepeatedNameKeepsItsVariable) {
    SavBuilder file;
    file.Header(0).Variable(0, "X", 2).Variable(0, "Y", 2).Variable(0, "X", 3).End();
    const std::string sav = folder_ + "/twice.sav";
    WriteFile(sav, file.bytes);
    OpenData(*project_, sav);
    TXWSPSSVarList& vars = *project_->SPSS()->VarList();
    // The question holds the third variable of the file, the second one called X. BOTH holds Y and
    // then the first X, so each of the two X variables is in use somewhere.
    project_->QList()->AddQ(MakeQ<TZyrQSingle>({vars.VarAt(2)}, u"SECOND"), false);
    project_->QList()->AddQ(MakeQ<TZyrQMultiDich>({vars.VarAt(1), vars.VarAt(0)}, u"BOTH"), false);
    host_->QueueFile(U(folder_ + "/twice.zyr"));
    ASSERT_TRUE(project_->DoSaveProj(false));

    host_->Messages.clear();
    auto reopened = TXWSPSSProject::New<TZyrProject>();
    ASSERT_TRUE(reopened->DoLoadProj(U(folder_ + "/twice.zyr")));
    const TXWSPSSVarList& reread = *reopened->SPSS()->VarList();
    TZyrQ* second = reopened->QList()->GetQWithID(u"SECOND");
    ASSERT_NE(second, nullptr);
    // The name alone would lead to the first X, so the project file has to say which one is meant.
    // As it does, no warning about repeated names appears.
    EXPECT_EQ(second->VarAt(0), reread.VarAt(2));
    TZyrQ* both = reopened->QList()->GetQWithID(u"BOTH");
    ASSERT_NE(both, nullptr);
    ASSERT_EQ(both->VarCount(), 2);
    EXPECT_EQ(both->VarAt(1), reread.VarAt(0));
    EXPECT_TRUE(host_->Messages.empty());
}

// A project saved when the program read the names of a UTF-8 data file in the
// system code page names its variables so; it still finds them.
TEST_F(ZyrProjectTest, AProjectThatNamedUtf8NamesAsOnceReadStillBindsItsQuestions) {
    // The literals below are split because the letter after each escape, e or d, is itself a
    // hexadecimal digit.
    cl::SetSystemCodePageForTests(1250);
    const std::string plec = "p\xC5\x82"
                             "e\xC4\x87";
    const std::string dochod = "doch\xC3\xB3"
                               "d";
    SavBuilder file;
    file.Header(0)
        .Variable(0, plec, 1)
        .Variable(0, dochod, 2)
        .Extension(13, plec + "=" + plec + "\t" + dochod + "=" + dochod)
        .Extension(20, "UTF-8")
        .End();
    const std::string sav = folder_ + "/utf8names.sav";
    WriteFile(sav, file.bytes);
    const cl::CodePage& system = cl::CodePage::System();
    // The names as they were read then, upper-cased by the long-name record.
    const std::string oldPlec = system.FromUnicode(cl::AnsiUpperCase(system.ToUnicode(plec)));
    const std::string oldDochod = system.FromUnicode(cl::AnsiUpperCase(system.ToUnicode(dochod)));
    const std::string script = "Set Project\r\n  SAVFileName = \"" + sav +
                               "\";\r\nEnd;\r\n\r\nSet Questions\r\n  Set Single\r\n    Id = SEX;\r\n"
                               "    VarList = \"" +
                               oldPlec +
                               "\";\r\n  End;\r\n  Set MultiDich\r\n    Id = BOTH;\r\n"
                               "    VarList = \"" +
                               oldPlec + "\", \"" + oldDochod + "\";\r\n  End;\r\nEnd;\r\n\r\n";
    auto project = TXWSPSSProject::New<TZyrProject>();
    const bool loaded = project->DoLoadProj(U(WriteProjectFile("old_names.zyr", script)));
    // The results are taken into locals first, so the code page can be set back before an ASSERT
    // may leave the test.
    const cl::ustring sex = loaded && project->QList()->GetQWithID(u"SEX")
                                ? cl::ustring(project->QList()->GetQWithID(u"SEX")->VarAt(0)->ID())
                                : cl::ustring();
    const int bothCount =
        loaded && project->QList()->GetQWithID(u"BOTH") ? project->QList()->GetQWithID(u"BOTH")->VarCount() : 0;
    cl::SetSystemCodePageForTests(0);
    ASSERT_TRUE(loaded);
    // The question is found by the misread name but its variable has the proper one.
    EXPECT_EQ(sex, u"PŁEĆ");
    EXPECT_EQ(bothCount, 2);
}

// A data file whose name the system's code page cannot spell whole comes back
// from the project file whole, whatever the code page; a name the code page
// spells keeps the plain statement that older programs read.
TEST_F(ZyrProjectTest, DataFileNamesOutsideTheCodePageSurviveAProjectFile) {
    const cl::ustring folder = U(folder_) + u"/Krak\u00F3w 2026";
    // Wine spells names on the disk in the locale it runs under; without
    // that locale installed it spells ASCII only.
    if (!cl::ForceDirectories(folder)) GTEST_SKIP() << "this system makes no file names beyond ASCII";
    // The last field says whether the page spells the name. Page 1250 has all of żółć, 1252 only
    // the ó; Greek on 1250 and Japanese on 1252 are out of reach. The folder's own ó is in both
    // pages and does not affect the outcome.
    const struct {
        int codePage;
        const char16_t* name;
        bool plain;
    } cases[] = {
        {1252, u"\u017C\u00F3\u0142\u0107.sav", false},
        {1250, u"\u017C\u00F3\u0142\u0107.sav", true},
        {1250, u"\u0391\u03B8\u03AE\u03BD\u03B1.sav", false},
        {1252, u"\u6771\u4EAC.sav", false},
        {1252, u"plain.sav", true},
    };
    const std::string bytes = testing_support::ReadFileBytes(sav_);
    for (const auto& c : cases) {
        SCOPED_TRACE(cl::Utf8Encode(c.name) + " in " + std::to_string(c.codePage));
        cl::SetSystemCodePageForTests(c.codePage);
        const cl::ustring sav = folder + u"/" + c.name;
        {
            // Created through the program's stream because the name need not fit the system code
            // page. The block closes the file before the project opens it.
            cl::FileStream file(sav, cl::fmCreate);
            file.WriteBytes(bytes);
        }
        auto project = TXWSPSSProject::New<TZyrProject>();
        OpenData(*project, cl::Utf8Encode(sav));
        // Searches for the name with the equals sign right after it, so the statement
        // SAVFileNameUTF8 does not count as a match.
        EXPECT_EQ(Script(*project).find(u"SAVFileName = \"") != cl::ustring::npos, c.plain);
        host_->QueueFile(folder + u"/survey.zyr");
        ASSERT_TRUE(project->DoSaveProj(true));
        // The first project lets go of its data file before the second one opens the same file.
        project.reset();
        auto reopened = TXWSPSSProject::New<TZyrProject>();
        ASSERT_TRUE(reopened->DoLoadProj(folder + u"/survey.zyr"));
        EXPECT_EQ(reopened->FSAVFileName, sav);
        EXPECT_TRUE(reopened->FSAVLoaded);
    }
    cl::SetSystemCodePageForTests(0);
    EXPECT_TRUE(host_->Messages.empty());
}

// Names beyond the system code page (Polish letters on an English system,
// Cyrillic on a Polish one) come back whole from a project saved on one system
// and opened on another: every question binds its variables again.
TEST_F(ZyrProjectTest, NamesBeyondTheCodePageSurviveSaveAndReopenOnAnySystem) {
    const std::string plec = "p\xC5\x82"
                             "e\xC4\x87";
    const std::string wiek = "\xD0\xB2\xD0\xBE\xD0\xB7\xD1\x80\xD0\xB0\xD1\x81\xD1\x82"; // "возраст"
    const std::string ano = "a\xC3\xB1o";
    SavBuilder file;
    file.Header(0)
        .Variable(0, "PLEC", 1)
        .Variable(0, "WIEK", 2)
        .Variable(0, "ANO", 4)
        .Extension(13, "PLEC=" + plec + "\tWIEK=" + wiek + "\tANO=" + ano)
        .Extension(20, "UTF-8")
        .End();
    const std::string sav = folder_ + "/names.sav";
    WriteFile(sav, file.bytes);
    // Neither page covers all three names: 1250 lacks the ñ and the Cyrillic, 1252 lacks ł, ć and
    // the Cyrillic. So each pairing, alike or crossed, has names that must travel in another form
    // than code page bytes.
    const struct { int saved, opened; } cases[] = {{1252, 1252}, {1250, 1250}, {1250, 1252}, {1252, 1250}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.saved) + " to " + std::to_string(c.opened));
        std::vector<cl::ustring> ids;
        std::vector<std::vector<cl::ustring>> names;
        {
            // The guard and the first project live in this block only, so the reopening happens
            // under the second page with nothing of the first left.
            const SystemCodePageGuard codePage(c.saved);
            auto project = TXWSPSSProject::New<TZyrProject>();
            OpenData(*project, sav);
            TXWSPSSVarList& vars = *project->SPSS()->VarList();
            ASSERT_EQ(vars.Count(), 3);
            for (int i = 0; i < 3; ++i) project->QList()->AddQ(MakeQ<TZyrQSingle>({vars.VarAt(i)}), true);
            project->QList()->AddQ(MakeQ<TZyrQMultiDich>({vars.VarAt(0), vars.VarAt(1), vars.VarAt(2)}, u"ALL"), false);
            for (int i = 0; i < project->QList()->Count(); ++i) {
                // IDs come back from a project file in capitals, so they are kept that way for the
                // comparison; variable names are compared as they are.
                ids.push_back(cl::AnsiUpperCase(project->QList()->QAt(i)->ID()));
                names.push_back(project->QList()->QAt(i)->VarNames());
            }
            // The ID proposed from the name is whole even on 1252, which lacks two of its letters.
            EXPECT_TRUE(std::any_of(ids.begin(), ids.end(), [](const cl::ustring& id) { return id == u"PŁEĆ"; }));
            host_->QueueFile(U(folder_ + "/names.zyr"));
            ASSERT_TRUE(project->DoSaveProj(true));
        }
        const SystemCodePageGuard codePage(c.opened);
        host_->Messages.clear();
        auto reopened = TXWSPSSProject::New<TZyrProject>();
        ASSERT_TRUE(reopened->DoLoadProj(U(folder_ + "/names.zyr")));
        ASSERT_EQ(reopened->QList()->Count(), static_cast<int>(ids.size()));
        for (int i = 0; i < reopened->QList()->Count(); ++i) {
            EXPECT_EQ(reopened->QList()->QAt(i)->ID(), ids[static_cast<size_t>(i)]);
            EXPECT_EQ(reopened->QList()->QAt(i)->VarNames(), names[static_cast<size_t>(i)]);
        }
        EXPECT_TRUE(host_->Messages.empty());
    }
}

// Projects of older programs hold names in the code page of the system that
// wrote them: they load as before, and a question whose variables the data
// file does not name is told, never dropped unseen.
TEST_F(ZyrProjectTest, OlderCodePageScriptsLoadAndWhatTheyCannotBindIsTold) {
    const std::string plec = "p\xC5\x82"
                             "e\xC4\x87";
    const std::string ano = "a\xC3\xB1o";
    SavBuilder file;
    file.Header(0)
        .Variable(0, "PLEC", 1)
        .Variable(0, "ANO", 4)
        .Extension(13, "PLEC=" + plec + "\tANO=" + ano)
        .Extension(20, "UTF-8")
        .End();
    const std::string sav = folder_ + "/old.sav";
    WriteFile(sav, file.bytes);
    const std::string project = "Set Project\r\n  SAVFileName = \"" + sav + "\";\r\nEnd;\r\n\r\n";
    // "PŁEĆ" in windows-1250, "AÑO" in windows-1252.
    const std::string polish = project + "Set Questions\r\n  Set Single\r\n    Id = PLEC_Q;\r\n"
                                         "    VarList = \"P\xA3"
                                         "E\xC6\";\r\n  End;\r\n  Set MultiDich\r\n    Id = BOTH;\r\n"
                                         "    VarList = \"P\xA3"
                                         "E\xC6\", GONE;\r\n  End;\r\nEnd;\r\n";
    const std::string english =
        project + "Set Questions\r\n  Set Single\r\n    Id = ANO_Q;\r\n    VarList = \"A\xD1O\";\r\n  End;\r\nEnd;\r\n";
    const cl::ustring polishFile = U(WriteProjectFile("old1250.zyr", polish));
    const cl::ustring englishFile = U(WriteProjectFile("old1252.zyr", english));
    // The same bytes mean different names. A3 and C6 are Ł and Ć on page 1250, so the questions
    // bind and only GONE is reported; on 1252 they read as £ and Æ, no variable has that name, and
    // both questions are left out.
    const struct {
        cl::ustring file;
        int codePage;
        TXWLangSet lang;
        int questions;
        const char16_t* told; // empty: nothing
    } cases[] = {
        {englishFile, 1252, ls_EN, 1, u""},
        {polishFile, 1250, ls_EN, 2,
         u"The data file has no variables of these names; questions left without any variable are left out:"
         u"\r\n\r\nBOTH: GONE\r\n"},
        {polishFile, 1252, ls_EN, 0,
         u"The data file has no variables of these names; questions left without any variable are left out:"
         u"\r\n\r\nPLEC_Q: P\u00A3E\u00C6 (question left out)\r\nBOTH: P\u00A3E\u00C6, GONE (question left out)\r\n"},
        {polishFile, 1252, ls_PL, 0,
         u"Plik danych nie ma zmiennych o tych nazwach; pytania bez żadnej zmiennej pominięto:"
         u"\r\n\r\nPLEC_Q: P\u00A3E\u00C6 (pytanie pominięte)\r\nBOTH: P\u00A3E\u00C6, GONE (pytanie pominięte)\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.codePage) + " " + cl::Utf8Encode(c.file));
        const SystemCodePageGuard codePage(c.codePage);
        const LangGuard lang(c.lang);
        host_->Messages.clear();
        auto loaded = TXWSPSSProject::New<TZyrProject>();
        ASSERT_TRUE(loaded->DoLoadProj(c.file));
        EXPECT_EQ(loaded->QList()->Count(), c.questions);
        // An empty text marks the case where nothing may be said, and the message checks are
        // skipped for it.
        if (*c.told == u'\0') {
            EXPECT_TRUE(host_->Messages.empty());
            continue;
        }
        ASSERT_EQ(host_->Messages.size(), 1u);
        EXPECT_EQ(host_->Messages[0].Text, c.told) << cl::Utf8Encode(host_->Messages[0].Text);
        EXPECT_EQ(host_->Messages[0].Type, mtWarning);
    }
}

// A project handed on with its data file beside it opens from any folder:
// a bare name is found beside the project file, and so is the file of a
// stored path that leads nowhere.
TEST_F(ZyrProjectTest, AProjectFindsItsDataFileBesideIt) {
    const std::string elsewhere = Folder("handed");
    const std::string sav = elsewhere + "/survey.sav";
    WriteFile(sav, testing_support::ReadFileBytes(sav_));
    // The second path does not exist, so only its last part can lead to the file beside the
    // project.
    const std::string stored[] = {"survey.sav", folder_ + "/nowhere/survey.sav"};
    for (const std::string& name : stored) {
        SCOPED_TRACE(name);
        const std::string script = "Set Project\r\n  SAVFileName = \"" + name +
                                   "\";\r\nEnd;\r\n\r\nSet Questions\r\n  Set Single\r\n    Id = Q;\r\n"
                                   "    VarList = X;\r\n  End;\r\nEnd;\r\n\r\n";
        // Enciphered in the program folder and then copied byte for byte, as when a project is
        // handed on; the file does not depend on the place where it was made.
        const std::string written = WriteProjectFile("handed.zyr", script);
        const std::string project = elsewhere + "/handed.zyr";
        WriteFile(project, testing_support::ReadFileBytes(written));
        auto reopened = TXWSPSSProject::New<TZyrProject>();
        ASSERT_TRUE(reopened->DoLoadProj(U(project)));
        // The project takes over the place where the file was found, not the path stored in the
        // script.
        EXPECT_EQ(reopened->FSAVFileName, U(sav));
        EXPECT_EQ(reopened->QList()->Count(), 1);
        EXPECT_TRUE(host_->Messages.empty());
    }
}

} // namespace
