/*
 * Checks the exports of a data file's dictionary as text, syntax and workbook, mostly by comparing
 * the written bytes with golden texts. The dictionaries are built by hand or read from file bytes,
 * exported below the temporary folder and read back. Workbooks are tested two ways: outside
 * Windows the file made without a host is read back with xlrd, and a recording fake of Excel logs
 * the calls when a host is passed. Language, system code page and decimal separator are shared
 * state on which the expected texts depend, so tests set them or ask for them.
 */
#include "base/XWLang.h"
#include "base/export/BiffWorkbookWriter.h"
#include "base/export/CompoundFileWriter.h"
#include "base/export/ExcelAutomationHost.h"
#include "base/export/SavVariableListExport.h"
#include "classlib/core/Exception.h"
#include "classlib/io/MemoryStream.h"
#include "classlib/io/Paths.h"
#include "classlib/text/CodePage.h"
#include "classlib/text/FormatSettings.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/Utf8.h"
#include "tests/base/spss/SavBuilder.h"
#include "tests/base/spss/SavTestHelpers.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using namespace xw;

namespace {

cl::ustring U(const std::string& text) {
    return cl::Utf8Decode(text);
}

std::string TempPath(const std::string& name) {
    return testing_support::TempDir() + "/" + name;
}

// ID at 1-4, Q1 at 5-6 with the second list, S1 of size 1 at 7 with the first,
// a string NAME at 8-10 without labels, W at 11-15 with two decimals.
std::unique_ptr<TXWSPSS> SmallDictionary(const cl::ustring& savFileName) {
    auto spss = std::make_unique<TXWSPSS>();
    spss->FSAVFileName = savFileName;
    spss->FSAVRecLength = 15;
    auto yesNo = std::make_unique<TXWSPSSValList>();
    yesNo->Add(std::make_unique<TXWSPSSVal>(1, u"Yes"));
    yesNo->Add(std::make_unique<TXWSPSSVal>(2, u"No"));
    auto grades = std::make_unique<TXWSPSSValList>();
    grades->Add(std::make_unique<TXWSPSSVal>(1, u"Bad"));
    grades->Add(std::make_unique<TXWSPSSVal>(2.5, u"Middle"));
    grades->Add(std::make_unique<TXWSPSSVal>(3, u"Good"));
    // Plain pointers are taken before the moves empty the owners. The collection owns the lists
    // from then on and the variables merely point at them, so the lists must stay in the
    // dictionary as long as its variables do.
    TXWSPSSValList* first = yesNo.get();
    TXWSPSSValList* second = grades.get();
    spss->ValColl()->Add(std::move(yesNo));
    spss->ValColl()->Add(std::move(grades));
    // Q1, the earlier variable, uses the second list and S1 the first. That way the exports show
    // that a list's number comes from its place in the collection, not from the order of the
    // variables.
    const struct {
        const char16_t* id;
        int pos, size, prec;
        TXWSPSSVarKind kind;
        TXWSPSSValList* list;
        const char16_t* desc;
    } vars[] = {
        {u"ID", 1, 4, 0, vkNumeric, nullptr, u"Respondent"},
        {u"Q1", 5, 2, 0, vkNumeric, second, u"Satisfaction"},
        {u"S1", 7, 1, 0, vkNumeric, first, u""},
        {u"NAME", 8, 3, 0, vkString, nullptr, u"Name"},
        {u"W", 11, 5, 2, vkNumeric, nullptr, u"Weight"},
    };
    for (const auto& v : vars) {
        auto var = std::make_unique<TXWSPSSVar>();
        var->SetIDAsRead(v.id);
        var->SetPos(v.pos);
        var->FSizeLong = v.size;
        var->FFormat.Prec = static_cast<uint8_t>(v.prec);
        var->SetKind(v.kind);
        var->SetValList(v.list);
        var->SetDesc(v.desc);
        spss->VarList()->Add(std::move(var));
    }
    return spss;
}

// The expected text export of SmallDictionary. End is position plus size minus one: NAME at 8 with
// size 3 ends at 10. A list's name stands on its first row alone, and the rows after it begin with
// an empty cell. The value 2.5 is written with the decimal separator of the current settings, so
// the expectation asks for the same one.
std::string ExpectedText() {
    return "ID\tBeg\tEnd\tSize\t(A)\tValues\tDescription\r\n"
           "ID\t1\t4\t4\t\t\tRespondent\r\n"
           "Q1\t5\t6\t2\t\tList_2\tSatisfaction\r\n"
           "S1\t7\t7\t1\t\tList_1\t\r\n"
           "NAME\t8\t10\t3\t(A)\t\tName\r\n"
           "W\t11\t15\t5\t\t\tWeight\r\n"
           "\r\n"
           "ID\tValue\tLabel\r\n"
           "List_1\t1\tYes\r\n"
           "\t2\tNo\r\n"
           "List_2\t1\tBad\r\n"
           "\t" +
           std::string(cl::CurrentFormatSettings().DecimalSeparator == u',' ? "2,5" : "2.5") +
           "\tMiddle\r\n"
           "\t3\tGood\r\n";
}

// Sorts progress events into two lists: an event with text is a line, one without is a position.
// The order between the two kinds is lost, and the position that came with a text is dropped. The
// handler keeps a pointer to this log, so the log must stay in place as long as progress is
// reported.
struct ProgressLog {
    std::vector<cl::ustring> lines;
    std::vector<int> positions;

