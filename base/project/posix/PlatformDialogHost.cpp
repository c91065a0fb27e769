#include "base/project/DialogHost.h"

namespace xw {

// Natively the program has no windows; tests install a scripted host.
std::unique_ptr<DialogHost> CreatePlatformDialogHost() {
    return nullptr;
}

} // namespace xw
