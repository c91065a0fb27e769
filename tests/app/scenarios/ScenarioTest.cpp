// The program's main window driven by scripts: each test runs
// zyr_scenario.exe on one script of this folder, in a folder of its own
// holding copies of the fixtures, and reads the log it wrote, one JSON object
// a line, and the files the run left.
#include "tests/app/fixtures/EditedSurvey.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

std::wstring Wide(const std::string& text) {
    return testing_support::WidePath(text);
}

// The built runner as Wine sees it.
std::wstring RunnerPath() {
    return testing_support::WidePath(testing_support::PlatformPathOf(ZYR_SCENARIO_PATH));
}

std::string Fixture(const std::string& name) {
    return testing_support::ReadFileBytes(testing_support::SourcePath("tests/app/fixtures/" + name));
}

// --- reading the log's JSON, as far as the tests need it

// The end of the JSON value that starts at `at`.
std::size_t ValueEnd(const std::string& json, std::size_t at) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = at; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            if (!inString && depth == 0) return i + 1;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '{' || c == '[')
            ++depth;
        else if (c == '}' || c == ']') {
            if (--depth == 0) return i + 1;
            if (depth < 0) return i;
        } else if (c == ',' && depth == 0)
            return i;
    }
    return json.size();
}

// The value of the first member of that name, as written (strings keep
// their quotes and escapes); empty when there is none.
std::string Raw(const std::string& json, const std::string& key) {
    const std::string pattern = "\"" + key + "\":";
    const std::size_t at = json.find(pattern);
    if (at == std::string::npos) return {};
    const std::size_t start = at + pattern.size();
    return json.substr(start, ValueEnd(json, start) - start);
}

// A string value's text, unescaped.
std::string Unquote(const std::string& raw) {
    std::string text;
    for (std::size_t i = 1; i + 1 < raw.size(); ++i) {
        if (raw[i] != '\\') {
            text += raw[i];
            continue;
        }
        const char c = raw[++i];
        text += c == 'r' ? '\r' : c == 'n' ? '\n' : c == 't' ? '\t' : c;
    }
    return text;
}

// A string member's text.
std::string Text(const std::string& json, const std::string& key) {
    return Unquote(Raw(json, key));
}

// The elements of an array value.
std::vector<std::string> Elements(const std::string& array) {
    std::vector<std::string> items;
    for (std::size_t i = 1; i < array.size() && array[i] != ']';) {
        const std::size_t end = ValueEnd(array, i);
        items.push_back(array.substr(i, end - i));
        i = end + (end < array.size() && array[end] == ',' ? 1 : 0);
    }
    return items;
}

// The object of one named component in a dump.
std::string Component(const std::string& dump, const std::string& name) {
    const std::size_t at = dump.find("{\"name\":\"" + name + "\",\"class\"");
    if (at == std::string::npos) return {};
    return dump.substr(at, ValueEnd(dump, at) - at);
}

// The text of a tree row's visible column.
std::string Cell(const std::string& row, std::size_t column) {
    const auto texts = Elements(Raw(row, "texts"));
    return column < texts.size() ? Unquote(texts[column]) : std::string("<none>");
}

// The rows of a tree in a dump.
std::vector<std::string> Rows(const std::string& dump, const std::string& tree) {
    const std::size_t at = dump.find("{\"name\":\"" + tree + "\",\"columns\"");
    if (at == std::string::npos) return {};
    return Elements(Raw(dump.substr(at, ValueEnd(dump, at) - at), "rows"));
}

// --- running a scenario

struct ScenarioRun {
    DWORD exitCode = 0;
    bool watchedFileSeen = false; // while the runner ran
    std::string folder;
    std::vector<std::string> lines;

    // Whether the script ran to its end (exit code 0) after writing `count`
    // dumps; when not, the failure shows the log.
    testing::AssertionResult EndedWithDumps(std::size_t count) const {
        if (exitCode != 0) return testing::AssertionFailure() << "exit code " << exitCode << "\n" << Log();
        if (const std::size_t written = Dumps().size(); written != count)
            return testing::AssertionFailure() << written << " dumps, not " << count << "\n" << Log();
        return testing::AssertionSuccess();
    }
    std::vector<std::string> Dumps() const {
        std::vector<std::string> dumps;
        for (const std::string& line : lines)
            if (line.starts_with("{\"windows\"")) dumps.push_back(line);
        return dumps;
    }
    // The texts of the boxes shown, of one kind, in order.
    std::vector<std::string> Dialogs(const std::string& kind) const {
        std::vector<std::string> texts;
        for (const std::string& line : lines)
            if (line.starts_with("{\"dialog\":\"" + kind + "\"")) texts.push_back(Text(line, "text"));
        return texts;
    }
    bool Has(const std::string& line) const {
        for (const std::string& l : lines)
            if (l == line) return true;
        return false;
    }
    std::string File(const std::string& name) const { return testing_support::ReadFileBytes(folder + "\\" + name); }
    bool Exists(const std::string& name) const {
        return ::GetFileAttributesA((folder + "\\" + name).c_str()) != INVALID_FILE_ATTRIBUTES;
    }
    std::string Log() const {
        std::string all;
        for (const std::string& line : lines) all += line.substr(0, 400) + '\n';
        return all;
    }
};

// The real data files of tests/fixtures/sav, in the order real_files_1.txt
// and real_files_2.txt open them, with their variable counts; none for the
// one the program refuses.
const struct {
    const char* name;
    int variables; // -1: refused
} kRealFiles[] = {
    {"sample.sav", 7},       {"sample_missing.sav", 7},   {"sample_large.sav", 7},     {"hebrews.sav", 1},
    {"tegulu.sav", 2},       {"test_width.sav", 4},       {"ordered_category.sav", 1}, {"missing_char.sav", 1},
    {"missing_test.sav", 1}, {"simple_alltypes.sav", 12}, {"sample.zsav", -1},
};

// survey.sav with the first variable's label longer by two units, as an
// edit in another program leaves it: every case moves on in the file.
std::string EditedSurveyBytes() {
    return appfixtures::EditedSurvey(Fixture("survey.sav"));
}

// Runs the script in a fresh folder holding the data files (survey.sav, a
// copy as second.sav, edited.sav, corrupt.sav, corrupt.zyr, wide.sav, the
// real files in sav\) and the given settings file;
// notes whether the watched file of that folder showed while the runner ran.
ScenarioRun RunScenarioIn(const std::string& folder, const std::string& script, const std::string& watched = {});

// A fresh folder holding the data files, and the settings file when given.
std::string ScenarioFolder(const std::string& settings = {}) {
    static int runs = 0;
    const std::string folder = testing_support::TempDir() + "\\run" + std::to_string(++runs);
    ::CreateDirectoryA(folder.c_str(), nullptr);
    const auto put = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(folder + "\\" + name, std::ios::binary) << bytes;
    };
    put("survey.sav", Fixture("survey.sav"));
    put("second.sav", Fixture("survey.sav"));
    put("edited.sav", EditedSurveyBytes());
    put("corrupt.sav", Fixture("corrupt.sav"));
    put("wide.sav", Fixture("wide.sav"));
    put("corrupt.zyr", "not a project file");
    ::CreateDirectoryA((folder + "\\sav").c_str(), nullptr);
    for (const auto& real : kRealFiles)
        put("sav\\" + std::string(real.name),
            testing_support::ReadFileBytes(testing_support::SavFixturePath(real.name)));
    if (!settings.empty()) put("Zyr.ini", settings);
    return folder;
}

ScenarioRun RunScenario(const std::string& script, const std::string& settings = {}, const std::string& watched = {}) {
    return RunScenarioIn(ScenarioFolder(settings), script, watched);
}

// Starts the runner on the script in the folder, its log under that name;
// false, the failure noted, when it cannot start.
bool StartRunner(const std::string& folder, const std::string& script, const std::string& logName,
                 PROCESS_INFORMATION& process) {
    const std::string log = folder + "\\" + logName;
    std::wstring commandLine = L"\"" + RunnerPath() + L"\" \"" +
                               Wide(testing_support::SourcePath("tests/app/scenarios/" + script)) + L"\" \"" +
                               Wide(log) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    process = PROCESS_INFORMATION{};
    // Under load Wine now and then refuses a new process with an internal error
    // that a second try, after a pause, does not meet; nothing shows when it may.
    bool started = false;
    DWORD error = 0;
    for (int attempt = 0; attempt < 3 && !started; ++attempt) {
        if (attempt > 0) ::Sleep(500);
        started = ::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                                   &process) != FALSE;
        if (!started) error = ::GetLastError();
    }
    if (!started) ADD_FAILURE() << "cannot start the runner: " << error;
    return started;
}

// Runs the script in a folder made ready by the caller.
ScenarioRun RunScenarioIn(const std::string& folder, const std::string& script, const std::string& watched) {
    ScenarioRun run;
    run.folder = folder;
    const std::string log = run.folder + "\\scenario.log";
    PROCESS_INFORMATION process{};
    if (!StartRunner(folder, script, "scenario.log", process)) return run;
    const ULONGLONG deadline = ::GetTickCount64() + 60000;
    while (::WaitForSingleObject(process.hProcess, 20) == WAIT_TIMEOUT) {
        // Once the watched file is seen, NAME.seen beside it says so: a script
        // that must keep the file until then awaits ${DIR}\NAME.seen.
        if (!watched.empty() && !run.watchedFileSeen && run.Exists(watched)) {
            run.watchedFileSeen = true;
            std::ofstream(run.folder + "\\" + watched + ".seen").put('\n');
        }
        if (::GetTickCount64() > deadline) {
            ADD_FAILURE() << script << " did not end";
            ::TerminateProcess(process.hProcess, 99);
            break;
        }
    }
    ::GetExitCodeProcess(process.hProcess, &run.exitCode);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    std::ifstream in(log, std::ios::binary);
    for (std::string line; std::getline(in, line);) run.lines.push_back(line);
    return run;
}