    void Attach(TXWProgress& progress) {
        progress.OnPosSet = [this](TXWProgress&, int pos, const cl::ustring& txt) {
            if (txt.empty()) {
                positions.push_back(pos);
            } else {
                lines.push_back(txt);
            }
        };
    }
};

TEST(VariableListExportTest, TextExportMatchesTheGoldenText) {
    auto spss = SmallDictionary(U(TempPath("survey.sav")));
    const std::string out = TempPath("list.txt");
    TXWProgress progress;
    ProgressLog log;
    log.Attach(progress);
    SaveSAV2TXT(*spss, U(out), &progress);
    EXPECT_EQ(testing_support::ReadFileBytes(out), ExpectedText());
    EXPECT_EQ(log.lines, (std::vector<cl::ustring>{u"Saving lists of variables and values into Text file...",
                                                   u"...variables", u"...value labels", u"Saving Text file..."}));
    // Seven steps, as many as the five variables and two value lists together: the second is 2/7,
    // or 28.57 percent, and rounds to 29.
    EXPECT_EQ(log.positions, (std::vector<int>{14, 29, 43, 57, 71, 86, 100}));
}

TEST(VariableListExportTest, PolishProgressTexts) {
    CurrentLang = ls_PL;
    auto spss = SmallDictionary(U(TempPath("survey.sav")));
    TXWProgress progress;
    ProgressLog log;
    log.Attach(progress);
    SaveSAV2TXT(*spss, U(TempPath("list_pl.txt")), &progress);
    SaveSAV2XLS(*spss, U(TempPath("list_pl.xls")), &progress);
    // English must be back before the next test, because other tests expect English texts.
    CurrentLang = ls_EN;
    EXPECT_EQ(log.lines,
              (std::vector<cl::ustring>{u"Zapisywanie list zmiennych i wartości do pliku tekstowego...", u"...zmienne",
                                        u"...opisy wartości", u"Zapisywanie pliku tekstowego...",
                                        u"Zapisywanie list zmiennych i wartości do pliku Excel...", u"...zmienne",
                                        u"...opisy wartości", u"Zapisywanie pliku Excel..."}));
}

TEST(VariableListExportTest, ADictionaryWithoutLabelsHasTheHeaderAndNoListRows) {
    auto spss = std::make_unique<TXWSPSS>();
    auto var = std::make_unique<TXWSPSSVar>();
    var->SetIDAsRead(u"TXT");
    var->SetPos(1);
    var->FSizeLong = 8;
    var->SetKind(vkString);
    spss->VarList()->Add(std::move(var));
    const std::string out = TempPath("nolabels.txt");
    // Progress is optional: with null the file is written all the same. The header of the value
    // table is expected even though no list follows it.
    SaveSAV2TXT(*spss, U(out), nullptr);
    EXPECT_EQ(testing_support::ReadFileBytes(out), "ID\tBeg\tEnd\tSize\t(A)\tValues\tDescription\r\n"
                                                   "TXT\t1\t8\t8\t(A)\t\t\r\n"
                                                   "\r\n"
                                                   "ID\tValue\tLabel\r\n");
}

// The bytes of a syntax file whose text is utf8Text: in the system code page
// while that spells it all, else UTF-8 behind its mark (a temporary folder
// below a name with letters beyond the code page puts them in the file).
std::string SyntaxFileBytes(const std::string& utf8Text) {
    const cl::ustring text = U(utf8Text);
    const cl::CodePage& codePage = cl::CodePage::System();
    const cl::astring inCodePage = codePage.FromUnicode(text);
    // The round trip makes the decision: a letter that the code page lacks does not come back as
    // it was, so the comparison fails and the UTF-8 form is returned.
    if (codePage.ToUnicode(inCodePage) == text) return inCodePage;
    return "\xEF\xBB\xBF" + utf8Text;
}

TEST(VariableListExportTest, SyntaxExportMatchesTheGoldenText) {
    const std::string sav = TempPath("survey.sav");
    auto spss = SmallDictionary(U(sav));
    // An empty file name makes the export take the data file's name with the given extension, so
    // survey.sav gives survey.sps. With true as the last argument the label commands and EXE.
    // follow the column list.
    SaveSAV2SPS(*spss, u"", u".sps", true);
    const std::string dat = cl::Utf8Encode(cl::ChangeFileExt(U(sav), u".dat"));
    // A variable of one column is written without a range, as in S1 7, and W's two decimals appear
    // as (2). S1 has no description and so no line among the labels.
    EXPECT_EQ(testing_support::ReadFileBytes(TempPath("survey.sps")),
              SyntaxFileBytes("FILE HANDLE fileX /name='" + dat +
                              "' /lrecl=15.\r\n"
                              "DATA LIST FILE=fileX /ID 1-4\r\n"
                              "Q1 5-6\r\n"
                              "S1 7\r\n"
                              "NAME 8-10 (A)\r\n"
                              "W 11-15 (2)\r\n"
                              ".\r\n"
                              "VARIABLE LABELS\r\n"
                              " ID 'Respondent'\r\n"
                              " Q1 'Satisfaction'\r\n"
                              " NAME 'Name'\r\n"
                              " W 'Weight'\r\n"
                              ".\r\n"
                              "EXE.\r\n"));
    const std::string plain = TempPath("plain.sps");
    SaveSAV2SPS(*spss, U(plain), u".sps", false);
    const std::string text = testing_support::ReadFileBytes(plain);
    // With false the text must end right after the column list. The 16 bytes are the 13 of W's
    // line with its line end and the 3 of the closing dot.
    EXPECT_EQ(text.substr(text.size() - 16), "W 11-15 (2)\r\n.\r\n");
}

// The statistics program refuses a label command without labels and a quote
// that ends a label early.
TEST(VariableListExportTest, SyntaxExportWritesOnlyLabelsItCanRead) {
    // An empty label leaves out the whole command, not just its line. In the third case each quote
    // inside the label is doubled within the enclosing pair, and CR and LF become one blank each,
    // hence two blanks before "and".
    const struct {
        const char16_t* label;
        const char* labelLines;
    } cases[] = {
        {u"", ""},
        {u"Children's age", "VARIABLE LABELS\r\n X 'Children''s age'\r\n.\r\n"},
        {u"'quoted'\r\nand broken", "VARIABLE LABELS\r\n X '''quoted''  and broken'\r\n.\r\n"},
    };
    for (const auto& c : cases) {
        const std::string sav = TempPath("it's.sav");
        auto spss = std::make_unique<TXWSPSS>();
        spss->FSAVFileName = U(sav);
        spss->FSAVRecLength = 1;
        auto var = std::make_unique<TXWSPSSVar>();
        var->SetIDAsRead(u"X");
        var->SetPos(1);
        var->FSizeLong = 1;
        var->SetDesc(c.label);
        spss->VarList()->Add(std::move(var));
        SaveSAV2SPS(*spss, u"", u".sps", true);
        // The path stands in quotes as well, so its apostrophe must be doubled in the syntax; the
        // name on disk keeps the single one.
        const std::string dat = TempPath("it''s.dat");
        EXPECT_EQ(testing_support::ReadFileBytes(TempPath("it's.sps")),
                  SyntaxFileBytes("FILE HANDLE fileX /name='" + dat +
                                  "' /lrecl=1.\r\nDATA LIST FILE=fileX /X 1\r\n.\r\n" + c.labelLines + "EXE.\r\n"))
            << cl::Utf8Encode(c.label);
    }
}

// A string variable's labels name their values as texts, not as the numbers
// their 8 bytes would make.
TEST(VariableListExportTest, StringValuesAreWrittenAsTexts) {
    auto spss = std::make_unique<TXWSPSS>();
    auto sexes = std::make_unique<TXWSPSSValList>();
    sexes->FOfStrings = true;
    for (const auto& [value, label] : {std::pair{u"F", u"Female"}, std::pair{u"M", u"Male"}}) {
        // Both values get the same number on purpose: the rows F and M can then come from
        // FValueText alone.
        auto val = std::make_unique<TXWSPSSVal>(6.01347001700494E-154, label);
        val->FValueText = value;
        sexes->Add(std::move(val));
    }
    TXWSPSSValList* list = sexes.get();
    spss->ValColl()->Add(std::move(sexes));
    auto var = std::make_unique<TXWSPSSVar>();
    var->SetIDAsRead(u"SEX");
    var->SetPos(1);
    var->FSizeLong = 1;
    var->SetKind(vkString);
    var->SetValList(list);
    spss->VarList()->Add(std::move(var));
    EXPECT_EQ(BuildValueListRows(*spss, nullptr),
              (std::vector<ExportRow>{{u"List_1", u"F", u"Female"}, {u"", u"M", u"Male"}}));
}

TEST(VariableListExportTest, TextsAreWrittenInTheSystemCodePage) {
    // Fixes the code page, so that the expected bytes do not depend on the system the test runs
    // on.
    const SystemCodePageGuard polish(1250);
    auto spss = std::make_unique<TXWSPSS>();
    auto var = std::make_unique<TXWSPSSVar>();
    var->SetIDAsRead(u"P1");
    var->SetPos(1);
    var->FSizeLong = 1;
    var->SetDesc(u"Zażółć gęślą jaźń");
    spss->VarList()->Add(std::move(var));
    const std::string out = TempPath("cp1250.txt");
    SaveSAV2TXT(*spss, U(out), nullptr);
    const std::string text = testing_support::ReadFileBytes(out);
    // One byte for each Polish letter: ż is BF, ó is F3, ł is B3 and ć is E6.
    EXPECT_NE(text.find("P1\t1\t1\t1\t\t\tZa\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1\r\n"), std::string::npos);
}

// A UTF-8 data file's Polish names are written in the code page beside their
// labels, not as the bytes the file holds them in.
TEST(VariableListExportTest, TheNamesOfAUtf8FileAreWrittenInTheCodePageBesideTheirLabels) {
    const SystemCodePageGuard polish(1250);
    SavBuilder file;
    // Extension 13 pairs a short name with a long one and extension 20 names the file's encoding.
    // The literals are split after the escapes because a following e would be read as one more
    // hexadecimal digit.
    file.Header(0)
        .Variable(0,
                  "p\xC5\x82"
                  "e\xC4\x87",
                  1, 0,
                  "P\xC5\x82"
                  "e\xC4\x87")
        .Extension(13, "p\xC5\x82"
                       "e\xC4\x87=p\xC5\x82"
                       "e\xC4\x87")
        .Extension(20, "UTF-8")
        .End();
    cl::MemoryStream stream(file.bytes);
    TXWSPSS spss;
    spss.ReadSAVDefsFromStream(stream, nullptr);
    const std::string out = TempPath("utf8names.txt");
    SaveSAV2TXT(spss, U(out), nullptr);
    // The name is expected in capitals although the file spells it in small letters, so letters
    // beyond ASCII must be raised as well, ł to Ł and ć to Ć. The label keeps its own case.
    const std::string text = testing_support::ReadFileBytes(out);
    // "PŁEĆ" and "Płeć" in code page 1250.
    EXPECT_NE(text.find("P\xA3"
                        "E\xC6\t1\t1\t1\t\t\tP\xB3"
                        "e\xE6\r\n"),
              std::string::npos)
        << text;
}

// Letters the system code page lacks would be "?" there: the lists go in
// UTF-8 then, marked by its byte-order mark, every letter whole; and the
// syntax that reads a UTF-8 file's export back says that it is UTF-8.
TEST(VariableListExportTest, TextsTheCodePageLacksAreWrittenInUtf8) {
    const SystemCodePageGuard english(1252);
    SavBuilder file;
    file.Header(0)
        .Variable(0, "MISTO", 1, 0, "\xD0\x9C\xD1\x96\xD1\x81\xD1\x82\xD0\xBE") // Місто
        .ValueLabels({{1, "\xD0\x9A\xD0\xB8\xD1\x97\xD0\xB2"}}) // Київ
        .Indices({1})
        .Extension(20, "UTF-8")
        .End();
    cl::MemoryStream stream(file.bytes);
    TXWSPSS spss;
    spss.ReadSAVDefsFromStream(stream, nullptr);
    // The dictionary came from a stream, so the data file's name is set by hand. The syntax builds
    // the .dat name in its file handle from it.
    spss.FSAVFileName = U(TempPath("towns.sav"));
    const std::string out = TempPath("towns.txt");
    SaveSAV2TXT(spss, U(out), nullptr);
    const std::string text = testing_support::ReadFileBytes(out);
    EXPECT_TRUE(text.starts_with("\xEF\xBB\xBF"
                                 "ID\t"))
        << text;
    EXPECT_NE(text.find("MISTO\t1\t1\t1\t\tList_1\t\xD0\x9C\xD1\x96\xD1\x81\xD1\x82\xD0\xBE\r\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("List_1\t1\t\xD0\x9A\xD0\xB8\xD1\x97\xD0\xB2\r\n"), std::string::npos) << text;
    const std::string syntax = TempPath("towns.sps");
    SaveSAV2SPS(spss, U(syntax), u".sps", false);
    // The encoding must be named even in the short syntax without labels, since the file handle is
    // written there too.
    EXPECT_NE(testing_support::ReadFileBytes(syntax).find("/lrecl=1 /encoding='UTF-8'.\r\n"), std::string::npos);
}

// A UTF-8 file's syntax is UTF-8, marked by its byte-order mark, whatever the
// system code page: its names and labels whole, never "?". Its file handle
// names the code page the ASCII export writes the strings in: the system's
// where that spells them all (Polish on a Polish system), else UTF-8.
TEST(VariableListExportTest, TheSyntaxOfAUtf8FileIsUtf8AndNamesTheExportsCodePage) {
    const struct {
        int system;
        std::string value;
        const char* encoding;
    } cases[] = {
        {1250, "\xC5\xBC\xC3\xB3\xC5\x82w", "windows-1250"}, // żółw
        {1252, "\xC5\xBC\xC3\xB3\xC5\x82w", "UTF-8"},
        {1252, "\xD0\x9A\xD0\xB8\xD1\x97\xD0\xB2", "UTF-8"}, // Київ
        {1252, "abc", "windows-1252"},
    };
    // The letters E and e are spelt as \x45 and \x65, because a plain one would be taken as a
    // further digit of the escape before it.
    const std::string name = "P\xC5\x81\x45\xC4\x86"; // PŁEĆ
    const std::string label = "P\xC5\x82\x65\xC4\x87 respondenta"; // Płeć respondenta
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.system) + " " + c.value);
        const SystemCodePageGuard system(c.system);
        SavBuilder file;
        // One case of two variables: a number in 1 column and a string of 8. That makes the record
        // length 1 + 8 = 9 and puts ODP at columns 2-9, as the expected syntax says.
        file.Header(1, 0, 2)
            .Variable(0, "PLEC", 1, 0, label)
            .Variable(8, "ODP", 8, 0, "Odpowied\xC5\xBA")
            .Extension(13, "PLEC=p\xC5\x82\x65\xC4\x87")
            .Extension(20, "UTF-8")
            .End()
            .Double(1)
            .Text(c.value, 8);
        const std::string sav = TempPath("plec.sav");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is read. A real file is needed because the encoding depends on the
        // data: with system code page 1252 the dictionary is the same in each case, and just the
        // string value turns windows-1252 into UTF-8.
        std::ofstream(sav, std::ios::binary) << file.bytes;
        TXWSPSS spss;
        spss.ReadSAVDefsFromFile(U(sav), nullptr);
        SaveSAV2SPS(spss, u"", u".sps", true);
        const std::string dat = cl::Utf8Encode(cl::ChangeFileExt(U(sav), u".dat"));
        // The byte-order mark is expected in each case, even where the handle names a Windows code
        // page: that encoding describes the .dat file, not the syntax itself. PLEC is replaced by
        // its long name in capitals.
        EXPECT_EQ(testing_support::ReadFileBytes(TempPath("plec.sps")),
                  "\xEF\xBB\xBF" +
                      ("FILE HANDLE fileX /name='" + dat + "' /lrecl=9 /encoding='" + c.encoding +
                       "'.\r\nDATA LIST FILE=fileX /" + name + " 1\r\nODP 2-9 (A)\r\n.\r\n" + "VARIABLE LABELS\r\n " +
                       name + " '" + label + "'\r\n ODP 'Odpowied\xC5\xBA'\r\n.\r\nEXE.\r\n"));
        spss.Clear();
    }
}

