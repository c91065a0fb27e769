#include "skin/core/drawing/PlatformVersion.h"

#include <windows.h>

namespace skincore {

std::uint32_t PlatformVersion() {
    // The packed number is what the version tests are written against; the
    // deprecation only concerns manifest-less version lies, which we accept.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    return static_cast<std::uint32_t>(::GetVersion());
#pragma GCC diagnostic pop
}

} // namespace skincore