// The ID column's texts of the rows, each after its level ("0 Q1", "1 Q1").
std::vector<std::string> Outline(const std::vector<std::string>& rows) {
    std::vector<std::string> outline;
    for (const std::string& row : rows) outline.push_back(Raw(row, "level") + " " + Cell(row, 1));
    return outline;
}

const std::vector<std::string> kFileOrder = {"0 Q1", "0 Q2", "0 D1", "0 D2", "0 D3", "0 AGE", "0 T1"};
// Q1 and Q2 grouped as single-choice questions, each row above its variable.
const std::vector<std::string> kQ1Q2Single = {"0 Q1", "1 Q1", "0 Q2", "1 Q2", "0 D1", "0 D2", "0 D3", "0 AGE", "0 T1"};
const char* const kExports[] = {"SAV2DAT_Button", "SAV2XLS_Button", "SAV2TXT_Button"};

TEST(ScenarioTest, StartsWithoutSettingsInEnglishAndWritesThemAtExit) {
    const ScenarioRun run = RunScenario("start.txt");
    ASSERT_TRUE(run.EndedWithDumps(1));
    const std::string dump = run.Dumps()[0];
    EXPECT_EQ(Raw(dump, "windows"), "[\"Z-Y-R v1.55.0711\"]");
    EXPECT_EQ(Raw(Component(dump, "ZyrApp_Form"), "client"), "[1016,704]");
    EXPECT_EQ(Text(Component(dump, "ZyrInfo_Label"), "text"), "New (not saved) project...");
    EXPECT_EQ(Text(Component(dump, "SAVInfo_Label"), "text"), "No data file opened...");
    EXPECT_EQ(Text(Component(dump, "Zyr_Group"), "text"), "Project [*.zyr]: no name");
    EXPECT_EQ(Raw(Component(dump, "FlagEN_Radio"), "checked"), "true");
    for (const char* button : kExports) EXPECT_EQ(Raw(Component(dump, button), "enabled"), "false") << button;
    EXPECT_TRUE(run.Has("{\"closed\":true}"));

    const std::string settings = run.File("Zyr.ini");
    EXPECT_NE(settings.find("[User]\r\nLang=EN\r\n"), std::string::npos) << settings;
    const std::size_t user = settings.find("[User]");
    int optionKeys = -1; // Lang is not an option
    for (std::size_t at = settings.find('=', user); at != std::string::npos && settings.rfind('[', at) == user;
         at = settings.find('=', at + 1))
        ++optionKeys;
    EXPECT_EQ(optionKeys, 12) << settings;
    EXPECT_EQ(settings.find("File0="), std::string::npos) << settings;
}

TEST(ScenarioTest, StartsInPolishOnlyForTheUpperCaseCode) {
    const struct {
        const char* code;
        const char* status;
    } cases[] = {
        {"PL", "Nowy (niezapisany) projekt..."},
        {"pl", "New (not saved) project..."},
        {"XX", "New (not saved) project..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const ScenarioRun run = RunScenario("start_lang.txt", std::string("[User]\r\nLang=") + c.code + "\r\n");
        ASSERT_EQ(run.Dumps().size(), 1u) << run.Log();
        EXPECT_EQ(Text(Component(run.Dumps()[0], "ZyrInfo_Label"), "text"), c.status);
    }
}

TEST(ScenarioTest, TheFlagRadiosSwitchTheTextsAndBack) {
    const ScenarioRun run = RunScenario("language_switch.txt");
    ASSERT_TRUE(run.EndedWithDumps(3));
    const auto dumps = run.Dumps();
    // Switching back gives every text again.
    EXPECT_EQ(dumps[2], dumps[0]);
    // Captions, hints, statuses, actions and menu items of every kind change.
    const struct {
        const char* name;
        const char* field;
    } texts[] = {
        {"Zyr_Group", "text"},       {"SPS_Group", "text"},          {"ZyrInfo_Label", "text"},
        {"SAVInfo_Label", "text"},   {"ZyrNew_Button", "hint"},      {"SAVOpen_Button", "hint"},
        {"QSNG_Button", "hint"},     {"VARCopy_Button", "hint"},     {"QSNGAdd_Action", "text"},
        {"QTXTAdd_Action", "text"},  {"ZyrSaveAs_MenuItem", "text"}, {"TextCaseSens_Check", "text"},
        {"FreqChart_Panel", "text"},
    };
    for (const auto& t : texts) {
        const std::string english = Text(Component(dumps[0], t.name), t.field);
        EXPECT_FALSE(english.empty()) << t.name;
        EXPECT_NE(Text(Component(dumps[1], t.name), t.field), english) << t.name;
    }
    EXPECT_EQ(Raw(Component(dumps[1], "FlagPL_Radio"), "checked"), "true");
    // The skins take their UI strings in the language too.
    for (const char* skin : {"bsSkinData2", "bsSkinData3", "bsSkinData4", "bsSkinData5"}) {
        EXPECT_EQ(Text(Component(dumps[0], skin), "value"), "ResourceEN") << skin;
        EXPECT_EQ(Text(Component(dumps[1], skin), "value"), "ResourcePL") << skin;
    }
}

TEST(ScenarioTest, OpeningADataFileShowsItsVariablesInFileOrder) {
    const ScenarioRun run = RunScenario("open_data.txt", {}, "survey.###");
    ASSERT_EQ(run.exitCode, 0u) << run.Log();
    const std::string dump = run.Dumps().at(0);
    const auto rows = Rows(dump, "Vars_VTree");
    EXPECT_EQ(Outline(rows), kFileOrder);
    // The position and format column; string variables green, numbers navy.
    EXPECT_EQ(Cell(rows[1], 0), "2 (F2)");
    EXPECT_EQ(Cell(rows[6], 0), "10 (A10)");
    EXPECT_EQ(Text(rows[6], "color"), "#008000");
    EXPECT_EQ(Text(rows[0], "color"), "#000080");
    EXPECT_EQ(Raw(rows[0], "focused"), "true");
    EXPECT_EQ(Text(Component(dump, "N_Label"), "text"), " N=3 ");
    EXPECT_EQ(Text(Component(dump, "SAVInfo_Label"), "text").rfind("Data file opened; variables: 7, records: 3", 0),
              0u);
    EXPECT_EQ(Text(Component(dump, "SPS_Group"), "text"), "SPSS - data [*.sav]: survey.sav");
    for (const char* button : kExports) EXPECT_EQ(Raw(Component(dump, button), "enabled"), "true") << button;
    // The temporary copy of the cases lay beside the data file while it was open.
    EXPECT_TRUE(run.watchedFileSeen);
    EXPECT_FALSE(run.Exists("survey.###"));
}

// The chart object of a dump (the first; the window has one).
std::string FirstChart(const std::string& dump) {
    const auto charts = Elements(Raw(dump, "charts"));
    return charts.empty() ? std::string() : charts[0];
}

TEST(ScenarioTest, SpaceAndTheButtonShowFrequenciesInTheTableAndTheChart) {
    const ScenarioRun run = RunScenario("frequencies.txt", {}, "survey.###");
    ASSERT_EQ(run.exitCode, 0u) << run.Log();
    const struct {
        const char* variable;
        std::size_t rows;
    } cases[] = {{"Q1", 2}, {"Q2", 3}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(cases[i].variable);
        const std::string dump = run.Dumps().at(i);
        EXPECT_EQ(Text(Component(dump, "GetFreqVar_Label"), "text"), cases[i].variable);
        const auto rows = Rows(dump, "Freq_VTree");
        ASSERT_EQ(rows.size(), cases[i].rows);
        int count = 0;
        double percent = 0;
        for (const std::string& row : rows) {
            count += std::stoi(Cell(row, 1));
            percent += std::stod(Cell(row, 2));
        }
        EXPECT_EQ(count, 3) << "every record counted once";
        EXPECT_NEAR(percent, 100.0, 0.3);
        // Only Q2's declared missing value 99 is a maroon row.
        for (const std::string& row : rows)
            EXPECT_EQ(Text(row, "color"), Cell(row, 0).starts_with("99:") ? "#800000" : "#000080") << Cell(row, 0);
        const std::string chart = FirstChart(dump);
        ASSERT_FALSE(chart.empty());
        EXPECT_EQ(Elements(Raw(chart, "points")).size(), rows.size());
        EXPECT_EQ(Raw(chart, "page"), "1");
        EXPECT_EQ(Text(chart, "pageText"), "Page 1 of 1");
        EXPECT_EQ(Elements(Raw(chart, "labelsDrawn")).size(), rows.size());
    }
    // The data file's opening reported in the progress window, up to the end.
    const std::string progress = Raw(run.Dumps().at(0), "progress");
    EXPECT_EQ(Raw(progress, "windows"), "1");
    EXPECT_EQ(Raw(progress, "bar"), "100");
    EXPECT_FALSE(Elements(Raw(progress, "lines")).empty());
}

TEST(ScenarioTest, ACorruptDataFileIsReportedAndLeavesNothingOpen) {
    const ScenarioRun run = RunScenario("corrupt_data.txt");
    ASSERT_TRUE(run.EndedWithDumps(2));
    const auto messages = run.Dialogs("message");
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0].rfind("Error while reading file:\r\n\r\n", 0), 0u) << messages[0];
    // Under the name, the reader's own reason, then what to check.
    const std::size_t name = messages[0].find("corrupt.sav\r\n\r\n");
    const std::size_t check = messages[0].find("\r\n\r\nPlease check if it is proper SPSS data file.");
    EXPECT_NE(name, std::string::npos);
    EXPECT_NE(check, std::string::npos);
    EXPECT_GT(check, name + 15) << messages[0];
    const auto dumps = run.Dumps();
    EXPECT_TRUE(Rows(dumps[0], "Vars_VTree").empty());
    EXPECT_TRUE(Rows(dumps[0], "Freq_VTree").empty());
    for (const char* button : kExports) EXPECT_EQ(Raw(Component(dumps[0], button), "enabled"), "false") << button;
    // The next data file opens as usual.
    EXPECT_EQ(Outline(Rows(dumps[1], "Vars_VTree")), kFileOrder);
}