TEST(VariableListExportTest, AFailedExportLeavesTheOldFile) {
    auto spss = SmallDictionary(U(TempPath("survey.sav")));
    const std::string out = TempPath("keep.txt");
    std::ofstream(out) << "old";
    TXWProgress progress;
    progress.OnPosSet = [](TXWProgress&, int pos, const cl::ustring&) {
        // With the seven steps of this dictionary, 14, 29 and 43 pass and 57 throws, so the export
        // is broken off in the middle of its work.
        if (pos > 50) throw cl::Exception(u"interrupted");
    };
    EXPECT_THROW(SaveSAV2TXT(*spss, U(out), &progress), cl::Exception);
    // The old content can survive just if the target is left alone until the new text is complete.
    EXPECT_EQ(testing_support::ReadFileBytes(out), "old");
}

#ifndef _WIN32
// Reads the workbook with xlrd; the text described in read_workbook.py.
std::string ReadBack(const std::string& book) {
    const std::string out = book + ".read.txt";
    // Both paths are put in single quotes for the shell, so the workbook's path must not contain
    // one itself.
    const std::string command =
        "/usr/bin/python3 '" ZYR_EXPORT_TEST_DIR "/read_workbook.py' '" + book + "' '" + out + "'";
    // A failed run returns a text that matches no expected content, so the comparison fails and
    // shows the cause.
    if (std::system(command.c_str()) != 0) return "xlrd failed";
    return testing_support::ReadFileBytes(out);
}

