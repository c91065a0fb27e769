// The Windows side of ThisTestAlone.h: the program started again by its own
// wide path, never through the system's code page.
#include "tests/support/ThisTestAlone.h"
#include "tests/support/TestSupport.h"

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

namespace testing_support {
namespace {

// GetModuleFileNameW returns the buffer size when it has cut the path short, so a length equal to
// the size means another try with twice the room: 260 characters, then 520, then 1040. A failed
// call returns 0 and ends the loop with an empty string.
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
    // The changes are made to this process's own environment, which the new process inherits, so
    // the object has to live across CreateProcessW. The destructor puts the shard variables back
    // for the tests that follow.
    ChildEnvironment() {
        ::SetEnvironmentVariableW(WidePath(kThisTestAloneVariable).c_str(), L"1");
        for (const char* name : kShardVariables) {
            const std::wstring wide = WidePath(name);
            std::vector<wchar_t> value(32768);
            // A shard variable that is not set gives 0 here and is not saved, so the destructor
            // does not create it.
            if (::GetEnvironmentVariableW(wide.c_str(), value.data(), static_cast<DWORD>(value.size())) != 0)
                saved_.push_back({wide, value.data()});
            ::SetEnvironmentVariableW(wide.c_str(), nullptr);
        }
    }
    ChildEnvironment(const ChildEnvironment&) = delete;
    ChildEnvironment& operator=(const ChildEnvironment&) = delete;
    ~ChildEnvironment() {
        ::SetEnvironmentVariableW(WidePath(kThisTestAloneVariable).c_str(), nullptr);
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
} // namespace

int ExitCodeOfThisTestAlone() {
    const std::wstring program = ThisProgram();
    // The quotes keep a path with spaces together as one argument.
    std::wstring command = L"\"" + program + L"\" " + WidePath(ThisTestFilterFlag());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    ProcessHandles process;
    {
        const ChildEnvironment environment;
        // CreateProcessW may write into its command line, so it gets the mutable string's own
        // buffer. The null environment pointer makes the child inherit the one changed above.
        if (!::CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                              &process.info))
            return -1;
    }
    ::WaitForSingleObject(process.info.hProcess, INFINITE);
    DWORD code = 0;
    ::GetExitCodeProcess(process.info.hProcess, &code);
    return static_cast<int>(code);
}

} // namespace testing_support