// The main window's side of a data file that fails mid-session, and of a
// cancelled open dialog: nothing of the open file, its questions or the
// project's state changes, and the project saved after names the same file.
TEST(ScenarioTest, ABrokenDataFileOrACancelKeepsTheDataFileAndTheQuestions) {
    const ScenarioRun run = RunScenario("broken_data_kept.txt");
    ASSERT_TRUE(run.EndedWithDumps(4));
    const auto dumps = run.Dumps();
    const std::vector<std::string>& grouped = kQ1Q2Single;
    ASSERT_EQ(Outline(Rows(dumps[0], "Vars_VTree")), grouped);
    for (int i : {1, 2}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Outline(Rows(dumps[i], "Vars_VTree")), grouped);
        for (const char* label : {"ZyrInfo_Label", "SAVInfo_Label", "N_Label", "SPS_Group", "Zyr_Group"})
            EXPECT_EQ(Text(Component(dumps[i], label), "text"), Text(Component(dumps[0], label), "text")) << label;
        for (const char* button : kExports) EXPECT_EQ(Raw(Component(dumps[i], button), "enabled"), "true") << button;
    }
    EXPECT_EQ(Text(Component(dumps[2], "ZyrInfo_Label"), "text"), "Project file saved...");
    // One box: the broken file's; the cancel said nothing.
    const auto messages = run.Dialogs("message");
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const std::string& m) { return m.starts_with("Error while reading file:"); }),
              1);
    EXPECT_EQ(messages.size(), 2u) << "the error and the question at closing";
    // The same project, under another name: the same length, another salt.
    ASSERT_FALSE(run.File("after.zyr").empty());
    EXPECT_EQ(run.File("after.zyr").size(), run.File("before.zyr").size());
}

// Another data file that lacks what the questions use asks first; No keeps
// all, Yes drops the questions, marks the project changed with their number
// and the viewer on screen shows the questions as they are.
TEST(ScenarioTest, AnotherDataFileTellsWhatTheQuestionsWouldLoseAndMayBeTurnedDown) {
    const ScenarioRun run = RunScenario("data_losses.txt");
    ASSERT_TRUE(run.EndedWithDumps(3));
    const auto dumps = run.Dumps();
    const auto messages = run.Dialogs("message");
    ASSERT_GE(messages.size(), 2u);
    for (int i : {0, 1}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(messages[i].rfind("The data file:\r\n\r\n", 0), 0u) << messages[i];
        EXPECT_NE(messages[i].find("wide.sav\r\n\r\nlacks variables these questions use:\r\n\r\n"
                                   "Q1: removed (none of its variables is there)\r\n"
                                   "Q2: removed (none of its variables is there)\r\n"),
                  std::string::npos)
            << messages[i];
    }
    const std::vector<std::string> goTo = {"\"Q1: ...Gender\"", "\"Q2: ...Region\""};
    EXPECT_EQ(Elements(Raw(Component(dumps[0], "GoToQ_Combo"), "items")), goTo);
    // No: all as it was.
    EXPECT_EQ(Rows(dumps[1], "Vars_VTree"), Rows(dumps[0], "Vars_VTree"));
    EXPECT_EQ(Text(Component(dumps[1], "ZyrInfo_Label"), "text"), "Project file saved...");
    EXPECT_EQ(Text(Component(dumps[1], "SPS_Group"), "text"), "SPSS - data [*.sav]: survey.sav");
    EXPECT_EQ(Elements(Raw(Component(dumps[1], "GoToQ_Combo"), "items")), goTo);
    // Yes: the new file's variables, no question, a change to save.
    const auto rows = Rows(dumps[2], "Vars_VTree");
    ASSERT_FALSE(rows.empty());
    for (const std::string& row : rows) EXPECT_EQ(Raw(row, "level"), "0");
    EXPECT_EQ(Cell(rows[0], 1), "M1");
    EXPECT_EQ(Text(Component(dumps[2], "SPS_Group"), "text"), "SPSS - data [*.sav]: wide.sav");
    EXPECT_EQ(Text(Component(dumps[2], "ZyrInfo_Label"), "text"), "Project modified! Questions dropped: 2");
    EXPECT_EQ(Raw(Component(dumps[2], "ZyrDiana_Form"), "visible"), "true");
    EXPECT_TRUE(Elements(Raw(Component(dumps[2], "GoToQ_Combo"), "items")).empty());
    // Closing asks whether to save the change.
    EXPECT_NE(messages.back().find("Do you want to save changes?"), std::string::npos) << messages.back();
}

// The box answered by keys where its focus starts, as a new user answers it:
// Enter and Esc keep the open file and every question; Yes drops them, and
// the status counts them until the project is saved.
TEST(ScenarioTest, TheLossesBoxKeepsAllOnEnterAndEscAndTheStatusCountsWhatYesDropped) {
    const ScenarioRun run = RunScenario("data_losses_keys.txt");
    ASSERT_TRUE(run.EndedWithDumps(4));
    const auto dumps = run.Dumps();
    for (int i : {0, 1}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Outline(Rows(dumps[i], "Vars_VTree")), kQ1Q2Single);
        EXPECT_EQ(Text(Component(dumps[i], "SPS_Group"), "text"), "SPSS - data [*.sav]: survey.sav");
        EXPECT_EQ(Text(Component(dumps[i], "ZyrInfo_Label"), "text"), "Project file saved...");
    }
    for (const std::string& row : Rows(dumps[2], "Vars_VTree")) EXPECT_EQ(Raw(row, "level"), "0");
    EXPECT_EQ(Text(Component(dumps[2], "SPS_Group"), "text"), "SPSS - data [*.sav]: wide.sav");
    EXPECT_EQ(Text(Component(dumps[2], "ZyrInfo_Label"), "text"), "Project modified! Questions dropped: 2");
    EXPECT_EQ(Text(Component(dumps[3], "ZyrInfo_Label"), "text"), "Project file saved...");
    const auto boxes = run.Dialogs("message");
    ASSERT_GE(boxes.size(), 3u);
    for (int i : {0, 1, 2}) EXPECT_EQ(boxes[i].rfind("The data file:\r\n\r\n", 0), 0u) << boxes[i];
}

// Every box of a run, of whichever kind, in one list.
std::vector<std::string> AllBoxes(const ScenarioRun& run) {
    std::vector<std::string> texts = run.Dialogs("message");
    for (const std::string& text : run.Dialogs("exception")) texts.push_back(text);
    return texts;
}

std::size_t BoxesWith(const std::vector<std::string>& boxes, const std::string& part) {
    return static_cast<std::size_t>(
        std::count_if(boxes.begin(), boxes.end(), [&](const std::string& b) { return b.find(part) != b.npos; }));
}

// The open data file changed on disk by another program: the frequencies say
// so and keep their rows; an export reads the file anew, keeps the questions
// and writes the cases as they are; a copy gone is told by the data file's
// name; and an export of a file the user keeps unread writes nothing.
TEST(ScenarioTest, AChangedDataFileIsReadAnewForAnExportAndRefusedWhereTheViewsRead) {
    const ScenarioRun run = RunScenario("data_changed.txt");
    ASSERT_TRUE(run.EndedWithDumps(5));
    const auto dumps = run.Dumps();
    const std::string data = run.folder + "\\survey.sav";
    const auto boxes = AllBoxes(run);
    // Refused by the frequencies: the rows of the count before stay.
    const auto ageRows = Rows(dumps[0], "Freq_VTree");
    ASSERT_EQ(ageRows.size(), 3u);
    EXPECT_EQ(Rows(dumps[1], "Freq_VTree"), ageRows);
    EXPECT_EQ(BoxesWith(boxes, "The data file has changed since it was opened:\r\n\r\n" + data +
                                   "\r\n\r\nOpen it again to read it as it is now."),
              1u)
        << run.Log();
    // Read anew for the export: the new label, the questions kept, the cases
    // of the file as it is.
    EXPECT_EQ(Outline(Rows(dumps[2], "Vars_VTree")), kQ1Q2Single);
    EXPECT_NE(dumps[2].find("Gender of the respondent"), std::string::npos);
    EXPECT_EQ(run.File("edited.dat"), Fixture("survey.dat"));
    // The copy gone: the frequencies and the scan name the data file.
    EXPECT_EQ(BoxesWith(boxes, "The temporary copy of the data of the file is gone:\r\n\r\n" + data), 2u) << run.Log();
    EXPECT_EQ(BoxesWith(boxes, ".###"), 0u) << run.Log();
    EXPECT_EQ(Raw(dumps[3], "windows"), "[\"Z-Y-R v1.55.0711\"]");
    // Turned down: the file and the questions as they were, nothing written.
    EXPECT_EQ(Outline(Rows(dumps[4], "Vars_VTree")), kQ1Q2Single);
    EXPECT_EQ(Text(Component(dumps[4], "SPS_Group"), "text"), "SPSS - data [*.sav]: survey.sav");
    EXPECT_EQ(BoxesWith(boxes, "It was not read anew, so nothing was written."), 1u) << run.Log();
    EXPECT_EQ(run.Dialogs("save").size(), 1u);
}

