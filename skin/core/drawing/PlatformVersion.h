// The platform version tests that decide whether the skin layer uses layered
// windows, popup shadows and desktop composition. Each takes the platform's
// packed version number (major in the low byte, minor in the next) so that
// callers and tests can ask about any version; PlatformVersion is the running one,
// packed from cl::PlatformVersion().
#pragma once

#include <cstdint>

namespace skincore {

std::uint32_t PlatformVersion();

bool IsWindows2000OrLater(std::uint32_t version = PlatformVersion()) noexcept;
// 5.1 and every later version, 5.2 (the server and 64-bit editions) included.
bool IsWindowsXPOrLater(std::uint32_t version = PlatformVersion()) noexcept;
bool IsWindowsVistaOrLater(std::uint32_t version = PlatformVersion()) noexcept;
bool IsWindows7(std::uint32_t version = PlatformVersion()) noexcept;

} // namespace skincore
