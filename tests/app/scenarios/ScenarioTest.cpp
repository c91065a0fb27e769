// The program's main window driven by scripts: each test runs
// zyr_scenario.exe on one script of this folder and reads the log it wrote,
// one JSON object a line.
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::wstring Wide(const std::string& text) {
    return std::wstring(text.begin(), text.end());
}

// The built runner as Wine sees it.
std::wstring RunnerPath() {
    std::wstring path = L"Z:";
    for (char c : std::string(ZYR_SCENARIO_PATH)) path.push_back(c == '/' ? L'\\' : static_cast<wchar_t>(c));
    return path;
}

struct ScenarioRun {
    DWORD exitCode = 0;
    std::vector<std::string> lines;

    // The first line holding every part, or an empty string.
    std::string LineWith(std::initializer_list<std::string> parts) const {
        for (const std::string& line : lines) {
            bool all = true;
            for (const std::string& part : parts) all = all && line.find(part) != std::string::npos;
            if (all) return line;
        }
        return {};
    }
    std::string Log() const {
        std::string all;
        for (const std::string& line : lines) all += line + '\n';
        return all;
    }
};

// The folder of one run: the log, the settings and the data files the
// script names through ${DIR}.
std::string RunFolder(const std::string& script) {
    const std::string folder = testing_support::TempDir() + "\\" + script.substr(0, script.find('.'));
    ::CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}

ScenarioRun RunScenario(const std::string& script) {
    const std::string log = RunFolder(script) + "\\scenario.log";
    std::wstring commandLine = L"\"" + RunnerPath() + L"\" \"" +
                               Wide(testing_support::SourcePath("tests/app/scenarios/" + script)) + L"\" \"" +
                               Wide(log) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    ScenarioRun run;
    if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process)) {
        ADD_FAILURE() << "cannot start the runner: " << ::GetLastError();
        return run;
    }
    if (::WaitForSingleObject(process.hProcess, 60000) != WAIT_OBJECT_0) {
        ADD_FAILURE() << script << " did not end";
        ::TerminateProcess(process.hProcess, 99);
    }
    ::GetExitCodeProcess(process.hProcess, &run.exitCode);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    std::ifstream in(log, std::ios::binary);
    for (std::string line; std::getline(in, line);) run.lines.push_back(line);
    return run;
}

TEST(ScenarioTest, TheMainWindowStartsWithItsCaptionAndClientSize) {
    const ScenarioRun run = RunScenario("start.txt");
    EXPECT_EQ(run.exitCode, 0u) << run.Log();
    ASSERT_EQ(run.lines.size(), 2u) << run.Log();
    EXPECT_EQ(run.lines[1], "{\"closed\":true}");
    const std::string& dump = run.lines[0];
    EXPECT_NE(dump.find("\"windows\":[\"Z-Y-R v1.55.0711\"]"), std::string::npos) << dump;
    EXPECT_NE(dump.find("{\"name\":\"ZyrApp_Form\",\"class\":\"TZyrApp_Form\",\"text\":\"Z-Y-R v1.55.0711\""),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find("\"client\":[1016,704]"), std::string::npos) << dump;
}

TEST(ScenarioTest, AFaultyScriptEndsTheRunWithAnExitCodeAndTheLineNamed) {
    struct Case {
        const char* script;
        DWORD exitCode;
        const char* error;
    };
    const Case cases[] = {
        {"unknown_verb.txt", 1, "{\"error\":\"line 2: unknown verb \\\"press\\\"\"}"},
        {"unknown_name.txt", 2, "{\"error\":\"line 2: no component \\\"btnNoSuchButton\\\"\"}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const ScenarioRun run = RunScenario(c.script);
        EXPECT_EQ(run.exitCode, c.exitCode);
        ASSERT_FALSE(run.lines.empty());
        EXPECT_EQ(run.lines.back(), c.error) << run.Log();
    }
}

} // namespace