// A project file marked read-only is refused, not replaced: Wine would rename
// over it and drop the mark, where Windows refuses.
TEST(ScenarioTest, SavingOverAReadOnlyProjectIsRefusedAndTheFileKeepsItsMark) {
    const ScenarioRun run = RunScenario("readonly_project.txt");
    ASSERT_TRUE(run.EndedWithDumps(1));
    const auto boxes = AllBoxes(run);
    EXPECT_EQ(BoxesWith(boxes, "Cannot write file \"" + run.folder + "\\kept.zyr\"."), 1u) << run.Log();
    EXPECT_EQ(Text(Component(run.Dumps()[0], "ZyrInfo_Label"), "text"), "Project file modified!...");
    const DWORD attributes = ::GetFileAttributesA((run.folder + "\\kept.zyr").c_str());
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_READONLY);
    ::SetFileAttributesA((run.folder + "\\kept.zyr").c_str(), FILE_ATTRIBUTE_NORMAL);
}

bool FileExists(const std::string& path) {
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The names in the folder that match the mask.
std::vector<std::string> FilesLike(const std::string& folder, const std::string& mask) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found{};
    const HANDLE search = ::FindFirstFileA((folder + "\\" + mask).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(found.cFileName);
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return names;
}

// A runner left running on its script until the test ends it, as the user's
// system ends a program it kills.
class RunningRunner {
public:
    RunningRunner(const std::string& folder, const std::string& script, const std::string& logName) {
        started_ = StartRunner(folder, script, logName, process_);
    }
    ~RunningRunner() { Kill(); }
    RunningRunner(const RunningRunner&) = delete;
    RunningRunner& operator=(const RunningRunner&) = delete;
    bool Started() const { return started_; }
    void Kill() {
        if (!std::exchange(started_, false)) return;
        ::TerminateProcess(process_.hProcess, 9);
        ::WaitForSingleObject(process_.hProcess, 10000);
        ::CloseHandle(process_.hThread);
        ::CloseHandle(process_.hProcess);
    }

private:
    PROCESS_INFORMATION process_{};
    bool started_ = false;
};

// Waits until what the folder holds meets the condition, looked at again at
// each change of its files, for a minute at most. The watch starts before the
// first look, so no change between the two is missed.
bool WaitForFile(const std::string& folder, const std::function<bool()>& condition) {
    const HANDLE change = ::FindFirstChangeNotificationA(
        folder.c_str(), FALSE, FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE);
    if (change == INVALID_HANDLE_VALUE) return condition();
    const ULONGLONG deadline = ::GetTickCount64() + 60000;
    bool met = condition();
    for (ULONGLONG now = ::GetTickCount64(); !met && now < deadline; now = ::GetTickCount64()) {
        const bool changed = ::WaitForSingleObject(change, static_cast<DWORD>(deadline - now)) == WAIT_OBJECT_0 &&
                             ::FindNextChangeNotification(change);
        met = condition();
        if (!changed) break;
    }
    ::FindCloseChangeNotification(change);
    return met;
}

// Programs killed with their copies beside the data file: the next start
// removes the copies its ledgers prove a killed program made, under either
// kind of name, and leaves the copy of a program still running.
TEST(ScenarioTest, AStartRemovesTheCopiesOfAKilledRunAndLeavesThoseOfARunningOne) {
    const std::string folder = ScenarioFolder();
    const std::string copy = Fixture("survey.dat");
    const auto wholeCopy = [&](const std::string& name) {
        return testing_support::ReadFileBytes(folder + "\\" + name) == copy;
    };
    RunningRunner killed(folder, "stay_open.txt", "killed.log");
    ASSERT_TRUE(killed.Started());
    ASSERT_TRUE(WaitForFile(folder, [&] { return wholeCopy("survey.###"); })) << "the first run's copy";
    RunningRunner running(folder, "stay_open.txt", "running.log");
    ASSERT_TRUE(running.Started());
    std::string tagged;
    ASSERT_TRUE(WaitForFile(folder, [&] {
        const auto names = FilesLike(folder, "survey~*.###");
        tagged = names.empty() ? std::string() : names[0];
        return !tagged.empty() && wholeCopy(tagged);
    })) << "the second run's copy, under a name of its own";
    killed.Kill();
    ASSERT_TRUE(FileExists(folder + "\\survey.###"));

    EXPECT_EQ(RunScenarioIn(folder, "start.txt").exitCode, 0u);
    EXPECT_FALSE(FileExists(folder + "\\survey.###")) << "the killed run's copy goes";
    EXPECT_TRUE(wholeCopy(tagged)) << "the running one's stays";

    running.Kill();
    EXPECT_EQ(RunScenarioIn(folder, "start.txt").exitCode, 0u);
    EXPECT_TRUE(FilesLike(folder, "*.###").empty());
    EXPECT_TRUE(FilesLike(folder, "*.tmp").empty());
    EXPECT_TRUE(FilesLike(folder + "\\Temporary files", "*").empty()) << "every ledger has gone";
}

// A project handed on with its data file opens in another folder, though the
// path it stores leads nowhere there.
TEST(ScenarioTest, AProjectOpensFromAnotherFolderWithItsDataFileBesideIt) {
    const ScenarioRun saved = RunScenario("project_moved_save.txt");
    ASSERT_EQ(saved.exitCode, 0u) << saved.Log();
    const std::string elsewhere = saved.folder + "_handed";
    ::CreateDirectoryA(elsewhere.c_str(), nullptr);
    ASSERT_TRUE(::MoveFileA((saved.folder + "\\survey.sav").c_str(), (elsewhere + "\\survey.sav").c_str()));
    ASSERT_TRUE(::CopyFileA((saved.folder + "\\handed.zyr").c_str(), (elsewhere + "\\handed.zyr").c_str(), FALSE));
    const ScenarioRun run = RunScenarioIn(elsewhere, "project_moved_open.txt");
    ASSERT_TRUE(run.EndedWithDumps(1));
    const std::string dump = run.Dumps()[0];
    // No box but the question at closing.
    const auto messages = run.Dialogs("message");
    ASSERT_EQ(messages.size(), 1u) << run.Log();
    EXPECT_EQ(messages[0].rfind("Current project will be closed.", 0), 0u);
    EXPECT_EQ(Outline(Rows(dump, "Vars_VTree")),
              (std::vector<std::string>{"0 Q1", "1 Q1", "0 Q2", "0 D1", "0 D2", "0 D3", "0 AGE", "0 T1", "1 T1"}));
    EXPECT_EQ(Text(Component(dump, "SPS_Group"), "text"), "SPSS - data [*.sav]: survey.sav");
    EXPECT_EQ(Text(Component(dump, "Zyr_Group"), "text"), "Project [*.zyr]: handed.zyr");
}

TEST(ScenarioTest, GroupingMakesQuestionsWhoseTextsEqualTheGoldens) {
    const ScenarioRun run = RunScenario("grouping.txt");
    ASSERT_TRUE(run.EndedWithDumps(3));
    const auto dumps = run.Dumps();
    const auto rows = Rows(dumps[0], "Vars_VTree");
    EXPECT_EQ(Outline(rows), (std::vector<std::string>{"0 Q1", "1 Q1", "0 Q2", "1 Q2", "0 D", "1 D1", "1 D2", "1 D3",
                                                       "0 AGE", "0 T1", "1 T1"}));
    for (std::size_t i : {0u, 2u, 4u, 9u}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Text(rows[i], "color"), "#800000");
        EXPECT_EQ(Raw(rows[i], "bold"), "true");
        EXPECT_EQ(Text(rows[i], "background"), "#FFFBF0");
        EXPECT_EQ(Raw(rows[i], "expanded"), "true");
    }
    EXPECT_EQ(Raw(rows[8], "background"), "");
    // Saved and copied, the texts are the library's.
    EXPECT_EQ(run.File("all.var"), Fixture("survey_var.txt"));
    EXPECT_EQ(run.File("all.job"), Fixture("survey_job.txt"));
    EXPECT_EQ(Text(dumps[1], "clipboard"), Fixture("survey_job.txt"));
    EXPECT_EQ(Text(dumps[2], "clipboard"), Fixture("survey_var.txt"));
    // The cancelled save wrote nothing.
    EXPECT_EQ(run.Dialogs("save").size(), 3u);
    WIN32_FIND_DATAA found;
    int varFiles = 0;
    for (HANDLE h = ::FindFirstFileA((run.folder + "\\*.var").c_str(), &found); h != INVALID_HANDLE_VALUE;) {
        ++varFiles;
        if (!::FindNextFileA(h, &found)) {
            ::FindClose(h);
            break;
        }
    }
    EXPECT_EQ(varFiles, 1);
}

