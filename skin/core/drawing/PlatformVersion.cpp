/*
 * Packs the platform's version into one number and answers version questions from it. The tests
 * read only the two lowest bytes, so higher bits do not matter.
 */
#include "skin/core/drawing/PlatformVersion.h"

#include "classlib/sys/Platform.h"

namespace skincore {

namespace {

int Major(std::uint32_t version) noexcept {
    return static_cast<int>(version & 0xFF);
}
int Minor(std::uint32_t version) noexcept {
    return static_cast<int>((version >> 8) & 0xFF);
}

} // namespace

std::uint32_t PlatformVersion() {
    const cl::OsVersion version = cl::PlatformVersion();
    // 5.1 packs to 0x0105 but 6.0 to 0x0006, so packed versions must be unpacked before they are
    // compared for age.
    return (static_cast<std::uint32_t>(version.Minor & 0xFF) << 8) | static_cast<std::uint32_t>(version.Major & 0xFF);
}

bool IsWindows2000OrLater(std::uint32_t version) noexcept {
    return Major(version) > 5 || (Major(version) == 5 && Minor(version) <= 2);
}

bool IsWindowsXPOrLater(std::uint32_t version) noexcept {
    return Major(version) > 5 || (Major(version) == 5 && Minor(version) >= 1);
}

bool IsWindowsVistaOrLater(std::uint32_t version) noexcept {
    return Major(version) > 5;
}

// An exact match: 6.2 gives false.
bool IsWindows7(std::uint32_t version) noexcept {
    return Major(version) == 6 && Minor(version) == 1;
}

} // namespace skincore
