/*
 * Builds the UTF-8 paths under which tests read and write, and turns them into filesystem paths.
 * Fixture paths start at ZYR_SOURCE_DIR and kept pictures and logs at ZYR_BINARY_DIR, both joined
 * by PlatformPath, while temporary files go below one folder shared by the whole process. Paths
 * stay strings until FilePath or WidePath converts them for a file function.
 */
#include "tests/support/TestSupport.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace testing_support {
namespace {

class TempFolder {
public:
    TempFolder() {
        std::random_device seed;
        // Two draws make a clash between test processes running side by side unlikely;
        // create_directories would accept a folder that already exists without complaint.
        auto name = "zyr-test-" + std::to_string(seed()) + std::to_string(seed());
        path_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        // The overload with an error code does not throw when a file is still held open; an
        // exception leaving a destructor would end the process.
        std::filesystem::remove_all(path_, ignored);
    }
    // UTF-8 as every path here: the user's name in it may go beyond ASCII.
    std::string Path() const {
        const std::u8string text = path_.u8string();
        return std::string(text.begin(), text.end());
    }

private:
    std::filesystem::path path_;
};

std::string PlatformPath(std::string base, const std::string& relative) {
#ifdef _WIN32
    // Wine shows the Unix root as drive Z:.
    if (!base.empty() && base.front() == '/') base = "Z:" + base;
    std::string path = base + "/" + relative;
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
#else
    return base + "/" + relative;
#endif
}

// <build folder>/<folder>/<name>, the folders made when missing.
std::string BuildFolderPath(const std::string& folder, const std::string& name) {
    const std::string path = PlatformPath(PlatformPath(ZYR_BINARY_DIR, folder), name);
    std::error_code ignored;
    // Taking the parent of the joined path also makes a subfolder given inside the name. A failure
    // is not reported here and shows only when the file is written.
    std::filesystem::create_directories(FilePath(path).parent_path(), ignored);
    return path;
}

} // namespace

std::filesystem::path FilePath(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

#ifdef _WIN32
std::wstring WidePath(const std::string& utf8) {
    return FilePath(utf8).wstring();
}
#endif

std::string PlatformPathOf(const std::string& absolute) {
    const std::size_t name = absolute.find_last_of('/');
    if (name == std::string::npos) return absolute;
    return PlatformPath(absolute.substr(0, name), absolute.substr(name + 1));
}

std::string SourcePath(const std::string& relative) {
    return PlatformPath(ZYR_SOURCE_DIR, relative);
}

std::string SavFixturePath(const std::string& name) {
    return SourcePath("tests/fixtures/sav/" + name);
}

std::string TempDir() {
    // Made on the first call, so a program that never asks leaves no folder behind.
    static TempFolder folder;
    return folder.Path();
}

std::string ScreenshotPath(const std::string& name) {
    return BuildFolderPath("screenshots", name);
}

std::string KeptPath(const std::string& name) {
    return BuildFolderPath("kept", name);
}

std::string ScreenshotPath(const std::string& area, const std::string& name) {
    return ScreenshotPath(area + "/" + name);
}

std::string Numbered(std::string_view stem, long long number) {
    std::string text(stem);
    text += std::to_string(number);
    return text;
}

std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(FilePath(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace testing_support