TEST(ScenarioTest, TheSelectedQuestionMenuWritesTheSelectedQuestionOnly) {
    const ScenarioRun run = RunScenario("selected_menus.txt");
    ASSERT_EQ(run.exitCode, 0u) << run.Log();
    // Q2's block of the library's text; without scale questions the VAR
    // header is empty, so both items write the same.
    const std::string all = Fixture("survey_var.txt");
    const std::size_t q2 = all.find("*Q2 ");
    const std::string expected = all.substr(q2, all.find("*D ") - q2);
    EXPECT_EQ(run.File("with.var"), expected);
    EXPECT_EQ(run.File("without.var"), expected);
}

TEST(ScenarioTest, TheContextMenuGroupsOnlyAGroupableSelection) {
    const ScenarioRun groupable = RunScenario("context_menu.txt");
    ASSERT_EQ(groupable.exitCode, 0u) << groupable.Log();
    const auto rows = Rows(groupable.Dumps().at(0), "Vars_VTree");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(Cell(rows[0], 2), "Text");

    const ScenarioRun question = RunScenario("context_menu_refused.txt");
    EXPECT_EQ(question.exitCode, 2u);
    EXPECT_TRUE(question.Has("{\"error\":\"line 7: no menu opened for \\\"QTXTAdd_Action\\\"\"}")) << question.Log();
}

TEST(ScenarioTest, ShiftF10AndTheMenuKeyOpenTheGroupingMenuAtTheFocusedRow) {
    const ScenarioRun run = RunScenario("context_menu_keys.txt");
    ASSERT_EQ(run.exitCode, 0u) << run.Log();
    const auto rows = Rows(run.Dumps().at(0), "Vars_VTree");
    std::map<std::string, std::string> kinds;
    // The visible columns' cells: format, ID, description; a question's row
    // comes before its variable's and its description starts with its kind.
    for (const auto& row : rows) kinds.emplace(Cell(row, 1), Cell(row, 2));
    EXPECT_EQ(kinds["D2"].rfind("Single", 0), 0u) << kinds["D2"];
    EXPECT_EQ(kinds["T1"].rfind("Text", 0), 0u) << kinds["T1"];
}

TEST(ScenarioTest, UngroupingPutsTheVariablesBackInPositionOrder) {
    const ScenarioRun run = RunScenario("ungrouping.txt");
    ASSERT_EQ(run.exitCode, 0u) << run.Log();
    EXPECT_EQ(Outline(Rows(run.Dumps().at(0), "Vars_VTree")), kFileOrder);
}

TEST(ScenarioTest, RenamingInTheTreeKeepsBlankIDsMarksDuplicatesAndChangesTheProject) {
    const ScenarioRun run = RunScenario("rename.txt");
    ASSERT_TRUE(run.EndedWithDumps(2));
    const auto dumps = run.Dumps();
    const std::vector<std::string>& grouped = kQ1Q2Single;
    EXPECT_EQ(Outline(Rows(dumps[0], "Vars_VTree")), grouped);
    const auto rows = Rows(dumps[1], "Vars_VTree");
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(Outline({rows[0], rows[2]}), (std::vector<std::string>{"0 Q1", "0 Q1"}));
    EXPECT_EQ(Raw(rows[0], "stateImage"), "0");
    EXPECT_EQ(Raw(rows[2], "stateImage"), "0");
    EXPECT_EQ(Text(Component(dumps[1], "ZyrInfo_Label"), "text"), "Project file modified!...");
}

TEST(ScenarioTest, ExportsEqualTheGoldensAndAMissingFolderIsReported) {
    const ScenarioRun run = RunScenario("exports.txt");
    ASSERT_EQ(run.exitCode, 0u) << run.Log();
    EXPECT_EQ(run.File("survey.dat"), Fixture("survey.dat"));
    EXPECT_EQ(run.File("survey_vars.txt"), Fixture("survey_vars.txt"));
    // Without Excel the workbook is written as a compound file of our own.
    EXPECT_EQ(run.File("survey_vars.xls").substr(0, 8), std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    const auto errors = run.Dialogs("exception");
    ASSERT_EQ(errors.size(), 1u) << run.Log();
    EXPECT_NE(errors[0].find("missing\\survey.dat"), std::string::npos) << errors[0];
    // The next command works.
    EXPECT_EQ(run.File("again.dat"), Fixture("survey.dat"));
}

TEST(ScenarioTest, AProjectIsSavedStartedAnewAndOpened) {
    const ScenarioRun run = RunScenario("project.txt");
    ASSERT_TRUE(run.EndedWithDumps(5));
    EXPECT_EQ(run.File("survey.zyr").substr(0, 13), "UVRO Zyr 1.55");
    const auto dumps = run.Dumps();
    const std::vector<std::string> grouped = {"0 Q1", "1 Q1", "0 Q2", "0 D1", "0 D2", "0 D3", "0 AGE", "0 T1", "1 T1"};
    // Saved.
    EXPECT_EQ(Text(Component(dumps[0], "ZyrInfo_Label"), "text"), "Project file saved...");
    EXPECT_EQ(Text(Component(dumps[0], "Zyr_Group"), "text"), "Project [*.zyr]: survey.zyr");
    // New: nothing open.
    EXPECT_EQ(Text(Component(dumps[1], "ZyrInfo_Label"), "text"), "New (not saved) project...");
    EXPECT_TRUE(Rows(dumps[1], "Vars_VTree").empty());
    // Opened: the data file and the questions again.
    EXPECT_EQ(Outline(Rows(dumps[2], "Vars_VTree")), grouped);
    EXPECT_EQ(Text(Component(dumps[2], "Zyr_Group"), "text"), "Project [*.zyr]: survey.zyr");
    // An open cancelled, and one of a corrupt file, give an empty project.
    for (int i : {3, 4}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Rows(dumps[i], "Vars_VTree").empty());
        EXPECT_EQ(Text(Component(dumps[i], "SAVInfo_Label"), "text"), "No data file opened...");
        EXPECT_EQ(Text(Component(dumps[i], "Zyr_Group"), "text"), "Project [*.zyr]: no name");
    }
}

// The bytes of a file of the run's folder whose name is UTF-8 and beyond the
// ANSI code page, read through the wide calls; empty when there is none.
std::string FileNamedBeyondTheCodePage(const ScenarioRun& run, const std::string& name) {
    const std::string utf8 = run.folder + "\\" + name;
    std::wstring path(utf8.size(), L'\0');
    path.resize(static_cast<std::size_t>(::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                                               path.data(), static_cast<int>(path.size()))));
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    std::string bytes;
    char buffer[4096];
    DWORD read = 0;
    while (::ReadFile(file, buffer, sizeof(buffer), &read, nullptr) && read > 0) bytes.append(buffer, read);
    ::CloseHandle(file);
    return bytes;
}

