// The kit's paths below folders named beyond ASCII, as a checkout at
// ~/Projekty zespołu/zyr or a user's own temporary folder gives them: the
// pictures are written and the files read back, and the paths reach the wide
// Windows functions whole.
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ScreenCapture.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <string>

namespace {

TEST(TestPaths, APictureAndAFileGoBelowAFolderNamedBeyondAscii) {
    struct Case {
        const char* what;
        std::string path;
    };
    const Case cases[] = {
        {"a picture's folder", testing_support::ScreenshotPath("Projekty zespołu/東京", "zażółć.png")},
        {"the temporary folder", testing_support::TempDir() + "\\Łódź\\żółw.png"},
    };
    const auto picture = testing_support::ScreenCapture::FromPixels(2, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::create_directories(testing_support::FilePath(c.path).parent_path());
        ASSERT_TRUE(picture.SavePng(c.path)) << c.path;
        EXPECT_EQ(testing_support::ReadFileBytes(c.path).substr(1, 3), "PNG");
        const DWORD attributes = ::GetFileAttributesW(testing_support::WidePath(c.path).c_str());
        EXPECT_NE(attributes, INVALID_FILE_ATTRIBUTES) << "the file, by its wide name";
    }
    // Not a picture for a person to look at.
    std::filesystem::remove_all(testing_support::FilePath(testing_support::ScreenshotPath("Projekty zespołu")));
}

TEST(TestPaths, AnAbsolutePathOfTheBuildIsSpelledForWindowsWhole) {
    const std::string built = "/home/tester/Projekty zespołu/zyr/build/win64/app/zyr.exe";
    const std::string spelled = testing_support::PlatformPathOf(built);
    EXPECT_EQ(spelled, "Z:\\home\\tester\\Projekty zespołu\\zyr\\build\\win64\\app\\zyr.exe");
    EXPECT_EQ(testing_support::WidePath(spelled),
              L"Z:\\home\\tester\\Projekty zespo\u0142u\\zyr\\build\\win64\\app\\zyr.exe");
}

} // namespace
