// The program's main window under a long random run: the soak script of a
// seed plays through zyr_scenario.exe against copies of the fixtures. The run
// must reach its end (no step failed, no exception went to the default
// display unanswered), show no exception at all, and every saved project must
// reopen to the same rows of the variables tree, which hold the questions the
// commands made. Over the run the runner's memory, its windows and its GUI
// object counts are sampled: they must level off, not grow without bound.
// --soak-commands=N and --soak-seed=S change the run.
#include "tests/app/fixtures/EditedSurvey.h"
#include "tests/app/soak/SoakScript.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

int SoakArgument(const std::string& name, int fallback) {
    const std::string prefix = "--soak-" + name + "=";
    for (const std::string& arg : ::testing::internal::GetArgvs())
        if (arg.starts_with(prefix)) return std::stoi(arg.substr(prefix.size()));
    return fallback;
}

std::wstring SoakWide(const std::string& text) {
    return testing_support::WidePath(text);
}

std::wstring SoakRunnerPath() {
    return testing_support::WidePath(testing_support::PlatformPathOf(ZYR_SCENARIO_PATH));
}

// A file whose UTF-8 name the ANSI code page may not spell: written through
// the wide interface.
bool PutWide(const std::string& folder, const std::string& utf8Name, const std::string& bytes) {
    const std::string path = folder + "\\" + utf8Name;
    std::wstring wide(static_cast<std::size_t>(
                          ::MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), nullptr, 0)),
                      L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), wide.data(),
                          static_cast<int>(wide.size()));
    const HANDLE file = ::CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const bool ok = ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) != FALSE &&
                    written == bytes.size();
    ::CloseHandle(file);
    return ok;
}

std::string SoakFixture(const std::string& name) {
    return testing_support::ReadFileBytes(testing_support::SourcePath("tests/app/fixtures/" + name));
}

// What the runner holds at one moment. GetGuiResources answers 0 with
// ERROR_CALL_NOT_IMPLEMENTED under Wine; its windows are then the count that
// tells a leak of user objects.
struct ResourceSample {
    std::size_t committedBytes = 0;
    DWORD gdiObjects = 0;
    DWORD userObjects = 0;
    bool guiCounted = false;
    int windows = 0;
};

