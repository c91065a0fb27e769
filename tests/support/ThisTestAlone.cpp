/*
 * Restarts the running test program with a filter for the current test and a marker variable in
 * its environment, which RunningThisTestAlone looks for in the child. The parent waits and passes
 * on the exit code.
 */
#include "tests/support/ThisTestAlone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#ifndef _WIN32
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <vector>

extern char** environ;
#endif

namespace testing_support {

bool RunningThisTestAlone() {
    return std::getenv(kThisTestAloneVariable) != nullptr;
}

std::string ThisTestFilterFlag() {
    // Needs a test under way: GoogleTest returns null here outside one.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
}

// The Windows side starts the program by its wide path (win/ThisTestAlone.cpp).
#ifndef _WIN32
int ExitCodeOfThisTestAlone() {
    std::vector<std::string> variables{std::string(kThisTestAloneVariable) + "=1"};
    for (char** entry = environ; *entry != nullptr; ++entry) {
        bool shard = false;
        // The '=' check keeps variables whose longer names merely begin with a shard variable's
        // name.
        for (const char* name : kShardVariables)
            shard = shard || (std::strncmp(*entry, name, std::strlen(name)) == 0 && (*entry)[std::strlen(name)] == '=');
        if (!shard) variables.emplace_back(*entry);
    }
    // These pointers lead into the strings of variables, which must not change from here until the
    // spawn.
    std::vector<char*> environment;
    for (std::string& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);
    std::string program = "/proc/self/exe";
    std::string filter = ThisTestFilterFlag();
    char* arguments[] = {program.data(), filter.data(), nullptr};
    pid_t child = 0;
    if (::posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environment.data()) != 0) return -1;
    int status = 0;
    // A child ended by a signal has no exit code and gives -1 as well.
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}
#endif

} // namespace testing_support
