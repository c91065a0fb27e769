// A test that must see its process end (what runs at exit) runs its body in a
// process of its own: the same test program, started again by its own path
// with the test as its only one. GoogleTest's death tests do the same under
// Windows, but start the program through the system's code page, which cannot
// spell a checkout below a folder named beyond ASCII.
//
//     if (testing_support::RunningThisTestAlone()) BodyThatEndsTheProcess();
//     EXPECT_EQ(testing_support::ExitCodeOfThisTestAlone(), 0);
#pragma once

#include <string>

namespace testing_support {

// Whether this process is the one ExitCodeOfThisTestAlone started.
bool RunningThisTestAlone();

// Starts the running test alone in a new process of this program and waits
// for it; its exit code, or -1 when it could not be started.
int ExitCodeOfThisTestAlone();

// What the new process is started with, the same on every platform: the
// variable that marks it, the variables of CTest's shards it must not see
// (its shard may not hold the test) and the filter that runs the test alone.
inline constexpr const char* kThisTestAloneVariable = "ZYR_THIS_TEST_ALONE";
inline constexpr const char* kShardVariables[] = {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE"};
std::string ThisTestFilterFlag();

} // namespace testing_support
