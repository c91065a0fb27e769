/*
 * Holds the process's single dialog host in a function-local static, filled lazily by the first
 * request or replaced by an install.
 */
#include "base/project/DialogHost.h"

#include "classlib/core/Exception.h"

namespace xw {

namespace {

std::unique_ptr<DialogHost>& InstalledHost() {
    static std::unique_ptr<DialogHost> host;
    return host;
}

} // namespace

int DialogHost::ShowMessageWithDefault(const cl::ustring& text, TMsgDlgType type, TMsgDlgButtons buttons, TMsgDlgBtn) {
    return ShowMessage(text, type, buttons);
}

DialogHost& CurrentDialogHost() {
    auto& host = InstalledHost();
    // A null result is not remembered, so the next call tries the platform again.
    if (!host) host = CreatePlatformDialogHost();
    if (!host) throw cl::Exception(u"No dialogs are available on this platform");
    return *host;
}

std::unique_ptr<DialogHost> InstallDialogHost(std::unique_ptr<DialogHost> host) {
    // After the swap the parameter owns the previous host; references from CurrentDialogHost to it
    // last only while the caller keeps the returned pointer.
    std::swap(InstalledHost(), host);
    return host;
}

} // namespace xw
