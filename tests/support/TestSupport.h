// Where tests find their fixtures and where they may write: a fresh temporary
// folder per test process, removed when the process ends, and the build
// folder's screenshots, which stay.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace testing_support {

// The paths below are UTF-8, whatever the checkout's folder is called
// (~/Projekty zespołu/zyr). They reach a file only through FilePath or
// WidePath: the narrow file functions under Windows read their text in the
// system's code page, and a path widened byte by byte loses every letter
// beyond ASCII, so the test would find no fixture and write no picture.
std::filesystem::path FilePath(const std::string& utf8);
#ifdef _WIN32
// The same path as the wide Windows functions take it.
std::wstring WidePath(const std::string& utf8);
#endif

// An absolute path the build names to a test (a built program's
// "$<TARGET_FILE:...>", a folder of the source tree), spelled for the
// platform the test runs on as SourcePath spells its paths.
std::string PlatformPathOf(const std::string& absolute);

// A path below the repository ("tests/classlib/image/fixtures/x.jpg"), spelled
// for the platform the test runs on (a drive path under Wine). Tests find their
// own fixtures through it, never through __FILE__, which the compiler cache may
// have made relative.
std::string SourcePath(const std::string& relative);

// A real data file of tests/fixtures/sav ("sample.sav"), spelled the same way.
std::string SavFixturePath(const std::string& name);

// A fresh folder for this test process; files written there vanish at exit.
std::string TempDir();

// Where a test that paints keeps its picture for a person to look at:
// <build folder>/screenshots/<name> ("family/picture.png" keeps a subfolder),
// the folders made when missing. Never the
// working directory, which may be the source tree.
std::string ScreenshotPath(const std::string& name);
// The same for a picture of one area's tests: <build folder>/screenshots/<area>/<name>.
std::string ScreenshotPath(const std::string& area, const std::string& name);

// Where a failing test keeps what a person needs to find the cause (a log
// the temporary folder would take with it): <build folder>/kept/<name>.
std::string KeptPath(const std::string& name);

// The stem followed by the number ("V12"), built by appending: `"V" +
// std::to_string(i)` inserts the stem at the front of the temporary, a copy
// whose length GCC 12 cannot bound at -O3 and reports as an overflow.
std::string Numbered(std::string_view stem, long long number);

// Reads a whole file into bytes; an empty string when it cannot be read.
std::string ReadFileBytes(const std::string& path);

} // namespace testing_support
