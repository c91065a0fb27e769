#include "classlib/text/CodePage.h"

namespace cl {

// Without a Windows system behind it, 8-bit text is Western European.
std::unique_ptr<CodePage> CreatePlatformSystemCodePage() {
    return CodePage::ForId(1252);
}

std::unique_ptr<CodePage> CreatePlatformCodePage(int) {
    return nullptr;
}

} // namespace cl
