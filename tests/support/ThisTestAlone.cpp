#include "tests/support/ThisTestAlone.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#ifdef _WIN32
#include <windows.h>

#include <vector>
#else
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <vector>

extern char** environ;
#endif

namespace testing_support {
namespace {

constexpr const char* kAloneVariable = "ZYR_THIS_TEST_ALONE";
// The variables that would make the new process run a shard of the tests
// (CTest's shards of a long program), which may not hold this one.
constexpr const char* kShardVariables[] = {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE"};

std::string ThisTestFilter() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
}

#ifdef _WIN32
std::wstring ThisProgram() {
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) return std::wstring(path.data(), length);
        path.resize(path.size() * 2);
    }
}

// The environment for the new process: this one's, marked, without the shards.
class ChildEnvironment {
public:
    ChildEnvironment() {
        ::SetEnvironmentVariableW(WidePath(kAloneVariable).c_str(), L"1");
        for (const char* name : kShardVariables) {
            const std::wstring wide = WidePath(name);
            std::vector<wchar_t> value(32768);
            if (::GetEnvironmentVariableW(wide.c_str(), value.data(), static_cast<DWORD>(value.size())) != 0)
                saved_.push_back({wide, value.data()});
            ::SetEnvironmentVariableW(wide.c_str(), nullptr);
        }
    }
    ChildEnvironment(const ChildEnvironment&) = delete;
    ChildEnvironment& operator=(const ChildEnvironment&) = delete;
    ~ChildEnvironment() {
        ::SetEnvironmentVariableW(WidePath(kAloneVariable).c_str(), nullptr);
        for (const auto& [name, value] : saved_) ::SetEnvironmentVariableW(name.c_str(), value.c_str());
    }

private:
    std::vector<std::pair<std::wstring, std::wstring>> saved_;
};

class ProcessHandles {
public:
    PROCESS_INFORMATION info{};
    ProcessHandles() = default;
    ProcessHandles(const ProcessHandles&) = delete;
    ProcessHandles& operator=(const ProcessHandles&) = delete;
    ~ProcessHandles() {
        if (info.hThread) ::CloseHandle(info.hThread);
        if (info.hProcess) ::CloseHandle(info.hProcess);
    }
};
#endif

} // namespace

bool RunningThisTestAlone() {
    return std::getenv(kAloneVariable) != nullptr;
}

#ifdef _WIN32
int ExitCodeOfThisTestAlone() {
    const std::wstring program = ThisProgram();
    std::wstring command = L"\"" + program + L"\" " + WidePath(ThisTestFilter());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    ProcessHandles process;
    {
        const ChildEnvironment environment;
        if (!::CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                              &process.info))
            return -1;
    }
    ::WaitForSingleObject(process.info.hProcess, INFINITE);
    DWORD code = 0;
    ::GetExitCodeProcess(process.info.hProcess, &code);
    return static_cast<int>(code);
}
#else
int ExitCodeOfThisTestAlone() {
    std::vector<std::string> variables{std::string(kAloneVariable) + "=1"};
    for (char** entry = environ; *entry != nullptr; ++entry) {
        bool shard = false;
        for (const char* name : kShardVariables)
            shard = shard || (std::strncmp(*entry, name, std::strlen(name)) == 0 && (*entry)[std::strlen(name)] == '=');
        if (!shard) variables.emplace_back(*entry);
    }
    std::vector<char*> environment;
    for (std::string& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);
    std::string program = "/proc/self/exe";
    std::string filter = ThisTestFilter();
    char* arguments[] = {program.data(), filter.data(), nullptr};
    pid_t child = 0;
    if (::posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environment.data()) != 0) return -1;
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}
#endif

} // namespace testing_support
