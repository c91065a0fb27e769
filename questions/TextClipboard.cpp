/*
 * Keeps one clipboard, made on first use; installing another frees it, so a reference from
 * CurrentClipboard must not be kept across InstallClipboard.
 */
#include "questions/TextClipboard.h"

namespace qs {

namespace {

std::unique_ptr<TextClipboard>& Installed() {
    static std::unique_ptr<TextClipboard> clipboard;
    return clipboard;
}

} // namespace

TextClipboard& CurrentClipboard() {
    if (!Installed()) Installed() = PlatformClipboard();
    return *Installed();
}

void InstallClipboard(std::unique_ptr<TextClipboard> clipboard) {
    Installed() = std::move(clipboard);
}

} // namespace qs