TEST(WorkbookFallbackTest, ReadsBackAsTheSameTwoSheets) {
    auto spss = SmallDictionary(U(TempPath("survey.sav")));
    const std::string book = TempPath("list.xls");
    SaveSAV2XLS(*spss, U(book), nullptr);
    // A # marks a cell that holds a number: positions and sizes on the first sheet are numbers,
    // while the values on the second are texts, as its "text TTT" line confirms. In the align line
    // a c stands for a centred column, here B to F and then B.
    EXPECT_EQ(ReadBack(book), "sheet SPS frozen=1 split=1\n"
                              "ID\tBeg\tEnd\tSize\t(A)\tValues\tDescription\n"
                              "ID\t#1\t#4\t#4\t\t\tRespondent\n"
                              "Q1\t#5\t#6\t#2\t\tList_2\tSatisfaction\n"
                              "S1\t#7\t#7\t#1\t\tList_1\t\n"
                              "NAME\t#8\t#10\t#3\t(A)\t\tName\n"
                              "W\t#11\t#15\t#5\t\t\tWeight\n"
                              "align -ccccc-\n"
                              "text -------\n"
                              "sheet VALUE_LISTS frozen=1 split=1\n"
                              "ID\tValue\tLabel\n"
                              "List_1\t1\tYes\n"
                              "\t2\tNo\n"
                              "List_2\t1\tBad\n"
                              "\t2.5\tMiddle\n"
                              "\t3\tGood\n"
                              "align -c-\n"
                              "text TTT\n");
}

