// The one way the question layer reaches the clipboard: put a text on it,
// replacing what it held. The program uses the platform's clipboard; a test
// installs its own for the time it runs.
#pragma once

#include "classlib/core/Types.h"

#include <memory>

namespace qs {

class TextClipboard {
public:
    virtual ~TextClipboard() = default;
    // Failures raise cl::EOSError.
    virtual void PutText(const cl::ustring& text) = 0;
};

// The installed clipboard, else the platform's.
TextClipboard& CurrentClipboard();
// Installs a clipboard for the rest of the run; nullptr goes back to the platform's.
void InstallClipboard(std::unique_ptr<TextClipboard> clipboard);
// The platform's clipboard (its own source file per platform).
std::unique_ptr<TextClipboard> PlatformClipboard();

} // namespace qs