TEST(ScenarioTest, NamesBeyondTheCodePageServeEveryFileDialog) {
    const ScenarioRun run = RunScenario("names_every_dialog.txt");
    ASSERT_TRUE(run.EndedWithDumps(3));
    const auto file = [&run](const std::string& name) { return FileNamedBeyondTheCodePage(run, name); };
    EXPECT_EQ(file("żółć.dat"), Fixture("survey.dat"));
    EXPECT_EQ(file("żółć.txt"), Fixture("survey_vars.txt"));
    EXPECT_EQ(file("żółć.xls").substr(0, 8), std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    const auto dumps = run.Dumps();
    // The texts saved are the ones the copy buttons put on the clipboard.
    const std::string var = file("Αθήνα.var");
    ASSERT_FALSE(var.empty());
    EXPECT_EQ(var, Text(dumps[0], "clipboard"));
    const std::string job = file("東京.job");
    ASSERT_FALSE(job.empty());
    EXPECT_EQ(job, Text(dumps[1], "clipboard"));
    EXPECT_EQ(file("ankieta–Łódź.zyr").substr(0, 13), "UVRO Zyr 1.55");
    // Opened again: the data file under its own name, and the questions.
    EXPECT_EQ(Text(Component(dumps[2], "Zyr_Group"), "text"), "Project [*.zyr]: ankieta–Łódź.zyr");
    EXPECT_EQ(Text(Component(dumps[2], "SPS_Group"), "text"), "SPSS - data [*.sav]: Łódź–Αθήνα–東京.sav");
    EXPECT_EQ(Outline(Rows(dumps[2], "Vars_VTree")),
              (std::vector<std::string>{"0 Q1", "1 Q1", "0 Q2", "0 D1", "0 D2", "0 D3", "0 AGE", "0 T1", "1 T1"}));
    EXPECT_TRUE(run.Dialogs("exception").empty()) << run.Log();
}

TEST(ScenarioTest, ClosingWithUnsavedChangesFollowsTheAnswer) {
    const struct {
        const char* script;
        bool closedAtOnce;
        bool saved;
    } cases[] = {
        {"close_cancel.txt", false, false},
        {"close_no.txt", true, false},
        {"close_yes.txt", true, true},
        // The program's skinned question shown and answered by its buttons.
        {"close_skinned_cancel.txt", false, false},
        {"close_skinned_no.txt", true, false},
        {"close_skinned_yes.txt", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const ScenarioRun run = RunScenario(c.script);
        EXPECT_EQ(run.exitCode, 0u) << run.Log();
        const auto closed = std::find_if(run.lines.begin(), run.lines.end(),
                                         [](const std::string& l) { return l.starts_with("{\"closed\""); });
        ASSERT_NE(closed, run.lines.end());
        EXPECT_EQ(*closed, c.closedAtOnce ? "{\"closed\":true}" : "{\"closed\":false}");
        EXPECT_EQ(run.Exists("closing.zyr"), c.saved);
    }
}

TEST(ScenarioTest, ASecondDataFileBindsTheQuestionsAgain) {
    const ScenarioRun run = RunScenario("second_data.txt");
    ASSERT_EQ(run.exitCode, 0u) << run.Log();
    EXPECT_EQ(Outline(Rows(run.Dumps().at(0), "Vars_VTree")),
              (std::vector<std::string>{"0 Q1", "1 Q1", "0 Q2", "1 Q2", "0 D1", "0 D2", "0 D3", "0 AGE", "0 T1"}));
    EXPECT_EQ(Text(Component(run.Dumps().at(0), "SPS_Group"), "text"), "SPSS - data [*.sav]: second.sav");
    const std::string var = run.File("second.var");
    EXPECT_EQ(var.rfind("*Q1 1 : Gender\r\n1: Male\r\n2: Female\r\n\r\n*Q2 2L2 : Region\r\n", 0), 0u) << var;
}

// The left-to-right share of one panel in a row of two.
double Share(const std::string& dump, const std::string& left, const std::string& right) {
    const auto width = [&](const std::string& name) {
        return std::stod(Elements(Raw(Component(dump, name), "rect"))[2]);
    };
    return width(left) / (width(left) + width(right));
}

int Top(const std::string& dump, const std::string& name) {
    return std::stoi(Elements(Raw(Component(dump, name), "rect"))[1]);
}

TEST(ScenarioTest, ResizingKeepsTheTreesShareAndTheHorizontalSplitters) {
    const ScenarioRun run = RunScenario("resize.txt");
    ASSERT_TRUE(run.EndedWithDumps(3));
    const auto dumps = run.Dumps();
    EXPECT_EQ(Raw(Component(dumps[1], "ZyrApp_Form"), "rect"), "[128,143,1224,838]");
    const double share = Share(dumps[0], "Q_Panel", "bsSkinPanel1");
    for (int i : {1, 2}) {
        SCOPED_TRACE(i);
        // Within the two pixels the rounding of each width may take.
        const double total = std::stod(Elements(Raw(Component(dumps[i], "Q_Panel"), "rect"))[2]) /
                             Share(dumps[i], "Q_Panel", "bsSkinPanel1");
        EXPECT_NEAR(Share(dumps[i], "Q_Panel", "bsSkinPanel1") * total, share * total, 2.0);
        EXPECT_EQ(Top(dumps[i], "Split1_Splitter"), Top(dumps[0], "Split1_Splitter"));
        // The lower splitter keeps its distance to the bottom of the client area.
        const int height0 = std::stoi(Elements(Raw(Component(dumps[0], "ZyrApp_Form"), "client"))[1]);
        const int height = std::stoi(Elements(Raw(Component(dumps[i], "ZyrApp_Form"), "client"))[1]);
        EXPECT_EQ(height - Top(dumps[i], "Split2_Splitter"), height0 - Top(dumps[0], "Split2_Splitter"));
    }
}

// Minimized, restored, then maximized through the platform's commands, the
// window fills the work area instead of lying at the screen's foot; restored
// each time, it takes its place back.
TEST(ScenarioTest, MinimizedRestoredAndMaximizedTheWindowFillsTheScreenAndComesBack) {
    const ScenarioRun run = RunScenario("window_states.txt");
    ASSERT_TRUE(run.EndedWithDumps(4));
    const auto dumps = run.Dumps();
    const auto bounds = [&dumps](int i) { return Raw(Component(dumps[i], "ZyrApp_Form"), "rect"); };
    EXPECT_EQ(bounds(1), bounds(0)) << "restored after minimizing";
    EXPECT_EQ(bounds(3), bounds(0)) << "restored after maximizing";
    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    std::vector<int> box;
    for (const std::string& v : Elements(bounds(2))) box.push_back(std::stoi(v));
    ASSERT_EQ(box.size(), 4u);
    EXPECT_GE(box[0], work.left);
    EXPECT_GE(box[1], work.top);
    EXPECT_LE(box[0] + box[2], work.right);
    EXPECT_LE(box[1] + box[3], work.bottom);
    EXPECT_GE(box[2], work.right - work.left - 2);
    EXPECT_GE(box[3], work.bottom - work.top - 2);
}

TEST(ScenarioTest, AFaultyScriptEndsTheRunWithAnExitCodeAndTheLineNamed) {
    const struct {
        const char* script;
        DWORD exitCode;
        const char* error;
    } cases[] = {
        {"unknown_verb.txt", 1, "{\"error\":\"line 2: unknown verb \\\"press\\\"\"}"},
        {"unknown_name.txt", 2, "{\"error\":\"line 2: no component \\\"btnNoSuchButton\\\"\"}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const ScenarioRun run = RunScenario(c.script);
        EXPECT_EQ(run.exitCode, c.exitCode);
        ASSERT_FALSE(run.lines.empty());
        EXPECT_EQ(run.lines.back(), c.error) << run.Log();
    }
}

// --- the program's dialogs, reached by the steps that follow their opening

// A memo object of a dump.
std::string Memo(const std::string& dump, const std::string& name) {
    for (const std::string& memo : Elements(Raw(dump, "memos")))
        if (Text(memo, "name") == name) return memo;
    return {};
}

// The texts of a string array member.
std::vector<std::string> Strings(const std::string& json, const std::string& key) {
    std::vector<std::string> texts;
    for (const std::string& item : Elements(Raw(json, key))) texts.push_back(Unquote(item));
    return texts;
}

bool Shows(const std::string& dump, const std::string& window) {
    const auto windows = Strings(dump, "windows");
    return std::find(windows.begin(), windows.end(), window) != windows.end();
}

const std::string kScalePreview = "*Q1 1 : Gender\r\n2: Female {2}[2]\r\n1: Male {1}[1]\r\n\r\n"
                                  "*Q1X 1 : Gender\r\n=SCL_001_002\r\n*Q1S : Gender\r\n!W Q1X: Mean\r\n\r\n"
                                  "*Q2 2L2 : Region\r\n2: South {2}[2]\r\n1: North {1}[1]\r\n\r\n"
                                  "*Q2X 2L2 : Region\r\n=SCL_001_002\r\n*Q2S : Region\r\n!W Q2X: Mean\r\n\r\n";

TEST(ScenarioTest, TheScaleDialogFromTheDropMenuPreviewsAcceptsAndCancels) {
    const ScenarioRun run = RunScenario("scale_dialog.txt");
    ASSERT_TRUE(run.EndedWithDumps(4));
    const auto dumps = run.Dumps();
    // Open: the bounds of the labels, no boxes, the preview of both questions.
    EXPECT_TRUE(Shows(dumps[0], " Definition..."));
    EXPECT_EQ(Text(Component(dumps[0], "QScaleUpper_Edit"), "value"), "2");
    EXPECT_EQ(Text(Component(dumps[0], "QScaleLower_Edit"), "value"), "1");
    EXPECT_EQ(Raw(Component(dumps[0], "QScaleNoBox_RadioButton"), "checked"), "true");
    EXPECT_EQ(Raw(Component(dumps[0], "QScaleGroup_CheckBox"), "checked"), "false");
    EXPECT_EQ(Text(Memo(dumps[0], "Preview_Memo"), "text"), kScalePreview);
    // Grouped: the averages gathered in one more question.
    EXPECT_EQ(Text(Memo(dumps[1], "Preview_Memo"), "text"),
              kScalePreview + "*Q : ...\r\n!W Q1X: Gender\r\n!W Q2X: Region\r\n\r\n");
    // Accepted: the dialog gone, the grouped question in the tree.
    EXPECT_FALSE(Shows(dumps[2], " Definition..."));
    const std::vector<std::string> grouped = {"0 Q", "1 Q1", "1 Q2", "0 D1", "0 D2", "0 D3", "0 AGE", "0 T1"};
    EXPECT_EQ(Outline(Rows(dumps[2], "Vars_VTree")), grouped);
    // Cancelled over AGE: nothing changed.
    EXPECT_FALSE(Shows(dumps[3], " Definition..."));
    EXPECT_EQ(Outline(Rows(dumps[3], "Vars_VTree")), grouped);
}

// The focus starts in the read-only preview: Esc cancels each dialog there
// and Enter accepts, as a user pressing them at once expects.
TEST(ScenarioTest, EscAndEnterAnswerTheQuestionDialogsFromTheirPreview) {
    const ScenarioRun run = RunScenario("dialog_keys.txt");
    ASSERT_TRUE(run.EndedWithDumps(4));
    const auto dumps = run.Dumps();
    for (int i : {0, 1, 2}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Raw(dumps[i], "windows"), "[\"Z-Y-R v1.55.0711\"]");
        EXPECT_EQ(Outline(Rows(dumps[i], "Vars_VTree")), kFileOrder);
    }
    EXPECT_EQ(Raw(dumps[3], "windows"), "[\"Z-Y-R v1.55.0711\"]");
    EXPECT_EQ(Outline(Rows(dumps[3], "Vars_VTree")),
              (std::vector<std::string>{"0 Q1", "0 Q2", "0 D1", "0 D2", "0 D3", "0 AGE", "1 AGE", "0 T1"}));
}

TEST(ScenarioTest, TheMeanDialogOffersTheWidthsBoundsAndTakesNewOnes) {
    const ScenarioRun run = RunScenario("mean_dialog.txt");
    ASSERT_TRUE(run.EndedWithDumps(4));
    const auto dumps = run.Dumps();
    // AGE is three columns wide.
    EXPECT_EQ(Text(Component(dumps[0], "QMeanLower_Edit"), "value"), "1");
    EXPECT_EQ(Text(Component(dumps[0], "QMeanUpper_Edit"), "value"), "995");
    EXPECT_EQ(Raw(Component(dumps[0], "QMeanFract_Edit"), "enabled"), "true");
    EXPECT_EQ(Text(Memo(dumps[0], "Preview_Memo"), "text"),
              "*AGE 7L3 : Age in years\r\nFI (AGE >= 1)&(AGE <= 995)\r\n%AGE: average\r\n\r\n");
    EXPECT_EQ(Text(Memo(dumps[1], "Preview_Memo"), "text"),
              "*AGE 7L3 : Age in years\r\nFI (AGE >= 18)&(AGE <= 99)\r\n%AGE: average\r\n\r\n");
    const std::vector<std::string> withMean = {"0 Q1", "0 Q2", "0 D1", "0 D2", "0 D3", "0 AGE", "1 AGE", "0 T1"};
    EXPECT_EQ(Outline(Rows(dumps[2], "Vars_VTree")), withMean);
    EXPECT_EQ(Outline(Rows(dumps[3], "Vars_VTree")), withMean);
    EXPECT_FALSE(Shows(dumps[3], " Definition..."));
}

TEST(ScenarioTest, TheMultipleChoiceDialogGroupsTwelveByFourAndOffersOneForOne) {
    const ScenarioRun run = RunScenario("multi_dialog.txt");
    ASSERT_TRUE(run.EndedWithDumps(5));
    const auto dumps = run.Dumps();
    const std::string combo = Component(dumps[0], "QGroupBy_Combo");
    EXPECT_EQ(Strings(combo, "items"), (std::vector<std::string>{"12", "6", "4", "3", "2"}));
    EXPECT_EQ(Text(combo, "text"), "12");
    // By four: three questions in the preview, then in the tree, the IDs
    // their common names give apart from each other.
    const std::string preview = Text(Memo(dumps[1], "Preview_Memo"), "text");
    for (const char* set : {"*M *MV 1-4 : Item\r\n", "*M_Q *MV 5-8 : Item\r\n", "*M_Q2 *MV 9-12 : Item\r\n"})
        EXPECT_NE(preview.find(set), std::string::npos) << set << preview;
    std::vector<std::string> sets = {"0 M"};
    for (int i = 1; i <= 12; ++i) {
        sets.push_back("1 M" + std::to_string(i));
        if (i % 4 == 0) sets.push_back(i == 4 ? "0 M_Q" : i == 8 ? "0 M_Q2" : "0 SCORE");
    }
    sets.push_back("0 NOTE");
    EXPECT_EQ(Outline(Rows(dumps[2], "Vars_VTree")), sets);
    // One variable: a set of one, and Cancel leaves the tree.
    const std::string single = Component(dumps[3], "QGroupBy_Combo");
    EXPECT_EQ(Strings(single, "items"), std::vector<std::string>{"1"});
    EXPECT_EQ(Text(single, "value"), "0");
    EXPECT_EQ(Outline(Rows(dumps[4], "Vars_VTree")), sets);
}

TEST(ScenarioTest, TheScanKeepsChangedOptionsOnCancelShowsTheBoundsAndSavesTheOptions) {
    const ScenarioRun run = RunScenario("scan_dialog.txt");
    ASSERT_TRUE(run.EndedWithDumps(4));
    const auto dumps = run.Dumps();
    EXPECT_TRUE(Shows(dumps[0], "Variables scanning..."));
    EXPECT_EQ(Raw(Component(dumps[0], "IgnoreValList_Check"), "checked"), "false");
    EXPECT_FALSE(Shows(dumps[1], "Variables scanning..."));
    // Opened again, the option changed before Cancel is kept.
    EXPECT_EQ(Raw(Component(dumps[2], "IgnoreValList_Check"), "checked"), "true");
    // Run: the bounds found in the data, in the two columns now shown.
    const std::string tree = dumps[3].substr(dumps[3].find("{\"name\":\"Vars_VTree\",\"columns\""));
    EXPECT_EQ(Strings(tree, "columns"), (std::vector<std::string>{"Min", "Max", "Format", "ID", "Description"}));
    const auto rows = Rows(dumps[3], "Vars_VTree");
    ASSERT_EQ(rows.size(), 7u);
    const struct {
        std::size_t row;
        const char* min;
        const char* max;
    } bounds[] = {{0, "1", "2"}, {1, "1", "2"}, {2, "0", "1"}, {5, "27", "51"}, {6, "", ""}};
    for (const auto& b : bounds) {
        SCOPED_TRACE(Cell(rows[b.row], 3));
        EXPECT_EQ(Cell(rows[b.row], 0), b.min);
        EXPECT_EQ(Cell(rows[b.row], 1), b.max);
    }
    EXPECT_NE(run.File("Zyr.ini").find("SkipValList=1\r\n"), std::string::npos) << run.File("Zyr.ini");
}

TEST(ScenarioTest, TheChartPagesThroughTwentyFiveValuesByKeys) {
    const ScenarioRun run = RunScenario("chart_paging.txt");
    ASSERT_TRUE(run.EndedWithDumps(3));
    const auto dumps = run.Dumps();
    const struct {
        const char* page;
        const char* pageText;
        std::vector<std::string> labels;
    } pages[] = {
        {"1", "Page 1 of 3", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}},
        {"3", "Page 3 of 3", {"23", "24", "25"}},
        {"2", "Page 2 of 3", {"12", "13", "14", "15", "16", "17", "18", "19", "20", "21", "22"}},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const std::string chart = FirstChart(dumps[i]);
        EXPECT_EQ(Elements(Raw(chart, "points")).size(), 25u);
        EXPECT_EQ(Raw(chart, "pointsPerPage"), "11");
        EXPECT_EQ(Raw(chart, "page"), pages[i].page);
        EXPECT_EQ(Text(chart, "pageText"), pages[i].pageText);
        EXPECT_EQ(Strings(chart, "labelsDrawn"), pages[i].labels);
    }
}

TEST(ScenarioTest, TheAboutBoxShowsTheNameAndVersionAndClosesWithEsc) {
    const ScenarioRun run = RunScenario("about_box.txt");
    ASSERT_TRUE(run.EndedWithDumps(2));
    const auto dumps = run.Dumps();
    EXPECT_EQ(Text(Component(dumps[0], "AppName_Label"), "text"), "Z-Y-R");
    EXPECT_EQ(Text(Component(dumps[0], "AppVersion_Label"), "text"), "v1.55.0711");
    EXPECT_EQ(Component(dumps[1], "AppName_Label"), "");
    EXPECT_EQ(Strings(dumps[1], "windows"), std::vector<std::string>{"Z-Y-R v1.55.0711"});
}

TEST(ScenarioTest, TheOutputViewerShowsTheTextsGoesToAQuestionFollowsTheLanguageHidesAndIsFreed) {
    const ScenarioRun run = RunScenario("output_viewer.txt");
    ASSERT_TRUE(run.EndedWithDumps(5));
    const auto dumps = run.Dumps();
    // Over the views, with the texts the VAR save wrote.
    const std::string viewer = Component(dumps[0], "ZyrDiana_Form");
    EXPECT_EQ(Raw(viewer, "visible"), "true");
    EXPECT_EQ(Raw(viewer, "rect"), Raw(Component(dumps[0], "QV_Panel"), "rect"));
    const std::string var = Text(Memo(dumps[0], "VAR_Memo"), "text");
    EXPECT_EQ(var, run.File("all.var"));
    EXPECT_EQ(Text(Memo(dumps[0], "JOB_Memo"), "text").rfind("DE ???\r\n", 0), 0u);
    EXPECT_EQ(Strings(Component(dumps[0], "GoToQ_Combo"), "items").size(), 12u);
    // M1 is found at its own definition, not at M10's.
    const auto selection = Elements(Raw(Memo(dumps[1], "VAR_Memo"), "selection"));
    ASSERT_EQ(selection.size(), 2u) << Memo(dumps[1], "VAR_Memo");
    const std::size_t start = std::stoul(selection[0]);
    EXPECT_EQ(var.substr(start, std::stoul(selection[1]) + 1), "*M1 ");
    EXPECT_EQ(Text(Component(dumps[1], "GoToQ_Label"), "text"), "Go to question definition of...");
    EXPECT_EQ(Text(Component(dumps[2], "GoToQ_Label"), "text"), "Przejd\xC5\xBA do definicji pytania...");
    EXPECT_EQ(Raw(Component(dumps[3], "ZyrDiana_Form"), "visible"), "false");
    EXPECT_EQ(Component(dumps[4], "ZyrDiana_Form"), "");
}

TEST(ScenarioTest, TheProgressWindowSpeaksTheProgramsLanguageUpToTheEnd) {
    const struct {
        const char* lang;
        std::vector<std::string> opening;
        std::vector<std::string> export_;
    } cases[] = {
        {"EN",
         {"Reading SAV file definition...", "Saving temporary ASCII data file (3 cases)..."},
         {"Saving ASCII data file (3 cases)..."}},
        {"PL",
         {"Czytanie definicji pliku SAV...", "Zapisywanie tymczasowego pliku danych ASCII (3 rekord\xC3\xB3w)..."},
         {"Zapisywanie pliku danych ASCII (3 rekord\xC3\xB3w)..."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        const ScenarioRun run = RunScenario("progress_lines.txt", std::string("[User]\r\nLang=") + c.lang + "\r\n");
        ASSERT_TRUE(run.EndedWithDumps(2));
        const auto dumps = run.Dumps();
        const std::string opening = Raw(dumps[0], "progress");
        EXPECT_EQ(Raw(opening, "windows"), "1");
        EXPECT_EQ(Strings(opening, "lines"), c.opening);
        EXPECT_EQ(Raw(opening, "bar"), "100");
        const std::string exported = Raw(dumps[1], "progress");
        EXPECT_EQ(Raw(exported, "windows"), "2");
        EXPECT_EQ(Strings(exported, "lines"), c.export_);
        EXPECT_EQ(Raw(exported, "bar"), "100");
    }
}

// The program's own message boxes, the skinned message dialog, open while
// the script looks at them and answers them by their buttons.
TEST(ScenarioTest, TheSkinnedMessageDialogShowsItsTextAndButtonsUntilAButtonAnswersIt) {
    const struct {
        const char* script;
        const char* caption;
        const char* text;
        std::vector<std::string> buttons;
    } cases[] = {
        {"corrupt_data_skinned.txt", "Error", "Error while reading file:\r\n\r\n", {"OK"}},
        {"close_skinned_cancel.txt",
         "Confirm",
         "Current project will be closed.\r\n\r\nDo you want to save changes?",
         {"&Yes", "&No", "Cancel"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const ScenarioRun run = RunScenario(c.script);
        ASSERT_TRUE(run.EndedWithDumps(2));
        const auto dumps = run.Dumps();
        EXPECT_EQ(Strings(dumps[0], "windows"), (std::vector<std::string>{"Z-Y-R v1.55.0711", c.caption}));
        EXPECT_EQ(Text(Component(dumps[0], "Message"), "text").rfind(c.text, 0), 0u);
        EXPECT_FALSE(Component(dumps[0], "Image").empty()) << "the type's icon";
        std::vector<std::string> captions;
        for (const char* name : {"Yes", "No", "OK", "Cancel"})
            if (const std::string button = Component(dumps[0], name); !button.empty())
                captions.push_back(Text(button, "text"));
        EXPECT_EQ(captions, c.buttons);
        // Answered, the dialog is gone and the window goes on.
        EXPECT_EQ(Strings(dumps[1], "windows"), std::vector<std::string>{"Z-Y-R v1.55.0711"});
        EXPECT_TRUE(Rows(dumps[1], "Freq_VTree").empty());
    }
}

TEST(ScenarioTest, TheCaseOptionSplitsAAndLowerAIntoTwoRowsAndIsSavedAtExit) {
    const ScenarioRun run = RunScenario("case_option.txt");
    ASSERT_TRUE(run.EndedWithDumps(2));
    const auto dumps = run.Dumps();
    const struct {
        const char* check;
        std::vector<std::string> rows; // value and count
    } cases[] = {{"false", {"a 17", "b 8"}}, {"true", {"a 8", "A 9", "b 8"}}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Raw(Component(dumps[i], "TextCaseSens_Check"), "checked"), cases[i].check);
        std::vector<std::string> rows;
        for (const std::string& row : Rows(dumps[i], "Freq_VTree")) rows.push_back(Cell(row, 0) + " " + Cell(row, 1));
        EXPECT_EQ(rows, cases[i].rows);
    }
    EXPECT_NE(run.File("Zyr.ini").find("FreqCaseSens=1\r\n"), std::string::npos) << run.File("Zyr.ini");
}

TEST(ScenarioTest, EveryRealDataFileOpensOrIsRefusedAndTheNextOneOpens) {
    // Two runs, each short enough for one runner's time.
    std::vector<std::string> dumps;
    std::vector<std::string> messages;
    for (const char* script : {"real_files_1.txt", "real_files_2.txt"}) {
        const ScenarioRun run = RunScenario(script);
        ASSERT_EQ(run.exitCode, 0u) << run.Log();
        for (const std::string& dump : run.Dumps()) dumps.push_back(dump);
        // Error boxes only; the other box asks about saving at the close.
        for (const std::string& text : run.Dialogs("message"))
            if (text.starts_with("Error")) messages.push_back(text);
    }
    ASSERT_EQ(dumps.size(), std::size(kRealFiles) + 1);
    ASSERT_EQ(messages.size(), 1u);
    for (std::size_t i = 0; i < std::size(kRealFiles); ++i) {
        const auto& real = kRealFiles[i];
        SCOPED_TRACE(real.name);
        const std::string status = Text(Component(dumps[i], "SAVInfo_Label"), "text");
        if (real.variables < 0) {
            // The file before stays open; the box gives the reader's reason.
            ASSERT_GT(i, 0u);
            EXPECT_EQ(Rows(dumps[i], "Vars_VTree"), Rows(dumps[i - 1], "Vars_VTree"));
            EXPECT_EQ(status, Text(Component(dumps[i - 1], "SAVInfo_Label"), "text"));
            EXPECT_NE(messages[0].find(std::string("sav\\") + real.name + "\r\n\r\n"), std::string::npos)
                << messages[0];
            EXPECT_TRUE(messages[0].ends_with("\r\n\r\nPlease check if it is proper SPSS data file.")) << messages[0];
            continue;
        }
        EXPECT_EQ(Rows(dumps[i], "Vars_VTree").size(), static_cast<std::size_t>(real.variables));
        EXPECT_EQ(status.rfind("Data file opened; variables: " + std::to_string(real.variables) + ",", 0), 0u)
            << status;
        EXPECT_EQ(Text(Component(dumps[i], "SPS_Group"), "text"), std::string("SPSS - data [*.sav]: ") + real.name);
    }
    // After the refusal the program goes on with the next file.
    EXPECT_EQ(Rows(dumps.back(), "Vars_VTree").size(), 7u);
}

// The visible texts (captions, hints, tree column headers) of two dumps of
// the same windows that are the same in both, as "name field: text".
std::vector<std::string> UnchangedTexts(const std::string& english, const std::string& polish) {
    std::vector<std::string> same;
    for (const std::string& component : Elements(Raw(english, "components"))) {
        // The memos hold the data's texts.
        if (Raw(component, "visible") != "true" || Text(component, "class").find("Memo") != std::string::npos) continue;
        const std::string name = Text(component, "name");
        const std::string other = Component(polish, name);
        for (const char* field : {"text", "hint"}) {
            const std::string text = Text(component, field);
            if (std::count_if(text.begin(), text.end(),
                              [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }) < 2)
                continue;
            if (Text(other, field) == text) same.push_back(name + " " + field + ": " + text);
        }
    }
    for (const std::string& tree : Elements(Raw(english, "trees"))) {
        const std::string name = Text(tree, "name");
        const std::size_t at = polish.find("{\"name\":\"" + name + "\",\"columns\"");
        const std::string other =
            at == std::string::npos ? std::string() : polish.substr(at, ValueEnd(polish, at) - at);
        const auto columns = Strings(tree, "columns");
        const auto otherColumns = Strings(other, "columns");
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (i < otherColumns.size() && otherColumns[i] == columns[i] && columns[i].size() > 1)
                same.push_back(name + " column: " + columns[i]);
    }
    return same;
}

TEST(ScenarioTest, SwitchedToPolishWithTheViewerOpenEveryVisibleTextIsPolish) {
    const ScenarioRun run = RunScenario("polish_midway.txt");
    ASSERT_TRUE(run.EndedWithDumps(2));
    const auto dumps = run.Dumps();
    // The viewer and the scale dialog over the main window, before and after.
    for (const auto& [dump, dialog] : {std::pair{dumps[0], " Definition..."}, std::pair{dumps[1], " Definicja..."}}) {
        EXPECT_EQ(Raw(Component(dump, "ZyrDiana_Form"), "visible"), "true");
        EXPECT_TRUE(Shows(dump, dialog)) << Raw(dump, "windows");
    }
    // What stays as it was: the program's name, the file kinds and key on
    // buttons, the glyph buttons' captions (not drawn), the section labels
    // and column titles that no switch touches, the dialog's box radios.
    const std::vector<std::string> kept = {
        "ZyrApp_Form text: Z-Y-R v1.55.0711",
        "Info_Label text: Z-Y-R v1.55.0711 ",
        "ZyrNew_Button text: New",
        "ZyrOpen_Button text: Open",
        "ZyrSave_Button text: Save",
        "SAVOpen_Button text: SAV",
        "SAV2DAT_Button text: DAT",
        "SAV2XLS_Button text: XLS",
        "SAV2TXT_Button text: TXT",
        "NxLabel5 text: *.JOB:",
        "NxLabel4 text: *.VAR:",
        "NxLabel7 text: DIANA",
        "ZyrVAR_Image hint: Sekcja: DIANA",
        "QScale2Box_RadioButton text: top / bottom 2 box",
        "QScale3Box_RadioButton text: top / bottom 3 box",
        // The viewer's column heads with the same section picture.
        "ZyrVAR_Image hint: Sekcja: DIANA",
        "NxLabel4 text: *.VAR:",
        "NxLabel5 text: *.JOB:",
        "Editor_Button text: Esc",
        "JOB_Group text: *.JOB",
        "VAR_Group text: *.VAR",
        "Vars_VTree column: Format",
        "Vars_VTree column: ID",
    };
    EXPECT_EQ(UnchangedTexts(dumps[0], dumps[1]), kept);
}

} // namespace