// Splits at line feeds and drops whatever follows the last one. A text that ends in a line feed
// therefore gives no empty extra line, and "xlrd failed", which has none, gives no lines at all.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(text.substr(at, end - at));
    return lines;
}

TEST(WorkbookFallbackTest, RealDataFilesReadBackWithTheirNamesAndLabels) {
    for (const char* fixture : {"sample.sav", "hebrews.sav", "tegulu.sav"}) {
        TXWSPSS spss;
        spss.ReadSAVDefsFromFile(U(testing_support::SavFixturePath(fixture)), nullptr);
        const std::string book = TempPath("real.xls");
        SaveSAV2XLS(spss, U(book), nullptr);
        const std::vector<std::string> lines = Lines(ReadBack(book));
        // Two lines come before the variables, the sheet line and the header. The last row read
        // below is at index Count + 1, so the number of lines must be greater than that; the
        // ASSERT stops the test before an index runs past the end.
        ASSERT_GT(lines.size(), static_cast<std::size_t>(spss.VarList()->Count() + 1)) << fixture;
        EXPECT_EQ(lines[0], "sheet SPS frozen=1 split=1");
        for (int i = 0; i < spss.VarList()->Count(); ++i) {
            const TXWSPSSVar& var = *spss.VarList()->VarAt(i);
            const std::string& row = lines[static_cast<std::size_t>(i) + 2];
            // The name is the text before the first tab and the description the text after the
            // last one, so the cells between them do not matter here.
            EXPECT_EQ(row.substr(0, row.find('\t')), cl::Utf8Encode(var.ID())) << fixture;
            EXPECT_EQ(row.substr(row.rfind('\t') + 1), cl::Utf8Encode(var.Desc())) << fixture;
        }
    }
}

TEST(WorkbookFallbackTest, LongTextsReadBack) {
    // Many and long strings: the shared string table runs over several records.
    BiffWorkbookWriter workbook;
    // With the final true the digits in column A read back as texts, without the # of a number.
    BiffWorkbookWriter::Sheet sheet{u"LONG", {u"A", u"B"}, {}, {}, true};
    std::string expected = "sheet LONG frozen=1 split=1\nA\tB\n";
    for (int i = 0; i < 400; ++i) {
        // Lengths run from 30 to 229 letters plus the number, over 50,000 characters in all, while
        // one BIFF record holds at most 8,224 bytes. Letter, length and number change with i, so a
        // string that is damaged at a record's edge or lands in the wrong row shows up.
        const std::string label =
            std::string(static_cast<std::size_t>(30 + i % 200), static_cast<char>('a' + i % 26)) + std::to_string(i);
        sheet.Rows.push_back({U(std::to_string(i)), U(label)});
        expected += std::to_string(i) + "\t" + label + "\n";
    }
    expected += "align --\ntext TT\n";
    workbook.AddSheet(std::move(sheet));
    const std::string longBook = TempPath("long.xls");
    workbook.SaveToFile(U(longBook));
    EXPECT_EQ(ReadBack(longBook), expected);
}

// A cell holds at most 32,767 characters: longer texts are cut there, never
// between the halves of a surrogate pair, and the workbook stays readable.
TEST(WorkbookFallbackTest, TextsBeyondACellsLimitAreCut) {
    BiffWorkbookWriter workbook;
    BiffWorkbookWriter::Sheet sheet{u"CUT", {u"A", u"B"}, {}, {}, true};
    // 65,536 is also the first length that no longer fits in 16 bits, where it would wrap to 0.
    sheet.Rows.push_back({u"1", cl::ustring(65536, u'x')});
    // 32,766 letters and a pair make 32,768 units. A cut at 32,767 would leave half of the pair,
    // so the whole pair goes and 32,766 letters remain.
    sheet.Rows.push_back({u"2", cl::Concat({cl::ustring(32766, u'y'), u"\U0001F600"})});
    // Exactly at the limit, so nothing is cut.
    sheet.Rows.push_back({u"3", cl::ustring(32767, u'z')});
    workbook.AddSheet(std::move(sheet));
    const std::string book = TempPath("cut.xls");
    workbook.SaveToFile(U(book));
    const std::string expected = std::string("sheet CUT frozen=1 split=1\nA\tB\n1\t")
                                     .append(32767, 'x')
                                     .append("\n2\t")
                                     .append(32766, 'y')
                                     .append("\n3\t")
                                     .append(32767, 'z')
                                     .append("\nalign --\ntext TT\n");
    EXPECT_EQ(ReadBack(book), expected);
}
#endif