BOOL CALLBACK CountChildWindow(HWND, LPARAM count) {
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

struct WindowCount {
    DWORD process = 0;
    int count = 0;
};

BOOL CALLBACK CountProcessWindow(HWND window, LPARAM data) {
    auto& windows = *reinterpret_cast<WindowCount*>(data);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    if (owner != windows.process) return TRUE;
    ++windows.count;
    ::EnumChildWindows(window, &CountChildWindow, reinterpret_cast<LPARAM>(&windows.count));
    return TRUE;
}

ResourceSample SampleResources(HANDLE process, DWORD processId) {
    ResourceSample sample;
    // The committed private memory (Wine leaves PrivateUsage at 0 for another
    // process but fills this one).
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof(memory);
    if (::GetProcessMemoryInfo(process, &memory, sizeof(memory))) sample.committedBytes = memory.PagefileUsage;
    ::SetLastError(ERROR_SUCCESS);
    sample.gdiObjects = ::GetGuiResources(process, GR_GDIOBJECTS);
    sample.userObjects = ::GetGuiResources(process, GR_USEROBJECTS);
    sample.guiCounted = ::GetLastError() != ERROR_CALL_NOT_IMPLEMENTED;
    WindowCount windows{processId, 0};
    ::EnumWindows(&CountProcessWindow, reinterpret_cast<LPARAM>(&windows));
    sample.windows = windows.count;
    return sample;
}

// A count that levels off: what the runner holds between commands, the
// lowest count of the run's last quarter, stays within the lowest of its
// second quarter plus the slack. Windows and memory that come and go with an
// open dialog or viewer do not move the lowest counts; what leaks does.
template <typename Value>
void ExpectLevelsOff(const std::vector<ResourceSample>& samples, Value ResourceSample::*member, double ratio,
                     double slack, const char* what) {
    if (samples.size() < 8) return;
    const std::size_t quarter = samples.size() / 4;
    const auto lowest = [&](std::size_t from, std::size_t to) {
        Value low = samples[from].*member;
        for (std::size_t i = from; i < to; ++i) low = std::min(low, samples[i].*member);
        return low;
    };
    const Value second = lowest(quarter, 2 * quarter);
    const Value third = lowest(2 * quarter, 3 * quarter);
    const Value last = lowest(3 * quarter, samples.size());
    std::printf("%s, lowest by quarter from the second: %.0f, %.0f, %.0f\n", what, static_cast<double>(second),
                static_cast<double>(third), static_cast<double>(last));
    EXPECT_LE(static_cast<double>(last), static_cast<double>(second) * ratio + slack) << what << " keeps growing";
}

// The members of a tree's rows in a dump line, as written: from the tree's
// "rows" to its end. Enough to compare two dumps' trees.
std::string SoakRows(const std::string& dump, const std::string& tree) {
    const std::size_t at = dump.find("{\"name\":\"" + tree + "\",\"columns\"");
    if (at == std::string::npos) return {};
    const std::size_t rows = dump.find("\"rows\":[", at);
    int depth = 0;
    for (std::size_t i = rows + 7; i < dump.size(); ++i) {
        if (dump[i] == '"')
            for (++i; i < dump.size() && dump[i] != '"'; ++i) i += dump[i] == '\\' ? 1 : 0;
        else if (dump[i] == '[' || dump[i] == '{')
            ++depth;
        else if ((dump[i] == ']' || dump[i] == '}') && --depth == 0)
            return dump.substr(rows, i + 1 - rows);
    }
    return dump.substr(rows);
}

// Per row: its level, position and ID, colour and weight. The selection,
// the expansion and the description, which shows the first variable's label
// while a question is collapsed, may change when a project reopens.
std::vector<std::string> RowKeys(const std::string& rows) {
    std::vector<std::string> keys;
    for (std::size_t at = rows.find("{\"level\":"); at != std::string::npos; at = rows.find("{\"level\":", at + 1)) {
        const std::size_t texts = rows.find("\"texts\":[", at);
        const std::size_t second = rows.find("\",\"", texts);
        const std::size_t third = rows.find("\",\"", second + 3);
        const std::size_t color = rows.find("\"color\":", at);
        const std::size_t image = rows.find(",\"stateImage\"", at);
        keys.push_back(rows.substr(at, third - at) + " " + rows.substr(color, image - color));
    }
    return keys;
}

// The script line of the last dump in the log.
int DumpLine(const std::string& script, const std::vector<std::string>& lines) {
    std::size_t dumps = 0;
    for (const std::string& line : lines) dumps += line.starts_with("{\"windows\"") ? 1 : 0;
    int number = 0;
    for (std::size_t start = 0; dumps > 0 && start < script.size(); start = script.find('\n', start) + 1) {
        ++number;
        if (script.compare(start, 5, "dump\n") == 0) --dumps;
    }
    return number + 4;
}

// The IDs (second column) of the bold top-level rows: the questions.
std::multiset<std::string> QuestionIds(const std::string& rows) {
    std::multiset<std::string> ids;
    for (std::size_t at = rows.find("{\"level\":0,"); at != std::string::npos;
         at = rows.find("{\"level\":0,", at + 1)) {
        const std::size_t next = rows.find("{\"level\":", at + 1);
        const std::string row = rows.substr(at, next == std::string::npos ? std::string::npos : next - at);
        if (row.find("\"bold\":true") == std::string::npos) continue;
        const std::size_t first = row.find("\",\"", row.find("\"texts\":[\""));
        if (first == std::string::npos) continue;
        ids.insert(row.substr(first + 3, row.find('"', first + 3) - first - 3));
    }
    return ids;
}

// The script from a few commands before the line to the line, for the
// failures: the commands that led there.
std::string LeadingTo(const std::string& script, int line) {
    std::vector<std::size_t> commandStarts;
    std::size_t start = 0;
    for (int number = 1; number <= line && start < script.size(); ++number) {
        if (script.compare(start, 2, "# ") == 0) commandStarts.push_back(start);
        const std::size_t end = script.find('\n', start);
        start = end == std::string::npos ? script.size() : end + 1;
    }
    const std::size_t from = commandStarts.size() > 4 ? commandStarts[commandStarts.size() - 5] : 0;
    return script.substr(from, start - from);
}

// The runner's log and the script outlive the temporary folder of a failed
// run, whichever check fails: what the window held before the failing
// command is in the log's dumps.
class KeepOnFailure {
public:
    KeepOnFailure(std::string folder, std::uint32_t seed) : folder_(std::move(folder)), seed_(seed) {}
    KeepOnFailure(const KeepOnFailure&) = delete;
    KeepOnFailure& operator=(const KeepOnFailure&) = delete;
    ~KeepOnFailure() {
        if (!::testing::Test::HasFailure()) return;
        for (const char* name : {"soak.log", "soak.txt"}) {
            const std::string kept = testing_support::KeptPath("soak-" + std::to_string(seed_) + "-" + name);
            ::CopyFileA((folder_ + "\\" + name).c_str(), kept.c_str(), FALSE);
            std::printf("kept %s\n", kept.c_str());
        }
    }

private:
    std::string folder_;
    std::uint32_t seed_;
};

TEST(SoakTest, RandomCommandsLeaveTheWindowAliveAndProjectsReopenTheSame) {
    const int count = SoakArgument("commands", 500);
    const auto seed = static_cast<std::uint32_t>(SoakArgument("seed", 47));
    const auto commands = scenario::SoakScript::Generate(seed, count);
    const std::string script = scenario::SoakScript::Text(commands);

    const std::string folder = testing_support::TempDir() + "\\soak";
    ::CreateDirectoryA(folder.c_str(), nullptr);
    const KeepOnFailure keep(folder, seed);
    const auto put = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(folder + "\\" + name, std::ios::binary) << bytes;
    };
    put("survey.sav", SoakFixture("survey.sav"));
    put("second.sav", SoakFixture("survey.sav"));
    put("edited.sav", appfixtures::EditedSurvey(SoakFixture("survey.sav")));
    ASSERT_TRUE(PutWide(folder, scenario::SoakScript::ForeignName(), SoakFixture("survey.sav")));
    put("wide.sav", SoakFixture("wide.sav"));
    put("corrupt.sav", SoakFixture("corrupt.sav"));
    put("cut.sav", SoakFixture("survey.sav").substr(0, 40));
    put("empty.sav", "");
    put("corrupt.zyr", "not a project file");
    put("soak.txt", script);
    const std::string log = folder + "\\soak.log";

    std::wstring commandLine =
        L"\"" + SoakRunnerPath() + L"\" \"" + SoakWide(folder + "\\soak.txt") + L"\" \"" + SoakWide(log) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                                 &process));
    // A command takes a tenth of a second on a quiet machine and near two on
    // a crowded one (measured at a load of thirty on eight cores); the bound
    // leaves room for that. The runner is sampled four times a second meanwhile.
    const ULONGLONG deadline = ::GetTickCount64() + 30000 + 3000 * static_cast<ULONGLONG>(count);
    std::vector<ResourceSample> samples;
    while (::WaitForSingleObject(process.hProcess, 250) == WAIT_TIMEOUT) {
        samples.push_back(SampleResources(process.hProcess, process.dwProcessId));
        if (::GetTickCount64() > deadline) {
            ADD_FAILURE() << "the soak run did not end";
            ::TerminateProcess(process.hProcess, 99);
            ::WaitForSingleObject(process.hProcess, INFINITE);
            break;
        }
    }
    DWORD exitCode = 0;
    ::GetExitCodeProcess(process.hProcess, &exitCode);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);

    std::vector<std::string> lines;
    std::ifstream in(log, std::ios::binary);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_FALSE(lines.empty());
    if (exitCode != 0) {
        const std::string& last = lines.back();
        const std::size_t at = last.find("line ");
        int line = at == std::string::npos ? 0 : std::atoi(last.c_str() + at + 5);
        if (line == 0) line = DumpLine(script, lines); // the run broke off
        std::string boxes;
        for (std::size_t i = lines.size() > 12 ? lines.size() - 12 : 0; i < lines.size(); ++i)
            if (!lines[i].starts_with("{\"windows\"")) boxes += lines[i].substr(0, 300) + "\n";
        FAIL() << "exit " << exitCode << "\nboxes:\n"
               << boxes << ": " << last.substr(0, 400) << "\nafter:\n"
               << LeadingTo(script, line);
    }
    if (!samples.empty())
        std::printf("%zu samples; committed bytes first %zu, last %zu; windows first %d, last %d\n", samples.size(),
                    samples.front().committedBytes, samples.back().committedBytes, samples.front().windows,
                    samples.back().windows);
    // Memory may grow by a quarter and a few megabytes while caches fill;
    // windows and GUI objects by a handful.
    ExpectLevelsOff(samples, &ResourceSample::committedBytes, 1.25, 8.0 * 1024 * 1024, "committed bytes");
    ExpectLevelsOff(samples, &ResourceSample::windows, 1.0, 8.0, "windows");
    if (!samples.empty() && samples.front().guiCounted) {
        ExpectLevelsOff(samples, &ResourceSample::gdiObjects, 1.1, 50.0, "GDI objects");
        ExpectLevelsOff(samples, &ResourceSample::userObjects, 1.1, 50.0, "USER objects");
    } else {
        std::printf("GDI and USER objects: GetGuiResources is not implemented here\n");
    }

    std::vector<std::string> dumps;
    for (const std::string& line : lines) {
        EXPECT_FALSE(line.starts_with("{\"dialog\":\"exception\"")) << line.substr(0, 400);
        if (line.starts_with("{\"windows\"")) dumps.push_back(line);
    }

    std::size_t dump = 0;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (commands[i].Kind != scenario::SoakKind::SaveAndReopen) continue;
        ASSERT_LT(dump + 1, dumps.size());
        SCOPED_TRACE("command " + std::to_string(i));
        const std::string saved = SoakRows(dumps[dump], "Vars_VTree");
        EXPECT_EQ(RowKeys(SoakRows(dumps[dump + 1], "Vars_VTree")), RowKeys(saved));
        // The tree holds the questions the commands were meant to make.
        std::multiset<std::string> meant;
        for (const scenario::SoakQuestion& question : commands[i].QuestionsAfter) meant.insert(question.Id);
        EXPECT_EQ(QuestionIds(saved), meant);
        dump += 2;
    }
    EXPECT_EQ(dump, dumps.size());
    EXPECT_NE(lines.back().find("\"closed\":true"), std::string::npos) << lines.back().substr(0, 400);
}

} // namespace
