#include "skin/core/drawing/PlatformVersion.h"

namespace skincore {

// Off Windows no layered windows, shadows or composition exist: answer a
// version older than every test asks for.
std::uint32_t PlatformVersion() {
    return 4;
}

} // namespace skincore
