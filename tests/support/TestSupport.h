// Where tests find the shared fixtures and where they may write: a fresh
// temporary folder per test process, removed when the process ends.
#pragma once

#include <string>

namespace testing_support {

// A path below the shared folder beside the repository ("fixtures/sav/x.sav"),
// spelled for the platform the test runs on (a drive path under Wine).
std::string SharedPath(const std::string& relative);

// A path below the repository ("tests/classlib/fixtures/x.jpg"), spelled the
// same way. Tests find their own fixtures through it, never through __FILE__,
// which the compiler cache may have made relative.
std::string SourcePath(const std::string& relative);

// A fresh folder for this test process; files written there vanish at exit.
std::string TempDir();

// Reads a whole file into bytes; an empty string when it cannot be read.
std::string ReadFileBytes(const std::string& path);

} // namespace testing_support
