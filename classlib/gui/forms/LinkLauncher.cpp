/*
 * Hands an address to the launcher put in by Replace, or to the shell's "open" verb while that
 * launcher is empty.
 */
#include "classlib/gui/forms/LinkLauncher.h"

#include <windows.h>
#include <shellapi.h>

namespace cl {

namespace {

// The static starts empty and is built on first use, so callers need no set-up order.
LinkLauncher::Launch& InstalledLinkLauncher() {
    static LinkLauncher::Launch launch;
    return launch;
}

void ShellOpenLink(const ustring& address) {
    ShellExecuteW(nullptr, L"open", reinterpret_cast<LPCWSTR>(address.c_str()), nullptr, nullptr, SW_SHOWNORMAL);
}

} // namespace

void LinkLauncher::Open(const ustring& address) {
    const Launch& launch = InstalledLinkLauncher();
    if (launch)
        launch(address);
    else
        ShellOpenLink(address);
}

LinkLauncher::Launch LinkLauncher::Replace(Launch launch) {
    Launch previous = std::move(InstalledLinkLauncher());
    InstalledLinkLauncher() = std::move(launch);
    return previous;
}

} // namespace cl
