#include "base/project/DialogHost.h"

// Natively the program has no windows; tests install a scripted host.
std::unique_ptr<DialogHost> CreatePlatformDialogHost() {
    return nullptr;
}