// What zyr-bench "txt X.sav X.sav" and "xls X.sav X.sav" did: the exports are
// refused by the writer itself while the data file is open, under any spelling.
TEST(VariableListExportTest, NoExportIsWrittenOverTheOpenDataFile) {
    const std::string sav = TempPath("self.sav");
    // Works on a copy, so that an export which did go through would not destroy the fixture.
    const std::string bytes = testing_support::ReadFileBytes(testing_support::SavFixturePath("sample.sav"));
    std::ofstream(sav, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    TXWSPSS spss;
    spss.ReadSAVDefsFromFile(U(sav), nullptr);
    // The extra /./ names the same file with a different text, so comparing the two paths letter
    // by letter would not be enough to refuse it.
    const std::string spelt = testing_support::TempDir() + "/./self.sav";
    for (const std::string& target : {sav, spelt}) {
        EXPECT_THROW(SaveSAV2TXT(spss, U(target), nullptr), cl::Exception) << target;
        EXPECT_THROW(SaveSAV2XLS(spss, U(target), nullptr, nullptr), cl::Exception) << target;
        EXPECT_THROW(spss.SaveSAV2DAT(U(target), u".dat", nullptr), cl::Exception) << target;
    }
    // After six refused exports, three for each spelling, the data file must still hold the same
    // bytes.
    EXPECT_EQ(testing_support::ReadFileBytes(sav), bytes);
}

// TAB, CR and LF inside a label would break the table's columns and rows.
TEST(VariableListExportTest, ControlCharactersInTextsBecomeBlanks) {
    auto spss = std::make_unique<TXWSPSS>();
    auto labels = std::make_unique<TXWSPSSValList>();
    labels->Add(std::make_unique<TXWSPSSVal>(1, u"one\ttwo\r\nthree"));
    TXWSPSSValList* list = labels.get();
    spss->ValColl()->Add(std::move(labels));
    auto var = std::make_unique<TXWSPSSVar>();
    var->SetIDAsRead(u"P1");
    var->SetPos(1);
    var->FSizeLong = 1;
    var->SetValList(list);
    var->SetDesc(u"first\nsecond\tthird\r");
    spss->VarList()->Add(std::move(var));
    const std::string out = TempPath("blanks.txt");
    SaveSAV2TXT(*spss, U(out), nullptr);
    // Each control character becomes one blank and nothing is trimmed: CR and LF together leave
    // two blanks in the value label, and the CR that ends the description leaves a blank at its
    // end.
    EXPECT_EQ(testing_support::ReadFileBytes(out), "ID\tBeg\tEnd\tSize\t(A)\tValues\tDescription\r\n"
                                                   "P1\t1\t1\t1\t\tList_1\tfirst second third \r\n"
                                                   "\r\n"
                                                   "ID\tValue\tLabel\r\n"
                                                   "List_1\t1\tone two  three\r\n");
}

// The workbook's refusals of what its format cannot hold are told in the
// user's language.
TEST(BiffWorkbookWriterTest, RefusalsOfTooMuchAreToldInTheCurrentLanguage) {
    struct Case {
        TXWLangSet lang;
        const char16_t* sheet;
        const char16_t* book;
    };
    const Case cases[] = {
        {ls_PL, u"Arkusz \"SPS\" jest za duży", u"Skoroszyt jest za duży"},
        {ls_EN, u"The sheet \"SPS\" is too large", u"The workbook is too large"},
    };
    // Runs the action and returns the message of its exception, because the wording is checked and
    // not just the throw. If nothing is thrown, the text returned instead equals no expected
    // message and the comparison fails.
    const auto messageOf = [](const auto& action) {
        try {
            action();
        } catch (const cl::Exception& e) {
            return e.Message();
        }
        return cl::ustring(u"(nothing refused)");
    };
    for (const Case& c : cases) {
        CurrentLang = c.lang;
        BiffWorkbookWriter workbook;
        // One row past the last row a sheet can hold, under its header.
        workbook.AddSheet({u"SPS", {u"A"}, std::vector<std::vector<cl::ustring>>(65536, {u"1"}), {}, false});
        // The refusal must come while the stream is built: AddSheet stands outside messageOf, so
        // an exception from it would fail the test. For the second text, 8 MiB are 16,384 sectors
        // of 512 bytes. One allocation sector covers 128 of them, so 128 allocation sectors would
        // be needed, and a compound file's header has room for 109.
        EXPECT_EQ(messageOf([&] { workbook.BuildWorkbookStream(); }), c.sheet);
        // More sectors than the document's header can list.
        EXPECT_EQ(messageOf([] { CompoundFileWriter::Build(u"Workbook", cl::astring(8u << 20, 'x')); }), c.book);
    }
    CurrentLang = ls_EN;
}

TEST(BiffWorkbookWriterTest, TheStringIndexPointsAtItsStrings) {
    BiffWorkbookWriter workbook;
    BiffWorkbookWriter::Sheet sheet{u"S", {u"A", u"B"}, {}, {}, true};
    // The strings in the order in which the writer is expected to number them: the headers, then
    // each row from left to right. No text occurs twice, so a string's place in this vector is its
    // number in the shared table, 3,002 strings in all.
    std::vector<cl::ustring> unique{u"A", u"B"};
    for (int i = 0; i < 1500; ++i) {
        const cl::ustring label(static_cast<std::size_t>(20 + i % 90), static_cast<char16_t>(u'a' + i % 26));
        sheet.Rows.push_back({U(testing_support::Numbered("k", i)), label + U(std::to_string(i))});
        unique.push_back(sheet.Rows.back()[0]);
        unique.push_back(sheet.Rows.back()[1]);
    }
    workbook.AddSheet(std::move(sheet));
    const std::string stream = workbook.BuildWorkbookStream();
    // Numbers in the stream are little-endian. The casts to unsigned char keep bytes above 7F from
    // turning negative before they are joined.
    auto u16 = [&stream](std::size_t at) {
        return static_cast<unsigned>(static_cast<unsigned char>(stream[at]) | static_cast<unsigned char>(stream[at + 1])
                                                                                  << 8);
    };
    auto u32 = [&](std::size_t at) { return u16(at) | u16(at + 2) << 16; };
    // The loop walks from record to record: a 2-byte id, a 2-byte length, then the data, so the
    // next record begins 4 + length bytes further on. It stops at the string index, id 00FF, or at
    // the end of the stream, which the ASSERT then reports.
    std::size_t at = 0;
    while (at + 4 <= stream.size() && u16(at) != 0x00FF) at += 4 + u16(at + 2);
    ASSERT_LT(at + 4, stream.size()) << "no string index";
    const std::size_t size = u16(at + 2);
    const unsigned perBucket = u16(at + 4);
    // The index holds the number of strings per bucket in 2 bytes and then 8 bytes for each
    // bucket. The bucket count must be the number of strings divided by the bucket size, rounded
    // up so that a last, partly filled bucket counts too.
    ASSERT_EQ((size - 2) / 8, (unique.size() + perBucket - 1) / perBucket);
    for (std::size_t k = 0; k * 8 + 2 < size; ++k) {
        // The entries begin 6 bytes into the record, after its 4-byte head and the bucket size.
        // The first field is the string's offset in the whole stream, the second its distance from
        // the start of the record that holds it. Their difference is therefore where that record
        // begins, and the id found there must be the string table's or that of a continuation.
        const std::size_t ib = u32(at + 6 + k * 8);
        const std::size_t cbOffset = u16(at + 10 + k * 8);
        const unsigned recordId = u16(ib - cbOffset);
        EXPECT_TRUE(recordId == 0x00FC || recordId == 0x003C) << k;
        // Bucket k begins with string k * perBucket. At its offset stand the length in characters,
        // 2 bytes, and then a flag byte, where 01 means 16-bit characters. A wrong offset would
        // hardly match both.
        EXPECT_EQ(u16(ib), unique[k * perBucket].size()) << k;
        EXPECT_EQ(stream[ib + 2], '\x01') << k;
    }
}

// Excel's automation server as a recording fake: every call lands in one log,
// each object named by the path that reached it.
class RecordingObject : public AutomationObject, public std::enable_shared_from_this<RecordingObject> {
public:
    // The log is held by reference, so the objects reached from one host write to the same list in
    // the order of the calls. The host that owns the log must outlive them.
    RecordingObject(std::vector<std::string>& log, std::string path, std::string failOn)
        : log_(log), path_(std::move(path)), failOn_(std::move(failOn)) {}

    // The child's path is the parent's path with the name and arguments added, as in
    // Excel.Workbooks.Add(-4167). SheetsInNewWorkbook is the one property that gives a number: 3
    // differs from the 1 the export sets, so the log shows whether the old value is restored.
    AutomationValue Get(const cl::ustring& name, const AutomationArgs& args) override {
        const std::string child = path_ + "." + cl::Utf8Encode(name) + ArgsText(args);
        log_.push_back("get " + child);
        if (name == u"SheetsInNewWorkbook") return 3;
        return std::make_shared<RecordingObject>(log_, child, failOn_);
    }
    void Put(const cl::ustring& name, const AutomationValue& value, const AutomationArgs& args) override {
        log_.push_back("put " + path_ + "." + cl::Utf8Encode(name) + ArgsText(args) + " = " + ValueText(value));
    }
    AutomationValue Call(const cl::ustring& name, const AutomationArgs& args) override {
        // Logged before the possible failure, so that a refused call still appears in the log.
        log_.push_back("call " + path_ + "." + cl::Utf8Encode(name) + ArgsText(args));
        if (cl::Utf8Encode(name) == failOn_) throw cl::EOleError(u"refused", -1);
        // SaveAs is the one call with an effect on disk: it writes a small file at the path in its
        // first argument, so the export has something to put in the target's place. That argument
        // must be a string, otherwise std::get throws.
        if (name == u"SaveAs")
            std::ofstream(cl::Utf8Encode(std::get<cl::ustring>(args[0])), std::ios::binary) << "BOOK";
        return {};
    }

    // Texts are quoted so that they differ from numbers, and an object is shown by its path, which
    // lets the log name the sheet passed to Worksheets.Add. The static_cast relies on the objects
    // handed out by this fake being RecordingObjects too.
    static std::string ValueText(const AutomationValue& value) {
        if (std::holds_alternative<AutomationMissing>(value)) return "<missing>";
        if (const bool* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
        if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
        if (const cl::ustring* s = std::get_if<cl::ustring>(&value)) return "'" + cl::Utf8Encode(*s) + "'";
        if (const auto* o = std::get_if<std::shared_ptr<AutomationObject>>(&value)) {
            return static_cast<RecordingObject*>(o->get())->path_;
        }
        return "<empty>";
    }
    static std::string ArgsText(const AutomationArgs& args) {
        if (args.empty()) return "";
        std::string text = "(";
        for (std::size_t i = 0; i < args.size(); ++i) text += (i > 0 ? ", " : "") + ValueText(args[i]);
        return text + ")";
    }

private:
    std::vector<std::string>& log_;
    std::string path_;
    std::string failOn_;
};

// Hands out the fake Excel and logs the clipboard calls in the same list as the object calls. The
// test can thus check that the text is on the clipboard before PasteSpecial and is cleared after
// it.
class RecordingExcelHost : public ExcelAutomationHost {
public:
    explicit RecordingExcelHost(std::string failOn = "") : failOn_(std::move(failOn)) {}
    std::shared_ptr<AutomationObject> StartExcel() override {
        log.push_back("start");
        return std::make_shared<RecordingObject>(log, "Excel", failOn_);
    }
    void SetClipboardText(const cl::ustring& text) override { log.push_back("clipboard " + cl::Utf8Encode(text)); }
    void ClearClipboard() override { log.push_back("clipboard cleared"); }

    std::vector<std::string> log;

private:
    std::string failOn_;
};

TEST(WorkbookAutomationTest, DrivesExcelWithTheCallsInOrder) {
    auto spss = SmallDictionary(U(TempPath("survey.sav")));
    const std::string book = TempPath("excel.xls");
    RecordingExcelHost excel;
    SaveSAV2XLS(*spss, U(book), nullptr, &excel);
    // The workbook is first saved beside the target under this name, so the target is not touched
    // until Excel has written the whole file.
    const std::string temp = book + ".~xls";
    const std::string first = "Excel.Workbooks.Add(-4167).Worksheets(1)";
    // The second sheet is placed after the first: the Before argument is left out and After is the
    // first sheet's object.
    const std::string second = "Excel.Workbooks.Add(-4167).Worksheets.Add(<missing>, " + first + ")";
    const std::string half = cl::CurrentFormatSettings().DecimalSeparator == u',' ? "2,5" : "2.5";
    // The order carries several rules. The old sheet count is read before it is overwritten and is
    // put back before Quit. Column format '@' comes before the paste on the second sheet, as it
    // makes Excel keep the pasted values as texts. A2 is selected before the panes are frozen, so
    // that row 1 stays in view, and the second sheet is activated first, because freezing acts on
    // the active window. Saving happens while alerts are still off.
    const std::vector<std::string> expected = {
        "start",
        "get Excel.SheetsInNewWorkbook",
        "put Excel.ScreenUpdating = false",
        "put Excel.DisplayAlerts = false",
        "put Excel.SheetsInNewWorkbook = 1",
        "get Excel.Workbooks",
        "get Excel.Workbooks.Add(-4167)",
        "get Excel.Workbooks.Add(-4167).Worksheets(1)",
        "put " + first + ".Name = 'SPS'",
        "get " + first + ".Rows(1)",
        "put " + first + ".Rows(1).HorizontalAlignment = -4108",
        "get " + first + ".Range('A1')",
        "put " + first + ".Range('A1').Value = 'ID'",
        "get " + first + ".Range('B1')",
        "put " + first + ".Range('B1').Value = 'Beg'",
        "get " + first + ".Range('C1')",
        "put " + first + ".Range('C1').Value = 'End'",
        "get " + first + ".Range('D1')",
        "put " + first + ".Range('D1').Value = 'Size'",
        "get " + first + ".Range('E1')",
        "put " + first + ".Range('E1').Value = '(A)'",
        "get " + first + ".Range('F1')",
        "put " + first + ".Range('F1').Value = 'Values'",
        "get " + first + ".Range('G1')",
        "put " + first + ".Range('G1').Value = 'Description'",
        "clipboard ID\t1\t4\t4\t\t\tRespondent\r\nQ1\t5\t6\t2\t\tList_2\tSatisfaction\r\nS1\t7\t7\t1\t\tList_1\t\r\n"
        "NAME\t8\t10\t3\t(A)\t\tName\r\nW\t11\t15\t5\t\t\tWeight\r\n",
        "get " + first + ".Range('A2')",
        "call " + first + ".Range('A2').PasteSpecial(-4104, -4142)",
        "clipboard cleared",
        "get " + first + ".Columns('A:G')",
        "get " + first + ".Columns('A:G').EntireColumn",
        "call " + first + ".Columns('A:G').EntireColumn.AutoFit",
        "get " + first + ".Columns('B:F')",
        "put " + first + ".Columns('B:F').HorizontalAlignment = -4108",
        "get " + first + ".Range('A2')",
        "call " + first + ".Range('A2').Select",
        "get Excel.ActiveWindow",
        "put Excel.ActiveWindow.FreezePanes = true",
        "get Excel.Workbooks.Add(-4167).Worksheets",
        "get " + second,
        "put " + second + ".Name = 'VALUE_LISTS'",
        "call " + second + ".Activate",
        "get " + second + ".Rows(1)",
        "put " + second + ".Rows(1).HorizontalAlignment = -4108",
        "get " + second + ".Range('A1')",
        "put " + second + ".Range('A1').Value = 'ID'",
        "get " + second + ".Range('B1')",
        "put " + second + ".Range('B1').Value = 'Value'",
        "get " + second + ".Range('C1')",
        "put " + second + ".Range('C1').Value = 'Label'",
        "get " + second + ".Columns('A:C')",
        "put " + second + ".Columns('A:C').NumberFormat = '@'",
        "clipboard List_1\t1\tYes\r\n\t2\tNo\r\nList_2\t1\tBad\r\n\t" + half + "\tMiddle\r\n\t3\tGood\r\n",
        "get " + second + ".Range('A2')",
        "call " + second + ".Range('A2').PasteSpecial(-4104, -4142)",
        "clipboard cleared",
        "get " + second + ".Columns('A:C')",
        "get " + second + ".Columns('A:C').EntireColumn",
        "call " + second + ".Columns('A:C').EntireColumn.AutoFit",
        "get " + second + ".Columns('B')",
        "put " + second + ".Columns('B').HorizontalAlignment = -4108",
        "get " + second + ".Range('A2')",
        "call " + second + ".Range('A2').Select",
        "get Excel.ActiveWindow",
        "put Excel.ActiveWindow.FreezePanes = true",
        "call " + first + ".Activate",
        "call Excel.Workbooks.Add(-4167).SaveAs('" + temp + "', -4143, '', '', false, false, 1, 2, false)",
        "put Excel.ScreenUpdating = true",
        "put Excel.DisplayAlerts = true",
        "put Excel.SheetsInNewWorkbook = 3",
        "call Excel.Quit",
    };
    EXPECT_EQ(excel.log, expected);
    // The target must hold what SaveAs wrote under the temporary name, and no temporary file may
    // be left behind.
    EXPECT_EQ(testing_support::ReadFileBytes(book), "BOOK");
    EXPECT_FALSE(cl::FileExists(U(temp)));
}

TEST(WorkbookAutomationTest, AFailingStepRestoresExcelQuitsAndKeepsTheOldFile) {
    auto spss = SmallDictionary(U(TempPath("survey.sav")));
    const std::string book = TempPath("excel_fail.xls");
    std::ofstream(book) << "old";
    // The first paste is refused, when the settings are already changed and Excel is running but
    // nothing has been saved yet.
    RecordingExcelHost excel("PasteSpecial");
    EXPECT_THROW(SaveSAV2XLS(*spss, U(book), nullptr, &excel), cl::EOleError);
    // The last four calls must be the same as after a successful export: both switches on again,
    // the sheet count back at the 3 read at the start, then Quit. The exception must still reach
    // the caller.
    const std::vector<std::string> tail(excel.log.end() - 4, excel.log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"put Excel.ScreenUpdating = true", "put Excel.DisplayAlerts = true",
                                              "put Excel.SheetsInNewWorkbook = 3", "call Excel.Quit"}));
    EXPECT_EQ(testing_support::ReadFileBytes(book), "old");
}

} // namespace
