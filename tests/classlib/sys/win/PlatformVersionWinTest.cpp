/*
 * Checks that Windows reports platform 2 and major version 6 or above, and records the version in
 * the test results.
 */
#include "classlib/sys/Platform.h"

#include <gtest/gtest.h>

#include <string>

TEST(PlatformVersion, TheSystemAnswersAsTheNtFamilyFromVistaOn) {
    const cl::OsVersion version = cl::PlatformVersion();
    EXPECT_EQ(version.PlatformId, 2);
    EXPECT_GE(version.Major, 6);
    RecordProperty("WindowsVersion", std::to_string(version.Major) + "." + std::to_string(version.Minor));
}
